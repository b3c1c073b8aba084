/*
 * Sets up and runs the main window. The constructor builds the splitter holding the clip-text
 * panel and the editor, then the command registry, menus, toolbars and status panels, then the
 * controllers, and then loads the settings; later steps depend on this order. The first show runs
 * FormShow, which opens command-line files at once or, for a large file, after the first paint.
 * While a load or save reports progress, the window keeps painting but holds back user input and
 * closing. An application-wide event filter handles notices, Alt keys, hints and the HTML bar's
 * double click, and closing asks, saves and ends recovery.
 */
#include "app/tform1.h"

#include "core/coreids.h"
#include "dialogs/dialogsids.h"
#include "document/documentids.h"
#include "editing/editingids.h"
#include "core/commands.h"
#include "core/helprequest.h"
#include "core/images.h"
#include "core/menumnemonics.h"
#include "app/menutable.h"
#include "core/qtstrings.h"
#include "core/viewbuilder.h"
#include "app/settingscontroller.h"
#include "app/statuspanels.h"
#include "app/viewcontroller.h"
#include "cliptext/cliptextcontroller.h"
#include "dialogs/generatorcontroller.h"
#include "document/documentcontroller.h"
#include "document/filecontroller.h"
#include "document/recentcontroller.h"
#include "document/recoverycontroller.h"
#include "document/tmyr.h"
#include "editing/editcontroller.h"
#include "editing/findcontroller.h"
#include "editing/transformcontroller.h"
#include "editing/typingcontroller.h"
#include "html/colorcontroller.h"
#include "html/htmlbarcontroller.h"
#include "html/insertioncontroller.h"
#include "html/previewcontroller.h"
#include "html/referencecontroller.h"
#include "html/templatecontroller.h"
#include "html/tidycontroller.h"
#include "platform/desktop.h"
#include "platform/logic/fileio.h"
#include "shell/optionscontroller.h"
#include "shell/shortcutcontroller.h"
#include "shell/help.h"
#include "shell/helpcontroller.h"
#include "shell/printcontroller.h"
#include "platform/prompter.h"
#include "platform/termination.h"


#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <stdexcept>

namespace tavro {

namespace {
// Used both as the window's minimum size and to correct the width after the settings are applied.
constexpr int kMinWidth = 421;
constexpr int kMinHeight = 187;
// From this size on, a file named at start-up is read after the window has appeared.
constexpr std::uint64_t kOpenAfterPaintSize = 16 << 20;
} // namespace

TForm1::TForm1(const std::vector<std::string> &args, QWidget *parent) : QMainWindow(parent), args_(args)
{
    setObjectName(QStringLiteral("TForm1"));
    setPromptParent(this);
    // The dialogs' Help buttons and F1 open our help pages.
    setHelpHandler(showHelpContext);
    setStatusTip(QStringLiteral("Ready for action"));
    setToolTip(QString());
    setHintDelay(100);
    // Design place and client size; never smaller than the minimum.
    move(27, 81);
    // Replaced by the bounds LoadSettings applies, unless the settings only maximise the window.
    resize(566, 284);
    setMinimumSize(kMinWidth, kMinHeight);

    // The editor fills what the panels leave.
    splitter1_ = new QSplitter(Qt::Horizontal, this);
    splitter1_->setObjectName(QStringLiteral("Splitter1"));
    splitter1_->setChildrenCollapsible(false);
    // Hidden until the clip-text controller shows it; 150 is its starting width in the splitter.
    pnlClipText_ = new QWidget(splitter1_);
    pnlClipText_->setObjectName(QStringLiteral("pnlClipText"));
    pnlClipText_->resize(150, pnlClipText_->height());
    pnlClipText_->hide();
    editor_ = new TmyR(splitter1_);
    editor_->setObjectName(QStringLiteral("TmyR"));
    splitter1_->addWidget(pnlClipText_);
    splitter1_->addWidget(editor_);
    // Index 1 is the editor, so extra width goes to it while the clip-text panel keeps its own.
    splitter1_->setStretchFactor(1, 1);
    setCentralWidget(splitter1_);
    editor_->setEditorFont(QFont(QStringLiteral("Fixedsys"), 8));

    // The registry must exist before the menus and toolbar, whose builders create their actions
    // through it.
    commands_ = new CommandRegistry(this);
    commands_->carryKeysIn(this);
    buildMenus();
    buildToolBar();
    buildStatusBar();

    // Made before wireControllers, which hands it to the view and HTML bar controllers. The
    // toolbar break puts it on its own row below ToolBar1.
    tbrHtml_ = new QToolBar(this);
    tbrHtml_->setObjectName(QStringLiteral("tbrHtml"));
    tbrHtml_->setToolTip(QString());
    tbrHtml_->setStatusTip(QStringLiteral("Double click on it for relocation"));
    tbrHtml_->setCursor(Qt::PointingHandCursor);
    tbrHtml_->setMovable(false);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, tbrHtml_);
    tbrHtml_->hide();
    tbrHtml_->installEventFilter(this);

