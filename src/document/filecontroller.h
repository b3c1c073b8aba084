#pragma once
// The file commands: New, Open, Insert File, Reload and Quick Open, the save family, Move,
// Delete, Copy Path/Name, Export; the command line and dropped files. Every way a file comes
// in goes through one load flow. The code is in rooms by job: loadflow, openfile, saveflow,
// savecommands, filecommands, diskwatch and keptcopies.
#include "document/context.h"
#include "platform/logic/fileio.h"
#include "document/logic/filemessages.h"
#include "document/logic/spaceverdict.h"
#include "platform/prompter.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

class DocumentController;
class RecentFiles;

// One way into the load flow and the effects that come with it.
struct LoadRequest {
    std::string path;   // what is read
    std::string name;   // the document's name afterwards
    LoadEntry entry = LoadEntry::OpenDialog;
    bool askIfBinary = true; // test the file and ask before showing a binary one
    bool logStamp = true;    // a ".LOG" document gets the date stamp
    bool shellRecent = true; // the desktop's recently-used list
    bool addRecent = true;   // our recent-files list
    bool focus = true;
    // Recovered text taken instead of reading path: its bytes, RTF source or plain, and what the
    // document's file was when the text was last in step with it.
    std::optional<std::string_view> content;
    bool contentRtf = false;
    std::optional<FileStamp> contentDisk;
    bool modified = false; // the document differs from its file afterwards
    bool offerKeptCopies = true; // a copy a cut-short save kept of the file is offered back
};

// One command of the save family as data, run by the one save flow: the name (given, or asked
// with the dialog and its default extension added), the space check, the write or move and its
// error, then what becomes of the document's name.
struct SaveRequest {
    enum class What {
        Document,  // the editor's content, in the type the name's filter (or rtf) says
        Selection, // exactly the selected bytes
        TheFile,   // the document's file itself moves to the name
    };
    enum class After {
        Saved,     // written to the document's own name: it is saved now
        AdoptName, // the document takes the name
        KeepName,  // a copy: the document stays as it is
        RemoveOld, // moved: the document takes the name and the old one leaves the recent files
    };
    What what = What::Document;
    After after = After::KeepName;
    WriteCommand command = WriteCommand::Save; // names the messages and their captions
    std::optional<std::string> name;           // the target; without one the dialog asks
    FileDialogRequest dialog;
    bool rtf = false;                          // the type for a given name
    // Writing over the document's own file: its size when written in place, and the backup first.
    std::optional<std::int64_t> existing;
    bool backup = false;
};

class FileController : public QObject {
    Q_OBJECT
public:
    // recent: read for Reload's Quick Open; the list itself follows the signals below.
    FileController(const Context &ctx, DocumentController &document, const RecentFiles &recent,
                   QObject *parent = nullptr);
    // Registers the file commands with their rules.
    void wire();

    // Refused: not a file the editor can hold (a device, a pipe, too big); Load said so and
    // the document is untouched.
    enum class LoadResult { Loaded, Declined, Failed, Refused };
    // Refusal, test, binary question, mode, load, after-load effects. On failure the document
    // is an empty "Untitled" one and error says why; the caller reports it in its own words.
    LoadResult Load(const LoadRequest &request, std::string &error);

