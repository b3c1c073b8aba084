#include "document/filecontroller.h"

#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "core/waitcursor.h"
#include "document/documentcontroller.h"
#include "document/logic/diskspace.h"
#include "document/logic/documentpaths.h"
#include "document/logic/documenttext.h"
#include "document/logic/filefilters.h"
#include "platform/logic/fileio.h"
#include "platform/logic/readback.h"
#include "document/logic/filetests.h"
#include "document/logic/recentfiles.h"
#include "document/logic/recentlyused.h"
#include "document/logic/rtfreader.h"
#include "document/recentcontroller.h"
#include "document/tmyr.h"
#include "core/datestamp.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/prompter.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <future>
#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>
#include <unistd.h>

namespace tavro {

namespace {

// The desktop's recently-used list is read whole; a larger one is left alone.
constexpr std::uint64_t kRecentlyUsedLimit = 64u << 20;

// A name typed without extension gets the default one, as the save dialogs promise.
std::string withDefaultExtension(const std::string &name, const std::string &ext)
{
    if (ext.empty() || !LowerExtension(name).empty())
        return name;
    return name + "." + ext;
}

// A borderless, centred popup that says what a long step is doing.
class ProgressPopup {
public:
    ProgressPopup(int w, int h, bool bold)
    {
        box_.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        box_.setFixedSize(w, h);
        box_.setStyleSheet(QStringLiteral("background: silver;"));
        auto *lay = new QVBoxLayout(&box_);
        lay->setContentsMargins(0, 0, 1, 1);
        label_ = new QLabel(&box_);
        label_->setAlignment(Qt::AlignCenter);
        label_->setStyleSheet(bold ? QStringLiteral("background: white; color: black; font: bold 10pt Arial;")
                                   : QStringLiteral("background: transparent; color: black; font: 9pt Arial;"));
        lay->addWidget(label_);
        if (QScreen *s = QGuiApplication::primaryScreen())
            box_.move(s->geometry().center() - QPoint(w / 2, h / 2));
        box_.show();
    }
    void say(const char *text)
    {
        label_->setText(QString::fromLatin1(text));
        label_->repaint();
    }

private:
    QWidget box_;
    QLabel *label_ = nullptr;
};

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void FileController::errorBox(const char *caption, const std::string &text)
{
    prompter().message(QString::fromLatin1(caption), qText(text), MsgIcon::Error, MsgButtons::Ok);
}

FileController::FileController(const Context &ctx, DocumentController &document, RecentFiles &recent,
                               RecentController &recentView, QObject *parent)
    : QObject(parent), c_(ctx), document_(document), recent_(recent), recentView_(recentView)
{
}

void FileController::wire()
{
    CommandRegistry &cmd = c_.commands;
    auto onDisk = [this] { return document_.DocumentOnDisk(); };
    auto savable = [this] { return !(c_.doc.IsBinary && saveRefused_); };
    cmd.define(QStringLiteral("New"), [this] { NewClick(); });
    cmd.define(QStringLiteral("Open"), [this] { OpenClick(); });
    cmd.define(QStringLiteral("mnuInsertf"), [this] { mnuInsertfClick(); }, [this] { return !c_.editor.readOnly(); });
    cmd.define(QStringLiteral("mnuReload"), [this] { mnpReloadClick(); });
    cmd.define(QStringLiteral("Save"), [this] { SaveClick(); }, savable);
    cmd.setViewRule(QStringLiteral("btnSave"), [this] { return c_.editor.modified(); });
    cmd.define(QStringLiteral("SaveAs"), [this] { SaveAsClick(); }, savable);
    cmd.define(QStringLiteral("mnuSaveCopyAs"), [this] { mnuSaveCopyAsClick(); }, onDisk);
    cmd.define(QStringLiteral("mnuSaveSelAs"), [this] { mnuSaveSelAsClick(); },
               [this] { return c_.editor.selLength() > 0; });
    cmd.define(QStringLiteral("mnuMVF"), [this] { mnuMVFClick(); }, onDisk);
    cmd.define(QStringLiteral("mnuDelf"), [this] { mnuDelfClick(); }, onDisk);
    cmd.define(QStringLiteral("mnuCPNn"), [this] { mnuCPNnClick(); });
    cmd.define(QStringLiteral("mnuExpCr"), [this] { ExpsClick(false); });
    cmd.define(QStringLiteral("mnuExpLf"), [this] { ExpsClick(true); });
    c_.frame.frameWidget()->installEventFilter(this);
}

bool FileController::eventFilter(QObject *watched, QEvent *event)
{
    // Checked once the activation is over, so the question never interrupts it.
    if (event->type() == QEvent::WindowActivate && watched == c_.frame.frameWidget())
        QTimer::singleShot(0, this, [this] { CheckDiskChange(); });
    return QObject::eventFilter(watched, event);
}

// ---- The load flow ------------------------------------------------------------------------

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
    if (FitsRichView(longest))
        return model;
    centerMousePointer();
    prompter().message(QString::fromLatin1(caption), qText(TooLongForRichViewText(path, longest)), MsgIcon::Warning,
                       MsgButtons::Ok);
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
            recent_.AddRecentFile(r.name);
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
        recent_.AddRecentFile(r.name);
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

// ---- New and the ways in ------------------------------------------------------------------

void FileController::NewClick()
{
    document_.DeletePreviewFile();
    if (!document_.ConfirmSaveChanges())
        return;
    document_.ResetToNewDocument();
    if (!c_.editor.plainText())
        document_.SwitchToPlainMode();
    c_.frame.UpdateCaretPosition();
    c_.editor.setCaret(0);
    c_.editor.setModified(false);
    if (c_.settings.autoShowHtmlBar)
        c_.frame.setHtmlBarVisible(false);
    c_.frame.setPanelText(8, QString());
    recentView_.UpdateReloadCommand();
}

void FileController::OpenClick()
{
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
        if (result == LoadResult::Declined || result == LoadResult::Refused)
            return;
        if (result == LoadResult::Failed)
            errorBox(kAppTitle, error.empty() ? "Cannot open \"" + file + "\"" : error);
        c_.editor.select(c_.editor.selStart(), 0);
    }
    c_.frame.UpdateCaretPosition();
    document_.DeletePreviewFile();
    recentView_.UpdateReloadCommand();
}

bool FileController::OpenDocument(const std::string &path)
{
    std::string error;
    LoadRequest r;
    r.path = r.name = path;
    r.shellRecent = false;
    r.focus = false;
    if (Load(r, error) != LoadResult::Loaded)
        return false;
    recentView_.UpdateReloadCommand();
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
        if (!launchDetached(sPath(QCoreApplication::applicationFilePath()), {std::string("--"), path}))
            errorBox(kCommandLineErrorCaption, CannotStartWindowText(path));
    }
}

