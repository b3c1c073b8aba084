// Files in and out of the window: open, insert, reload, the save family, move, delete.
#include "app/tform1.h"

#include "app/qtstrings.h"
#include "app/waitcursor.h"
#include "document/logic/diskspace.h"
#include "document/logic/documentpaths.h"
#include "document/logic/documenttext.h"
#include "document/logic/filefilters.h"
#include "document/logic/fileio.h"
#include "document/logic/filemessages.h"
#include "document/logic/filetests.h"
#include "document/logic/recentlyused.h"
#include "document/logic/rtfplain.h"
#include "document/logic/spaceverdict.h"
#include "document/tmyr.h"
#include "editing/logic/datetimeformat.h"
#include "platform/paths.h"
#include "platform/prompter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace tavro {

namespace {

// A name typed without extension gets the default one, as the save dialogs promise.
std::string withDefaultExtension(const std::string &name, const std::string &ext)
{
    // The name is returned unchanged when there is no default extension or it already has one. For
    // example, "notes" with "txt" becomes "notes.txt", while "notes.md" stays as it is.
    if (ext.empty() || !LowerExtension(name).empty())
        return name;
    return name + "." + ext;
}


// The folder part of a path, without its trailing separator.
QString folderOf(const std::string &path)
{
    const std::string f = FolderPart(path);
    // Drops the last character, the separator FolderPart leaves, so "/home/a/b.txt" gives
    // "/home/a". A one-character folder such as "/" is kept whole, so the root stays the root.
    return qPath(f.size() > 1 ? f.substr(0, f.size() - 1) : f);
}

// A borderless, centred popup that says what a long step is doing.
class ProgressPopup {
public:
    // The popup box is a member, so it shows on construction and closes when the popup goes out of
    // scope. It is centred on the primary screen when one is available.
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
        // Paints at once, because the caller keeps working without returning to the event loop
        // between steps.
        label_->repaint();
    }

private:
    QWidget box_;
    QLabel *label_ = nullptr;
};

