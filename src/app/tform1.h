#pragma once
// The main window: owns the editor, the document state and the command frame.
#include "document/documentstate.h"
#include "document/logic/recentfiles.h"
#include "document/logic/spaceverdict.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QToolBar;
class QToolButton;

namespace tavro {

class TmyR;
class StatusPanels;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Options of the options dialog that the window consults.
    struct Options {
        bool confirmExit = false;      // "RExit"
        bool autoShowHtmlBar = false;  // "avHBar"
        bool noRecycleBin = false;     // "Nbin"
        bool autoConvertRtf = false;   // "AdRTF"
        bool createBackup = false;     // "BUP"
        bool addToIE = false;          // "IIE"
        bool replaceAllPos = false;    // "ReplaceAllPos"
        bool keepFind = false;         // "Keepfind"
    };

    explicit TForm1(const QStringList &args = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    TmyR *editor() const { return editor_; }
    DocumentState &doc() { return doc_; }
    const DocumentState &doc() const { return doc_; }
    Options &options() { return options_; }

    // Actions and menus by object name (nullptr when unknown).
    QAction *action(const QString &name) const;
    QMenu *menu(const QString &name) const;
    bool checked(const QString &name) const;
    void setChecked(const QString &name, bool on);
    // Enables a command; commands whose behaviour is not built yet stay disabled.
    void enable(const QString &name, bool on);
    // Text of status panel i.
    QString panelText(int i) const;
    QToolBar *htmlBar() const { return tbrHtml_; }
    QWidget *clipTextPanel() const { return pnlClipText_; }

    // Caret and selection state.
    int CaretLine = 0;
    int CaretColumn = 0;
    int LastLineIndex = 0;
    int StatusIconIndex = 31;
    bool OverwriteMode = false;
    bool CapsLockOn = false;
    bool NumLockOn = false;

    void UpdateCaretPosition();
    void UpdateSelectionCommands();
    void CenterMousePointer();

    // Document state operations.
    void SetDocumentName(const std::string &name);
    void UpdateDocumentKind(const std::string &name);
    void ResetToNewDocument();
    // False when the user cancelled: the calling command stops.
    bool ConfirmSaveChanges();
    void SwitchToPlainMode();
    void SwitchToRichMode();
    // "RTF", "WEB", "BIN" or empty, from the mode and the document's kind.
    QString ModePanelText() const;
    // True when the document is a file on disk.
    bool DocumentOnDisk() const;
    // The editor's colours, in settings form.
    PlainColors EditorColors() const { return editorColors_; }
    void SetEditorColors(const PlainColors &c) { applyEditorColors(c); }
    // Line break of the line-break mode: "\r\n" or "\n".
    std::string LineBreak() const;
    // Where the preview file of the current document lives.
    QString PreviewFilePath() const;
    void DeletePreviewFile();

    // ---- Files in and out (tform1_files.cpp) ----
    // Save; false when nothing was saved (refused, cancelled, failed): callers then stop.
    bool SaveClick();
    void SaveAsClick();
    void mnuSaveCopyAsClick();
    void mnuSaveSelAsClick();
    void mnuMVFClick();
    void mnuDelfClick();
    void mnuCPNnClick();
    void ExpsClick(bool toLf);
    void OpenClick();
    void mnuInsertfClick();
    void mnpReloadClick();
    // Opens path as the Open dialog would after the file was picked (also used by benchmarks).
    bool OpenDocument(const std::string &path);
    // Opens the command-line path (all arguments joined).
    void OpenCommandLine(const QStringList &args);
    // Files dropped on the window, in order.
    void FilesDropped(const QStringList &paths);
    // Loads path into the editor in the current mode, inside a quiet update, with the wait cursor.
    bool LoadDocument(const std::string &path, std::string *error = nullptr);
    // Editor mode before a load: plain first; with Auto-convert RTF an RTF file goes rich.
    void PrepareModeForLoad(bool rtfFile, bool forcePlain);
    // Appends the date stamp to a ".LOG" document.
    void ApplyLogStamp();
    // Adds path to the desktop's recently-used list.
    void AddToShellRecent(const std::string &path);
    // What Insert Date/Time would insert now, without its line break.
    std::string DateTimeStampText() const;
    // The open dialog's remembered folder and file name.
    QString OpenDialogFolder;
    QString OpenDialogFileName;
    QString SaveDialogFolder;

    // ---- Recent files (tform1_recent.cpp) ----
    RecentFiles &recentFiles() { return recent_; }
    void RebuildRecentMenu();
    void UpdateReloadCommand();
    void MRUClick(int index);
    void mnuRLClick();
    void mnuRFlClick();
    void mnuRAllClick();
    void btnReloadMouseMove();
    void btnOpenMouseMove();
    // Hides MRUSeparator and N32 after an entry went away.
    void HideRecentSeparators();

    // ---- Settings file (tform1_settings.cpp) ----
    void LoadSettings();
    void SaveSettings();
    void mnuSaveSettingsClick();
    // Settings whose controls are not built yet: kept as read so saving writes them back.
    struct PendingSettings {
        int clipItem = 0;           // "ClipItm"
        bool quotes = true;         // "Quotes"
        int clipTextWidth = 150;    // "ClipTextW_w"
        std::string searchText;     // "fTEXT"
        bool systemColours = false; // "UsSclr", while mnpSysCol does not exist
        bool colourByCode = false;  // "ClrCode", while mnpColorbycode does not exist
    };
    PendingSettings pendingSettings;

    // Commands.
    void NewClick();
    void Exit1Click();
    void mnuCloneClick();
    void mnuMAClick();
    void WordWrap1Click();
    void mnuTopClick();
    void mnuBottomClick();
    void mnuViewCapClick();
    void mnuToolBarAllClick();
    void StatusBar2Click();
    void mnuHBtmClick();
    void mnuSetFontClick();
    void mnuDefaultFontClick();
    void ReverseBackColorClick();
    void mnuOntopClick();
    void mnuFullPathClick();
    void ToggleChecks(const QString &itemName);
    void mnuACAPClick(const QString &itemName);
    void File2Click();
    void Edit2Click();
    void View1Click();
    void mnuOptionsClick();
    void PopupMenu1Popup();
    void ClipboardChanged();
    void FormShow();
    // The application's hint changed: panel 1 and the lock panels follow.
    void HintChanged(const QString &hint);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void wireRecentCommands();   // tform1_recent.cpp
    void wireSettingsCommands(); // tform1_settings.cpp
    void wireFileCommands();     // tform1_files.cpp
    bool saveAs();
    void quickOpen();
    void reloadFromDisk(std::int64_t caret, int top);
    void makeUntitledAfterFailure();
    bool writeDocumentTo(const std::string &path, bool asRtf, std::string &error);
    // The space test of a write, with its messages; false when the write must not happen.
    bool spaceAllows(std::int64_t length, std::optional<std::int64_t> existing, const std::string &target,
                     WriteCommand command, bool backupOn);
    void buildToolBar();
    void buildStatusBar();
    void wireCommands();
    void on(const QString &name, std::function<void()> handler);
    bool FormKeyDown(QKeyEvent *key);
    bool FormClose();
    void onEditorSelectionChange();
    void onEditorChange();
    void applyToolBarHeight();
    void refreshLockPanels();
    void setModePanel(const QString &text);
    void applyLineBreakToEditor();
    void makeAtLeast(int height);
    PlainColors currentEditorColors() const { return editorColors_; }
    void applyEditorColors(const PlainColors &c);

    TmyR *editor_ = nullptr;
    DocumentState doc_;
    Options options_;
    PlainColors editorColors_;
    QStringList args_;
    bool shown_ = false;
    bool closing_ = false;
    QHash<QString, QAction *> actions_;
    QHash<QString, QMenu *> menus_;
    QToolBar *toolBar1_ = nullptr;
    QToolBar *tbrHtml_ = nullptr;
    QWidget *pnlClipText_ = nullptr;
    QSplitter *splitter1_ = nullptr;
    QMenu *popup_ = nullptr;
    StatusPanels *status_ = nullptr;
    RecentFiles recent_;
};

} // namespace tavro
