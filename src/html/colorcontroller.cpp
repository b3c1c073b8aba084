/*
 * Drives one colour menu, `mnpClrs`, from two buttons: the HTML bar's colour button and the main
 * toolbar's background button. A mouse press on either button, caught by the event filter, or
 * either button's command sets target_ before the menu opens, and every click handler branches on
 * it. For Background, the handler changes the editor's colour pair through the document controller
 * and then calls backgroundChanged. For Insert, it writes caption text in plain text or sets a
 * selection colour in rich text. build must run before wire, because wire uses menu_ and the item
 * actions; mnpClrsPopup recomputes captions and checks each time the menu shows.
 */
#include "html/colorcontroller.h"

#include "html/htmlids.h"
#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "core/viewbuilder.h"
#include "core/waitcursor.h"
#include "document/documentcontroller.h"
#include "document/tmyr.h"
#include "html/htmlbarcontroller.h"
#include "html/insertioncontroller.h"
#include "html/tfrmtbldia.h"
#include "platform/desktop.h"
#include "platform/prompter.h"

#include <QActionGroup>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace tavro {

namespace {

// Screens of 256 colours or fewer get plainer colours.
bool lowColorScreen()
{
    QScreen *s = QGuiApplication::primaryScreen();
    // A depth below 9 means at most 8 bits per pixel, which is 256 colours; with no primary screen
    // the answer is false.
    return s && s->depth() < 9;
}

} // namespace

ColorController::ColorController(const Context &ctx, DocumentController &document, InsertionController &insertion,
                                 HtmlBarController &htmlBar, QObject *parent)
    : QObject(parent), c_(ctx), document_(document), insertion_(insertion), htmlBar_(htmlBar)
{
}

// Callers use the returned action without checking it, so every name passed here must be a row
// that build added.
QAction *ColorController::item(const char *name) const { return c_.commands.action(q(name)); }

bool ColorController::codes() const { return c_.settings.colourByCode; }

bool ColorController::insertAllowed() const { return !c_.editor.readOnly(); }

void ColorController::build()
{
    // The menu object comes from the HTML bar, so that bar's build has to run before this one.
    menu_ = htmlBar_.menu(QStringLiteral("mnpClrs"));
    constexpr unsigned Chk = MF_Checkable;
    // The rows open with the "None" item (captioned kOtherCaption) and a separator, then one radio
    // item per basic colour in kBasicColors order, so a colour's index is the same one ColorClick
    // and mnpClrsPopup use.
    std::vector<ViewRow> rows = {{"mnpClrs", "None", kOtherCaption, "", "", Chk}, {"mnpClrs", "", "", "", "", MF_Separator}};
    for (const BasicColor &color : kBasicColors)
        rows.push_back({"mnpClrs", color.item, color.insertCaption, "", "", Chk | MF_Radio, -1, "basic"});
    rows.insert(rows.end(), {
        {"mnpClrs", "N5", "", "", "", MF_Separator},
        {"mnpClrs", "Recommended1", "De&fault (bg/fg)", "", "", Chk},
        {"mnpClrs", "mnpSysCol", "&System (bg/fg)", "", "", Chk},
        {"mnpClrs", "N52", "", "", "", MF_Separator},
        {"mnpClrs", "mnpColorbycode", "&Code", "", "Convert listed color names to corresponding RGB values", Chk},
    });
    ViewBuilder(c_.commands, c_.frame.frameWidget()).addMenuRows(rows);
    // Fills in real captions and checks once, so the menu is right before it is first shown.
    mnpClrsPopup();
}