    wireControllers();
    // Set before LoadSettings, whose gather step records these colours as the values in place.
    document_->SetEditorColors({kSysWindow, kBlack});
    doc_.SavedPlainColors = {kSysWindow, kBlack};

    // Needs the wired controllers, and runs before the window is shown, so the stored bounds and
    // font are in place before anything appears.
    settingsFile_->LoadSettings();
    clipText_->applySettings();
    // The delete button's picture follows the loaded noRecycleBin setting.
    action(ids::btnDelf)->setIcon(commandIcon(ids::btnDelf, settings_.noRecycleBin ? 24 : 23));
    // The settings applied above may have resized the window; the width is brought back up to the
    // minimum.
    if (width() < kMinWidth)
        resize(kMinWidth, height());
    if (settings_.onTop)
        setTopmost(this, true);

    // Rest of construction.
    StatusIconIndex = 31;
    status_->setIcon(commandIcon(QString(), StatusIconIndex));
    document_->SetDocumentName(kUntitled);
    // This filter is application-wide: eventFilter sees the events of every object, which is why
    // it checks that a widget belongs to this window. It is removed again in the destructor.
    qApp->installEventFilter(this);
    recentView_->RebuildRecentMenu();
    edit_->ClipboardChanged();
}

TForm1::~TForm1()
{
    // Removing the filter first keeps events sent while members are destroyed from reaching this
    // half-torn-down window.
    qApp->removeEventFilter(this);
    setPromptParent(nullptr);
}

