// The cliptext panel's commands: inserting a clip, the list's context menu and what it runs.
#include "cliptext/cliptextcontroller.h"

#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "cliptext/logic/clipinsert.h"
#include "cliptext/tfrmedititem.h"
#include "document/documentcontroller.h"
#include "document/filecontroller.h"
#include "document/logic/docname.h"
#include "document/tmyr.h"
#include "html/insertioncontroller.h"
#include "platform/desktop.h"
#include "platform/prompter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>

namespace tavro {

ClipTextController::ClipTextController(const Context &ctx, InsertionController &insertion,
                                       DocumentController &document, FileController &files, QSplitter &splitter,
                                       QWidget &panel, QObject *parent)
    : QObject(parent), c_(ctx), insertion_(insertion), document_(document), files_(files), splitter_(splitter),
      panel_(panel)
{
}

// ---- Inserting -----------------------------------------------------------------------------

void ClipTextController::InsertSelected()
{
    // With no selected line, selectedRow gives -1 and nothing is inserted. The Count check also
    // stops a row that the collection does not hold.
    const int row = selectedRow();
    if (row < 0 || row >= tags_.Count())
        return;
    const ClipItem &clip = tags_.Item(row);
    ClipInsertOptions options;
    options.startTag = chkStart_->isChecked();
    options.endTag = chkEnd_->isChecked();
    options.singleQuotes = chkQuotes_->isChecked();
    options.doubleQuotes = chkDouble_->isChecked();
    // The indent is taken only when auto indent is on: the leading blanks of the caret's line up
    // to the caret. The insertion then carries that indentation itself, which is why indents is
    // switched off below.
    if (insertion_.autoIndent())
        options.indent = std::string(LeadingBlanks(insertion_.lineBeforeCaret()));
    // ClipInsertionFor may give nothing for this group and clip. The document is then left as it
    // is, but focus still goes back to the editor.
    if (const auto ins = ClipInsertionFor(group(), clip.Title, clip.Body, options)) {
        TagTexts texts;
        texts.start = ins->start;
        texts.end = ins->end;
        // Whether the insertion has a marker decides the kind. Start and end always go in together
        // through the one Insert call.
        texts.kind = ins->marker ? InsertKind::TagButton : InsertKind::Replace;
        texts.indents = false; // the insertion carries the indentation already
        insertion_.Insert(texts);
    }
    c_.editor.setFocus();
}

void ClipTextController::ListBox1Click()
{
    // In one-click mode a single click inserts. Otherwise a click only selects, and a double click
    // (ListBox1DblClick) inserts.
    if (oneClick())
        InsertSelected();
}

void ClipTextController::ListBox1DblClick() { InsertSelected(); }

// Quotes and Double allow at most one checked: checking one clears the other, and box is the one
// just clicked. Both may be left unchecked, and only the Quotes state is stored.
void ClipTextController::chk2QuotesClick(QCheckBox *box)
{
    if (chkQuotes_->isChecked() && chkDouble_->isChecked())
        (box == chkQuotes_ ? chkDouble_ : chkQuotes_)->setChecked(false);
    c_.settings.quotes = chkQuotes_->isChecked();
}

// ---- Context menu --------------------------------------------------------------------------

void ClipTextController::PrepareContextMenu(const QPoint &at)
{
    // The Case submenu shows only when the list has lines. contextOnItem_ feeds the enable
    // conditions set up in wire(), and refresh re-reads them so the menu matches this press.
    mnpCase_->menuAction()->setVisible(listBox1_->count() > 0);
    const QModelIndex under = listBox1_->indexAt(at);
    contextOnItem_ = under.isValid();
    if (contextOnItem_)
        selectRow(under.row());
    c_.commands.refresh();
}

void ClipTextController::Insert1Click()
{
    InsertSelected();
    // Each context command ends with WriteBack, which by its declaration saves the collection only
    // when it was modified.
    WriteBack();
}

bool ClipTextController::editItems(int mode)
{
    // The dialog works through this controller, so the collection it edits is the one the callers
    // refill the list from afterwards. The mode travels as an int and is cast back here.
    TfrmEditItem dialog(*this, c_.editor, c_.frame.frameWidget());
    dialog.setMode(static_cast<TfrmEditItem::Mode>(mode));
    return dialog.exec() == QDialog::Accepted;
}

void ClipTextController::Modify1Click()
{
    editItems(static_cast<int>(TfrmEditItem::Mode::Modify));
    WriteBack();
}

void ClipTextController::Add1Click()
{
    // The scroll position and row are taken before the editor opens, because FillClipList rebuilds
    // the list and loses both.
    const int scroll = listBox1_->verticalScrollBar()->value();
    const int row = selectedRow();
    const bool ok = editItems(static_cast<int>(TfrmEditItem::Mode::Add));
    FillClipList(*listBox1_);
    UpdateScrollWidth();
    if (ok) {
        // An accepted Add selects and shows the last line. A cancelled one puts back the earlier
        // row and scroll position.
        selectRow(listBox1_->count() - 1);
        listBox1_->scrollToBottom();
    } else {
        selectRow(row);
        listBox1_->verticalScrollBar()->setValue(scroll);
    }
    WriteBack();
}

void ClipTextController::Insert2Click()
{
    const int scroll = listBox1_->verticalScrollBar()->value();
    const int row = selectedRow();
    editItems(static_cast<int>(TfrmEditItem::Mode::Insert));
    FillClipList(*listBox1_);
    UpdateScrollWidth();
    // A list left empty gets no selection or scroll restored.
    if (listBox1_->count() > 0) {
        selectRow(row);
        listBox1_->verticalScrollBar()->setValue(scroll);
    }
    WriteBack();
}

void ClipTextController::Remove1Click()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // The pointer is centred before the prompt, and the prompt defaults to No.
    centerMousePointer();
    if (prompter().ask(q("Remove Item - Tavro"), q("The selected item is being removed from the list!\nProceed?"),
                       MsgIcon::Warning, MsgButtons::YesNo, Answer::No)
        == Answer::Yes) {
        const int scroll = listBox1_->verticalScrollBar()->value();
        // The line leaves the widget and the collection at the same row, so the two stay
        // index-aligned. With rows 0 to 4, removing row 4 leaves 4 lines and min(4, 3) selects row
        // 3. Emptying the list gives -1, which clears the selection.
        delete listBox1_->takeItem(row);
        tags_.Remove(row);
        selectRow(std::min(row, listBox1_->count() - 1));
        listBox1_->verticalScrollBar()->setValue(scroll);
        UpdateScrollWidth();
    }
    WriteBack();
}