void waitMs(int ms)
{
    // Runs a local event loop for the given time. Paints and timers go on, while keys and clicks
    // are held back until it ends.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void TForm1::wireFileCommands()
{
    // The menu, popup (mnp) and toolbar views of each command share one handler. Several handlers
    // are also reached from other paths, such as ConfirmSaveChanges calling SaveClick.
    for (const char *n : {"Open", "btnOpen"})
        on(QString::fromLatin1(n), [this] { OpenClick(); });
    for (const char *n : {"mnuInsertf", "mnpInsertf"})
        on(QString::fromLatin1(n), [this] { mnuInsertfClick(); });
    for (const char *n : {"mnuReload", "mnpReload", "btnReload"})
        on(QString::fromLatin1(n), [this] { mnpReloadClick(); });
    for (const char *n : {"Save", "btnSave"})
        on(QString::fromLatin1(n), [this] { SaveClick(); });
    on(QStringLiteral("SaveAs"), [this] { SaveAsClick(); });
    on(QStringLiteral("mnuSaveCopyAs"), [this] { mnuSaveCopyAsClick(); });
    for (const char *n : {"mnuSaveSelAs", "mnpSaveSelAs"})
        on(QString::fromLatin1(n), [this] { mnuSaveSelAsClick(); });
    on(QStringLiteral("mnuMVF"), [this] { mnuMVFClick(); });
    for (const char *n : {"mnuDelf", "btnDelf"})
        on(QString::fromLatin1(n), [this] { mnuDelfClick(); });
    for (const char *n : {"mnuCPNn", "mnpCPNn"})
        on(QString::fromLatin1(n), [this] { mnuCPNnClick(); });
    on(QStringLiteral("mnuExpCr"), [this] { ExpsClick(false); });
    on(QStringLiteral("mnuExpLf"), [this] { ExpsClick(true); });
    // Insert File and Save start usable: the document state decides from here on.
    enable(QStringLiteral("mnuInsertf"), true);
    enable(QStringLiteral("mnpInsertf"), true);
    enable(QStringLiteral("SaveAs"), true);
}

// ---- Shared load steps --------------------------------------------------------------------

bool TForm1::LoadDocument(const std::string &path, std::string *error)
{
    // The wait cursor covers the whole load, and the editor loads quietly. The reason is written
    // back only when the caller passes a place for it.
    WaitCursor wait(Qt::WaitCursor);
    std::string why;
    bool ok;
    {
        TmyR::QuietUpdate quiet(*editor_);
        ok = editor_->loadFile(path, why);
    }
    if (error)
        *error = why;
    return ok;
}

void TForm1::PrepareModeForLoad(bool rtfFile, bool forcePlain)
{
    // Plain mode is always entered first. Rich mode follows only when auto-convert is on, the file
    // is RTF and plain is not forced; callers force plain for binary files.
    if (!editor_->plainText())
        SwitchToPlainMode();
    if (options_.autoConvertRtf && rtfFile && !forcePlain)
        SwitchToRichMode();
}

std::string TForm1::DateTimeStampText() const
{
    // The first checked mnuDT<i> entry picks the pattern. When none is checked, or the chosen
    // pattern is empty, there is no stamp.
    int position = -1;
    for (int i = 0; i < int(kDateTimePatterns.size()); ++i)
        if (checked(QStringLiteral("mnuDT%1").arg(i))) {
            position = i;
            break;
        }
    if (position < 0 || !*kDateTimePatterns[std::size_t(position)])
        return {};
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale loc = QLocale::system();
    DateTimeLocale l;
    QString longFormat = loc.timeFormat(QLocale::LongFormat);
    // Qt's 't' (time zone) is removed from the long time format, and the double space it leaves is
    // closed up.
    longFormat.remove(QLatin1Char('t')).replace(QLatin1String("  "), QLatin1String(" "));
    l.longTime = loc.toString(now.time(), longFormat.trimmed()).toStdString();
    l.shortTime = loc.toString(now.time(), QLocale::ShortFormat).toStdString();
    l.shortDate = loc.toString(now.date(), QLocale::ShortFormat).toStdString();
    for (int m = 1; m <= 12; ++m)
        l.monthNames[std::size_t(m - 1)] = loc.monthName(m, QLocale::LongFormat).toStdString();
    for (int d = 0; d < 7; ++d)
        l.dayNames[std::size_t(d)] = loc.dayName(d == 0 ? 7 : d, QLocale::LongFormat).toStdString();
    const QDate date = now.date();
    const QTime time = now.time();
    DateTimeParts when{date.year(), date.month(), date.day(), date.dayOfWeek() % 7,
                       time.hour(), time.minute(), time.second()};
    return FormatDateTime(kDateTimePatterns[std::size_t(position)], when, l);
}

void TForm1::ApplyLogStamp()
{
    // LogStamp decides from the first line whether to stamp. A stamp is appended at the very end
    // of the text by moving the caret there and replacing the empty selection.
    const auto stamp = LogStamp(editor_->line(0), DateTimeStampText());
    if (!stamp)
        return;
    editor_->setCaret(TmyR::kEnd);
    editor_->replaceSelection(*stamp);
}

void TForm1::AddToShellRecent(const std::string &path)
{
    // Tests and portable use keep the list inside TAVRO_HOME.
    const QString home = qEnvironmentVariable("TAVRO_HOME");
    // TAVRO_HOME, when set, holds the list; otherwise it goes in the generic data location.
    const QString list = !home.isEmpty()
        ? home + QStringLiteral("/recently-used.xbel")
        : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/recently-used.xbel");
    std::string existing, error;
    // A missing list is not an error here: the new entry is added to whatever was read.
    readFileBytes(sPath(list), existing, error);
    // The entry is the file's absolute path as a fully encoded file URI, recorded with a UTC time
    // and written atomically after its folder is made.
    const QString uri = QUrl::fromLocalFile(QFileInfo(qPath(path)).absoluteFilePath()).toString(QUrl::FullyEncoded);
    const std::string updated = RecordRecentlyUsed(
        existing, uri.toStdString(), "text/plain",
        QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString(), "Tavro", "'tavro %u'");
    QDir().mkpath(QFileInfo(list).absolutePath());
    writeFileAtomic(sPath(list), updated, error);
}

namespace {
// The load of a picked file failed: the document is an empty "Untitled".
void reportLoadFailure(const std::string &error)
{
    prompter().message(QStringLiteral("Tavro 1.22"), qText(error), MsgIcon::Error, MsgButtons::Ok);
}
} // namespace

// Binary question, mode, load; false when abandoned or failed (failure already handled).
static bool loadPicked(TForm1 &w, const std::string &file, LoadEntry entry, bool &abandoned)
{
    // abandoned is true only when the user declines a binary file, and the document is then left
    // untouched. On a failed load it stays false, so callers can tell the two apart.
    abandoned = false;
    const FileTest test = TestFile(file);
    w.doc().IsBinary = test.binary();
    if (test.binary()) {
        w.CenterMousePointer();
        if (prompter().message(QString::fromLatin1(BinaryQuestionCaption(entry)), QString::fromLatin1(kBinaryQuestion),
                               MsgIcon::Question, MsgButtons::YesNo)
            != Answer::Yes) {
            w.doc().IsBinary = false;
            abandoned = true;
            return false;
        }
    }
    // A binary file passes forcePlain, so it is never shown in rich mode.
    w.PrepareModeForLoad(test.rtf, test.binary());
    std::string error;
    if (w.LoadDocument(file, &error))
        return true;
    // A failed load leaves an empty, unmodified Untitled document with undo and search disabled,
    // then reports the reason.
    w.doc().IsBinary = false;
    w.SetDocumentName(kUntitled);
    w.editor()->setModified(false);
    for (const char *n : {"btnUndo", "Undo1", "Undo2", "Find1", "Replace1", "mnuFindAgain", "mnuGoto"})
        w.enable(QString::fromLatin1(n), false);
    reportLoadFailure(error.empty() ? "Cannot open \"" + file + "\"" : error);
    return false;
}

void TForm1::OpenClick()
{
    FileDialogRequest req;
    req.caption = QString::fromLatin1(kOpenDialogTitle);
    req.filter = QString::fromStdString(OpenFilter());
    req.filterIndex = OpenFilterIndex(doc_.FileName, !editor_->plainText());
    req.directory = OpenDialogFolder;
    // The save question comes before the dialog, so Cancel there ends the command.
    if (!ConfirmSaveChanges())
        return;
    if (const auto picked = prompter().openFile(req)) {
        const std::string file = sPath(picked->fileName);
        OpenDialogFileName = qPath(FileNamePart(file));
        OpenDialogFolder = folderOf(file);
        bool abandoned = false;
        if (loadPicked(*this, file, LoadEntry::OpenDialog, abandoned)) {
            SetDocumentName(file);
            editor_->setFocus();
            editor_->setModified(false);
            ApplyLogStamp();
            AddToShellRecent(file);
            recent_.AddRecentFile(file);
        }
        // Declining a binary file leaves the command state as it was. A cancelled dialog or a
        // failed load still falls through to the refresh below.
        if (abandoned)
            return;
        editor_->select(editor_->selStart(), 0);
        for (const char *n : {"btnUndo", "Undo1", "Undo2"})
            enable(QString::fromLatin1(n), false);
    }
    enable(QStringLiteral("btnSave"), editor_->modified());
    for (const char *n : {"Find1", "Replace1", "mnuGoto"})
        enable(QString::fromLatin1(n), true);
    UpdateCaretPosition();
    UpdateSelectionCommands();
    // The search buttons and strip commands need a LastLineIndex of at least 2; the search menu
    // items stay enabled regardless.
    const bool many = LastLineIndex >= 2;
    for (const char *n : {"btnFind", "btnReplace", "btnFagain"})
        enable(QString::fromLatin1(n), many);
    for (const char *n : {"mnuStriph", "mnpStriph"})
        enable(QString::fromLatin1(n), many && editor_->plainText());
    DeletePreviewFile();
    UpdateReloadCommand();
}

// Opening without the dialog: there is no save question, focus change or shell recent entry. False
// means the file was declined or failed, and a failure has already been reported.
bool TForm1::OpenDocument(const std::string &path)
{
    bool abandoned = false;
    if (!loadPicked(*this, path, LoadEntry::OpenDialog, abandoned))
        return false;
    SetDocumentName(path);
    editor_->setModified(false);
    ApplyLogStamp();
    recent_.AddRecentFile(path);
    UpdateCaretPosition();
    UpdateReloadCommand();
    return true;
}

void TForm1::OpenCommandLine(const QStringList &args)
{
    std::vector<std::string> parts;
    for (const QString &a : args)
        parts.push_back(sPath(a));
    // All arguments become one name. That name is loaded, while its long form names the document,
    // goes to the recent list and sets the dialog folder.
    const std::string joined = JoinCommandLine(parts);
    const std::string longName = ToLongPathName(joined);
    FileTest test;
    {
        TmyR::QuietUpdate quiet(*editor_);
        test = TestFile(joined);
    }
    doc_.IsBinary = test.binary();
    bool attempted = true;
    bool ok = false;
    std::string error;
    if (test.binary()) {
        CenterMousePointer();
        if (prompter().message(QString::fromLatin1(BinaryQuestionCaption(LoadEntry::CommandLine)),
                               QString::fromLatin1(kBinaryQuestion), MsgIcon::Question, MsgButtons::YesNo)
            == Answer::Yes) {
            if (!editor_->plainText())
                SwitchToPlainMode();
            ok = LoadDocument(joined, &error);
        } else {
            doc_.IsBinary = false;
            attempted = false;
        }
        // Cleared on the binary path. When the file is declined the function returns before the
        // end, so the name stays cleared.
        OpenDialogFileName.clear();
    } else {
        if (options_.autoConvertRtf && test.rtf) {
            // Straight into RTF mode: the plain colours stay as the settings gave them.
            editor_->setPlainText(false);
            applyEditorColors({kSysWindow, kSysWindowText});
            setModePanel(QStringLiteral("RTF"));
        } else if (!editor_->plainText()) {
            SwitchToPlainMode();
        }
        ok = LoadDocument(joined, &error);
    }
    if (!attempted)
        return;
    if (ok) {
        SetDocumentName(longName);
        editor_->setModified(false);
        ApplyLogStamp();
        AddToShellRecent(joined);
        recent_.AddRecentFile(longName);
    } else {
        doc_.IsBinary = false;
        SetDocumentName(kUntitled);
        editor_->setModified(false);
        for (const char *n : {"btnUndo", "Undo1", "Undo2"})
            enable(QString::fromLatin1(n), false);
        prompter().message(QString::fromLatin1(kCommandLineErrorCaption), qText(ErrorOpeningText(longName)),
                           MsgIcon::Error, MsgButtons::Ok);
    }
    if (editor_->hasLines())
        for (const char *n : {"Find1", "Replace1", "mnuFindAgain", "mnuGoto", "btnFind", "btnReplace", "btnFagain"})
            enable(QString::fromLatin1(n), true);
    UpdateCaretPosition();
    OpenDialogFolder = folderOf(longName);
    OpenDialogFileName = qPath(FileNamePart(longName));
}

// ---- Dropped files ------------------------------------------------------------------------

void TForm1::dragEnterEvent(QDragEnterEvent *e)
{
    // Only drags carrying URLs are accepted.
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *e)
{
    // Only local files are kept. A drop with none is left unaccepted and changes nothing.
    QStringList paths;
    for (const QUrl &url : e->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (paths.isEmpty())
        return;
    e->acceptProposedAction();
    FilesDropped(paths);
}

void TForm1::FilesDropped(const QStringList &paths)
{
    // The save question comes first even when several files are dropped, although only a single
    // file replaces the document.
    if (!ConfirmSaveChanges())
        return;
    if (paths.size() == 1) {
        const std::string file = sPath(paths.front());
        bool abandoned = false;
        if (loadPicked(*this, file, LoadEntry::Drop, abandoned)) {
            SetDocumentName(file);
            editor_->setModified(false);
            enable(QStringLiteral("btnSave"), false);
            ApplyLogStamp();
            AddToShellRecent(file);
            for (const char *n : {"Find1", "Replace1", "mnuFindAgain", "mnuGoto", "btnFind", "btnReplace", "btnFagain"})
                enable(QString::fromLatin1(n), true);
            for (const char *n : {"mnuStriph", "mnpStriph"})
                enable(QString::fromLatin1(n), editor_->plainText());
            recent_.AddRecentFile(file);
        } else if (!abandoned) {
            for (const char *n : {"Find1", "Replace1", "mnuFindAgain", "mnuGoto", "btnFind", "btnReplace", "btnFagain"})
                enable(QString::fromLatin1(n), false);
        }
    } else {
        // Several files are added to the text as one line per name, with forward slashes and, when
        // that view is on, the short form. They are not opened.
        const bool shortNames = checked(QStringLiteral("mnuShortName"));
        for (const QString &p : paths) {
            std::string shown = sPath(p);
            if (shortNames)
                shown = ToShortPathName(shown, sPath(QDir::homePath()));
            editor_->addLine(ForwardSlashes(shown), LineBreak());
        }
    }
    UpdateReloadCommand();
    UpdateCaretPosition();
    // The dialog folder and name follow the last dropped path.
    OpenDialogFolder = folderOf(sPath(paths.back()));
    OpenDialogFileName = qPath(FileNamePart(sPath(paths.back())));
}

// ---- Insert File --------------------------------------------------------------------------

void TForm1::mnuInsertfClick()
{
    FileDialogRequest req;
    req.caption = QString::fromLatin1(kInsertDialogTitle);
    req.filter = QString::fromStdString(OpenFilter());
    req.filterIndex = kInsertFileFilterIndex;
    req.acceptLabel = QString::fromLatin1(kInsertButtonCaption);
    if (!doc_.SideFilePath.empty())
        req.directory = folderOf(doc_.SideFilePath);
    const auto picked = prompter().openFile(req);
    if (!picked)
        return;
    const std::string file = sPath(picked->fileName);
    // The folder is remembered as soon as a file is picked, even when the file is then refused or
    // unreadable.
    doc_.SideFilePath = file;
    const FileTest test = TestFile(file);
    // Binary files are refused outright, with no question as Open asks.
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
        if (!readFileBytes(file, bytes, error)) {
            prompter().message(QString::fromLatin1(kInsertFileCaption), qText(error), MsgIcon::Error, MsgButtons::Ok);
            return;
        }
        popup.say(kProgressUpdating);
        const std::string_view text = InsertableText(bytes);
        editor_->replaceSelection(std::string(text));
        const auto len = static_cast<std::int64_t>(text.size());
        // Selects what was inserted, taking the caret to lie just after it. For example, a caret
        // at 100 with 20 bytes inserted gives 120, so 100 to 120 is selected.
        editor_->select(editor_->selStart() - len, len);
        popup.say(kProgressDone);
        // The pause keeps the "done" text on screen before the popup closes at the end of the
        // scope.
        waitMs(kInsertDoneDelayMs);
    }
    UpdateCaretPosition();
}

// ---- Reload and Quick Open ----------------------------------------------------------------

namespace {
void searchCommandsAfterReload(TForm1 &w)
{
    w.enable(QStringLiteral("btnSave"), false);
    for (const char *n : {"Find1", "Replace1", "mnuGoto"})
        w.enable(QString::fromLatin1(n), true);
    w.UpdateCaretPosition();
    // Uses the same threshold as Open: the search buttons need a LastLineIndex above 1.
    const bool many = w.LastLineIndex > 1;
    for (const char *n : {"btnFind", "btnReplace", "btnFagain"})
        w.enable(QString::fromLatin1(n), many);
    for (const char *n : {"mnuStriph", "mnpStriph"})
        w.enable(QString::fromLatin1(n), many && w.editor()->plainText());
}
} // namespace

void TForm1::mnpReloadClick()
{
    // A file on disk is reloaded in place. Otherwise the first recent file, if there is one, is
    // quick-opened. The caret and top line are captured before the save question.
    if (DocumentOnDisk()) {
        const std::int64_t caret = editor_->selStart();
        const int top = editor_->firstVisibleLine();
        if (!ConfirmSaveChanges())
            return;
        reloadFromDisk(caret, top);
    } else if (!recent_.At(0).empty()) {
        quickOpen();
    }
    UpdateReloadCommand();
}

void TForm1::reloadFromDisk(std::int64_t caret, int top)
{
    const std::string name = doc_.FileName;
    // The mode comes from the name, so an .rtf file may return to rich mode.
    PrepareModeForLoad(IsRtfFile(name), false);
    std::string error;
    if (!LoadDocument(name, &error)) {
        makeUntitledAfterFailure();
        CenterMousePointer();
        prompter().message(QString::fromLatin1(kReloadCaption), qText(CannotReloadText(name)), MsgIcon::Error,
                           MsgButtons::Ok);
        // A file that cannot be read again leaves the recent list.
        recent_.RemoveRecentEntry(recent_.FindRecentFile(name));
        HideRecentSeparators();
        return;
    }
    SetDocumentName(name);
    editor_->setFocus();
    editor_->setModified(false);
    searchCommandsAfterReload(*this);
    // The caret is restored by offset and the view by top line. Undo follows what the editor
    // reports after loading.
    editor_->setCaret(caret);
    editor_->scrollLines(top - editor_->firstVisibleLine());
    const bool undo = editor_->canUndo();
    for (const char *n : {"btnUndo", "Undo1", "Undo2"})
        enable(QString::fromLatin1(n), undo);
}

void TForm1::makeUntitledAfterFailure()
{
    // Shared failure state for reload and quick open: an empty Untitled document with undo and
    // every search command disabled.
    doc_.IsBinary = false;
    SetDocumentName(kUntitled);
    editor_->setModified(false);
    for (const char *n : {"btnUndo", "Undo1", "Undo2", "Find1", "Replace1", "mnuFindAgain", "mnuGoto", "btnFind",
                          "btnReplace", "btnFagain"})
        enable(QString::fromLatin1(n), false);
}

void TForm1::quickOpen()
{
    const std::string first = recent_.At(0);
    // The preview file is removed before the save question, so it goes even when the user cancels.
    DeletePreviewFile();
    if (!ConfirmSaveChanges())
        return;
    const FileTest test = TestFile(first);
    doc_.IsBinary = test.binary();
    for (const char *n : {"btnUndo", "Undo1", "Undo2"})
        enable(QString::fromLatin1(n), false);
    if (test.binary()) {
        CenterMousePointer();
        if (prompter().message(QString::fromLatin1(BinaryQuestionCaption(LoadEntry::QuickOpen)),
                               QString::fromLatin1(kBinaryQuestion), MsgIcon::Question, MsgButtons::YesNo)
            != Answer::Yes) {
            doc_.IsBinary = false;
            return;
        }
    }
    PrepareModeForLoad(test.rtf, test.binary());
    std::string error;
    if (!LoadDocument(first, &error)) {
        makeUntitledAfterFailure();
        // QuickOpenFailureMessage is given the second recent file and decides whether to offer it.
        // The offer is a plain Yes/No, and the plain failure is an error with OK.
        const QuickOpenFailure failure = QuickOpenFailureMessage(first, recent_.At(1));
        const Answer a = prompter().message(QString::fromLatin1(kQuickOpenCaption), qText(failure.text),
                                            failure.offerNext ? MsgIcon::None : MsgIcon::Error,
                                            failure.offerNext ? MsgButtons::YesNo : MsgButtons::Ok);
        SetDocumentName(kUntitled);
        recent_.RemoveRecentEntry(recent_.FindRecentFile(first));
        HideRecentSeparators();
        // Yes goes through mnpReloadClick. The document is Untitled by now and the failed entry
        // has been removed, so that call goes to quick open again.
        if (failure.offerNext && a == Answer::Yes)
            mnpReloadClick();
        return;
    }
    SetDocumentName(first);
    editor_->setFocus();
    editor_->setModified(false);
    ApplyLogStamp();
    AddToShellRecent(first);
    OpenDialogFolder = folderOf(first);
    UpdateCaretPosition();
    if (editor_->hasLines()) {
        for (const char *n : {"Find1", "Replace1", "mnuFindAgain", "mnuGoto", "mnuClear", "mnpClr", "btnFind",
                              "btnReplace", "btnFagain"})
            enable(QString::fromLatin1(n), true);
        for (const char *n : {"mnuStriph", "mnpStriph"})
            enable(QString::fromLatin1(n), editor_->plainText());
    }
    // After a fresh load this normally disables Save, unless ApplyLogStamp changed the text.
    enable(QStringLiteral("btnSave"), editor_->modified());
}

// ---- Writing ------------------------------------------------------------------------------

bool TForm1::writeDocumentTo(const std::string &path, bool asRtf, std::string &error)
{
    WaitCursor wait(Qt::WaitCursor);
    // RTF output is built from the text with the editor's font family and point size. Otherwise
    // plain mode writes textView() and rich mode writes text().
    if (asRtf) {
        const QFont f = editor_->editorFont();
        return writeFileAtomic(path, PlainTextToRtf(editor_->text(), sPath(f.family()), f.pointSize()), error);
    }
    if (editor_->plainText())
        return writeFileAtomic(path, editor_->textView(), error);
    return writeFileAtomic(path, editor_->text(), error);
}

bool TForm1::spaceAllows(std::int64_t length, std::optional<std::int64_t> existing, const std::string &target,
                         WriteCommand command, bool backupOn)
{
    std::string drive;
    // CheckDiskSpace asks for free space through this callback. -1 stands for unknown, and the
    // mount point is kept for the messages.
    const SpaceVerdict v = CheckDiskSpace(length, existing, [&]() -> std::int64_t {
        const auto fs = freeSpaceFor(target);
        if (!fs)
            return -1;
        drive = fs->mountPoint;
        return static_cast<std::int64_t>(fs->availableBytes);
    });
    // A backup is copied only when space is enough and backups are on. A failed copy stops the
    // save before any message about space.
    if (backupOn && v.enough) {
        std::string error;
        if (!copyFileBytes(target, BackupFileName(target), error)) {
            CenterMousePointer();
            prompter().message(QString::fromLatin1(kBackupShortageCaption), qText(error), MsgIcon::Error, MsgButtons::Ok);
            return false;
        }
    }
    // Each message the verdict calls for is shown in order, and the verdict alone decides the
    // result.
    for (const SpaceMessage &m : SpaceMessages(v, command, drive, backupOn, length)) {
        if (m.centrePointer)
            CenterMousePointer();
        prompter().message(qText(m.caption), qText(m.text), MsgIcon::None, MsgButtons::Ok);
    }
    return v.enough;
}

bool TForm1::SaveClick()
{
    // Binary documents are never saved. The refusal also disables Save, its toolbar button and
    // Save As.
    if (doc_.IsBinary) {
        CenterMousePointer();
        prompter().message(QString::fromLatin1(kSaveBinaryCaption), QString::fromLatin1(kSaveBinaryRefusal),
                           MsgIcon::None, MsgButtons::Ok);
        for (const char *n : {"btnSave", "Save", "SaveAs"})
            if (QAction *a = action(QString::fromLatin1(n)))
                a->setEnabled(false);
        return false;
    }
    bool saved = false;
    const QFileInfo info(qPath(doc_.FileName));
    if (doc_.FileName != kUntitled && info.isFile() && HasDrivePart(doc_.FileName)) {
        const std::string name = doc_.FileName;
        // Saving in place passes the file's current size along with the text length to the space
        // check.
        if (!spaceAllows(editor_->textLength(), info.size(), name, WriteCommand::Save, options_.createBackup))
            return false;
        std::string error;
        if (!writeDocumentTo(name, !editor_->plainText(), error)) {
            CenterMousePointer();
            prompter().message(QStringLiteral("Save - Tavro"), qText(error), MsgIcon::Error, MsgButtons::Ok);
            return false;
        }
        editor_->setModified(false);
        enable(QStringLiteral("btnSave"), false);
        saved = true;
    } else {
        // A document that is Untitled, or no longer on disk, goes through Save As. Its result is
        // what ConfirmSaveChanges passes on.
        saved = saveAs();
    }
    UpdateReloadCommand();
    OpenDialogFolder = folderOf(doc_.FileName);
    return saved;
}

void TForm1::SaveAsClick() { saveAs(); }

bool TForm1::saveAs()
{
    DeletePreviewFile();
    FileDialogRequest req;
    req.caption = QString::fromLatin1(kSaveAsDialogTitle);
    req.filter = QString::fromStdString(SaveFilter());
    req.directory = folderOf(doc_.FileName);
    const SaveAsProposal proposal = ProposeSaveAsName(doc_.FileName, DocumentOnDisk());
    req.fileName = qPath(proposal.fileName);
    // A proposal that makes the document Untitled takes effect at once, before the dialog, so it
    // holds even when the dialog is cancelled.
    if (proposal.becomesUntitled) {
        doc_.FileName = kUntitled;
        setWindowTitle(QString::fromStdString(FormatTitle(kUntitled, false)));
        enable(QStringLiteral("btnDelf"), false);
        enable(QStringLiteral("btnSave"), true);
    }
    req.filterIndex = ChooseSaveFilterIndex(doc_.FileName, true, !editor_->plainText());
    req.defaultExtension = qPath(doc_.DefaultExtension);
    req.overwritePrompt = true;
    const auto chosen = prompter().saveFile(req);
    if (!chosen)
        return false;
    const std::string target = withDefaultExtension(sPath(chosen->fileName), doc_.DefaultExtension);
    bool saved = false;
    if (spaceAllows(editor_->textLength(), std::nullopt, target, WriteCommand::SaveAs, false)) {
        // The chosen filter, not the name, decides between RTF and plain.
        const bool wantRtf = SaveFilterWritesRtf(chosen->filterIndex);
        std::string error;
        if (writeDocumentTo(target, wantRtf, error)) {
            // The editor shows the document in the mode of the type it was saved as.
            if (wantRtf && editor_->plainText())
                SwitchToRichMode();
            else if (!wantRtf && !editor_->plainText())
                SwitchToPlainMode();
            SetDocumentName(target);
            editor_->setModified(false);
            saved = true;
        } else {
            CenterMousePointer();
            prompter().message(QStringLiteral("Save As - Tavro"), qText(error), MsgIcon::Error, MsgButtons::Ok);
        }
    }
    enable(QStringLiteral("btnSave"), editor_->modified());
    recent_.AddRecentFile(target);
    setModePanel(ModePanelText());
    OpenDialogFolder = folderOf(target);
    OpenDialogFileName = qPath(FileNamePart(target));
    UpdateReloadCommand();
    return saved;
}

void TForm1::mnuSaveCopyAsClick()
{
    DeletePreviewFile();
    FileDialogRequest req;
    req.caption = QString::fromLatin1(kSaveCopyAsDialogTitle);
    req.filter = QString::fromStdString(SaveFilter());
    // Proposed in the folder of the last side file, or the application folder when there is none
    // yet.
    req.directory = doc_.SideFilePath.empty() ? QCoreApplication::applicationDirPath() : folderOf(doc_.SideFilePath);
    req.fileName = qPath(ProposeSaveCopyAsName(doc_.FileName));
    req.filterIndex = ChooseSaveFilterIndex(doc_.FileName, true, !editor_->plainText());
    req.defaultExtension = qPath(doc_.DefaultExtension);
    req.overwritePrompt = true;
    const auto chosen = prompter().saveFile(req);
    if (!chosen)
        return;
    // A copy leaves the document's name, mode and modified flag alone. Only the side-file folder
    // follows it.
    const std::string copy = withDefaultExtension(sPath(chosen->fileName), doc_.DefaultExtension);
    if (spaceAllows(editor_->textLength(), std::nullopt, copy, WriteCommand::SaveCopyAs, false)) {
        std::string error;
        if (!writeDocumentTo(copy, SaveFilterWritesRtf(chosen->filterIndex), error)) {
            CenterMousePointer();
            prompter().message(QStringLiteral("Save Copy As - Tavro"), qText(error), MsgIcon::Error, MsgButtons::Ok);
        }
    }
    doc_.SideFilePath = copy;
}

void TForm1::mnuSaveSelAsClick()
{
    FileDialogRequest req;
    req.caption = QString::fromLatin1(kSaveSelectionAsDialogTitle);
    const bool rtf = !editor_->plainText();
    req.filter = QString::fromStdString(SelectionFilter(rtf));
    req.filterIndex = ChooseSaveFilterIndex(doc_.FileName, rtf, rtf);
    req.directory = folderOf(doc_.FileName);
    req.defaultExtension = qPath(doc_.DefaultExtension);
    req.overwritePrompt = true;
    const auto chosen = prompter().saveFile(req);
    if (!chosen)
        return;
    const std::string target = withDefaultExtension(sPath(chosen->fileName), doc_.DefaultExtension);
    const std::string selection = editor_->selText();
    // Only the selected text counts toward the space check and is written, as it stands, with no
    // RTF conversion.
    if (!spaceAllows(static_cast<std::int64_t>(selection.size()), std::nullopt, target, WriteCommand::SaveSelectionAs,
                     false))
        return;
    std::string error;
    if (!writeFileAtomic(target, selection, error)) {
        prompter().message(QStringLiteral("Save Selection As - Tavro"), qText(error), MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    recent_.AddRecentFile(target);
    OpenDialogFolder = folderOf(target);
    OpenDialogFileName = qPath(FileNamePart(target));
}

// ---- Move, delete, copy path, export ------------------------------------------------------

void TForm1::mnuMVFClick()
{
    DeletePreviewFile();
    bool reloadAfter = false;
    // The question comes only for modified text that is not binary, or whose name is RTF. Yes
    // saves first; No marks the text for reloading after the move.
    if (editor_->modified() && (!doc_.IsBinary || IsRtfFile(doc_.FileName))) {
        CenterMousePointer();
        if (prompter().message(QString::fromLatin1(kMoveQuestionCaption), QString::fromLatin1(kMoveSaveQuestion),
                               MsgIcon::Question, MsgButtons::YesNo)
            == Answer::Yes)
            SaveClick();
        else
            reloadAfter = true;
    }
    const std::string old = doc_.FileName;
    if (QFileInfo(qPath(old)).isFile()) {
        FileDialogRequest req;
        req.caption = QString::fromLatin1(kMoveDialogTitle);
        req.filter = QString::fromStdString(SaveFilter());
        req.directory = folderOf(old);
        req.fileName = qPath(ProposeMoveName(old));
        req.filterIndex = ChooseSaveFilterIndex(old, true, !editor_->plainText());
        req.defaultExtension = qPath(doc_.DefaultExtension);
        req.overwritePrompt = true;
        if (const auto chosen = prompter().saveFile(req)) {
            const std::string target = withDefaultExtension(sPath(chosen->fileName), doc_.DefaultExtension);
            const auto from = freeSpaceFor(old);
            const auto to = freeSpaceFor(target);
            const bool sameDrive = from && to && from->mountPoint == to->mountPoint;
            const auto size = regularFileSize(old);
            // A move within one mount point needs no free space. Across mounts the file's size is
            // checked, with 0 when the size cannot be read.
            bool go = sameDrive
                || spaceAllows(size ? std::int64_t(*size) : 0, std::nullopt, target, WriteCommand::MoveRename, false);
            if (go) {
                std::string error;
                // On success the recent entry moves from the old name to the new one, and the
                // document takes the new name.
                if (moveFile(old, target, error)) {
                    SetDocumentName(target);
                    editor_->setModified(false);
                    enable(QStringLiteral("btnSave"), false);
                    recent_.RemoveRecentEntry(recent_.FindRecentFile(old));
                    recent_.AddRecentFile(target);
                    HideRecentSeparators();
                    OpenDialogFolder = folderOf(target);
                    OpenDialogFileName = qPath(FileNamePart(target));
                } else {
                    prompter().message(QString::fromLatin1(kMoveFailedCaption), QString::fromLatin1(kMoveFailedText),
                                       MsgIcon::Error, MsgButtons::Ok);
                }
            }
        }
    }
    // Reloading needs the file on disk, so this runs only when the name, old or new, still names a
    // regular file.
    if (reloadAfter && DocumentOnDisk()) {
        // No to the save question: the unsaved changes are dropped by reading the file again.
        editor_->setModified(false);
        reloadFromDisk(editor_->selStart(), editor_->firstVisibleLine());
    }
    UpdateReloadCommand();
}

void TForm1::mnuDelfClick()
{
    DeletePreviewFile();
    const std::string name = doc_.FileName;
    const bool rtf = IsRtfFile(name);
    CenterMousePointer();
    const QString shown = qPath(name);
    const QString question = options_.noRecycleBin
        ? QStringLiteral("Are you sure you want to permanently delete \"%1\"?").arg(shown)
        : QStringLiteral("Are you sure you want to move \"%1\" to the Trash?").arg(shown);
    if (prompter().message(QStringLiteral("Delete File - Tavro"), question, MsgIcon::Question, MsgButtons::YesNo)
        != Answer::Yes)
        return;
    QFile file(shown);
    // Permanent removal or the Trash, as the option says. An error is shown only if the file is
    // still there afterwards.
    const bool done = options_.noRecycleBin ? file.remove() : file.moveToTrash();
    if (!done && QFileInfo::exists(shown)) {
        prompter().message(QStringLiteral("Delete File - Tavro"),
                           QStringLiteral("Cannot delete \"%1\": %2").arg(shown, file.errorString()), MsgIcon::Error,
                           MsgButtons::Ok);
    }
    // Once the file is gone the document becomes an empty plain Untitled. A name ending in RTF
    // keeps the current font; any other keeps it without bold, italic, underline or strike-out.
    if (!QFileInfo::exists(shown)) {
        const QFont font = editor_->editorFont();
        ResetToNewDocument();
        if (!editor_->plainText())
            editor_->setPlainText(true);
        QFont plain = font;
        plain.setBold(false);
        plain.setItalic(false);
        plain.setUnderline(false);
        plain.setStrikeOut(false);
        editor_->setEditorFont(rtf ? font : plain);
        applyEditorColors(doc_.SavedPlainColors);
        UpdateCaretPosition();
        editor_->setCaret(0);
        editor_->setModified(false);
        for (const char *n : {"btnUndo", "Undo1", "Undo2"})
            enable(QString::fromLatin1(n), false);
        recent_.RemoveRecentEntry(recent_.FindRecentFile(name));
        HideRecentSeparators();
    }
    UpdateReloadCommand();
}

void TForm1::mnuCPNnClick()
{
    std::string text = doc_.FileName;
    // Copies the document name, in short form when that view is on, including the Untitled
    // placeholder.
    if (checked(QStringLiteral("mnuShortName")))
        text = ToShortPathName(text, sPath(QDir::homePath()));
    QGuiApplication::clipboard()->setText(qPath(text));
}

void TForm1::ExpsClick(bool toLf)
{
    // The whole text is converted to LF or CR breaks and written under the home folder. The editor
    // then shows the converted text.
    const std::string converted = ConvertLineBreaks(editor_->text(), toLf ? ExportBreak::Lf : ExportBreak::Cr);
    std::string error;
    if (!writeFileAtomic(ExportFilePath(sPath(QDir::homePath())), converted, error))
        prompter().message(QStringLiteral("Export - Tavro"), qText(error), MsgIcon::Error, MsgButtons::Ok);
    TmyR::QuietUpdate quiet(*editor_);
    editor_->loadBytes(converted);
}

} // namespace tavro