void TForm1::wireControllers()
{
    // Construction order follows the dependencies. document_ comes first; insertion_ comes before
    // the controllers that insert text; htmlBarCommands_ comes before colours, preview and
    // generators; files_ comes before clip text and recovery.
    const Context ctx{*editor_, doc_, settings_, *commands_, *this};
    document_ = std::make_unique<DocumentController>(ctx);
    recentView_ = std::make_unique<RecentController>(ctx, *document_, recent_);
    files_ = std::make_unique<FileController>(ctx, *document_, recent_);
    edit_ = std::make_unique<EditController>(ctx, *document_);
    view_ = std::make_unique<ViewController>(ctx, *document_, *this, *toolBar1_, *tbrHtml_, *pnlClipText_);
    settingsFile_ = std::make_unique<SettingsController>(ctx, *document_, *view_, recent_, *this, *toolBar1_);
    insertion_ = std::make_unique<InsertionController>(*editor_, settings_);
    typing_ = std::make_unique<TypingController>(ctx, *insertion_);
    htmlBarCommands_ = std::make_unique<HtmlBarController>(ctx, *insertion_, *tbrHtml_);
    htmlBarCommands_->build();
    colors_ = std::make_unique<ColorController>(ctx, *document_, *insertion_, *htmlBarCommands_);
    colors_->build();
    references_ = std::make_unique<ReferenceController>(ctx, *insertion_);
    templates_ = std::make_unique<TemplateController>(ctx, *document_, *insertion_);
    preview_ = std::make_unique<PreviewController>(ctx, *document_, *htmlBarCommands_);
    tidy_ = std::make_unique<TidyController>(ctx);
    tidy_->setPanelPlacement([this](QDockWidget *panel) { addDockWidget(Qt::BottomDockWidgetArea, panel); });
    find_ = std::make_unique<FindController>(ctx);
    transforms_ = std::make_unique<TransformController>(ctx, *document_, *insertion_);
    clipText_ = std::make_unique<ClipTextController>(ctx, *insertion_, *document_, *files_, *splitter1_, *pnlClipText_);
    clipText_->build();
    generators_ = std::make_unique<GeneratorController>(ctx, *insertion_, *htmlBarCommands_, *document_);
    options_ = std::make_unique<OptionsController>(ctx);
    shortcuts_ = std::make_unique<ShortcutController>(ctx);
    help_ = std::make_unique<HelpController>(ctx);
    print_ = std::make_unique<PrintController>(ctx);
    // Saves that the document asks for go through the file controller's Save command.
    document_->setSaveHandler([this] { return files_->SaveClick(); });
    preview_->setBrowserOptionsOpener([this] { options_->showOptions(1); });
    recovery_ = std::make_unique<RecoveryController>(ctx, *document_, *files_);

    // wire() runs only once every controller exists, since the handlers registered there call into
    // the others.
    files_->wire();
    recentView_->wire(menu(ids::mnuReOpen), *files_);
    edit_->wire();
    view_->wire();
    settingsFile_->wire();
    find_->wire();
    transforms_->wire();
    typing_->wire();
    htmlBarCommands_->wire();
    colors_->wire();
    references_->wire();
    templates_->wire();
    preview_->wire();
    tidy_->wire();
    // Replacing the document's text makes the tidy controller forget what it holds for the old
    // text.
    connect(document_.get(), &DocumentController::textReplaced, tidy_.get(), &TidyController::forget);
    clipText_->wire();
    generators_->wire();
    options_->wire();
    shortcuts_->wire();
    help_->wire();
    print_->wire();
    // After any command the caret panels show where things stand.
    commands_->setAfterCommand([this] {
        UpdateCaretPosition();
        recovery_->sync();
    });

    connect(editor_, &TmyR::selectionChanged, this, &TForm1::onEditorSelectionChange);
    // Any edit refreshes the registry, so the commands follow the document's state.
    connect(editor_, &TmyR::changed, commands_, &CommandRegistry::refresh);
    connect(editor_, &TmyR::loadProgress, this,
            [this](qint64 done, qint64 total) { showProgress(QStringLiteral("Loading"), done, total); });
    connect(files_.get(), &FileController::saveProgress, this,
            [this](qint64 done, qint64 total) { showProgress(QStringLiteral("Saving"), done, total); });
    connect(editor_, &TmyR::contextMenuRequested, this, [this](const QPoint &at) { popup_->popup(at); });
    connect(editor_, &TmyR::filesDropped, this, [this](const QStringList &paths) {
        // Drops that arrive while a load or save pumps events are ignored, as in dropEvent.
        if (loading_)
            return;
        files_->FilesDropped(paths);
        recovery_->sync();
    });
    connect(editor_, &TmyR::changed, recovery_.get(), &RecoveryController::noteChange);
    connect(&TerminationRequests::instance(), &TerminationRequests::requested, this, &TForm1::endOnRequest);
    // Runs after every wire() call, so keys() holds each command's key.
    giveShortcutsPrecedence();
    for (QAction *top : menuBar()->actions())
        if (top->menu())
            keepMnemonicsForEnabledItems(top->menu());
    keepMnemonicsForEnabledItems(popup_);
    commands_->refresh();
}

void TForm1::giveShortcutsPrecedence()
{
    // Our shortcuts win over the editor's own key bindings.
    for (const QKeySequence &k : commands_->keys())
        editor_->releaseKey(k);
}

QAction *TForm1::action(const QString &name) const { return commands_->action(name); }
// Names come from the menu rows; an unknown one is a programming error and throws.
QMenu *TForm1::menu(const QString &name) const
{
    QMenu *m = menus_.value(name);
    if (!m)
        throw std::logic_error("unknown menu: " + name.toStdString());
    return m;
}
bool TForm1::checked(const QString &name) const { return commands_->checked(commands_->commandOf(name)); }
QToolButton *TForm1::toolButton(const QString &name) const
{
    // Throws when the action has no button on ToolBar1.
    auto *b = qobject_cast<QToolButton *>(toolBar1_->widgetForAction(commands_->action(name)));
    if (!b)
        throw std::logic_error("no toolbar button: " + name.toStdString());
    return b;
}

