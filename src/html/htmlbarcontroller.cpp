/*
 * Builds the HTML bar from the tables and binds its commands. build makes the drop-down menus
 * first, then the button strip, and records each button's right-press alternative in
 * rightCommands_. wire must follow; it defines a command for each tag command, quick element,
 * fixed count item and drop-down button, plus the Auto-break, bar-visibility and wrap toggles. In
 * rich text, tag commands become style toggles or the font dialog and quick font-size items become
 * point-size changes; everything else is tag text inserted through the insertion controller. The
 * event filter turns right presses on the recorded buttons into their alternatives.
 */
#include "html/htmlbarcontroller.h"

#include "core/coreids.h"
#include "html/htmlids.h"
#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "core/viewbuilder.h"
#include "core/waitcursor.h"
#include "document/rtfdocument.h"
#include "document/tmyr.h"
#include "html/htmlbarstrip.h"
#include "html/htmlbartable.h"
#include "html/htmlicons.h"
#include "html/insertioncontroller.h"
#include "html/logic/tagcommands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTextCharFormat>
#include <QToolBar>
#include <QToolButton>

#include <stdexcept>

namespace tavro {

namespace {

// Local indices for toggleRichStyle; it takes an int, so any value outside these four does
// nothing.
enum RichStyle { Bold, Italic, Underline, StrikeOut };

} // namespace

HtmlBarController::HtmlBarController(const Context &ctx, InsertionController &insertion, QToolBar &bar, QObject *parent)
    : QObject(parent), c_(ctx), insertion_(insertion), bar_(bar)
{
}

QToolButton *HtmlBarController::button(const QString &name) const
{
    // The search runs over the strip's children, so build must have created the strip before any
    // lookup.
    auto *b = strip_->findChild<QToolButton *>(name);
    if (!b)
        throw std::logic_error("no HTML bar button: " + name.toStdString());
    return b;
}

void HtmlBarController::build()
{
    ViewBuilder views(c_.commands, c_.frame.frameWidget(), [](const ViewRow &row) { return htmlIcon(q(row.icon)); });
    // Drop-down menus first, so that the buttons can carry them.
    for (const char *name : kHtmlMenus)
        views.addPopup(q(name))->setToolTipsVisible(true);
    views.addMenuRows(HtmlMenuRows());
    // Every popup is kept by name here; menu() and dropDown look them up in this map.
    menus_ = views.menus();

    strip_ = new HtmlBarStrip(&bar_);
    bar_.addWidget(strip_);
    // Each button is added to the strip as it is made, and groupEnd marks where a gap follows.
    views.addButtons(HtmlBarRows(), [this](QToolButton *b, bool groupEnd) { strip_->addButton(b, groupEnd); });
    for (const RightPress &r : kHtmlBarRightPress) {
        // button() throws if a right-press entry names a button that build did not create.
        QToolButton *b = button(q(r.button));
        rightCommands_.insert(b, q(r.command));
        b->installEventFilter(this);
    }
}

void HtmlBarController::wire()
{
    CommandRegistry &cmd = c_.commands;
    TmyR &ed = c_.editor;
    auto writable = [&ed] { return !ed.readOnly(); };
    auto plainWritable = [&ed] { return ed.plainText() && !ed.readOnly(); };

    for (const TagCommand &t : kTagCommands) {
        // The command id comes from the view named by the tag's first control, so that control and
        // any other view mapped to the same id share one handler.
        const QString id = cmd.commandOf(q(t.controls[0]));
        // A tag with an RTF meaning is enabled in any writable editor; any other tag is enabled
        // only in writable plain text. The std::function wrap gives both branches of the
        // conditional one type.
        cmd.define(id, [this, &t] { runTag(t); }, t.enabledInRtf ? std::function<bool()>(writable) : plainWritable);
    }
    for (const QuickElement &e : kQuickElements) {
        QString view;
        // An element without a name is matched to a menu row by caption, skipping submenu and
        // separator rows; the loop does not stop, so the last matching row wins.
        if (e.name)
            view = q(e.name);
        else
            for (const ViewRow &row : HtmlMenuRows())
                if (row.caption == e.caption && !(row.flags & (MF_Submenu | MF_Separator)))
                    view = q(row.name);
        // The skeletons of bthCss and bthJava are right-button presses, not commands of their own.
        if (view.isEmpty() || view == QLatin1String("bthCss") || view == QLatin1String("bthJava"))
            continue;
        cmd.define(view, [this, &e] { runQuick(e); }, writable);
    }
    // The counted items that ask for their count belong to the generator controller.
    for (const CountItem &item : HtmlCountItems())
        if (item.count > 0) {
            // The item's list index picks its ListKind from kListMenus; kind and count are
            // captured by value.
            const ListKind kind = kListMenus[static_cast<std::size_t>(item.list)].kind;
            const int count = item.count;
            cmd.define(q(item.name), [this, kind, count] { ListClick(kind, count); }, writable);
        }

    for (const ViewRow &b : HtmlBarRows())
        if (!b.dropDown.empty() && b.dropDown != "mnpClrs") {
            const QString name = q(b.name), m = q(b.dropDown);
            cmd.define(name, [this, name, m] { dropDown(name, m); }, writable);
        }
    Settings &s = c_.settings;
    // The Break button inserts a break and shows Auto-break as its check.
    cmd.defineCheck(QStringLiteral("tbhBreak"), [&s] { return s.autoBreak; }, [this] { BreakClick(); }, writable);
    // Toggling Auto-break also rewrites the Break button's hint.
    cmd.defineToggle(ids::mnuAutobr, s.autoBreak, [this] { syncBreakButton(); });
    cmd.defineToggle(ids::mnuHFrame, s.htmlBarVisible, [this] { c_.frame.setHtmlBarVisible(c_.settings.htmlBarVisible); });
    cmd.defineToggle(ids::mnuWrapHtmlb, s.htmlBarWrap, [this] { ApplyWrap(); });
    connect(menus_.value(QStringLiteral("mnpFnt")), &QMenu::aboutToShow, this, &HtmlBarController::mnpFntPopup);
    for (QMenu *m : menus_)
        connect(m, &QMenu::aboutToShow, &c_.commands, &CommandRegistry::refresh);
    // Sets the hint once for the Auto-break value already loaded.
    syncBreakButton();
}

// ---- Tag commands and quick elements -------------------------------------------------------

void HtmlBarController::runTag(const TagCommand &t)
{
    if (!c_.editor.plainText()) {
        switch (t.rtf) {
        case RtfAction::ToggleBold: return toggleRichStyle(Bold);
        case RtfAction::ToggleItalic: return toggleRichStyle(Italic);
        case RtfAction::ToggleUnderline: return toggleRichStyle(Underline);
        case RtfAction::ToggleStrikeOut: return toggleRichStyle(StrikeOut);
        case RtfAction::FontDialog: c_.commands.trigger(ids::mnuSetFont); return;
        // InsertTags falls through to the same text insertion that plain text uses.
        case RtfAction::InsertTags: break;
        }
    }
    insertion_.Insert(ToTagTexts(t));
}

void HtmlBarController::runQuick(const QuickElement &e)
{
    const std::string_view name = e.name ? e.name : "";
    if (!c_.editor.plainText() && (name.starts_with("mnuP") || name.starts_with("mnuM"))) {
        // The size step is the caption's last character read as a digit. For example, a caption
        // ending in '2' gives +2 for an mnuP item and -2 for an mnuM item.
        const int n = e.caption[std::string_view(e.caption).size() - 1] - '0';
        return fontSize(name.starts_with("mnuP") ? n : -n);
    }
    insertion_.Insert(ToTagTexts(e));
}

void HtmlBarController::toggleRichStyle(int style)
{
    switch (style) {
    case Bold: c_.editor.toggleSelectionStyle(RtfStyle::Bold); break;
    case Italic: c_.editor.toggleSelectionStyle(RtfStyle::Italic); break;
    case Underline: c_.editor.toggleSelectionStyle(RtfStyle::Underline); break;
    case StrikeOut: c_.editor.toggleSelectionStyle(RtfStyle::StrikeOut); break;
    }
}

void HtmlBarController::fontSize(int delta)
{
    // A size that would vanish is left as it is.
    c_.editor.changeSelectionPointSize(delta);
}

void HtmlBarController::ListClick(ListKind kind, int count)
{
    const std::optional<TagTexts> texts = QuickListTexts(kind, count);
    if (!texts)
        return;
    // The wait cursor is shown only when a list was actually produced.
    WaitCursor wait(Qt::WaitCursor);
    insertion_.Insert(*texts);
}

void HtmlBarController::BreakClick()
{
    insertion_.Apply([this] {
        // The break text depends on the line-ending choice and the current indent prefix; the
        // caret offset is the text length, so the caret lands after the whole break.
        const std::string text = BreakText(insertion_.lineBreakLf(), insertion_.indentPrefix());
        return EditPlan{text, text.size(), 0};
    }(), true);
}

void HtmlBarController::dropDown(const QString &buttonName, const QString &menuName)
{
    QToolButton *b = button(buttonName);
    QMenu *m = menus_.value(menuName);
    // The menu opens under the button when it is visible, otherwise at the mouse position.
    if (b && b->isVisible())
        m->popup(b->mapToGlobal(QPoint(0, b->height())));
    else
        m->popup(QCursor::pos());
}

void HtmlBarController::mnpFntPopup()
{
    // Enabling follows the commands' rules (plain-only items are off in RTF mode); the hints are the table's.
    c_.commands.refresh();
}

// ---- Right button, Break as Auto-break switch ----------------------------------------------

bool HtmlBarController::eventFilter(QObject *watched, QEvent *event)
{
    // For a recorded button, both the press and the release of the right button are consumed, so
    // the button never reacts; the alternative runs only on the press.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::RightButton)
            return false;
        const QString right = rightCommands_.value(watched);
        if (right.isEmpty())
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            // A right command that names a quick element (bthCss, bthJava) inserts that element
            // directly unless the editor is read-only; any other name is triggered as a command.
            if (const QuickElement *e = FindQuickElement(right.toStdString())) {
                if (!c_.editor.readOnly())
                    runQuick(*e);
            } else {
                c_.commands.trigger(right);
            }
            // The caret position shown is updated after either path.
            c_.frame.UpdateCaretPosition();
        }
        return true;
    }
    return false;
}

void HtmlBarController::syncBreakButton()
{
    const bool on = c_.settings.autoBreak;
    setActionHint(c_.commands.action(QStringLiteral("tbhBreak")), q(on ? kBreakHintOn : kBreakHintOff));
}

// ---- Showing and wrapping the bar ----------------------------------------------------------

void HtmlBarController::ApplyWrap()
{
    strip_->setWrapping(c_.settings.htmlBarWrap);
}

void HtmlBarController::applyStoredState()
{
    // Called after the settings are loaded, so the strip's wrapping and the Break hint match them.
    ApplyWrap();
    syncBreakButton();
}

} // namespace tavro
