#pragma once
// The main window: owns the editor, the document state and the command frame.
#include "document/documentstate.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>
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

    // Save entry point used by the save question; false when the save did not happen.
    bool SaveClick();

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
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    void wireCommands();
    void on(const QString &name, std::function<void()> handler);
    bool FormKeyDown(QKeyEvent *key);
    bool FormClose();
    void onEditorSelectionChange();
    void onEditorChange();
    void applyToolBarHeight();
    void keepStatusBarBottom();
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
};

} // namespace tavro