    void NewClick();
    void OpenClick();
    void mnuInsertfClick();
    void mnpReloadClick();
    // False when nothing was saved (refused, cancelled, failed): callers then stop.
    bool SaveClick();
    void SaveAsClick();
    void mnuSaveCopyAsClick();
    void mnuSaveSelAsClick();
    void mnuMVFClick();
    void mnuDelfClick();
    void mnuCPNnClick();
    void ExpsClick(bool toLf);
    // Opens path as the Open dialog would after the file was picked (also used by benchmarks).
    bool OpenDocument(const std::string &path);
    // Opens the first command-line path here and each further one in a new window of its own.
    // File names as the system gave them (bytes, not necessarily UTF-8).
    void OpenCommandLine(const std::vector<std::string> &args);
    void FilesDropped(const QStringList &paths);
    void ApplyLogStamp();
    void AddToShellRecent(const std::string &path);
    // Tavro has the focus back: has another program changed or deleted the document's file?
    void CheckDiskChange();
    // Copies a cut-short save kept of the file at path (or, at start-up, of any file the state
    // folder names), each offered back: restore it, discard it, or show it in a window of its own.
    void OfferKeptCopies(const std::string &path);
    void OfferKeptCopiesAtStart();

signals:
    // A slow save in progress: bytes written so far of total; done is -1 once it has finished.
    // The receiver may handle events other than input meanwhile: the text does not change.
    void saveProgress(qint64 done, qint64 total);
    // What the recent files follow. Opened or saved: the name heads the list (an opening
    // whose request keeps the list as it is says nothing).
    void fileOpened(const std::string &name);
    void fileSaved(const std::string &name);
    // The document's file moved from one name to the other.
    void fileRenamed(const std::string &from, const std::string &to);
    // The name opens nothing any more (deleted, or it could not be read): it leaves the list.
    void fileGone(const std::string &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class DiskAnswer { Unchanged, Reloaded, Keep, Cancel };
    DiskAnswer askAboutDiskChange(bool beforeSave);
    // What the file looks like now, as the document's own state on disk.
    void rememberDiskState(const std::string &name, std::optional<FileStamp> stamp);
    // The file commands' error box: caption and text, error icon, OK.
    static void errorBox(const char *caption, const std::string &text);
    void forgetOwnFailedWrite(const std::string &target, const std::optional<FileStamp> &before);
    // False when the user cancelled: no further copy is offered now.
    bool offerKeptCopy(const KeptCopy &copy);
    // The name a save dialog's answer writes (the default extension added); nullopt when the
    // user would not replace the file that name belongs to.
    std::optional<std::string> finalSaveName(const FileDialogResult &chosen, const char *caption);
    // rich: the reader's document to show in RTF mode instead of reading the file.
    bool loadQuietly(const std::string &path, std::string &error, const RtfDocument *rich = nullptr);
    bool loadContent(const LoadRequest &request);
    // The RTF file read for the RTF view; nothing when it cannot be read, or after telling the
    // user when the view could not lay out its longest paragraph.
    std::optional<RtfDocument> readForRichView(const std::string &path, const char *caption);
    void prepareMode(bool rtfFile, bool forcePlain, bool direct);
    void quickOpen();
    void reloadFromDisk(std::int64_t caret, int top);
    bool reloadKeepingUndo(std::int64_t caret, int top);
    bool saveAs();
    // A save dialog with the save filter, its type chosen from the document and the default extension.
    FileDialogRequest saveDialog(const char *title, const std::string &folder, const std::string &proposed) const;
    enum class SaveOutcome { Cancelled, NotWritten, Written };
    SaveOutcome saveWith(const SaveRequest &request);
    bool writeRequested(const SaveRequest &request, const std::string &target, bool rtf);
    void settleAfterSave(const SaveRequest &request, const std::string &target, bool rtf, bool written);
    void reloadWritten(const std::string &path, bool rich);
    bool writeDocumentTo(const std::string &path, bool asRtf, std::string &error);
    // The space test of a write, with its messages; false when the write must not happen.
    bool spaceAllows(std::int64_t length, std::optional<std::int64_t> existing, const std::string &target,
                     WriteCommand command, bool backupOn);
    void rememberFolderOf(const std::string &path, bool withName);

    Context c_;
    DocumentController &document_;
    const RecentFiles &recent_;
    // Save was refused for this binary document: the save commands rest until another loads.
    bool saveRefused_ = false;
    // A state of the document's file, later than the one loaded, that the user chose to keep
    // the editor's text over.
    std::optional<FileStamp> keptOver_;
    bool deletedNoticed_ = false;
    bool checkingDisk_ = false;
    std::set<std::string> offeredKept_; // kept copies asked about in this window
};

} // namespace tavro
