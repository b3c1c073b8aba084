#pragma once
// The main window: owns the editor, the document state, the settings and the recent files,
// builds the frame from the menu and toolbar tables, and wires the controllers that hold the
// commands. It keeps the caret panels, the hints and the start-up and shut-down order.
#include "core/logic/settings.h"
#include "core/windowframe.h"
#include "document/documentstate.h"
#include "document/logic/recentfiles.h"
#include "document/logic/recoveryfile.h"

#include <QMainWindow>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QSplitter;
class QToolBar;
class QToolButton;

namespace tavro {

class ColorController;
class ClipTextController;
class CommandRegistry;
class DocumentController;
class EditController;
class FileController;
class FindController;
class GeneratorController;
class OptionsController;
class ShortcutController;
class HelpController;
class HtmlBarController;
class InsertionController;
class PreviewController;
class PrintController;
class RecentController;
class RecoveryController;
class ReferenceController;
class SettingsController;
class StatusPanels;
class TemplateController;
class TidyController;
class TmyR;
class TransformController;
class TypingController;
class ViewController;

class TForm1 : public QMainWindow, public WindowFrame {
    Q_OBJECT
public:
    explicit TForm1(const std::vector<std::string> &args = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    TmyR *editor() const { return editor_; }
    DocumentState &doc() { return doc_; }
    Settings &settings() { return settings_; }
    RecentFiles &recentFiles() { return recent_; }
    CommandRegistry &commands() { return *commands_; }
    DocumentController &document() { return *document_; }
    FileController &files() { return *files_; }
    ViewController &view() { return *view_; }
    SettingsController &settingsFile() { return *settingsFile_; }
    FindController &find() { return *find_; }
    HtmlBarController &htmlBarCommands() { return *htmlBarCommands_; }
    ColorController &colors() { return *colors_; }
    ClipTextController &clipText() { return *clipText_; }
    PrintController &printing() { return *print_; }
    RecoveryController &recovery() { return *recovery_; }
    // Before the window is shown: it takes over a leftover another window handed it, instead
    // of asking about leftovers itself.
    void setRecoveryStart(const RecoveryStart &start);
    TidyController &tidy() { return *tidy_; }

    // A command view (menu item, button) by object name; throws for an unknown name.
    QAction *action(const QString &name) const;
    QMenu *menu(const QString &name) const override;
    QToolButton *toolButton(const QString &name) const override;
    QPoint besideToolBar() const override;
    // The check a view shows.
    bool checked(const QString &name) const;
    // Makes a view show the check as the user's choice would: triggers its command when it differs.
    void setChecked(const QString &name, bool on);
    QString panelText(int i) const;
    QToolBar *htmlBar() const { return tbrHtml_; }
    QWidget *clipTextPanel() const { return pnlClipText_; }

    // Caret and keyboard state.
    int CaretLine = 0;
    int CaretColumn = 0;
    int LastLineIndex = 0;
    int StatusIconIndex = 31;
    bool OverwriteMode = false;
    bool CapsLockOn = false;
    bool NumLockOn = false;

    void UpdateCaretPosition() override;
    void FormShow();
    // The application's hint changed: panel 1 and the lock panels follow.
    void HintChanged(const QString &hint);

    // WindowFrame
    QWidget *frameWidget() override { return this; }
    void setCaption(const QString &title) override { setWindowTitle(title); }
    void setPanelText(int panel, const QString &text) override;
    void showNotice(const QString &text) override;
    int lastLineIndex() const override { return LastLineIndex; }
    void setHtmlBarVisible(bool on) override;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    void wireControllers();
    void giveShortcutsPrecedence();
    bool FormKeyDown(QKeyEvent *key);
    bool FormClose();
    void onEditorSelectionChange();
    // A slow load or save under way (done is -1 once it has finished).
    void showProgress(const QString &what, qint64 done, qint64 total);
    void openStartFiles();
    void refreshLockPanels();
    void endOnRequest();

    TmyR *editor_ = nullptr;
    QString notice_; // shown in place of the idle hint until the next key or click
    DocumentState doc_;
    Settings settings_;
    RecentFiles recent_;
    std::vector<std::string> args_; // file names as the system gave them
    bool shown_ = false;
    bool openAfterPaint_ = false; // a big file named at start-up opens once the window is painted
    bool loading_ = false;        // a slow load or save is under way, with the window answering
    bool closeAfterLoad_ = false; // a close asked for meanwhile
    std::optional<RecoveryStart> recoveryStart_;
    QHash<QString, QMenu *> menus_;
    QToolBar *toolBar1_ = nullptr;
    QToolBar *tbrHtml_ = nullptr;
    QWidget *pnlClipText_ = nullptr;
    QSplitter *splitter1_ = nullptr;
    QMenu *popup_ = nullptr;
    StatusPanels *status_ = nullptr;

    CommandRegistry *commands_ = nullptr;
    std::unique_ptr<DocumentController> document_;
    std::unique_ptr<RecentController> recentView_;
    std::unique_ptr<FileController> files_;
    std::unique_ptr<EditController> edit_;
    std::unique_ptr<ViewController> view_;
    std::unique_ptr<SettingsController> settingsFile_;
    std::unique_ptr<FindController> find_;
    std::unique_ptr<TransformController> transforms_;
    std::unique_ptr<InsertionController> insertion_;
    std::unique_ptr<TypingController> typing_;
    std::unique_ptr<HtmlBarController> htmlBarCommands_;
    std::unique_ptr<ColorController> colors_;
    std::unique_ptr<ReferenceController> references_;
    std::unique_ptr<TemplateController> templates_;
    std::unique_ptr<PreviewController> preview_;
    std::unique_ptr<ClipTextController> clipText_;
    std::unique_ptr<GeneratorController> generators_;
    std::unique_ptr<OptionsController> options_;
    std::unique_ptr<ShortcutController> shortcuts_;
    std::unique_ptr<HelpController> help_;
    std::unique_ptr<PrintController> print_;
    std::unique_ptr<RecoveryController> recovery_;
    std::unique_ptr<TidyController> tidy_;
};

} // namespace tavro
