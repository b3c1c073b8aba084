// The ways a file comes in: New, Open, the command line, a drop, Reload and Quick Open.
#include "document/filecontroller.h"

#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "core/waitcursor.h"
#include "document/documentcontroller.h"
#include "document/logic/documentpaths.h"
#include "document/logic/filefilters.h"
#include "document/logic/recentfiles.h"
#include "document/logic/rtfreader.h"
#include "document/tmyr.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/prompter.h"

#include <QCoreApplication>
#include <QDir>

#include <new>
#include <stdexcept>

namespace tavro {

void FileController::NewClick()
{
    // When StartNewDocument refuses, the editor and frame are left untouched.
    if (!document_.StartNewDocument())
        return;
    c_.frame.UpdateCaretPosition();
    c_.editor.setCaret(0);
    c_.editor.setModified(false);
    if (c_.settings.autoShowHtmlBar)
        c_.frame.setHtmlBarVisible(false);
    c_.frame.setPanelText(8, QString());
}

void FileController::OpenClick()
{
    // The dialog request is filled before ConfirmSaveChanges, from the name and kind of the
    // document that is still open.
    FileDialogRequest req;
    req.caption = QString::fromLatin1(kOpenDialogTitle);
    req.filter = QString::fromStdString(OpenFilter());
    req.filterIndex = OpenFilterIndex(c_.doc.FileName, !c_.editor.plainText());
    req.directory = qPath(c_.doc.OpenDialogFolder);
    if (!document_.ConfirmSaveChanges())
        return;
    if (const auto picked = prompter().openFile(req)) {
        const std::string file = bytePath(picked->fileName);
        rememberFolderOf(file, true);
        std::string error;
        LoadRequest r;
        r.path = r.name = file;
        const LoadResult result = Load(r, error);
        // Declined and Refused return before the caret update and the preview deletion. Failed
        // shows the error, or a generic one when Load left it empty, and carries on.
        if (result == LoadResult::Declined || result == LoadResult::Refused)
            return;
        if (result == LoadResult::Failed)
            errorBox(kAppTitle, error.empty() ? "Cannot open \"" + file + "\"" : error);
        // Collapses any selection to its start.
        c_.editor.select(c_.editor.selStart(), 0);
    }
    c_.frame.UpdateCaretPosition();
    document_.DeletePreviewFile();
}

bool FileController::OpenDocument(const std::string &path)
{
    std::string error;
    LoadRequest r;
    r.path = r.name = path;
    // Only Loaded counts as success; no shell recent entry is made and focus is not taken.
    r.shellRecent = false;
    r.focus = false;
    if (Load(r, error) != LoadResult::Loaded)
        return false;
    return true;
}

void FileController::OpenCommandLine(const std::vector<std::string> &args)
{
    if (args.empty())
        return;
    const std::string &first = args.front();
    const std::string longName = ToLongPathName(first);
    std::string error;
    LoadRequest r;
    // Load gets the argument as given for the path and its long form as the name. The long form is
    // also what messages and the remembered folder use.
    r.path = first;
    r.name = longName;
    r.entry = LoadEntry::CommandLine;
    r.focus = false;
    switch (Load(r, error)) {
    case LoadResult::Declined:
        c_.doc.OpenDialogFileName.clear();
        break;
    case LoadResult::Failed:
        prompter().message(QString::fromLatin1(kCommandLineErrorCaption), qText(ErrorOpeningText(longName)),
                           MsgIcon::Error, MsgButtons::Ok);
        // After the error, the failed file's folder is still remembered, as it is for a loaded
        // file.
        [[fallthrough]];
    case LoadResult::Loaded:
    case LoadResult::Refused:
        c_.frame.UpdateCaretPosition();
        rememberFolderOf(longName, true);
        break;
    }
    // Each further file gets a window of its own, started directly with the path as one argument.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string path = ToLongPathName(args[i]);
        // A window that cannot be started gets its own error box, and the loop goes on with the
        // next path.
        if (!launchDetached(sPath(QCoreApplication::applicationFilePath()), {std::string("--"), path}))
            errorBox(kCommandLineErrorCaption, CannotStartWindowText(path));
    }
}

void FileController::FilesDropped(const QStringList &paths)
{
    // Changes are confirmed even for several paths, though those paths are only written into the
    // text.
    if (paths.isEmpty() || !document_.ConfirmSaveChanges())
        return;
    if (paths.size() == 1) {
        const std::string file = bytePath(paths.front());
        std::string error;
        LoadRequest r;
        r.path = r.name = file;
        r.entry = LoadEntry::Drop;
        r.focus = false;
        if (Load(r, error) == LoadResult::Failed)
            errorBox(kAppTitle, error.empty() ? "Cannot open \"" + file + "\"" : error);
    } else {
        // Several paths are inserted as lines with forward slashes, shortened against the home
        // folder when shortNames is set.
        const bool shortNames = c_.settings.shortNames;
        for (const QString &p : paths) {
            std::string shown = bytePath(p);
            if (shortNames)
                shown = ToShortPathName(shown, sPath(QDir::homePath()));
            c_.editor.addLine(ForwardSlashes(shown), document_.LineBreak());
        }
    }
    c_.frame.UpdateCaretPosition();
    // The folder remembered is that of the last path, whether one file was loaded or several were
    // listed.
    rememberFolderOf(sPath(paths.back()), true);
}