QPoint TForm1::besideToolBar() const
{
    // A point just right of the first four toolbar buttons, below the toolbar. Example: a window
    // left edge of 100 and four 23-pixel buttons give x = 100 + 10 + 92 = 202.
    int x = geometry().left() + 10;
    for (const char *n : {ids::btnNew, ids::btnWdoc, ids::btnOpen, ids::btnSave})
        x += toolButton(QString::fromLatin1(n))->width();
    return QPoint(x, geometry().top() + 40 + toolBar1_->geometry().top() + toolBar1_->height());
}

void TForm1::setChecked(const QString &name, bool on)
{
    // Triggers the command only on a change, so its handler runs as if the user had clicked it.
    // Asking for the state it already has does nothing.
    if (checked(name) != on)
        commands_->trigger(commands_->commandOf(name));
}
QString TForm1::panelText(int i) const { return status_->text(i); }
void TForm1::setPanelText(int panel, const QString &text) { status_->setText(panel, text); }

void TForm1::showNotice(const QString &text)
{
    // Kept so the notice replaces the idle hint until the user presses a key or mouse button in
    // the window.
    notice_ = text;
    status_->setText(1, QLatin1Char(' ') + text);
}
void TForm1::setHtmlBarVisible(bool on)
{
    settings_.htmlBarVisible = on;
    tbrHtml_->setVisible(on);
    commands_->refresh();
}

// The popup is added before its rows, whose top level names PopupMenu1 as parent. menus_ is taken
// after both, so menu() finds either.
void TForm1::buildMenus()
{
    ViewBuilder views(*commands_, this);
    views.setMenuBar(menuBar());
    views.addMenuRows(mainMenuRows());
    popup_ = views.addPopup(ids::PopupMenu1);
    views.addMenuRows(popupMenuRows());
    menus_ = views.menus();
}

void TForm1::buildToolBar()
{
    toolBar1_ = addToolBar(ids::ToolBar1);
    toolBar1_->setObjectName(ids::ToolBar1);
    toolBar1_->setMovable(false);
    toolBar1_->setFloatable(false);
    toolBar1_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar1_->setIconSize(QSize(16, 16));
    toolBar1_->toggleViewAction()->setVisible(false);
    // Turns off the main window's right-click menu of toolbars; the toolbar's own show/hide action
    // is hidden above as well.
    setContextMenuPolicy(Qt::NoContextMenu);
    ViewBuilder(*commands_, this).addToolBar(toolBar1_, mainToolBarRows());
}

void TForm1::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(true);
    status_ = new StatusPanels(bar);
    bar->addWidget(status_, 1);
}


// ---- Status bar and caret -----------------------------------------------------------------

void TForm1::UpdateCaretPosition()
{
    // Lines and columns are zero-based here and shown one-based. Example: a caret at position 15,
    // on a line starting at 10, gives CaretLine 1 and CaretColumn 5, shown as ln. 2 and col. 6.
    // Panel 4 shows the last line's index plus one, the line count.
    const std::int64_t start = editor_->selStart();
    LastLineIndex = static_cast<int>(editor_->lineFromPosition(TmyR::kEnd));
    CaretLine = static_cast<int>(editor_->lineFromPosition(start));
    CaretColumn = static_cast<int>(start - editor_->positionFromLine(CaretLine));
    status_->setText(2, QStringLiteral("ln. %1").arg(CaretLine + 1));
    status_->setText(3, QStringLiteral("col. %1").arg(CaretColumn + 1));
    status_->setText(4, QStringLiteral("%1 ").arg(LastLineIndex + 1));
}

