/*
 * Opens the generator dialogs and puts the text they lead to into the document. wire registers one
 * command per dialog, plus one per counted HTML item whose count is asked for. Every command but
 * the new-page one is guarded by the writable check, and wire also watches the main toolbar's
 * new-web-page button for the right button. Each handler shows its dialog, which gives back
 * options, or nothing on cancel. A builder turns the options into text, and the insertion
 * controller inserts it with its caret. Every dialog gets textCheck, so on OK it can refuse text
 * the document cannot hold.
 */
#include "dialogs/generatorcontroller.h"

#include "dialogs/dialogsids.h"
#include "html/htmlids.h"
#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "core/waitcursor.h"
#include "dialogs/generatordialog.h"
#include "dialogs/idecide.h"
#include "dialogs/logic/lists.h"
#include "dialogs/logic/font.h"
#include "dialogs/logic/link.h"
#include "dialogs/tfrmcustomize.h"
#include "dialogs/tfrmfont.h"
#include "dialogs/tfrmform.h"
#include "dialogs/tfrminput.h"
#include "dialogs/tfrmlists.h"
#include "dialogs/tfrmframeset.h"
#include "dialogs/tfrmlink.h"
#include "dialogs/tfrmtable.h"
#include "document/documentcontroller.h"
#include "document/documentstate.h"
#include "document/tmyr.h"
#include "html/htmlbarcontroller.h"
#include "html/htmlbartable.h"
#include "html/insertioncontroller.h"
#include "html/logic/templates.h"
#include "platform/desktop.h"

#include <QMouseEvent>
#include <QToolButton>

