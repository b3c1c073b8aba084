/*
 * Connects the typing aids to the editor through a key filter, and runs Go to line and line
 * indent. Each key press goes first to KeyDown and then, if KeyDown did not consume it, to
 * KeyPress, which builds TypingOptions and lets DecideKeyPress choose. The state the two share is
 * shiftSpace_. It is set on each Space and cleared only when DecideKeyPress spends it.
 */
#include "editing/typingcontroller.h"

#include "core/coreids.h"
#include "editing/editingids.h"
#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "document/documentstate.h"
#include "document/tmyr.h"
#include "editing/logic/typingaids.h"
#include "html/insertioncontroller.h"
#include "platform/desktop.h"
#include "platform/prompter.h"

#include <QAction>
#include <QKeyEvent>

namespace tavro {

TypingController::TypingController(const Context &ctx, InsertionController &insertion, QObject *parent)
    : QObject(parent), c_(ctx), insertion_(insertion)
{
}

void TypingController::wire()
{
    CommandRegistry &cmd = c_.commands;
    Settings &s = c_.settings;
    cmd.defineToggle(ids::mnuIndent, s.autoIndent);
    cmd.defineToggle(ids::mnuAutobracket, s.autoBracket);
    cmd.defineToggle(ids::mnuOne, s.oneClick);
    cmd.define(ids::mnuGoto, [this] { mnuGotoClick(); }, [this] { return c_.editor.hasLines(); });
    // From here on, every key event reaches eventFilter before the editor.
    c_.editor.installKeyFilter(this);
}

void TypingController::mnuGotoClick()
{
    TmyR &ed = c_.editor;
    const int n = static_cast<int>(ed.lineFromPosition(TmyR::kEnd)) + 1;
    const QString preset = QString::fromStdString(GotoPresetText(n));
    // Cancel answers the preset text, so it goes to the last line.
    const QString answer = prompter()
                               .inputText(QString::fromLatin1(kGotoInputCaption), QString::fromLatin1(kGotoInputPrompt),
                                          preset)
                               .value_or(preset);
    const GotoLineResult r = ParseGotoLine(answer.toStdString(), n);
    if (r.ok) {
        ed.setCaret(ed.positionFromLine(r.line));
    } else {
        prompter().message(QString::fromLatin1(kGotoMessageCaption), qText(r.message), MsgIcon::Warning, MsgButtons::Ok);
        // An out-of-range number still refocuses and updates the caret display; only a non-number
        // returns here.
        if (r.message == kGotoNotInteger)
            return;
    }
    ed.setFocus();
    c_.frame.UpdateCaretPosition();
}

void TypingController::LineIndent(bool indent)
{
    TmyR &ed = c_.editor;
    // Binary documents, an empty selection or a read-only editor leave the lines alone.
    if (c_.doc.IsBinary || ed.selLength() <= 0 || ed.readOnly())
        return;
    if (c_.settings.wordWrap) {
        const QString caption = QString::fromLatin1(indent ? kIndentCaption : kUnindentCaption);
        if (prompter().message(caption, QString::fromLatin1(kWordWrapQuestion), MsgIcon::Question, MsgButtons::YesNo)
            == Answer::Yes)
            c_.commands.trigger(ids::WordWrap1);
        // The command stops either way; after Yes it has to be given again with word wrap off.
        return;
    }
    const std::int64_t start = ed.selStart();
    const std::int64_t length = ed.selLength();
    const std::int64_t blockStart = ed.positionFromLine(ed.lineFromPosition(start));
    // The last line is the one holding start + length, so a selection that ends exactly at a line
    // start takes in that next line too.
    const std::int64_t lastLine = ed.lineFromPosition(start + length);
    const std::int64_t blockEnd = ed.positionFromLine(lastLine) + static_cast<std::int64_t>(ed.line(static_cast<int>(lastLine)).size());
    const std::string block = ed.textRange(blockStart, blockEnd);
    // The selection is passed relative to the block, so the line functions see only these lines.
    const auto relStart = static_cast<std::size_t>(start - blockStart);
    const LineBlockEdit edit = indent ? IndentLines(block, relStart, static_cast<std::size_t>(length))
                                      : UnindentLines(block, relStart, static_cast<std::size_t>(length));
    if (!edit.changed)
        return;
    {
        TmyR::QuietUpdate quiet(ed);
        TmyR::UndoGroup step(ed);
        ed.select(blockStart, blockEnd - blockStart);
        ed.replaceSelection(edit.text);
        // The new selection is made absolute again by adding blockStart.
        ed.select(blockStart + static_cast<std::int64_t>(edit.selStart), static_cast<std::int64_t>(edit.selLength));
    }
    c_.frame.UpdateCaretPosition();
    c_.commands.refresh();
}

bool TypingController::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // KeyDown runs first, and KeyPress is tried only when KeyDown did not consume the event. True
    // keeps the key from the editor.
    return KeyDown(key) || KeyPress(key);
}

bool TypingController::KeyDown(QKeyEvent *key)
{
    // The keypad modifier is masked so keypad keys match the main-keyboard rules.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    switch (key->key()) {
    case Qt::Key_L:
    case Qt::Key_U:
        if (mods != (Qt::ControlModifier | Qt::ShiftModifier))
            return false;
        // Ctrl+Shift+L and U are consumed even when nothing can be indented.
        if (!c_.doc.IsBinary && c_.editor.selLength() > 0)
            LineIndent(key->key() == Qt::Key_L);
        return true;
    case Qt::Key_Insert:
        if (mods != Qt::NoModifier)
            return false;
        c_.editor.setOverwriteMode(!c_.editor.overwriteMode());
        c_.frame.setPanelText(5, c_.editor.overwriteMode() ? QStringLiteral("OVR") : QStringLiteral("INS"));
        return true;
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        c_.frame.setPanelText(6, capsLockOn() ? QStringLiteral("CAP") : QString());
        c_.frame.setPanelText(7, numLockOn() ? QStringLiteral("NUM") : QString());
        // The lock keys only update panels 6 and 7; the key still reaches the editor.
        return false;
    case Qt::Key_Space:
        // The flag is recorded and the event passes on, so KeyPress sees it for this same Space.
        shiftSpace_ = mods & Qt::ShiftModifier;
        return false;
    default:
        return false;
    }
}

bool TypingController::KeyPress(QKeyEvent *key)
{
    // Shift is ignored here so shifted characters count, but Ctrl, Alt or Meta leave the key to
    // the editor.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier)
        return false;
    char typed = 0;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        typed = '\r';
    else if (key->text().size() == 1 && key->text().at(0).unicode() < 0x80)
        typed = static_cast<char>(key->text().at(0).unicode());
    if (typed == 0)
        return false;
    TypingOptions options;
    options.isBinary = c_.doc.IsBinary;
    options.lf = insertion_.lineBreakLf();
    options.autoBreak = c_.settings.autoBreak;
    options.autoIndent = insertion_.autoIndent();
    options.autoBracket = c_.settings.autoBracket;
    const KeyPressAction action = DecideKeyPress(typed, options, shiftSpace_, insertion_.lineBeforeCaret());
    if (action.clearShiftSpace)
        shiftSpace_ = false;
    if (!action.swallow)
        return false;
    // In a read-only editor a swallowed key does nothing at all.
    if (c_.editor.readOnly())
        return true;
    insertion_.Apply({action.text, action.caret, 0}, false);
    return true;
}

} // namespace tavro