void ClipTextController::ResetAll1Click()
{
    centerMousePointer();
    // The reset happens only on Yes and when buildDefaultSet succeeds; only then is the group
    // saved and the list refilled. Row 0 is selected either way.
    if (prompter().ask(q("Reset All - Tavro"),
                       q("All the current items and their associated strings will be set to those default losing "
                         "all your customized values!\n\nProceed anyway?"),
                       MsgIcon::Warning, MsgButtons::YesNo, Answer::No)
            == Answer::Yes
        && buildDefaultSet(group())) {
        SaveGroup();
        FillClipList(*listBox1_);
        UpdateScrollWidth();
    }
    selectRow(0);
    WriteBack();
}

void ClipTextController::Reload1Click()
{
    const int scroll = listBox1_->verticalScrollBar()->value();
    const int row = selectedRow();
    // Without a loaded path, the list is only refilled from the collection as it stands. The load
    // error text is dropped, and rememberFile records the file as just read.
    if (!loadedPath_.empty()) {
        std::string error;
        LoadItemFile(loadedPath_, tags_, error);
        rememberFile();
    }
    FillClipList(*listBox1_);
    UpdateScrollWidth();
    if (listBox1_->count() > 0) {
        // The old row is clamped to the new length, because the reloaded file may hold fewer
        // items.
        selectRow(std::min(row, listBox1_->count() - 1));
        listBox1_->verticalScrollBar()->setValue(scroll);
    }
    WriteBack();
}

void ClipTextController::ClearAll1Click()
{
    centerMousePointer();
    if (prompter().ask(q("Clear All - Tavro"), q("All the current items are being removed!\n\nProceed anyway?"),
                       MsgIcon::Warning, MsgButtons::YesNo, Answer::No)
        == Answer::Yes) {
        // The emptied collection may get a description chosen by group, HTML version and CSS
        // level. A null description leaves it without one.
        tags_.Clear();
        if (const char *description = ClearAllDescription(group(), htmlVersion(), cssLevel()))
            tags_.SetDescription(description);
        FillClipList(*listBox1_);
        UpdateScrollWidth();
    }
    WriteBack();
}

// Shared by the four case commands. op is a Tags200 member that rewrites the collection, and
// nothing happens without a selected line or a Yes. The group is saved directly, then the row and
// scroll position are put back after the refill.
void ClipTextController::caseAll(const char *question, const char *caption, void (Tags200::*op)())
{
    const int row = selectedRow();
    if (row < 0)
        return;
    if (prompter().ask(q(caption), q(question), MsgIcon::Question, MsgButtons::YesNo, Answer::No) != Answer::Yes)
        return;
    (tags_.*op)();
    SaveGroup();
    const int scroll = listBox1_->verticalScrollBar()->value();
    FillClipList(*listBox1_);
    UpdateScrollWidth();
    selectRow(row);
    listBox1_->verticalScrollBar()->setValue(scroll);
}

void ClipTextController::mnpUpClick()
{
    caseAll("All the current Clip items and their associated strings are being upper-cased. Proceed?",
            "Upper-case cliptext - Tavro", &Tags200::UpperCaseAll);
}

void ClipTextController::mnpLowClick()
{
    caseAll("All the current Clip items and their associated strings are being lower-cased. Proceed?",
            "Lower-case cliptext - Tavro", &Tags200::LowerCaseAll);
}

void ClipTextController::mnpCapitalClick()
{
    caseAll("All the current Clip items and their associated strings are being capitalized. Proceed?",
            "Capitalize cliptext - Tavro", &Tags200::CapitalizeAll);
}

void ClipTextController::mnpInvClick()
{
    caseAll("All the cases of current Clip items and their associated strings are being inverted. Proceed?",
            "Invert cliptext cases - Tavro", &Tags200::InvertCaseAll);
}

void ClipTextController::Open1Click()
{
    if (loadedPath_.empty())
        return;
    // The file on disk shows what the list shows.
    WriteBack();
    // If the user cancels here, nothing opens, although the clip file has already been written
    // back above.
    if (!document_.ConfirmSaveChanges())
        return;
    // Read once, by the load flow, whose checks refuse a pipe or device before opening it; only a
    // file that is not there or may not be read is reported here, with the document untouched.
    if (!QFileInfo(qPath(loadedPath_)).isReadable()) {
        prompter().message(q(kAppTitle), qText("Cannot open \"" + loadedPath_ + "\""), MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    // After opening, the caret display is updated and focus returns to the editor.
    files_.OpenDocument(loadedPath_);
    c_.frame.UpdateCaretPosition();
    c_.editor.setFocus();
}


} // namespace tavro
