// The one save flow: the name, the space check, the write or move, and what becomes of the document.
#include "document/filecontroller.h"

#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/progresspopup.h"
#include "core/qtstrings.h"
#include "core/waitcursor.h"
#include "document/documentcontroller.h"
#include "document/logic/diskspace.h"
#include "document/logic/documentpaths.h"
#include "document/logic/filefilters.h"
#include "document/logic/filetests.h"
#include "document/logic/rtfreader.h"
#include "document/tmyr.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/prompter.h"

#include <atomic>
#include <chrono>
#include <future>

namespace tavro {

namespace {

// A name typed without extension gets the default one, as the save dialogs promise.
std::string withDefaultExtension(const std::string &name, const std::string &ext)
{
    if (ext.empty() || !LowerExtension(name).empty())
        return name;
    return name + "." + ext;
}

// From this size on, a save shows its progress and the window answers while it runs.
constexpr std::size_t kSaveWithProgressSize = 64 << 20;

} // namespace

bool FileController::writeDocumentTo(const std::string &path, bool asRtf, std::string &error)
{
    WaitCursor wait(Qt::WaitCursor);
    // What the user sees, never the RTF source as text.
    if (asRtf)
        return writeFileAtomic(path, c_.editor.rtf(), error);
    if (!c_.editor.plainText())
        return writeFileAtomic(path, c_.editor.text(), error);
    const std::string_view text = c_.editor.textView();
    if (text.size() < kSaveWithProgressSize)
        return writeFileAtomic(path, text, error);
    // A big text is written (and flushed) by a worker while this thread shows how far it got
    // and lets the window answer; the text stays as it is, since input waits meanwhile.
    std::atomic<std::uint64_t> written{0};
    std::string workerError;
    auto done = std::async(std::launch::async, [&] {
        AtomicWriteOptions options;
        options.expectedSize = text.size();
        AtomicFileWriter writer;
        if (!writer.open(path, workerError, options))
            return false;
        constexpr std::size_t kPiece = 16 << 20;
        for (std::size_t at = 0; at < text.size(); at += kPiece) {
            if (!writer.write(text.substr(at, kPiece)))
                break;
            written = std::min(at + kPiece, text.size());
        }
        return writer.commit(workerError);
    });
    const auto total = static_cast<qint64>(text.size());
    while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
        emit saveProgress(static_cast<qint64>(written.load()), total);
    emit saveProgress(-1, total);
    const bool ok = done.get();
    if (!ok)
        error = workerError;
    return ok;
}

bool FileController::spaceAllows(std::int64_t length, std::optional<std::int64_t> existing, const std::string &target,
                                 WriteCommand command, bool backupOn)
{
    std::string drive;
    const SpaceVerdict v = CheckDiskSpace(length, existing, [&]() -> std::int64_t {
        const auto fs = freeSpaceFor(target);
        if (!fs)
            return -1;
        drive = fs->mountPoint;
        return static_cast<std::int64_t>(fs->availableBytes);
    });
    if (backupOn && v.enough) {
        std::string error;
        if (!copyFileBytes(target, BackupFileName(target), error)) {
            centerMousePointer();
            errorBox(kBackupShortageCaption, error);
            return false;
        }
    }
    for (const SpaceMessage &m : SpaceMessages(v, command, drive, backupOn, length)) {
        if (m.centrePointer)
            centerMousePointer();
        prompter().message(qText(m.caption), qText(m.text), MsgIcon::None, MsgButtons::Ok);
    }
    return v.enough;
}

std::optional<std::string> FileController::finalSaveName(const FileDialogResult &chosen, const char *caption)
{
    const std::string typed = bytePath(chosen.fileName);
    const std::string name = withDefaultExtension(typed, c_.settings.defaultExtension);
    // The dialog asked about the name as typed; the file written is this one.
    if (name != typed && PathExists(name)) {
        centerMousePointer();
        if (prompter().ask(QString::fromLatin1(caption), qText(ReplaceExistingQuestion(name)), MsgIcon::Warning,
                           MsgButtons::YesNo, Answer::No)
            != Answer::Yes)
            return std::nullopt;
    }
    return name;
}

void FileController::reloadWritten(const std::string &path, bool rich)
{
    // The file type chose the other mode: the editor shows what was written, read back.
    std::optional<ProgressPopup> popup;
    if (c_.editor.textLength() > kSaveAsReloadPopupThreshold) {
        popup.emplace(300, 20, false);
        popup->say(kProgressUpdating);
    }
    const std::int64_t caret = c_.editor.selStart();
    {
        TmyR::QuietUpdate quiet(c_.editor);
        c_.editor.clearLines();
    }
    std::optional<RtfDocument> model;
    if (rich)
        model = readForRichView(path, kAppTitle);
    if (model)
        document_.SwitchToRichMode();
    else
        document_.SwitchToPlainMode();
    std::string error;
    if (!loadQuietly(path, error, model ? &*model : nullptr)) {
        document_.ResetToNewDocument();
        return;
    }
    c_.editor.setCaret(caret);
    c_.editor.setFocus();
    c_.editor.setModified(false);
}

FileController::SaveOutcome FileController::saveWith(const SaveRequest &r)
{
    std::string target;
    bool rtf = r.rtf;
    if (r.name) {
        target = *r.name;
    } else {
        const auto chosen = prompter().saveFile(r.dialog);
        if (!chosen)
            return SaveOutcome::Cancelled;
        // A move asks about the name in its own words.
        const char *caption = r.command == WriteCommand::MoveRename ? kMoveQuestionCaption : ShortageCaption(r.command);
        const auto name = finalSaveName(*chosen, caption);
        if (!name)
            return SaveOutcome::Cancelled;
        target = *name;
        rtf = SaveFilterWritesRtf(chosen->filterIndex);
    }
    // What the document's own file was before this write, when the write goes there.
    const bool ownFile = r.what != SaveRequest::What::TheFile && target == c_.doc.FileName;
    const std::optional<FileStamp> before = ownFile ? fileStamp(target) : std::nullopt;
    const bool written = writeRequested(r, target, rtf);
    if (!written && ownFile)
        forgetOwnFailedWrite(target, before);
    settleAfterSave(r, target, rtf, written);
    return written ? SaveOutcome::Written : SaveOutcome::NotWritten;
}

bool FileController::writeRequested(const SaveRequest &r, const std::string &target, bool rtf)
{
    std::string error;
    switch (r.what) {
    case SaveRequest::What::Document:
        if (!spaceAllows(c_.editor.textLength(), r.existing, target, r.command, r.backup))
            return false;
        if (!writeDocumentTo(target, rtf, error)) {
            centerMousePointer();
            errorBox(ShortageCaption(r.command), error);
            return false;
        }
        return true;
    case SaveRequest::What::Selection: {
        const std::string selection = c_.editor.selText();
        if (!spaceAllows(static_cast<std::int64_t>(selection.size()), std::nullopt, target, r.command, false))
            return false;
        // The selection's messages leave the pointer where it is.
        if (!writeFileAtomic(target, selection, error)) {
            errorBox(ShortageCaption(r.command), error);
            return false;
        }
        return true;
    }
    case SaveRequest::What::TheFile: {
        const std::string old = c_.doc.FileName;
        // Within one file system a move is a rename and needs no room.
        const auto from = freeSpaceFor(old);
        const auto to = freeSpaceFor(target);
        const bool sameDrive = from && to && from->mountPoint == to->mountPoint;
        const auto size = regularFileSize(old);
        if (!sameDrive && !spaceAllows(size ? std::int64_t(*size) : 0, std::nullopt, target, r.command, false))
            return false;
        if (!moveFile(old, target, error)) {
            prompter().message(QString::fromLatin1(kMoveFailedCaption), qText(MoveFailedText(error)), MsgIcon::Error,
                               MsgButtons::Ok);
            return false;
        }
        return true;
    }
    }
    return false;
}

void FileController::settleAfterSave(const SaveRequest &r, const std::string &target, bool rtf, bool written)
{
    switch (r.after) {
    case SaveRequest::After::Saved:
        if (written) {
            c_.editor.setModified(false);
            rememberDiskState(target, fileStamp(target));
        }
        break;
    case SaveRequest::After::AdoptName:
        if (written) {
            document_.SetDocumentName(target);
            if (rtf == c_.editor.plainText())
                reloadWritten(target, rtf);
            c_.editor.setModified(false);
            rememberDiskState(target, fileStamp(target));
            // Only a name that now holds the document belongs in the recent files.
            emit fileSaved(target);
        }
        document_.showModePanel();
        rememberFolderOf(target, true);
        break;
    case SaveRequest::After::KeepName:
        if (r.what == SaveRequest::What::Selection) {
            if (written) {
                emit fileSaved(target);
                rememberFolderOf(target, true);
            }
        } else {
            c_.settings.sideFile = target;
        }
        // Written over the document's own file: the rules see it there.
        if (written && target == c_.doc.FileName)
            document_.LookAtDisk();
        break;
    case SaveRequest::After::RemoveOld:
        if (written) {
            const std::string old = c_.doc.FileName;
            document_.SetDocumentName(target);
            rememberDiskState(target, fileStamp(target));
            c_.editor.setModified(false);
            emit fileRenamed(old, target);
            rememberFolderOf(target, true);
        }
        break;
    }
}

} // namespace tavro
