/*
 * Connects the page-template commands to the text builders in templates.h. Outline inserts a start
 * and an end around the selection. NewWebPage replaces the whole document with a fresh page once
 * saving has been confirmed, and each DTD item puts a DOCTYPE line at the document's start. The
 * HTML version setting, read through spec(), decides the DOCTYPE, the DTD captions and visibility,
 * and whether a DTD item can run. mnuHtmlClick refreshes the menu each time it opens and once
 * during wire.
 */
#include "html/templatecontroller.h"

#include "core/coreids.h"
#include "html/htmlids.h"
#include "core/commands.h"
#include "core/logic/settings.h"
#include "document/documentcontroller.h"
#include "document/tmyr.h"
#include "html/insertioncontroller.h"
#include "platform/desktop.h"

#include <QMenu>

namespace tavro {

TemplateController::TemplateController(const Context &ctx, DocumentController &document,
                                       InsertionController &insertion, QObject *parent)
    : QObject(parent), c_(ctx), document_(document), insertion_(insertion)
{
}

void TemplateController::wire()
{
    CommandRegistry &cmd = c_.commands;
    auto writable = [this] { return !c_.editor.readOnly(); };
    cmd.define(ids::mnuNorm2, [this] { Outline(OutlineStyle::Normal); }, writable);
    cmd.define(ids::mnuBkBkgnd2, [this] { Outline(OutlineStyle::Inverted); }, writable);
    cmd.define(ids::mnuNorm, [this] { NewWebPage(OutlineStyle::Normal); });
    cmd.define(ids::mnuBkBkgnd, [this] { NewWebPage(OutlineStyle::Inverted); });
    for (const char *name : {ids::d1, ids::d2, ids::d3, ids::e1, ids::e2, ids::e3}) {
        const QString item = QString::fromLatin1(name);
        // A hidden item has nothing to insert, whatever its shortcut or trigger.
        cmd.define(item, [this, item] { DtdClick(item); },
                   [this, item] { return !c_.editor.readOnly() && DtdLine(item.toStdString(), spec()).has_value(); });
    }
    // The cliptext window rebuilds its groups for the new combination once it is there.
    cmd.defineChoice(ids::mnuSpec1, ids::mnuSpec2, c_.settings.html32);
    cmd.defineChoice(ids::mnuCssLevel1, ids::mnuCssLevel2, c_.settings.css1);
    connect(c_.frame.menu(ids::mnuHtml), &QMenu::aboutToShow, this, &TemplateController::mnuHtmlClick);
    // Called once here so that captions and visibility match the setting before the menu first
    // opens.
    mnuHtmlClick();
}

HtmlSpec TemplateController::spec() const
{
    return c_.settings.html32 ? HtmlSpec::Html32 : HtmlSpec::Html40;
}

void TemplateController::Outline(OutlineStyle style)
{
    // Checked again because Outline can be called directly, not only through the command.
    if (c_.editor.readOnly())
        return;
    // The registered owner becomes the author; crlf keeps its default of true here, whereas
    // NewWebPage and DtdClick follow the line-break setting.
    const OutlineText o = PageOutline(spec(), style, registeredOwner().toStdString());
    insertion_.Insert(TagTexts{o.start, o.end, InsertKind::TagButton, true, std::nullopt});
}

void TemplateController::NewWebPage(OutlineStyle style)
{
    // The preview file is deleted before the save prompt, so it is removed even when the user
    // cancels.
    document_.DeletePreviewFile();
    if (!document_.ConfirmSaveChanges())
        return;
    document_.ResetToNewDocument();
    // Inverted switches in any case, so the plain colours are applied again.
    if (!c_.editor.plainText() || style == OutlineStyle::Inverted)
        document_.SwitchToPlainMode();
    const NewPageText page =
        tavro::NewWebPage(spec(), style, registeredOwner().toStdString(), !insertion_.lineBreakLf());
    // Loading the page leaves no undo history and no modified flag.
    c_.editor.loadBytes(page.text);
    // The caret goes inside the empty body, at the start half's length.
    c_.editor.setCaret(static_cast<std::int64_t>(page.caret));
    c_.editor.setModified(false);
    if (c_.settings.autoShowHtmlBar)
        c_.frame.setHtmlBarVisible(true);
    c_.frame.setPanelText(8, QStringLiteral("WEB"));
    c_.frame.UpdateCaretPosition();
    c_.editor.setFocus();
}

void TemplateController::mnuHtmlClick()
{
    bool separator = false;
    for (const DtdItem &d : DtdMenu(spec())) {
        QAction *a = c_.commands.action(QString::fromLatin1(d.name));
        a->setText(QString::fromStdString(d.caption));
        a->setVisible(d.visible);
        // The separator follows d2, which DtdMenu hides only under 3.2.
        if (std::string_view(d.name) == ids::d2)
            separator = d.visible;
    }
    c_.commands.action(ids::N39)->setVisible(separator);
    // Preview needs a browsable document.
    if (QAction *sbn = c_.commands.find(ids::mnuSBN))
        sbn->setEnabled(c_.commands.isEnabled(ids::mnuSBNDefault));
}

void TemplateController::DtdClick(const QString &item)
{
    const auto line = DtdLine(item.toStdString(), spec(), !insertion_.lineBreakLf());
    if (!line || c_.editor.readOnly())
        return;
    // The caret is set to 0 so that the line is inserted at the document's start.
    c_.editor.setCaret(0);
    insertion_.ReplaceSelection(*line);
}

} // namespace tavro