void FileController::mnpReloadClick()
{
    if (document_.DocumentOnDiskNow()) {
        // The caret and top line are taken before the confirmation, so a reload puts the view back
        // where it was.
        const std::int64_t caret = c_.editor.selStart();
        const int top = c_.editor.firstVisibleLine();
        if (!document_.ConfirmSaveChanges())
            return;
        reloadFromDisk(caret, top);
    } else if (!recent_.At(0).empty()) {
        quickOpen();
    }
}

// A modified document's edits must survive a reload: the file's content replaces them as one
// step that Undo takes back. False when that cannot be (the load flow then does the reload).
bool FileController::reloadKeepingUndo(std::int64_t caret, int top)
{
    const std::string name = c_.doc.FileName;
    // An unmodified or read-only document has no edits to keep, so the plain load flow reloads it.
    if (!c_.editor.modified() || c_.editor.readOnly())
        return false;
    // A file that fails checkLoadable at the text limit goes to the load flow instead.
    if (checkLoadable(name, static_cast<std::uint64_t>(TmyR::kTextLimit)).problem != LoadProblem::None)
        return false;
    // Taken before reading: a change made while the file is read shows as a change later.
    const auto stamp = fileStamp(name);
    bool replaced = false;
    // Running out of memory while reading or replacing hands the reload back to the load flow.
    try {
        if (c_.editor.plainText()) {
            std::string bytes, error;
            if (!readRegularFile(name, static_cast<std::uint64_t>(TmyR::kTextLimit), bytes, error))
                return false;
            // The wait cursor covers only the replacement, not the read.
            WaitCursor wait(Qt::WaitCursor);
            replaced = c_.editor.reloadAsUndoStep(bytes);
        } else {
            const std::optional<RtfDocument> model = readForRichView(name, kReloadCaption);
            if (!model)
                return false;
            WaitCursor wait(Qt::WaitCursor);
            replaced = c_.editor.reloadAsUndoStep(*model);
        }
    } catch (const std::bad_alloc &) {
        return false;
    } catch (const std::length_error &) {
        return false;
    }
    if (!replaced)
        return false;
    document_.NoteTextReplaced();
    rememberDiskState(name, stamp);
    // The text now matches the file; the edits made before the reload stay reachable through Undo.
    c_.editor.setModified(false);
    c_.editor.setCaret(caret);
    c_.editor.setFirstVisibleLine(top);
    c_.editor.ensureCaretVisible();
    c_.frame.UpdateCaretPosition();
    c_.commands.refresh();
    return true;
}

void FileController::reloadFromDisk(std::int64_t caret, int top)
{
    if (reloadKeepingUndo(caret, top))
        return;
    const std::string name = c_.doc.FileName;
    std::string error;
    LoadRequest r;
    r.path = r.name = name;
    r.entry = LoadEntry::Reload;
    r.offerKeptCopies = false;
    r.askIfBinary = false; // the document is what it was: its kind stays
    r.logStamp = r.shellRecent = r.addRecent = false;
    const LoadResult result = Load(r, error);
    // Refused ends quietly. Declined or Failed shows the reload error and emits fileGone for the
    // name.
    if (result == LoadResult::Refused)
        return;
    if (result != LoadResult::Loaded) {
        centerMousePointer();
        errorBox(kReloadCaption, CannotReloadText(name));
        emit fileGone(name);
        return;
    }
    c_.editor.setCaret(caret);
    c_.editor.setFirstVisibleLine(top);
    c_.editor.ensureCaretVisible();
    c_.frame.UpdateCaretPosition();
}

void FileController::quickOpen()
{
    const std::string first = recent_.At(0);
    // The preview file is deleted before the save confirmation, so it goes even when the user
    // cancels.
    document_.DeletePreviewFile();
    if (!document_.ConfirmSaveChanges())
        return;
    std::string error;
    LoadRequest r;
    r.path = r.name = first;
    r.entry = LoadEntry::QuickOpen;
    r.addRecent = false; // it is the first entry already
    const LoadResult result = Load(r, error);
    if (result == LoadResult::Failed) {
        // The message may offer the next recent entry. After fileGone is emitted, Yes calls
        // mnpReloadClick, which reloads the document if it is on disk and otherwise quick-opens
        // whatever entry is first by then.
        const QuickOpenFailure failure = QuickOpenFailureMessage(first, recent_.At(1));
        const Answer a = prompter().message(QString::fromLatin1(kQuickOpenCaption), qText(failure.text),
                                            failure.offerNext ? MsgIcon::None : MsgIcon::Error,
                                            failure.offerNext ? MsgButtons::YesNo : MsgButtons::Ok);
        emit fileGone(first);
        if (failure.offerNext && a == Answer::Yes)
            mnpReloadClick();
        return;
    }
    // Only a loaded file moves the Open dialog's folder; Declined and Refused leave it as it was.
    if (result == LoadResult::Loaded)
        c_.doc.OpenDialogFolder = FolderOf(first);
}

} // namespace tavro
