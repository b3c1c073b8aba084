// The save family as requests to the one save flow: Save, Save As, Save Copy As, Save Selection As.
#include "document/filecontroller.h"

#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "document/documentcontroller.h"
#include "document/logic/documentpaths.h"
#include "document/logic/filefilters.h"
#include "document/tmyr.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/prompter.h"

#include <QCoreApplication>

namespace tavro {

// A binary document is refused before anything is written. Otherwise a document that is on disk,
// or whose file vanished while its folder remains, is saved under its own name. Any other document
// goes through Save As.
bool FileController::SaveClick()
{
    if (c_.doc.IsBinary) {
        centerMousePointer();
        prompter().message(QString::fromLatin1(kSaveBinaryCaption), QString::fromLatin1(kSaveBinaryRefusal),
                           MsgIcon::None, MsgButtons::Ok);
        // Set before the refresh, so the refreshed commands see the refusal.
        saveRefused_ = true;
        c_.commands.refresh();
        return false;
    }
    bool saved = false;
    const std::string name = c_.doc.FileName;
    const bool onDisk = document_.DocumentOnDiskNow();
    // A file deleted while it was open is written to its own name again.
    const bool gone = !onDisk && name != kUntitled && HasDrivePart(name) && !PathExists(name)
        && IsFolder(FolderOf(name));
    if (onDisk || gone) {
        if (onDisk) {
            // Cancel stops the save, and so does Reloaded, since the editor then holds the disk's
            // content instead of the edits.
            const DiskAnswer answer = askAboutDiskChange(true);
            if (answer == DiskAnswer::Cancel || answer == DiskAnswer::Reloaded)
                return false;
        }
        SaveRequest r;
        r.command = WriteCommand::Save;
        r.after = SaveRequest::After::Saved;
        r.name = name;
        r.rtf = !c_.editor.plainText();
        // A replacement needs room for the whole new file beside the old one; writing in place, the growth.
        if (onDisk && chooseWriteWay(name) == WriteWay::InPlace)
            r.existing = static_cast<std::int64_t>(regularFileSize(name).value_or(0));
        // A vanished file has nothing to back up, so only a file on disk gets a backup.
        r.backup = onDisk && c_.settings.createBackup;
        if (saveWith(r) != SaveOutcome::Written)
            return false;
        saved = true;
    } else {
        // A failed Save As still reaches the folder and refresh steps below, unlike a failed save
        // under the document's own name.
        saved = saveAs();
    }
    c_.doc.OpenDialogFolder = FolderOf(c_.doc.FileName);
    c_.commands.refresh();
    return saved;
}

// The outcome is dropped; saveAs has already reported any failure through its messages.
void FileController::SaveAsClick() { saveAs(); }

FileDialogRequest FileController::saveDialog(const char *title, const std::string &folder,
                                              const std::string &proposed) const
{
    FileDialogRequest req;
    req.caption = QString::fromLatin1(title);
    req.filter = QString::fromStdString(SaveFilter());
    req.directory = qPath(folder);
    req.fileName = qPath(proposed);
    req.filterIndex = ChooseSaveFilterIndex(c_.doc.FileName, true, !c_.editor.plainText());
    req.defaultExtension = qPath(c_.settings.defaultExtension);
    req.overwritePrompt = true;
    return req;
}

bool FileController::saveAs()
{
    document_.DeletePreviewFile();
    const std::string folder = FolderOf(c_.doc.FileName);
    const SaveAsProposal proposal = ProposeSaveAsName(c_.doc.FileName, document_.DocumentOnDiskNow());
    // The name falls back to untitled, and the caption is updated, before the dialog opens.
    if (proposal.becomesUntitled) {
        c_.doc.FileName = kUntitled;
        c_.frame.setCaption(QString::fromStdString(FormatTitle(kUntitled, false)));
        c_.commands.refresh();
    }
    SaveRequest r;
    r.command = WriteCommand::SaveAs;
    // When the write succeeds, the document takes the chosen name.
    r.after = SaveRequest::After::AdoptName;
    r.dialog = saveDialog(kSaveAsDialogTitle, folder, proposal.fileName);
    return saveWith(r) == SaveOutcome::Written;
}

void FileController::mnuSaveCopyAsClick()
{
    // A copy is offered only while the document's file is on disk.
    if (!document_.DocumentOnDiskNow())
        return;
    document_.DeletePreviewFile();
    SaveRequest r;
    r.command = WriteCommand::SaveCopyAs;
    r.after = SaveRequest::After::KeepName;
    r.dialog = saveDialog(kSaveCopyAsDialogTitle, "", ProposeSaveCopyAsName(c_.doc.FileName));
    // This replaces the empty folder passed above. It uses the folder of the last side file, or
    // the application's folder when none was saved yet.
    r.dialog.directory = c_.settings.sideFile.empty() ? QCoreApplication::applicationDirPath()
                                                      : qPath(FolderOf(c_.settings.sideFile));
    saveWith(r);
}

void FileController::mnuSaveSelAsClick()
{
    // With no selection there is nothing to write.
    if (c_.editor.selLength() <= 0)
        return;
    SaveRequest r;
    r.what = SaveRequest::What::Selection;
    r.command = WriteCommand::SaveSelectionAs;
    r.after = SaveRequest::After::KeepName;
    r.dialog = saveDialog(kSaveSelectionAsDialogTitle, FolderOf(c_.doc.FileName), "");
    const bool rtf = !c_.editor.plainText();
    // The document filter gives way to the selection filter, and rtf is passed for both flags.
    r.dialog.filter = QString::fromStdString(SelectionFilter(rtf));
    r.dialog.filterIndex = ChooseSaveFilterIndex(c_.doc.FileName, rtf, rtf);
    saveWith(r);
}

} // namespace tavro
