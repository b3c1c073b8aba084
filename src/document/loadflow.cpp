// The one load flow: refusal, test, binary question, mode, load and the after-load effects.
#include "document/filecontroller.h"

#include "core/commands.h"
#include "core/datestamp.h"
#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "core/waitcursor.h"
#include "document/documentcontroller.h"
#include "document/logic/documentpaths.h"
#include "document/logic/documenttext.h"
#include "document/logic/filetests.h"
#include "document/logic/recentlyused.h"
#include "document/logic/rtfreader.h"
#include "document/tmyr.h"
#include "platform/desktop.h"
#include "platform/logic/fileio.h"
#include "platform/logic/readback.h"
#include "platform/paths.h"
#include "platform/prompter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <new>
#include <stdexcept>

namespace tavro {

namespace {

// The desktop's recently-used list is read whole; a larger one is left alone.
constexpr std::uint64_t kRecentlyUsedLimit = 64u << 20;

} // namespace

bool FileController::loadQuietly(const std::string &path, std::string &error, const RtfDocument *rich)
{
    WaitCursor wait(Qt::WaitCursor);
    TmyR::QuietUpdate quiet(c_.editor);
    if (rich) {
        c_.editor.loadRich(*rich);
        return true;
    }
    return c_.editor.loadFile(path, error);
}

std::optional<RtfDocument> FileController::readForRichView(const std::string &path, const char *caption)
{
    std::optional<RtfDocument> model;
    {
        WaitCursor wait(Qt::WaitCursor);
        std::string bytes, error;
        try {
            if (readFileBytes(path, bytes, error))
                model = ReadRtf(bytes);
        } catch (const std::bad_alloc &) {
        } catch (const std::length_error &) {
        }
    }
    // Unreadable: the plain load that follows says why.
    if (!model)
        return model;
    // The view lays a paragraph out in one piece, without end for a long enough one.
    const RtfParagraphExtent longest = LongestParagraph(*model);
    // Paragraph-dense RTF costs the view many times its file: never more than the system has.
    const std::uint64_t need = RichViewMemoryNeed(*model);
    const auto available = availableMemory();
    std::string refusal;
    if (!FitsRichView(longest))
        refusal = TooLongForRichViewText(path, longest);
    else if (available && need > *available)
        refusal = TooBigForRichViewText(path, need, *available);
    else
        return model;
    model.reset();
    centerMousePointer();
    prompter().message(QString::fromLatin1(caption), qText(refusal), MsgIcon::Warning, MsgButtons::Ok);
    return std::nullopt;
}

void FileController::prepareMode(bool rtfFile, bool forcePlain, bool direct)
{
    const bool rich = c_.settings.autoConvertRtf && rtfFile && !forcePlain;
    if (rich || !c_.editor.plainText()) {
        // The old content is about to be replaced: it never moves into the other view.
        TmyR::QuietUpdate quiet(c_.editor);
        c_.editor.clearLines();
    }
    if (rich && direct) {
        document_.EnterRichModeDirectly();
        return;
    }
    if (!c_.editor.plainText())
        document_.SwitchToPlainMode();
    if (rich)
        document_.SwitchToRichMode();
}

bool FileController::loadContent(const LoadRequest &r)
{
    // The text was the document's own, editable: it comes back the same, whatever its bytes.
    c_.doc.IsBinary = false;
    saveRefused_ = false;
    if (r.contentRtf || !c_.editor.plainText()) {
        TmyR::QuietUpdate quiet(c_.editor);
        c_.editor.clearLines();
    }
    if (!c_.editor.plainText())
        document_.SwitchToPlainMode();
    if (r.contentRtf)
        document_.SwitchToRichMode();
    WaitCursor wait(Qt::WaitCursor);
    TmyR::QuietUpdate quiet(c_.editor);
    document_.PrepareColouring(r.name, r.content->size());
    if (r.contentRtf)
        c_.editor.loadRtf(std::string(*r.content));
    else
        c_.editor.loadBytes(r.content->data(), r.content->size());
    return true;
}

FileController::LoadResult FileController::Load(const LoadRequest &r, std::string &error)
{
    if (r.content) {
        bool loaded = false;
        try {
            loaded = loadContent(r);
        } catch (const std::bad_alloc &) {
            error = OutOfMemoryText("open", r.name);
        } catch (const std::length_error &) {
            error = OutOfMemoryText("open", r.name);
        }
        if (!loaded) {
            document_.ResetToNewDocument();
            return LoadResult::Failed;
        }
        document_.SetDocumentName(r.name);
        document_.NoteTextReplaced();
        rememberDiskState(r.name, r.contentDisk);
        if (r.focus)
            c_.editor.setFocus();
        c_.editor.setModified(r.modified);
        if (r.addRecent)
            emit fileOpened(r.name);
        c_.frame.UpdateCaretPosition();
        c_.commands.refresh();
        return LoadResult::Loaded;
    }
    // Nothing is read from what is not a file, or from a file the editor cannot hold.
    const LoadCheck check = checkLoadable(r.path, static_cast<std::uint64_t>(TmyR::kTextLimit));
    if (check.problem != LoadProblem::None) {
        centerMousePointer();
        errorBox(LoadCaption(r.entry), UnloadableFileText("open", r.path, check));
        return LoadResult::Refused;
    }
    const FileTest test = TestFile(r.path);
    if (r.askIfBinary) {
        c_.doc.IsBinary = test.binary();
        if (test.binary()) {
            centerMousePointer();
            if (prompter().message(QString::fromLatin1(BinaryQuestionCaption(r.entry)),
                                   QString::fromLatin1(kBinaryQuestion), MsgIcon::Question, MsgButtons::YesNo)
                != Answer::Yes) {
                c_.doc.IsBinary = false;
                return LoadResult::Declined;
            }
        }
    }
    saveRefused_ = false;
    // Taken before reading: a change made while the file is read shows as a change later.
    const auto stamp = fileStamp(r.path);
    std::optional<RtfDocument> rich;
    if (c_.settings.autoConvertRtf && test.rtf && !c_.doc.IsBinary)
        rich = readForRichView(r.path, LoadCaption(r.entry));
    prepareMode(rich.has_value(), c_.doc.IsBinary, r.entry == LoadEntry::CommandLine);
    document_.PrepareColouring(r.name, regularFileSize(r.path).value_or(0));
    bool loaded = false;
    try {
        loaded = loadQuietly(r.path, error, rich ? &*rich : nullptr);
    } catch (const std::bad_alloc &) {
        error = OutOfMemoryText("open", r.path);
    } catch (const std::length_error &) {
        error = OutOfMemoryText("open", r.path);
    }
    if (!loaded) {
        document_.ResetToNewDocument();
        return LoadResult::Failed;
    }
    document_.SetDocumentName(r.name);
    document_.NoteTextReplaced();
    rememberDiskState(r.name, stamp);
    if (r.focus)
        c_.editor.setFocus();
    c_.editor.setModified(false);
    if (r.logStamp)
        ApplyLogStamp();
    if (r.shellRecent)
        AddToShellRecent(r.path);
    if (r.addRecent)
        emit fileOpened(r.name);
    c_.frame.UpdateCaretPosition();
    c_.commands.refresh();
    if (r.offerKeptCopies)
        OfferKeptCopies(r.path);
    return LoadResult::Loaded;
}

void FileController::ApplyLogStamp()
{
    const auto stamp = LogStamp(c_.editor.line(0), DateTimeStampText(c_.settings.dateTimeFormat));
    if (!stamp)
        return;
    c_.editor.setCaret(TmyR::kEnd);
    c_.editor.replaceSelection(*stamp);
}

void FileController::AddToShellRecent(const std::string &path)
{
    const QString list = desktopDataFile(QStringLiteral("recently-used.xbel"));
    std::string existing, error;
    // A list that is there but cannot be read whole (no regular file of a sane size, a loop of
    // links) is another program's: left alone.
    if (!mayWriteBack(readForWriteBack(sPath(list), kRecentlyUsedLimit, existing, error)))
        return;
    // A name that is not UTF-8 goes in as its bytes, percent-encoded: decoded, it would name another file.
    const std::string uri = sPath(qPath(path)) == path
        ? QUrl::fromLocalFile(QFileInfo(qPath(path)).absoluteFilePath()).toString(QUrl::FullyEncoded).toStdString()
        : "file://" + QByteArray::fromStdString(ToLongPathName(path)).toPercentEncoding("/").toStdString();
    const auto updated = RecordRecentlyUsed(
        existing, uri, "text/plain",
        QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString(), "Tavro", "'tavro %u'");
    if (!updated)
        return; // another program's list we cannot read: left as it is
    QDir().mkpath(QFileInfo(list).absolutePath());
    writeFileAtomic(sPath(list), *updated, error);
}

void FileController::rememberFolderOf(const std::string &path, bool withName)
{
    c_.doc.OpenDialogFolder = FolderOf(path);
    if (withName)
        c_.doc.OpenDialogFileName = FileNamePart(path);
}

} // namespace tavro
