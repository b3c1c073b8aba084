/*
 * Defines the basic editing commands in the command registry and keeps the clipboard state and the
 * automatic copy and paste behaviour in step with the editor. wire() registers each command as an
 * action on the editor, plus a condition for when it is enabled, and connects the clipboard and
 * editor signals. It must run before any of those commands or signals do anything.
 * clipboardHasText_ starts false, so Paste stays disabled until the first clipboard change
 * arrives. copyWhenReleased_ links SelectionChanged to InputReleased, so a selection made while
 * input is held is copied only once, when the input is let go.
 */
#include "editing/editcontroller.h"

#include "editing/editingids.h"
#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/images.h"
#include "document/documentcontroller.h"
#include "document/tmyr.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tavro {

EditController::EditController(const Context &ctx, DocumentController &document, QObject *parent)
    : QObject(parent), c_(ctx), document_(document)
{
}

void EditController::wire()
{
    CommandRegistry &cmd = c_.commands;
    TmyR &ed = c_.editor;
    // Shared by Copy and by both paste commands. Cut and Delete repeat the same tests inline.
    auto selection = [&ed] { return ed.selLength() > 0; };
    auto writable = [&ed] { return !ed.readOnly(); };
    cmd.define(ids::Undo1, [&ed] { ed.undo(); }, [&ed] { return ed.canUndo(); });
    cmd.define(ids::Cut1, [&ed] { ed.cut(); }, [&ed] { return ed.selLength() > 0 && !ed.readOnly(); });
    // Copy is disabled while Auto-copy is on, because the selection already reaches the clipboard
    // by itself.
    cmd.define(ids::Copy1, [&ed] { ed.copy(); },
               [this, selection] { return selection() && !c_.settings.autoCopy(); });
    // clipboardHasText_ changes only in ClipboardChanged. Paste and Paste with Format therefore
    // follow the last clipboard signal, not a fresh look at the clipboard.
    cmd.define(ids::Paste1, [&ed] { ed.paste(); },
               [this, writable] { return clipboardHasText_ && writable(); });
    cmd.define(ids::mnuPasterich, [&ed] { ed.pasteWithFormat(); },
               [this, writable] { return clipboardHasText_ && writable(); });
    cmd.define(ids::Delete2, [&ed] { ed.clearSelection(); },
               [&ed] { return ed.selLength() > 0 && !ed.readOnly(); });
    cmd.define(ids::A1, [this] { SelectAllClick(); });
    cmd.define(ids::mnuTop, [this] { mnuTopClick(); });
    cmd.define(ids::mnuBottom, [this] { mnuBottomClick(); });
    // At most one of Auto-copy and Auto-paste; choosing the one that is on turns both off.
    for (const int mode : {Settings::kAutoCopy, Settings::kAutoPaste}) {
        // The toggle lambda writes through this reference, so both menu items read and change the
        // same setting.
        int &autoClip = c_.settings.autoClip;
        cmd.defineCheck(mode == Settings::kAutoCopy ? ids::mnuAC : ids::mnuAP,
                        [&autoClip, mode] { return autoClip == mode; },
                        [this, &autoClip, mode] {
                            // Worked example: autoClip is kAutoCopy. Choosing Auto-copy sets it to
                            // kAutoClipOff. Choosing Auto-paste sets it to kAutoPaste.
                            autoClip = autoClip == mode ? Settings::kAutoClipOff : mode;
                            applyAutoClip();
                        });
    }
    // The crlf flag picks which of the two items is checked, and every change is pushed to the
    // editor's line-break mode.
    cmd.defineChoice(ids::mnuCrlf, ids::mnuLf, c_.settings.crlf,
                     [this] { document_.applyLineBreakToEditor(); });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &EditController::ClipboardChanged);
    connect(&ed, &TmyR::inputReleased, this, &EditController::InputReleased);
}

void EditController::mnuTopClick() { c_.editor.setCaret(0); }
void EditController::mnuBottomClick() { c_.editor.setCaret(TmyR::kEnd); }

void EditController::SelectAllClick()
{
    // With Auto-copy on, the final line break is left out of what gets copied.
    c_.editor.select(0, c_.editor.textLength() - (c_.settings.autoCopy() ? 1 : 0));
}

void EditController::SelectionChanged()
{
    if (!c_.settings.autoCopy() || c_.editor.selLength() <= 0) {
        copyWhenReleased_ = false;
        return;
    }
    // Published once the selection is finished: a held Shift+Right or a drag would otherwise
    // hand a clipboard manager a new selection to fetch at every step.
    if (c_.editor.inputHeld())
        copyWhenReleased_ = true;
    else
        c_.editor.copyLazily();
}

void EditController::InputReleased()
{
    if (!copyWhenReleased_)
        return;
    copyWhenReleased_ = false;
    if (c_.settings.autoCopy() && c_.editor.selLength() > 0)
        c_.editor.copyLazily();
}

void EditController::ClipboardChanged()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    clipboardHasText_ = data && data->hasText();
    // Refreshed first, so Paste becomes enabled before any auto-paste runs. A null mimeData counts
    // as no text.
    c_.commands.refresh();
    if (c_.settings.autoPaste() && clipboardHasText_ && !c_.editor.readOnly()) {
        if (c_.editor.plainText())
            c_.editor.paste();
        else
            c_.editor.pasteWithFormat();
        // The pasted text is followed by the document's line break, so clips that arrive one after
        // another land on separate lines.
        c_.editor.replaceSelection(document_.LineBreak());
    }
}

void EditController::applyAutoClip()
{
    const bool autoPaste = c_.settings.autoPaste();
    if (autoPaste) {
        // Auto-paste forces CR LF and applies it at once. Turning Auto-paste off later leaves crlf
        // as it is.
        c_.settings.crlf = true;
        document_.applyLineBreakToEditor();
    }
    // Image 4 is the one the rows give every Paste view. If the icon cannot be loaded, the
    // existing icons stay.
    const QIcon icon = commandIcon(QString(), autoPaste ? 16 : 4);
    if (!icon.isNull())
        for (QAction *a : c_.commands.views(ids::Paste1))
            a->setIcon(icon);
    c_.commands.refresh();
}

} // namespace tavro