// A negative done ends the progress: the idle tip returns, and a close held back by closeEvent is
// carried out. Example: 3 MB done of 12 MB shows 25%; a total of 0 shows 0%.
void TForm1::showProgress(const QString &what, qint64 done, qint64 total)
{
    notice_.clear();
    loading_ = done >= 0;
    if (done < 0)
        status_->setText(1, QLatin1Char(' ') + statusTip());
    else
        status_->setText(1, QStringLiteral(" %1... %2%").arg(what).arg(total > 0 ? done * 100 / total : 0));
    // Painted at once, since the load or save is holding the loop.
    status_->repaint();
    if (loading_) {
        // The window keeps answering (painting, the desktop's pings) while a load or save holds
        // the loop; keys, clicks, drops and closing wait until it is done.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } else if (closeAfterLoad_) {
        closeAfterLoad_ = false;
        // Queued so the close runs after the loader's call has returned.
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void TForm1::onEditorSelectionChange()
{
    UpdateCaretPosition();
    commands_->refresh();
    edit_->SelectionChanged();
}

void TForm1::refreshLockPanels()
{
    NumLockOn = numLockOn();
    CapsLockOn = capsLockOn();
    status_->setText(7, NumLockOn ? QStringLiteral("NUM") : QString());
    status_->setText(6, CapsLockOn ? QStringLiteral("CAP") : QString());
}

void TForm1::HintChanged(const QString &hint)
{
    status_->setText(1, QLatin1Char(' ') + hint);
    refreshLockPanels();
}

// ---- Keys, hints, show and close ----------------------------------------------------------

bool TForm1::event(QEvent *e)
{
    // FormShow sets openAfterPaint_ for a large start file; the zero timer runs openStartFiles
    // once this paint is done.
    if (e->type() == QEvent::Paint && openAfterPaint_) {
        openAfterPaint_ = false;
        // After this paint has reached the screen.
        QTimer::singleShot(0, this, &TForm1::openStartFiles);
    }
    if (e->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent *>(e)->tip();
        // Entering the window itself raises its own tip, the idle text.
        // A menu item without a hint leaves the panel empty while its menu is open.
        if (tip.isEmpty() && qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            HintChanged(QString());
            return true;
        }
        // An empty tip, or the window's own tip, means idle: the notice shows if there is one, and
        // otherwise the idle text.
        const bool idle = tip.isEmpty() || tip == statusTip();
        HintChanged(!idle ? tip : !notice_.isEmpty() ? notice_ : statusTip());
        return true;
    }
    return QMainWindow::event(e);
}

bool TForm1::eventFilter(QObject *watched, QEvent *e)
{
    // A notice stays in place of the idle hint until the user does something in the window.
    if (!notice_.isEmpty() && (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress)) {
        // Only presses in this window clear the notice, since the filter sees the events of every
        // window.
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && w->window() == this)
            notice_.clear();
    }
    if (e->type() == QEvent::KeyPress) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && w->window() == this && w->isWidgetType()) {
            auto *key = static_cast<QKeyEvent *>(e);
            noteLockKeyPress(key->key());
            // Keys that FormKeyDown handles are consumed here, before the focused widget sees
            // them.
            if (FormKeyDown(key))
                return true;
        }
    } else if (e->type() == QEvent::Hide && qobject_cast<QMenu *>(watched)) {
        // Once the last menu has closed, the panel shows the idle text again.
        QTimer::singleShot(0, this, [this] {
            // Deferred until the closing menu is no longer the active popup; while another menu
            // stays open, its hints keep the panel.
            if (!QApplication::activePopupWidget())
                HintChanged(!notice_.isEmpty() ? notice_ : statusTip());
        });
    } else if (e->type() == QEvent::ToolTip) {
        // A parent whose hintsShown property is false suppresses its children's tooltips.
        auto *w = qobject_cast<QWidget *>(watched);
        // Buttons that show their captions need no hints.
        if (w && w->parentWidget() && w->parentWidget()->property("hintsShown") == QVariant(false))
            return true;
        // Hints stay up for three and a half seconds.
        if (w && w->window() == this && !w->toolTip().isEmpty()) {
            auto *he = static_cast<QHelpEvent *>(e);
            QToolTip::showText(he->globalPos(), w->toolTip(), w, QRect(), 3500);
            return true;
        }
    } else if (watched == tbrHtml_ && e->type() == QEvent::MouseButtonDblClick) {
        // Double-clicking the HTML bar toggles its place, the same call apply makes when the
        // stored place differs.
        view_->mnuHBtmClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

bool TForm1::FormKeyDown(QKeyEvent *key)
{
    // Only Alt on its own counts: Alt+Shift+A and Ctrl+Alt+A fall through to normal handling.
    if (key->modifiers() != Qt::AltModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_A:
        return commands_->trigger(ids::mnuTop);
    case Qt::Key_Z:
        return commands_->trigger(ids::mnuBottom);
    case Qt::Key_G:
        // Alt+G opens the prompt even while the menu item is disabled.
        typing_->mnuGotoClick();
        return true;
    default:
        return false;
    }
}

void TForm1::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    // Only the first show runs FormShow; showing the window again after hiding it does not.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TForm1::setRecoveryStart(const RecoveryStart &start)
{
    recoveryStart_ = start;
    // Stored for openStartFiles, which hands it to the recovery controller.
    recovery_->placeBeside(start.place);
}

void TForm1::FormShow()
{
    view_->applyStoredView();
    clipText_->FormShow();
    editor_->setCaret(0);
    refreshLockPanels();
    setAcceptDrops(true);
    edit_->applyAutoClip();
    edit_->ClipboardChanged();
    // A big file would keep the window from appearing until it is read: the window is painted
    // first and the file read after, showing its progress.
    const auto size = args_.empty() ? std::nullopt : regularFileSize(args_.front());
    if (size && *size >= kOpenAfterPaintSize) {
        openAfterPaint_ = true;
        return;
    }
    openStartFiles();
}

void TForm1::openStartFiles()
{
    if (!args_.empty())
        files_->OpenCommandLine(args_);
    // A recovery start takes over instead of offering leftovers and kept copies.
    if (recoveryStart_)
        recovery_->takeOver(*recoveryStart_);
    else {
        recovery_->offerLeftovers();
        files_->OfferKeptCopiesAtStart();
    }
    recentView_->UpdateReloadCommand();
    // Without auto-show, the bar's stored visibility is applied.
    if (!settings_.autoShowHtmlBar)
        setHtmlBarVisible(settings_.htmlBarVisible);
    htmlBarCommands_->applyStoredState();
    UpdateCaretPosition();
    commands_->refresh();
}

void TForm1::dragEnterEvent(QDragEnterEvent *e)
{
    // Only drags carrying URLs are accepted; dropEvent then keeps the local files among them.
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *e)
{
    QStringList paths;
    for (const QUrl &url : e->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (paths.isEmpty() || loading_)
        return;
    e->acceptProposedAction();
    files_->FilesDropped(paths);
    recovery_->sync();
}

void TForm1::closeEvent(QCloseEvent *e)
{
    // A close during a load or save is refused and remembered; showProgress closes the window once
    // the load or save ends.
    if (loading_) {
        closeAfterLoad_ = true;
        e->ignore();
        return;
    }
    if (FormClose())
        e->accept();
    else
        e->ignore();
}

bool TForm1::FormClose()
{
    // Runs before the questions, so the preview file is gone even when the close is cancelled.
    document_->DeletePreviewFile();
    if (settings_.confirmExit) {
        centerMousePointer();
        if (prompter().message(QStringLiteral("Exit - Tavro"), QStringLiteral("Really close Tavro?"), MsgIcon::Question,
                               MsgButtons::YesNo)
            == Answer::No)
            return false;
    }
    // Cancelling the save question keeps the window open and the settings unsaved.
    if (!document_->ConfirmSaveChanges())
        return false;
    // Settings are written only once the close is certain.
    if (settings_.saveOnExit)
        settingsFile_->SaveSettings();
    clipText_->FormClose();
    // Saved, or not saved by the user's choice: either way nothing is left to recover.
    recovery_->windowClosed();
    return true;
}

void TForm1::endOnRequest()
{
    // Log-out or shut-down: no question can be answered now, so the changes wait in the
    // recovery copy for the next start.
    recovery_->writeNowAndWait();
    QCoreApplication::exit(0);
}

} // namespace tavro
