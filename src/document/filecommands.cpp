// Commands on the document's file and around it: Insert File, Move, Delete, Copy Path/Name, Export.
#include "document/filecontroller.h"

#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/progresspopup.h"
#include "core/qtstrings.h"
#include "document/documentcontroller.h"
#include "document/logic/documentpaths.h"
#include "document/logic/documenttext.h"
#include "document/logic/filefilters.h"
#include "document/logic/filetests.h"
#include "document/logic/rtfreader.h"
#include "document/tmyr.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/prompter.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>
#include <unistd.h>

namespace tavro {

void FileController::mnuInsertfClick()
{
    if (c_.editor.readOnly())
        return;
    FileDialogRequest req;
    req.caption = QString::fromLatin1(kInsertDialogTitle);
    req.filter = QString::fromStdString(OpenFilter());
    req.filterIndex = kInsertFileFilterIndex;
    req.acceptLabel = QString::fromLatin1(kInsertButtonCaption);
    if (!c_.settings.sideFile.empty())
        req.directory = qPath(FolderOf(c_.settings.sideFile));
    const auto picked = prompter().openFile(req);
    if (!picked)
        return;
    const std::string file = bytePath(picked->fileName);
    c_.settings.sideFile = file;
    const std::uint64_t room = static_cast<std::uint64_t>(TmyR::kTextLimit - c_.editor.textLength());
    const LoadCheck check = checkLoadable(file, room);
    if (check.problem != LoadProblem::None) {
        errorBox(kInsertFileCaption, UnloadableFileText("insert", file, check));
        return;
    }
    const FileTest test = TestFile(file);
    if (test.binary()) {
        prompter().message(QString::fromLatin1(kInsertFileCaption), QString::fromLatin1(kInsertBinaryRefusal),
                           MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    std::string bytes, error;
    {
        ProgressPopup popup(300, 25, true);
        popup.say(kProgressReading);
        popup.say(InsertProgressSecondText(test.rtf));
        try {
            if (!readFileBytes(file, bytes, error)) {
                errorBox(kInsertFileCaption, error);
                return;
            }
            // An RTF file gives its text, never its source.
            if (test.rtf)
                bytes = RtfToPlainText(bytes);
            popup.say(kProgressUpdating);
            const std::int64_t start = c_.editor.selStart();
            c_.editor.replaceSelection(std::string(InsertableText(bytes)));
            // In the editor's own positions: in RTF mode these are not bytes.
            c_.editor.select(start, c_.editor.selStart() - start);
        } catch (const std::bad_alloc &) {
            errorBox(kInsertFileCaption, OutOfMemoryText("insert", file));
            return;
        } catch (const std::length_error &) {
            errorBox(kInsertFileCaption, OutOfMemoryText("insert", file));
            return;
        }
        popup.say(kProgressDone);
        popup.holdFor(kInsertDoneDelayMs);
    }
    c_.frame.UpdateCaretPosition();
}

void FileController::mnuMVFClick()
{
    // Only a file on disk can move: never one merely named like the document.
    if (!document_.DocumentOnDiskNow())
        return;
    document_.DeletePreviewFile();
    bool reloadAfter = false;
    if (c_.editor.modified() && (!c_.doc.IsBinary || IsRtfFile(c_.doc.FileName))) {
        centerMousePointer();
        // Yes saves the edits; No would let the reload after the move take them.
        if (prompter().ask(QString::fromLatin1(kMoveQuestionCaption), QString::fromLatin1(kMoveSaveQuestion),
                           MsgIcon::Question, MsgButtons::YesNo, Answer::Yes)
            == Answer::Yes) {
            // A move after a failed save would leave the edits behind: it stops, the edits stay.
            if (!SaveClick())
                return;
        } else {
            reloadAfter = true;
        }
    }
    const std::string old = c_.doc.FileName;
    if (!IsRegularFile(old))
        return;
    SaveRequest r;
    r.what = SaveRequest::What::TheFile;
    r.command = WriteCommand::MoveRename;
    r.after = SaveRequest::After::RemoveOld;
    r.dialog = saveDialog(kMoveDialogTitle, FolderOf(old), ProposeMoveName(old));
    // Cancelled or failed: nothing moved, and the unsaved edits stay as they are.
    const bool wasModified = c_.editor.modified();
    if (saveWith(r) != SaveOutcome::Written)
        return;
    if (reloadAfter && wasModified && document_.DocumentOnDisk()) {
        // No to the save question: the file moved as it was on disk, and the editor shows it so.
        reloadFromDisk(c_.editor.selStart(), c_.editor.firstVisibleLine());
    }
}

void FileController::mnuDelfClick()
{
    // Only a file on disk is deleted: never one merely named like the document.
    if (!document_.DocumentOnDiskNow())
        return;
    document_.DeletePreviewFile();
    const std::string name = c_.doc.FileName;
    const bool rtf = IsRtfFile(name);
    centerMousePointer();
    const QString shown = qPath(name);
    const QString question = c_.settings.noRecycleBin
        ? QStringLiteral("Are you sure you want to permanently delete \"%1\"?").arg(shown)
        : QStringLiteral("Are you sure you want to move \"%1\" to the Trash?").arg(shown);
    if (prompter().ask(QStringLiteral("Delete File - Tavro"), question, MsgIcon::Question, MsgButtons::YesNo, Answer::No)
        != Answer::Yes)
        return;
    // The name as the file system has it: its bytes need not decode to anything.
    bool done = false;
    std::string why;
    if (c_.settings.noRecycleBin) {
        done = ::unlink(name.c_str()) == 0;
        why = std::strerror(errno);
    } else {
        done = moveToTrash(name, why);
    }
    if (!done) {
        // The file is still there, and so is the document.
        prompter().message(QStringLiteral("Delete File - Tavro"),
                           QStringLiteral("Cannot delete \"%1\": %2").arg(shown, qText(why)), MsgIcon::Error,
                           MsgButtons::Ok);
        return;
    }
    if (!PathExists(name)) {
        const QFont font = c_.editor.editorFont();
        document_.ResetToNewDocument();
        if (!c_.editor.plainText())
            c_.editor.setPlainText(true);
        QFont plain = font;
        plain.setBold(false);
        plain.setItalic(false);
        plain.setUnderline(false);
        plain.setStrikeOut(false);
        c_.editor.setEditorFont(rtf ? font : plain);
        document_.SetEditorColors(c_.doc.SavedPlainColors);
        c_.frame.UpdateCaretPosition();
        c_.editor.setCaret(0);
        c_.editor.setModified(false);
        emit fileGone(name);
    }
}

void FileController::mnuCPNnClick()
{
    std::string text = c_.doc.FileName;
    if (c_.settings.shortNames)
        text = ToShortPathName(text, sPath(QDir::homePath()));
    QGuiApplication::clipboard()->setText(qPath(text));
}

void FileController::ExpsClick(bool toLf)
{
    // The export is a copy in other line breaks: every byte goes out, and the document stays as it is.
    const std::string converted = ConvertLineBreaks(c_.editor.text(), toLf ? ExportBreak::Lf : ExportBreak::Cr);
    std::string error;
    if (!writeFileAtomic(ExportFilePath(sPath(QDir::homePath())), converted, error))
        errorBox("Export - Tavro", error);
}

} // namespace tavro