void ColorController::wire()
{
    CommandRegistry &cmd = c_.commands;
    auto writable = [this] { return insertAllowed(); };
    for (int i = 0; i < int(kBasicColors.size()); ++i)
        cmd.define(q(kBasicColors[std::size_t(i)].item), [this, i] { ColorClick(i); });
    cmd.define(QStringLiteral("None"), [this] { NoneClick(); });
    // The custom-colour command shares the "Other..." handler.
    cmd.define(ids::mnuCusColor, [this] { NoneClick(); });
    cmd.define(QStringLiteral("Recommended1"), [this] { Recommended1Click(); });
    // Checked while the editor shows the system colours, which is what the settings keep.
    cmd.defineCheck(QStringLiteral("mnpSysCol"), [this] { return c_.settings.systemColours; },
                    [this] { mnpSysColClick(); });
    // Bound directly to settings.colourByCode, which is what codes() reads.
    cmd.defineToggle(QStringLiteral("mnpColorbycode"), c_.settings.colourByCode);
    // These two commands take insertAllowed as their enabled rule, so they are off while the
    // editor is read-only.
    cmd.define(ids::mnu216, [this] { mnu216Click(); }, writable);
    cmd.define(QStringLiteral("bthTbl"), [this] { bthTblClick(); }, writable);
    cmd.define(QStringLiteral("tbhColors"), [this] {
        // Run as a command, the colour button always targets insertion; the menu opens under the
        // button when it is visible, otherwise at the mouse.
        target_ = ColorTarget::Insert;
        QToolButton *b = htmlBar_.button(QStringLiteral("tbhColors"));
        menu_->popup(b && b->isVisible() ? b->mapToGlobal(QPoint(0, b->height())) : QCursor::pos());
    });
    cmd.define(ids::btnSetColor, [this] {
        target_ = ColorTarget::Background;
        QToolButton *b = setColorButton_;
        menu_->popup(b && b->isVisible() ? b->mapToGlobal(QPoint(0, b->height())) : QCursor::pos());
    });
    // Captions and checks depend on the target, the Code option and the editor mode, so they are
    // rebuilt every time the menu is about to show.
    connect(menu_, &QMenu::aboutToShow, this, &ColorController::mnpClrsPopup);

    // A press on either button chooses what the menu acts on before the menu opens.
    if (QToolButton *b = htmlBar_.button(QStringLiteral("tbhColors")))
        b->installEventFilter(this);
    setColorButton_ = c_.frame.toolButton(ids::btnSetColor);
    // The background button opens the shared menu on any press (InstantPopup), so its event filter
    // has to set the target before Qt pops the menu up.
    setColorButton_->defaultAction()->setMenu(menu_);
    setColorButton_->setPopupMode(QToolButton::InstantPopup);
    setColorButton_->installEventFilter(this);
}

bool ColorController::eventFilter(QObject *watched, QEvent *event)
{
    // Only presses count: the background button sets Background for any mouse button, and the
    // colour button sets Insert only on a left press; other presses leave target_ unchanged.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == setColorButton_)
            target_ = ColorTarget::Background;
        else if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            target_ = ColorTarget::Insert;
    }
    // Returning false lets the buttons still handle every event themselves.
    return false;
}

void ColorController::mnpClrsPopup()
{
    const PlainColors now = document_.EditorColors();
    // The state is computed from the target, the Code option, the editor mode and the current
    // background and text pair.
    const ColorMenuState s = ColorMenuFor(target_, codes(), c_.editor.plainText(), {now.background, now.text});
    QAction *other = item("None");
    other->setText(QString::fromStdString(s.otherCaption));
    other->setChecked(s.otherChecked);
    for (std::size_t i = 0; i < kBasicColors.size(); ++i) {
        QAction *a = item(kBasicColors[i].item);
        a->setText(QString::fromStdString(s.captions[i]));
        // Every index is compared with checkedColor, so at most one basic colour ends up checked;
        // a value that matches no index leaves all of them unchecked.
        a->setChecked(int(i) == s.checkedColor);
    }
    for (const char *n : {"N5", "Recommended1", "mnpSysCol"})
        item(n)->setVisible(s.showDefaultAndSystem);
    item("Recommended1")->setChecked(s.defaultChecked);
    // Only the background target writes back to settings.systemColours, which the mnpSysCol check
    // reads.
    if (target_ == ColorTarget::Background)
        c_.settings.systemColours = s.systemChecked;
    for (const char *n : {"N52", "mnpColorbycode"})
        item(n)->setVisible(s.showCode);
    c_.commands.refresh();
}

void ColorController::backgroundChanged()
{
    const PlainColors now = document_.EditorColors();
    // The plain pair is saved only in plain-text mode, and only when text and background differ,
    // so a pair with equal colours is never kept.
    if (c_.editor.plainText() && now.text != now.background)
        c_.doc.SavedPlainColors = now;
    // True exactly when both colours equal kSystemColors.
    c_.settings.systemColours = now.background == kSystemColors.background && now.text == kSystemColors.text;
    // The cliptext window, once it is there, takes the background from the editor.
}

void ColorController::insertPlain(const std::string &text)
{
    // In a read-only editor the insertion is dropped without notice.
    if (insertAllowed())
        insertion_.ReplaceSelection(text);
}