void FileController::FilesDropped(const QStringList &paths)
{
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
        const bool shortNames = c_.settings.shortNames;
        for (const QString &p : paths) {
            std::string shown = bytePath(p);
            if (shortNames)
                shown = ToShortPathName(shown, sPath(QDir::homePath()));
            c_.editor.addLine(ForwardSlashes(shown), document_.LineBreak());
        }
    }
    recentView_.UpdateReloadCommand();
    c_.frame.UpdateCaretPosition();
    rememberFolderOf(sPath(paths.back()), true);
}

// ---- Insert File --------------------------------------------------------------------------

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
        waitMs(kInsertDoneDelayMs);
    }
    c_.frame.UpdateCaretPosition();
}

// ---- Reload and Quick Open ----------------------------------------------------------------

void FileController::mnpReloadClick()
{
    if (document_.DocumentOnDiskNow()) {
        const std::int64_t caret = c_.editor.selStart();
        const int top = c_.editor.firstVisibleLine();
        if (!document_.ConfirmSaveChanges())
            return;
        reloadFromDisk(caret, top);
    } else if (!recent_.At(0).empty()) {
        quickOpen();
    }
    recentView_.UpdateReloadCommand();
}

// A modified document's edits must survive a reload: the file's content replaces them as one
// step that Undo takes back. False when that cannot be (the load flow then does the reload).
bool FileController::reloadKeepingUndo(std::int64_t caret, int top)
{
    const std::string name = c_.doc.FileName;
    if (!c_.editor.modified() || c_.editor.readOnly())
        return false;
    if (checkLoadable(name, static_cast<std::uint64_t>(TmyR::kTextLimit)).problem != LoadProblem::None)
        return false;
    // Taken before reading: a change made while the file is read shows as a change later.
    const auto stamp = fileStamp(name);
    bool replaced = false;
    try {
        if (c_.editor.plainText()) {
            std::string bytes, error;
            if (!readRegularFile(name, static_cast<std::uint64_t>(TmyR::kTextLimit), bytes, error))
                return false;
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
    if (result == LoadResult::Refused)
        return;
    if (result != LoadResult::Loaded) {
        centerMousePointer();
        errorBox(kReloadCaption, CannotReloadText(name));
        recent_.RemoveRecentEntry(recent_.FindRecentFile(name));
        recentView_.HideRecentSeparators();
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
        const QuickOpenFailure failure = QuickOpenFailureMessage(first, recent_.At(1));
        const Answer a = prompter().message(QString::fromLatin1(kQuickOpenCaption), qText(failure.text),
                                            failure.offerNext ? MsgIcon::None : MsgIcon::Error,
                                            failure.offerNext ? MsgButtons::YesNo : MsgButtons::Ok);
        recent_.RemoveRecentEntry(recent_.FindRecentFile(first));
        recentView_.HideRecentSeparators();
        if (failure.offerNext && a == Answer::Yes)
            mnpReloadClick();
        return;
    }
    if (result == LoadResult::Loaded)
        c_.doc.OpenDialogFolder = FolderOf(first);
}

// ---- Writing ------------------------------------------------------------------------------

namespace {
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

// ---- The file on disk ----------------------------------------------------------------------

void FileController::rememberDiskState(const std::string &name, std::optional<FileStamp> stamp)
{
    const bool wasOnDisk = document_.DocumentOnDisk();
    document_.RememberDiskFile(name, stamp);
    keptOver_.reset();
    if (document_.DocumentOnDisk() != wasOnDisk)
        c_.commands.refresh();
    deletedNoticed_ = false;
}

// A failed write of ours may still have touched the file (a write in place puts the old bytes
// back, which moves its time): that is no change by another program, so nothing asks about it.
void FileController::forgetOwnFailedWrite(const std::string &target, const std::optional<FileStamp> &before)
{
    if (!before)
        return;
    const auto now = fileStamp(target);
    if (now == before)
        return;
    if (keptOver_ && *before == *keptOver_)
        keptOver_ = now;
    else if (c_.doc.Disk.name == target && before == c_.doc.Disk.loaded)
        document_.RememberDiskFile(target, now);
}

void FileController::CheckDiskChange()
{
    if (checkingDisk_)
        return;
    checkingDisk_ = true;
    const bool wasOnDisk = document_.DocumentOnDisk();
    askAboutDiskChange(false);
    // Deleted, or made again, while another program had the focus: the rules follow.
    if (document_.DocumentOnDisk() != wasOnDisk) {
        recentView_.UpdateReloadCommand();
        c_.commands.refresh();
    }
    checkingDisk_ = false;
}

FileController::DiskAnswer FileController::askAboutDiskChange(bool beforeSave)
{
    const std::string name = c_.doc.FileName;
    const auto now = document_.LookAtDisk();
    const std::optional<FileStamp> loaded = c_.doc.Disk.loaded;
    if (!loaded)
        return DiskAnswer::Unchanged;
    if (!now) {
        // Gone: the text stays, marked as not saved, and Save writes it to the same name.
        if (beforeSave || deletedNoticed_)
            return DiskAnswer::Unchanged;
        deletedNoticed_ = true;
        c_.editor.setModified(true);
        centerMousePointer();
        prompter().message(QString::fromLatin1(kReloadCaption), qText(DeletedOnDiskText(name)),
                           MsgIcon::Information, MsgButtons::Ok);
        c_.commands.refresh();
        return DiskAnswer::Keep;
    }
    deletedNoticed_ = false;
    if (*now == *loaded || (keptOver_ && *now == *keptOver_))
        return DiskAnswer::Unchanged;
    centerMousePointer();
    const Answer a = beforeSave
        ? prompter().ask(QString::fromLatin1(ShortageCaption(WriteCommand::Save)),
                         qText(ChangedOnDiskBeforeSaveQuestion(name)), MsgIcon::Question, MsgButtons::YesNoCancel,
                         Answer::Cancel)
        : prompter().ask(QString::fromLatin1(kReloadCaption), qText(ChangedOnDiskQuestion(name, c_.editor.modified())),
                         MsgIcon::Question, MsgButtons::YesNo, Answer::No);
    if (a == Answer::Yes) {
        reloadFromDisk(c_.editor.selStart(), c_.editor.firstVisibleLine());
        recentView_.UpdateReloadCommand();
        return DiskAnswer::Reloaded;
    }
    if (a != Answer::No)
        return DiskAnswer::Cancel;
    // The editor's text differs from the file now: it is not saved, and saving replaces the file.
    keptOver_ = now;
    c_.editor.setModified(true);
    c_.commands.refresh();
    return DiskAnswer::Keep;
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

bool FileController::SaveClick()
{
    if (c_.doc.IsBinary) {
        centerMousePointer();
        prompter().message(QString::fromLatin1(kSaveBinaryCaption), QString::fromLatin1(kSaveBinaryRefusal),
                           MsgIcon::None, MsgButtons::Ok);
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
        r.backup = onDisk && c_.settings.createBackup;
        if (saveWith(r) != SaveOutcome::Written)
            return false;
        saved = true;
    } else {
        saved = saveAs();
    }
    recentView_.UpdateReloadCommand();
    c_.doc.OpenDialogFolder = FolderOf(c_.doc.FileName);
    c_.commands.refresh();
    return saved;
}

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
    if (proposal.becomesUntitled) {
        c_.doc.FileName = kUntitled;
        c_.frame.setCaption(QString::fromStdString(FormatTitle(kUntitled, false)));
        c_.commands.refresh();
    }
    SaveRequest r;
    r.command = WriteCommand::SaveAs;
    r.after = SaveRequest::After::AdoptName;
    r.dialog = saveDialog(kSaveAsDialogTitle, folder, proposal.fileName);
    return saveWith(r) == SaveOutcome::Written;
}

void FileController::mnuSaveCopyAsClick()
{
    if (!document_.DocumentOnDiskNow())
        return;
    document_.DeletePreviewFile();
    SaveRequest r;
    r.command = WriteCommand::SaveCopyAs;
    r.after = SaveRequest::After::KeepName;
    r.dialog = saveDialog(kSaveCopyAsDialogTitle, "", ProposeSaveCopyAsName(c_.doc.FileName));
    r.dialog.directory = c_.settings.sideFile.empty() ? QCoreApplication::applicationDirPath()
                                                      : qPath(FolderOf(c_.settings.sideFile));
    saveWith(r);
}

void FileController::mnuSaveSelAsClick()
{
    if (c_.editor.selLength() <= 0)
        return;
    SaveRequest r;
    r.what = SaveRequest::What::Selection;
    r.command = WriteCommand::SaveSelectionAs;
    r.after = SaveRequest::After::KeepName;
    r.dialog = saveDialog(kSaveSelectionAsDialogTitle, FolderOf(c_.doc.FileName), "");
    const bool rtf = !c_.editor.plainText();
    r.dialog.filter = QString::fromStdString(SelectionFilter(rtf));
    r.dialog.filterIndex = ChooseSaveFilterIndex(c_.doc.FileName, rtf, rtf);
    saveWith(r);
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
    recentView_.UpdateReloadCommand();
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


// ---- The one save flow ---------------------------------------------------------------------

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
            recent_.AddRecentFile(target);
        }
        document_.showModePanel();
        rememberFolderOf(target, true);
        recentView_.UpdateReloadCommand();
        break;
    case SaveRequest::After::KeepName:
        if (r.what == SaveRequest::What::Selection) {
            if (written) {
                recent_.AddRecentFile(target);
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
            recent_.RemoveRecentEntry(recent_.FindRecentFile(old));
            recent_.AddRecentFile(target);
            recentView_.HideRecentSeparators();
            rememberFolderOf(target, true);
        }
        break;
    }
}

// ---- Delete, copy path, export ------------------------------------------------------------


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
        recentView_.UpdateReloadCommand();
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
        recent_.RemoveRecentEntry(recent_.FindRecentFile(name));
        recentView_.HideRecentSeparators();
    }
    recentView_.UpdateReloadCommand();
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