namespace tavro {

GeneratorController::GeneratorController(const Context &ctx, InsertionController &insertion,
                                         HtmlBarController &htmlBar, DocumentController &document, QObject *parent)
    : QObject(parent), c_(ctx), insertion_(insertion), htmlBar_(htmlBar), document_(document)
{
}

GeneratorController::~GeneratorController() = default;

void GeneratorController::wire()
{
    CommandRegistry &cmd = c_.commands;
    TmyR &ed = c_.editor;
    // The check reads the editor's read-only state each time it runs, not once at wiring.
    auto writable = [&ed] { return !ed.readOnly(); };
    cmd.define(ids::mnuCusLists, [this] { mnuCusListsClick(); }, writable);
    cmd.define(ids::mnuCusTable, [this] { mnuCusTableClick(); }, writable);
    cmd.define(ids::mnuCusFrameset, [this] { mnuCusFramesetClick(); }, writable);
    // Only items with a count of 0 ask for their count. Their list kind is found in kListMenus at
    // the item's list index, and each becomes a command named after the item.
    for (const CountItem &item : HtmlCountItems())
        if (item.count == 0) {
            const ListKind kind = kListMenus[static_cast<std::size_t>(item.list)].kind;
            cmd.define(qText(item.name), [this, kind] { askedListClick(kind); }, writable);
        }
    cmd.define(ids::mnuCusForm, [this] { mnuCusFormClick(); }, writable);
    cmd.define(ids::mnuCusInput, [this] { mnuCusInputClick(); }, writable);
    cmd.define(ids::mnuCusAnchor, [this] { mnuCusAnchorClick(); }, writable);
    cmd.define(ids::mnuCusFont, [this] { mnuCusFontClick(); }, writable);
    cmd.define(ids::mnuOutlineMe, [this] { mnuOutlineMeClick(); }, writable);
    // There is no writable check here, because the command first starts a fresh document and
    // mnuOutlineMeClick checks read-only itself.
    cmd.define(ids::mnuPageMe, [this] { mnuPageMeClick(); });
    if (QToolButton *wdoc = c_.frame.toolButton(ids::btnWdoc))
        wdoc->installEventFilter(this);
}

// The returned lambda keeps this, so the controller must outlive every dialog it opens. The typed
// text reaches the insertion controller as UTF-8.
GeneratorDialog::TextCheck GeneratorController::textCheck() const
{
    // A generator whose fields hold a character the document cannot hold says so on OK and
    // stays open with what was typed.
    return [this](const QString &typed, const QString &caption) { return insertion_.holds(typed.toStdString(), caption); };
}

bool GeneratorController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(event);
        // Only the right button is handled; any other press or release returns false and the
        // button acts as usual.
        if (me->button() != Qt::RightButton)
            return false;
        // The page command runs on the press. The release is swallowed too, so the button never
        // sees either half of a right click.
        if (event->type() == QEvent::MouseButtonPress)
            c_.commands.trigger(ids::mnuPageMe);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void GeneratorController::mnuCusListsClick()
{
    // ask returns nothing when the dialog is cancelled, and then nothing is inserted.
    const std::optional<ListOptions> options = TfrmLists::ask(c_.frame.frameWidget(), textCheck());
    if (!options)
        return;
    const ListText list = BuildList(*options);
    insertion_.InsertText(list.text, list.caret);
}

void GeneratorController::mnuCusTableClick()
{
    const std::optional<TableOptions> options = TfrmTable::ask(c_.frame.frameWidget(), textCheck());
    if (!options)
        return;
    // The busy cursor covers only building and inserting, after the dialog has closed, and it ends
    // with the method.
    WaitCursor wait(Qt::WaitCursor);
    const TableText table = BuildTable(*options);
    insertion_.InsertText(table.text, table.caret);
}

void GeneratorController::mnuCusFramesetClick()
{
    std::optional<FramesetOptions> options = TfrmFrame::ask(c_.frame.frameWidget(), c_.doc.FileName, textCheck());
    if (!options)
        return;
    // The spec and the author are not asked of the user; they are filled in after the dialog from
    // the settings and the registered owner.
    options->spec = c_.settings.html32 ? HtmlSpec::Html32 : HtmlSpec::Html40;
    options->author = registeredOwner().toStdString();
    const FramesetText frameset = BuildFrameset(*options);
    insertion_.InsertText(frameset.text, frameset.caret);
}

void GeneratorController::askedListClick(ListKind kind)
{
    const ListMenu *menu = nullptr;
    // The last table entry of the given kind supplies the prompt label.
    for (const ListMenu &m : kListMenus)
        if (m.kind == kind)
            menu = &m;
    const int n = AskCount(c_.frame.frameWidget(), QString::fromLatin1(menu->promptLabel));
    // A cancelled prompt or a count of 0 or less inserts nothing. Otherwise the HTML bar's own
    // list command builds n items.
    if (n <= 0)
        return;
    htmlBar_.ListClick(kind, n);
}

TextBytes GeneratorController::documentBytes() const
{
    // The insertion primitives turn UTF-8 into the document's bytes, refusing what it cannot hold.
    return utf8Bytes;
}

DocumentFacts GeneratorController::documentFacts() const
{
    const TmyR &ed = c_.editor;
    return DocumentFacts{c_.doc.FileName, c_.doc.OpenDialogFolder, documentBytes(), ed.editorFont(), ed.textColor(),
                         ed.background()};
}

void GeneratorController::mnuCusAnchorClick()
{
    // The link dialog offers to wrap the selection only when text is selected.
    const bool wrap = c_.editor.selLength() > 0;
    const std::optional<LinkResult> link = TfrmLink::ask(c_.frame.frameWidget(), documentFacts(), wrap, textCheck());
    if (!link)
        return;
    // When wrapping, the opening tag and kLinkEnd go around the selection, as a tag button puts
    // them. Otherwise the link's whole text goes in at the caret.
    if (link->wrap)
        insertion_.Insert(TagTexts{link->start, kLinkEnd, InsertKind::TagButton, false, std::nullopt});
    else
        insertion_.InsertText(link->text);
}

void GeneratorController::mnuCusFontClick()
{
    std::optional<FontOptions> options;
    {
        // Looking for style tags in a long selection may take a moment.
        std::optional<WaitCursor> wait;
        // The busy cursor shows only while the selection is read. It is reset before the dialog
        // opens, so the dialog runs with the normal cursor.
        if (c_.editor.selLength() > 0)
            wait.emplace(Qt::WaitCursor);
        const std::string selection = c_.editor.selText();
        wait.reset();
        options = TfrmFont::ask(c_.frame.frameWidget(), selection, documentBytes(), textCheck());
    }
    if (!options)
        return;
    insertion_.Insert(BuildFont(*options));
}

void GeneratorController::mnuOutlineMeClick()
{
    TmyR &ed = c_.editor;
    // This guard is needed because mnuPageMe calls here directly, without the writable check.
    if (ed.readOnly())
        return;
    // The insertion point is read before the dialog opens, and the caret is later placed relative
    // to it.
    const std::int64_t start = ed.selStart();
    const std::optional<std::string> page = TfrmCustomize::ask(
        c_.frame.frameWidget(), documentFacts(), c_.settings.html32 ? HtmlSpec::Html32 : HtmlSpec::Html40, textCheck());
    // Focus returns to the editor whether or not the dialog was cancelled.
    ed.setFocus();
    if (!page)
        return;
    // OK with an empty page inserts nothing, but the HTML bar is still shown and the caret panels
    // are refreshed below.
    if (!page->empty()) {
        const bool indented = insertion_.autoIndent();
        // The indent is the blank run at the start position, counted only while auto-indent is on,
        // so the caret can line up with the page's indented body.
        const std::size_t indent = indented ? insertion_.LeadingBlankCount(start) : 0;
        insertion_.InsertText(*page);
        // The caret comes from the text after insertion, the selection start that insertion left,
        // the start read before the dialog, the indent, and whether lines end in "\r\n".
        const std::size_t caret = CustomizedOutlineCaret(ed.text(), static_cast<std::size_t>(ed.selStart()),
                                                         static_cast<std::size_t>(start), indent, indented,
                                                         !insertion_.lineBreakLf());
        ed.setCaret(static_cast<std::int64_t>(caret));
        // The page is indented from here on as it was written.
        c_.settings.autoIndent = true;
    }
    c_.frame.setHtmlBarVisible(true);
    c_.frame.UpdateCaretPosition();
}

void GeneratorController::mnuPageMeClick()
{
    // A false result leaves the current document as it is and opens no dialog.
    if (!document_.StartNewDocument())
        return;
    mnuOutlineMeClick();
}

void GeneratorController::mnuCusFormClick()
{
    const std::optional<FormOptions> options = TfrmForm::ask(c_.frame.frameWidget(), documentBytes(), textCheck());
    if (!options)
        return;
    // A selection is wrapped in the tags, else the caret lands between them.
    insertion_.Insert(BuildForm(*options));
}

void GeneratorController::mnuCusInputClick()
{
    // The dialog takes ownership of the file name, the fallback folder and the byte conversion.
    InputDocument doc{c_.doc.FileName, c_.doc.OpenDialogFolder, documentBytes()};
    const std::optional<InputOptions> options = TfrmInput::ask(c_.frame.frameWidget(), std::move(doc), textCheck());
    if (!options)
        return;
    insertion_.InsertText(BuildInput(*options));
}

} // namespace tavro