void ColorController::ColorClick(int index)
{
    const BasicColor &color = kBasicColors[std::size_t(index)];
    if (target_ == ColorTarget::Background) {
        item(color.item)->setChecked(true);
        // For the background, only the background code changes; the current text colour is kept.
        document_.SetEditorColors({color.code, document_.EditorColors().text});
        backgroundChanged();
        return;
    }
    if (!insertAllowed())
        return;
    if (c_.editor.plainText()) {
        // In plain text, a colour is inserted as text and its item is left unchecked; in rich
        // text, the selection takes the colour and the item stays checked.
        item(color.item)->setChecked(false);
        insertPlain(CaptionToInsertText(BasicColorCaption(color, target_, codes())));
    } else {
        item(color.item)->setChecked(true);
        c_.editor.setSelectionColor(color.code);
    }
}

void ColorController::NoneClick()
{
    if (target_ == ColorTarget::Background) {
        const PlainColors now = document_.EditorColors();
        // If the dialog is cancelled the colours stay as they were, but backgroundChanged still
        // runs to resync the saved pair and the System flag.
        if (const auto chosen = prompter().color(colorFromCode(now.background)))
            document_.SetEditorColors({codeFromColor(*chosen), now.text});
        backgroundChanged();
        return;
    }
    if (!insertAllowed())
        return;
    if (!c_.editor.plainText()) {
        const auto current = c_.editor.selectionAttributes().color;
        // The dialog starts at the selection's colour, or at black when the selection has none.
        const QColor from = current ? colorFromCode(*current) : QColor(Qt::black);
        if (const auto chosen = prompter().color(from))
            c_.editor.setSelectionColor(codeFromColor(*chosen));
        return;
    }
    const std::string selection = c_.editor.selText();
    // In plain text, the selection is parsed for a preset colour that seeds the dialog; the
    // selection and the preset also shape the inserted text.
    const OtherPreset preset = PresetFromSelection(selection);
    const QColor from = preset.color ? colorFromCode(*preset.color) : QColor(Qt::black);
    const auto chosen = prompter().color(from);
    if (!chosen)
        return;
    insertPlain(OtherInsertText(codeFromColor(*chosen), codes(), selection, preset));
}

void ColorController::Recommended1Click()
{
    const PlainColors now = document_.EditorColors();
    EditorColors wanted = kDefaultColors;
    // On screens of 256 colours or fewer, the default pair's text becomes white.
    if (lowColorScreen())
        wanted.text = kWhite;
    // The busy cursor and the quiet update wrap only an actual change; backgroundChanged runs
    // either way.
    if (now.background != wanted.background || now.text != wanted.text) {
        WaitCursor wait(Qt::BusyCursor);
        TmyR::QuietUpdate quiet(c_.editor);
        document_.SetEditorColors({wanted.background, wanted.text});
    }
    backgroundChanged();
}

void ColorController::mnpSysColClick()
{
    {
        // The inner block ends the wait cursor and the quiet update before backgroundChanged runs.
        WaitCursor wait(Qt::BusyCursor);
        TmyR::QuietUpdate quiet(c_.editor);
        document_.SetEditorColors({kSystemColors.background, kSystemColors.text});
    }
    backgroundChanged();
}

void ColorController::mnu216Click()
{
    QToolButton *anchor = htmlBar_.button(QStringLiteral("tbhColors"));
    // A hidden colour button is not used as the anchor; a null anchor is passed instead.
    if (anchor && !anchor->isVisible())
        anchor = nullptr;
    const bool plain = c_.editor.plainText();
    const auto choice = TfrmTblDia::runPalette(c_.frame.frameWidget(), plain, !codes(), anchor);
    // Focus goes back to the editor even when the palette is cancelled.
    c_.editor.setFocus();
    // insertAllowed is checked only after the palette closes.
    if (!choice || !insertAllowed())
        return;
    if (plain)
        insertPlain(choice->label);
    else
        c_.editor.setSelectionColor(choice->color);
}

void ColorController::bthTblClick()
{
    QToolButton *anchor = htmlBar_.button(QStringLiteral("bthTbl"));
    QToolButton *colors = htmlBar_.button(QStringLiteral("tbhColors"));
    // The diagram is anchored on the table button and is given the colour button's height.
    const auto choice = TfrmTblDia::runDiagram(c_.frame.frameWidget(), anchor, colors ? colors->height() : 0);
    c_.editor.setFocus();
    if (!choice)
        return;
    // The clipboard path does not check insertAllowed, so copying works in a read-only editor too.
    if (choice->toClipboard) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(TableSizeText(choice->rows, choice->columns)));
        return;
    }
    if (insertAllowed())
        insertion_.InsertText(TableSizeText(choice->rows, choice->columns), TableSizeCaretOffset(true, 0));
}

} // namespace tavro
