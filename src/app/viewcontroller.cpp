/*
 * Binds the view-related commands of the shared CommandRegistry to handlers that push Settings
 * fields onto the main window, its two toolbars, the clip text panel and the editor. wire() must
 * run first: it defines the commands and hooks the aboutToShow signal of five menus, where the
 * registry is refreshed before a handler shows or hides items from the editor's state and other
 * commands' enabled state. applyStoredView pushes the stored view settings at once. Editor changes
 * from the wrap, font and colour commands run inside a busy cursor and a TmyR::QuietUpdate scope.
 */
#include "app/viewcontroller.h"

#include "app/appids.h"
#include "core/coreids.h"
#include "document/documentids.h"
#include "editing/editingids.h"
#include "html/htmlids.h"
#include "core/commands.h"
#include "core/images.h"
#include "core/logic/settings.h"
#include "core/waitcursor.h"
#include "document/documentcontroller.h"
#include "document/tmyr.h"
#include "platform/desktop.h"
#include "platform/prompter.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>

namespace tavro {

namespace {
// Window height that applyButtonText and applyStatusBar enforce through makeAtLeast while button
// captions are shown.
constexpr int kButtonTextMinHeight = 153;
} // namespace

ViewController::ViewController(const Context &ctx, DocumentController &document, QMainWindow &window,
                               QToolBar &toolBar, QToolBar &htmlBar, QWidget &clipTextPanel, QObject *parent)
    : QObject(parent), c_(ctx), document_(document), window_(window), toolBar_(toolBar), htmlBar_(htmlBar),
      clipTextPanel_(clipTextPanel)
{
}

// The toggle handlers here read the Settings field bound beside them, such as c_.settings.toolBar,
// rather than the action's check state.
void ViewController::wire()
{
    CommandRegistry &cmd = c_.commands;
    cmd.define(ids::mnuClone, [this] { mnuCloneClick(); });
    cmd.define(ids::mnuMA, [this] { mnuMAClick(); });
    cmd.define(ids::Exit1, [this] { window_.close(); });
    Settings &s = c_.settings;
    cmd.defineToggle(ids::WordWrap1, s.wordWrap, [this] { applyWordWrap(); });
    cmd.defineToggle(ids::mnuViewCap, s.buttonText, [this] { applyButtonText(); });
    cmd.defineToggle(ids::mnuToolBarAll, s.toolBar, [this] { toolBar_.setVisible(c_.settings.toolBar); });
    cmd.defineToggle(ids::StatusBar2, s.statusBar, [this] { applyStatusBar(); });
    cmd.define(ids::mnuHBtm, [this] { mnuHBtmClick(); });
    cmd.define(ids::mnuSetFont, [this] { mnuSetFontClick(); });
    // The second lambda ties this command to plain text mode, the same test mnuDefaultFontClick
    // returns early on.
    cmd.define(ids::mnuDefaultFont, [this] { mnuDefaultFontClick(); },
               [this] { return c_.editor.plainText(); });
    cmd.defineToggle(ids::ReverseBackColor, s.reverseColours, [this] { swapColours(); });
    cmd.defineToggle(ids::mnuOntop, s.onTop, [this] { setTopmost(&window_, c_.settings.onTop); });
    cmd.defineToggle(ids::mnuSyntaxColouring, s.syntaxColouring, [this] { document_.ApplyColouring(); });
    cmd.defineToggle(ids::mnuLineNumbers, s.lineNumbers,
                     [this] { c_.editor.setLineNumbers(c_.settings.lineNumbers); });
    cmd.defineToggle(ids::mnuFullPath, s.fullPath, [this] { document_.SetDocumentName(c_.doc.FileName); });

    // refresh() runs before the handler so that the isEnabled() and visibility queries inside it
    // see current command state.
    auto onShow = [this](const char *menuName, void (ViewController::*fn)()) {
        connect(c_.frame.menu(QString::fromLatin1(menuName)), &QMenu::aboutToShow, this, [this, fn] {
            c_.commands.refresh();
            (this->*fn)();
        });
    };
    onShow(ids::File2, &ViewController::File2Click);
    onShow(ids::Edit2, &ViewController::Edit2Click);
    onShow(ids::View1, &ViewController::View1Click);
    onShow(ids::mnuOptions, &ViewController::mnuOptionsClick);
    onShow(ids::PopupMenu1, &ViewController::PopupMenu1Popup);
}

// The looked-up action is used without a null check, so each name passed must be a defined
// command.
void ViewController::setVisible(const char *name, bool on) { c_.commands.action(QString::fromLatin1(name))->setVisible(on); }

// ---- Menus that adapt when they open -------------------------------------------------------

void ViewController::File2Click()
{
    // The reopen icon and tip are set again each time the menu opens, and mnuDelf copies btnDelf's
    // current icon.
    QAction *reopen = c_.commands.action(ids::mnuReOpen);
    reopen->setIcon(commandIcon(ids::mnuReOpen, 34));
    reopen->setStatusTip(QStringLiteral("Most recently used files"));
    c_.commands.action(ids::mnuDelf)->setIcon(c_.commands.action(ids::btnDelf)->icon());
}

void ViewController::Edit2Click()
{
    // Line tools show only when the editor has lines; the character-case items follow whether
    // mnuUpperCase is enabled after the refresh.
    const bool lines = c_.editor.hasLines();
    for (const char *n : {ids::mnuTrim, ids::N_Trim, ids::mnuPrefix, ids::mnuSuffix, ids::N_Fix})
        setVisible(n, lines);
    setVisible(ids::mnuPasterich, c_.editor.plainText());
    const bool caseOn = c_.commands.isEnabled(ids::mnuUpperCase);
    for (const char *n : {ids::mnuChars, ids::mnpChars})
        setVisible(n, caseOn);
}

void ViewController::View1Click()
{
    // HTML bar placement items show only while htmlBarVisible is set, and the caption toggle only
    // while the main toolbar is on.
    const bool frame = c_.settings.htmlBarVisible;
    for (const char *n : {ids::mnuHBtm, ids::N_HBtm, ids::mnuWrapHtmlb})
        setVisible(n, frame);
    const bool toolbarFrame = c_.settings.toolBar;
    for (const char *n : {ids::mnuViewCap, ids::N_ViewCap})
        setVisible(n, toolbarFrame);
}

void ViewController::mnuOptionsClick()
{
    setVisible(ids::mnuSaveSettingsNow, !c_.settings.saveOnExit);
}

// Order matters: mnpFix copies mnuPrefix's visibility and N_PTrim copies mnpTrim's, both set a few
// lines earlier, and N_PTrim also shows when the case items do.
void ViewController::PopupMenu1Popup()
{
    const bool lines = c_.editor.hasLines();
    for (const char *n : {ids::mnuTrim, ids::N_Trim, ids::mnuPrefix, ids::mnuSuffix, ids::mnpTrim})
        setVisible(n, lines);
    setVisible(ids::mnpFix, c_.commands.action(ids::mnuPrefix)->isVisible());
    const bool caseOn = c_.commands.isEnabled(ids::mnuUpperCase);
    setVisible(ids::mnpChars, caseOn);
    setVisible(ids::N_PTrim, c_.commands.action(ids::mnpTrim)->isVisible() || caseOn);
    setVisible(ids::mnpReplace, c_.commands.isEnabled(ids::Replace1));
    setVisible(ids::mnpSaveSelAs, c_.commands.isEnabled(ids::mnuSaveSelAs));
}

// ---- View toggles --------------------------------------------------------------------------

void ViewController::applyToolBarHeight()
{
    // Height is two, plus the button height, plus four: 42 with captions and 28 without.
    const int buttonHeight = c_.settings.buttonText ? 36 : 22;
    toolBar_.setFixedHeight(2 * 1 + buttonHeight + 4);
}

// Only ever grows the window, and leaves a maximized or full-screen window alone.
void ViewController::makeAtLeast(int h)
{
    if (window_.isMaximized() || window_.isFullScreen())
        return;
    if (window_.height() < h)
        window_.resize(window_.width(), h);
}

void ViewController::applyStoredView()
{
    QAction *hbtm = c_.commands.action(ids::mnuHBtm);
    // The caption names the edge opposite the HTML bar's current area, as mnuHBtmClick also keeps
    // it.
    hbtm->setText(htmlBarAtBottom() ? QStringLiteral("Move to the &Top") : QStringLiteral("Move to the &Bottom"));
    if (c_.settings.buttonText)
        applyButtonText();
    c_.editor.setWordWrap(c_.settings.wordWrap);
    c_.editor.setLineNumbers(c_.settings.lineNumbers);
    document_.ApplyColouring();
    clipTextPanel_.setVisible(c_.settings.clipTextVisible);
    applyToolBarHeight();
}

// Captures the font family, modified flag, selection, first visible line and auto-clip mode,
// changes the wrap inside a busy-cursor and quiet-update scope, then restores them once that scope
// has closed.
void ViewController::applyWordWrap()
{
    const QString fontName = c_.editor.editorFont().family();
    const bool plain = c_.editor.plainText();
    const bool wasModified = c_.editor.modified();
    const std::int64_t start = c_.editor.selStart();
    const std::int64_t length = c_.editor.selLength();
    const int top = c_.editor.firstVisibleLine();
    // Auto-paste rests while the text is laid out again.
    const int autoClip = c_.settings.autoClip;
    // While auto-paste is on, autoClip is switched off until the last line puts the saved value
    // back.
    if (c_.settings.autoPaste())
        c_.settings.autoClip = Settings::kAutoClipOff;
    const bool on = c_.settings.wordWrap;
    {
        WaitCursor wait(Qt::BusyCursor);
        TmyR::QuietUpdate quiet(c_.editor);
        c_.editor.setWordWrap(on);
        if (plain) {
            QFont f = c_.editor.editorFont();
            f.setFamily(fontName);
            c_.editor.setEditorFont(f);
        }
    }
    c_.editor.setModified(wasModified);
    if (c_.editor.plainText() != plain)
        c_.editor.setPlainText(plain);
    // The kind stays shown ("WEB", "BIN") rather than blanking the panel.
    document_.showModePanel();
    // An empty selection restores only the caret, e.g. start 40 and length 0 places the caret at
    // 40.
    if (length > 0)
        c_.editor.select(start, length);
    else
        c_.editor.setCaret(start);
    c_.editor.setFirstVisibleLine(top);
    c_.settings.autoClip = autoClip;
    c_.frame.UpdateCaretPosition();
}

void ViewController::applyButtonText()
{
    const bool on = c_.settings.buttonText;
    toolBar_.setToolButtonStyle(on ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    // With captions each button's size limits are cleared; without them each is pinned to 23 by
    // 22. Separators and actions without a widget are skipped.
    for (QAction *a : toolBar_.actions()) {
        QWidget *w = toolBar_.widgetForAction(a);
        if (!w || a->isSeparator())
            continue;
        if (on) {
            w->setMinimumSize(0, 0);
            w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        } else {
            w->setFixedSize(23, 22);
        }
    }
    toolBar_.setProperty("hintsShown", !on);
    if (on)
        makeAtLeast(kButtonTextMinHeight);
    applyToolBarHeight();
}

void ViewController::applyStatusBar()
{
    const bool on = c_.settings.statusBar;
    window_.statusBar()->setVisible(on);
    // Showing the status bar while captions are on also enforces the minimum height.
    if (on && c_.settings.buttonText)
        makeAtLeast(kButtonTextMinHeight);
}

bool ViewController::htmlBarAtBottom() const { return window_.toolBarArea(&htmlBar_) == Qt::BottomToolBarArea; }

void ViewController::mnuHBtmClick()
{
    QAction *a = c_.commands.action(ids::mnuHBtm);
    // removeToolBar() hides the bar, so its visibility is captured first and restored at the end.
    const bool visible = htmlBar_.isVisible();
    const bool toBottom = !htmlBarAtBottom();
    window_.removeToolBar(&htmlBar_);
    if (toBottom) {
        window_.addToolBar(Qt::BottomToolBarArea, &htmlBar_);
        a->setText(QStringLiteral("Move to the &Top"));
    } else {
        // The break puts the bar on its own row below the existing top toolbars.
        window_.addToolBarBreak(Qt::TopToolBarArea);
        window_.addToolBar(Qt::TopToolBarArea, &htmlBar_);
        a->setText(QStringLiteral("Move to the &Bottom"));
    }
    htmlBar_.setVisible(visible);
}

void ViewController::mnuSetFontClick()
{
    // Plain text edits the editor font; rich text starts from the selection's attributes over that
    // font, with the selection colour or, when it has none, the editor's text colour, and asks for
    // effects too.
    FontRequest req;
    const bool plain = c_.editor.plainText();
    QColor automatic;
    if (plain) {
        req.initial = c_.editor.editorFont();
    } else {
        const RtfSelectionAttributes a = c_.editor.selectionAttributes();
        req.initial = c_.editor.editorFont();
        if (!a.font.isEmpty())
            req.initial.setFamily(a.font);
        req.initial.setPointSizeF(a.pointSize);
        req.initial.setBold(a.bold);
        req.initial.setItalic(a.italic);
        req.initial.setUnderline(a.underline);
        req.initial.setStrikeOut(a.strikeOut);
        automatic = c_.editor.textColor();
        req.color = a.color ? colorFromCode(*a.color) : automatic;
        req.effects = true;
    }
    const auto chosen = prompter().font(req);
    // A cancelled dialog changes nothing.
    if (!chosen)
        return;
    WaitCursor wait(Qt::BusyCursor);
    TmyR::QuietUpdate quiet(c_.editor);
    if (plain) {
        c_.editor.setEditorFont(chosen->font);
    } else {
        QTextCharFormat fmt;
        fmt.setFont(chosen->font);
        // An automatic colour left as it was stays automatic.
        if (chosen->color.isValid() && !(req.color == automatic && chosen->color == automatic))
            fmt.setForeground(chosen->color);
        c_.editor.mergeSelectionFormat(fmt);
    }
}

void ViewController::mnuDefaultFontClick()
{
    if (!c_.editor.plainText())
        return;
    WaitCursor wait(Qt::BusyCursor);
    const bool wasModified = c_.editor.modified();
    TmyR::QuietUpdate quiet(c_.editor);
    c_.editor.setEditorFont(QFont(QStringLiteral("Fixedsys"), 10));
    const PlainColors now = document_.EditorColors();
    // Against the system window background the system window text colour is used; otherwise the
    // text colour kept in SavedPlainColors.
    const ColorCode text = now.background == kSysWindow ? kSysWindowText : c_.doc.SavedPlainColors.text;
    document_.SetEditorColors({now.background, text});
    // The modified flag is put back to its value from before the font and colour change.
    c_.editor.setModified(wasModified);
}

void ViewController::swapColours()
{
    WaitCursor wait(Qt::BusyCursor);
    TmyR::QuietUpdate quiet(c_.editor);
    const PlainColors old = document_.EditorColors();
    document_.SetEditorColors({old.text, old.background});
    // The swapped pair is also stored in c_.doc.SavedPlainColors, keeping that copy in step with
    // the editor.
    c_.doc.SavedPlainColors = {old.text, old.background};
}

void ViewController::mnuCloneClick()
{
    // Starts a detached process of this same executable with no arguments, and warns when it
    // cannot be launched.
    if (!launchDetached(QCoreApplication::applicationFilePath(), {}))
        prompter().message(QStringLiteral("Clone - Tavro"), QStringLiteral("Unable to duplicate myself now!"),
                           MsgIcon::Warning, MsgButtons::Ok);
}

void ViewController::mnuMAClick() { minimizeAllWindows(); }

} // namespace tavro
