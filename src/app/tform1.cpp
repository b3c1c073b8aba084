#include "app/tform1.h"

#include "app/qtstrings.h"
#include "app/images.h"
#include "app/menutable.h"
#include "app/statuspanels.h"
#include "app/waitcursor.h"
#include "document/tmyr.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/prompter.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace tavro {

namespace {

constexpr int kMinWidth = 421;
constexpr int kMinHeight = 187;
constexpr int kButtonTextMinHeight = 153;


} // namespace

TForm1::TForm1(const QStringList &args, QWidget *parent) : QMainWindow(parent), args_(args)
{
    setObjectName(QStringLiteral("TForm1"));
    setPromptParent(this);
    setStatusTip(QStringLiteral("Ready for action"));
    setToolTip(QString());
    // Design place and client size; never smaller than the minimum.
    move(27, 81);
    resize(566, 284);
    setMinimumSize(kMinWidth, kMinHeight);

    // FormCreate: the editor fills what the panels leave.
    splitter1_ = new QSplitter(Qt::Horizontal, this);
    splitter1_->setObjectName(QStringLiteral("Splitter1"));
    splitter1_->setChildrenCollapsible(false);
    pnlClipText_ = new QWidget(splitter1_);
    pnlClipText_->setObjectName(QStringLiteral("pnlClipText"));
    pnlClipText_->resize(150, pnlClipText_->height());
    pnlClipText_->hide();
    editor_ = new TmyR(splitter1_);
    editor_->setObjectName(QStringLiteral("TmyR"));
    splitter1_->addWidget(pnlClipText_);
    splitter1_->addWidget(editor_);
    splitter1_->setStretchFactor(1, 1);
    setCentralWidget(splitter1_);

    QFont f(QStringLiteral("Fixedsys"), 8);
    editor_->setEditorFont(f);
    applyEditorColors({kSysWindow, kBlack});
    doc_.SavedPlainColors = {kSysWindow, kBlack};

    buildMenus();
    buildToolBar();
    buildStatusBar();
    wireCommands();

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

    connect(editor_, &TmyR::selectionChanged, this, &TForm1::onEditorSelectionChange);
    connect(editor_, &TmyR::changed, this, &TForm1::onEditorChange);
    connect(editor_, &TmyR::contextMenuRequested, this, [this](const QPoint &at) { popup_->popup(at); });

    LoadSettings();
    if (QAction *delf = action(QStringLiteral("btnDelf")))
        delf->setIcon(commandIcon(QStringLiteral("btnDelf"), options_.noRecycleBin ? 24 : 23));
    setChecked(QStringLiteral("btnOntop"), checked(QStringLiteral("mnuOntop")));
    if (width() < kMinWidth)
        resize(kMinWidth, height());
    if (checked(QStringLiteral("mnuOntop")))
        setTopmost(this, true);

    // Rest of construction.
    StatusIconIndex = 31;
    status_->setIcon(commandIcon(QString(), StatusIconIndex));
    SetDocumentName(kUntitled);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TForm1::ClipboardChanged);
    qApp->installEventFilter(this);
    applyLineBreakToEditor();
    RebuildRecentMenu();
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
    setPromptParent(nullptr);
}

QAction *TForm1::action(const QString &name) const { return actions_.value(name); }
QMenu *TForm1::menu(const QString &name) const { return menus_.value(name); }

bool TForm1::checked(const QString &name) const
{
    QAction *a = action(name);
    return a && a->isChecked();
}

void TForm1::setChecked(const QString &name, bool on)
{
    if (QAction *a = action(name))
        a->setChecked(on);
}

void TForm1::enable(const QString &name, bool on)
{
    if (QAction *a = action(name))
        a->setEnabled(on && (a->property("live").toBool() || a->menu()));
}

QString TForm1::panelText(int i) const { return status_->text(i); }

void TForm1::buildMenus()
{
    QHash<QString, QActionGroup *> groups;
    auto addRows = [&](const MenuItemDef *rows, int count, QMenu *root) {
        for (int i = 0; i < count; ++i) {
            const MenuItemDef &d = rows[i];
            const QString name = QString::fromLatin1(d.name);
            const QString parentName = QString::fromLatin1(d.parent);
            QMenu *parentMenu = parentName.isEmpty() ? nullptr : menus_.value(parentName);
            if (!parentName.isEmpty() && !parentMenu)
                parentMenu = root;
            QAction *a = nullptr;
            if (d.flags & MF_Submenu) {
                QMenu *m = parentMenu ? parentMenu->addMenu(QString::fromLatin1(d.caption))
                                      : menuBar()->addMenu(QString::fromLatin1(d.caption));
                m->setObjectName(name);
                m->setToolTipsVisible(true);
                menus_.insert(name, m);
                a = m->menuAction();
            } else if (d.flags & MF_Separator) {
                a = parentMenu ? parentMenu->addSeparator() : nullptr;
            } else {
                a = new QAction(QString::fromLatin1(d.caption), this);
                if (parentMenu)
                    parentMenu->addAction(a);
                if (*d.shortcut)
                    a->setShortcut(QKeySequence(QString::fromLatin1(d.shortcut)));
            }
            if (!a)
                continue;
            if (!name.isEmpty()) {
                a->setObjectName(name);
                if (!actions_.contains(name))
                    actions_.insert(name, a);
            }
            setActionHint(a, QString::fromLatin1(d.hint));
            if (d.flags & (MF_Checkable | MF_Radio))
                a->setCheckable(true);
            if (d.flags & MF_Checked)
                a->setChecked(true);
            if (d.flags & MF_Hidden)
                a->setVisible(false);
            if (d.flags & MF_Disabled)
                a->setEnabled(false);
            if (d.flags & MF_Radio && *d.group) {
                const QString g = QString::fromLatin1(d.group);
                if (!groups.contains(g)) {
                    auto *grp = new QActionGroup(this);
                    grp->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
                    groups.insert(g, grp);
                }
                groups.value(g)->addAction(a);
            }
            if (d.image >= 0 && !(d.flags & MF_Separator))
                a->setIcon(commandIcon(name, d.image));
        }
    };
    addRows(kMainMenu, kMainMenuCount, nullptr);
    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    menus_.insert(QStringLiteral("PopupMenu1"), popup_);
    addRows(kPopupMenu, kPopupMenuCount, popup_);
}

void TForm1::buildToolBar()
{
    toolBar1_ = addToolBar(QStringLiteral("ToolBar1"));
    toolBar1_->setObjectName(QStringLiteral("ToolBar1"));
    toolBar1_->setMovable(false);
    toolBar1_->setFloatable(false);
    toolBar1_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar1_->setIconSize(QSize(16, 16));
    toolBar1_->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    for (int i = 0; i < kMainToolBarCount; ++i) {
        const ToolButtonDef &d = kMainToolBar[i];
        if (QLatin1String(d.name) == QLatin1String("-")) {
            toolBar1_->addSeparator();
            continue;
        }
        const QString name = QString::fromLatin1(d.name);
        auto *a = new QAction(commandIcon(name, d.image), QString::fromLatin1(d.text), this);
        a->setObjectName(name);
        setActionHint(a, QString::fromLatin1(d.hint));
        a->setCheckable(d.flags & MF_Checkable);
        if (d.flags & MF_Disabled)
            a->setEnabled(false);
        toolBar1_->addAction(a);
        if (QWidget *w = toolBar1_->widgetForAction(a))
            w->setObjectName(name);
        actions_.insert(name, a);
    }
}

void TForm1::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(true);
    status_ = new StatusPanels(bar);
    bar->addWidget(status_, 1);
}

void TForm1::on(const QString &name, std::function<void()> handler)
{
    QAction *a = action(name);
    if (!a)
        return;
    a->setProperty("live", true);
    // The handlers flip their own checks, so undo the automatic toggle first.
    connect(a, &QAction::triggered, this, [a, handler](bool) {
        if (a->isCheckable()) {
            const QSignalBlocker block(a);
            a->setChecked(!a->isChecked());
        }
        handler();
    });
}

void TForm1::wireCommands()
{
    on(QStringLiteral("mnuClone"), [this] { mnuCloneClick(); });
    for (const char *n : {"New", "btnNew"})
        on(QString::fromLatin1(n), [this] { NewClick(); });
    on(QStringLiteral("mnuMA"), [this] { mnuMAClick(); });
    for (const char *n : {"Exit1", "mnpExit", "btnExit"})
        on(QString::fromLatin1(n), [this] { Exit1Click(); });
    for (const char *n : {"WordWrap1", "btnWordWrap"})
        on(QString::fromLatin1(n), [this] { WordWrap1Click(); });
    on(QStringLiteral("mnuTop"), [this] { mnuTopClick(); });
    on(QStringLiteral("mnuBottom"), [this] { mnuBottomClick(); });
    on(QStringLiteral("mnuViewCap"), [this] { mnuViewCapClick(); });
    on(QStringLiteral("mnuToolBarAll"), [this] { mnuToolBarAllClick(); });
    on(QStringLiteral("StatusBar2"), [this] { StatusBar2Click(); });
    on(QStringLiteral("mnuHBtm"), [this] { mnuHBtmClick(); });
    on(QStringLiteral("mnuSetFont"), [this] { mnuSetFontClick(); });
    on(QStringLiteral("mnuDefaultFont"), [this] { mnuDefaultFontClick(); });
    for (const char *n : {"ReverseBackColor", "btnReverseColors"})
        on(QString::fromLatin1(n), [this] { ReverseBackColorClick(); });
    for (const char *n : {"mnuOntop", "btnOntop"})
        on(QString::fromLatin1(n), [this] { mnuOntopClick(); });
    on(QStringLiteral("mnuFullPath"), [this] { mnuFullPathClick(); });
    for (const char *n : {"mnuAC", "mnuAP"})
        on(QString::fromLatin1(n), [this, n] { mnuACAPClick(QString::fromLatin1(n)); });

    // The editor's basic clipboard and undo commands.
    for (const char *n : {"Undo1", "Undo2", "btnUndo"})
        on(QString::fromLatin1(n), [this] { editor_->undo(); });
    for (const char *n : {"Cut1", "Cut2", "btnCut"})
        on(QString::fromLatin1(n), [this] { editor_->cut(); });
    for (const char *n : {"Copy1", "Copy2", "btnCopy"})
        on(QString::fromLatin1(n), [this] { editor_->copy(); });
    for (const char *n : {"Paste1", "Paste2", "btnPaste"})
        on(QString::fromLatin1(n), [this] { editor_->paste(); });
    on(QStringLiteral("mnuPasterich"), [this] { editor_->pasteWithFormat(); });
    for (const char *n : {"Delete2", "Delete1", "btnDel"})
        on(QString::fromLatin1(n), [this] { editor_->clearSelection(); });
    for (const char *n : {"A1", "SelectAll2", "btnSA"})
        on(QString::fromLatin1(n), [this] {
            editor_->select(0, editor_->textLength() - (checked(QStringLiteral("mnuAC")) ? 1 : 0));
        });

    wireFileCommands();
    wireRecentCommands();
    wireSettingsCommands();

    auto onShow = [this](const char *menuName, std::function<void()> fn) {
        if (QMenu *m = menu(QString::fromLatin1(menuName)))
            connect(m, &QMenu::aboutToShow, this, fn);
    };
    onShow("File2", [this] { File2Click(); });
    onShow("Edit2", [this] { Edit2Click(); });
    onShow("View1", [this] { View1Click(); });
    onShow("mnuOptions", [this] { mnuOptionsClick(); });
    onShow("PopupMenu1", [this] { PopupMenu1Popup(); });

    // Commands whose behaviour is not built yet stay disabled rather than pretend.
    for (QAction *a : std::as_const(actions_))
        if (!a->property("live").toBool() && !a->menu() && !a->isSeparator())
            a->setEnabled(false);

    // Our shortcuts win over the editor's own key bindings.
    for (QAction *a : std::as_const(actions_)) {
        for (const QKeySequence &k : a->shortcuts()) {
            if (k.isEmpty())
                continue;
            const int key = k[0].toCombined();
            if (QsciCommand *cmd = editor_->plainEditor()->standardCommands()->boundTo(key)) {
                if (cmd->key() == key)
                    cmd->setKey(0);
                if (cmd->alternateKey() == key)
                    cmd->setAlternateKey(0);
            }
        }
    }
}

// ---- Status bar, caret and command enabling -------------------------------------------

void TForm1::UpdateCaretPosition()
{
    const std::int64_t start = editor_->selStart();
    LastLineIndex = static_cast<int>(editor_->lineFromPosition(TmyR::kEnd));
    CaretLine = static_cast<int>(editor_->lineFromPosition(start));
    CaretColumn = static_cast<int>(start - editor_->positionFromLine(CaretLine));
    status_->setText(2, QStringLiteral("ln. %1").arg(CaretLine + 1));
    status_->setText(3, QStringLiteral("col. %1").arg(CaretColumn + 1));
    status_->setText(4, QStringLiteral("%1 ").arg(LastLineIndex + 1));
}

void TForm1::UpdateSelectionCommands()
{
    const bool sel = editor_->selLength() > 0;
    enable(QStringLiteral("Cut1"), sel);
    if (!checked(QStringLiteral("mnuAC")))
        for (const char *n : {"Copy1", "Copy2", "btnCopy"})
            enable(QString::fromLatin1(n), sel);
    enable(QStringLiteral("mnuCopyAll"), !sel);
    enable(QStringLiteral("mnpCopyAll"), !sel);
    for (const char *n : {"Delete2", "Delete1", "Cut2", "btnCut", "btnDel", "mnuSaveSelAs"})
        enable(QString::fromLatin1(n), sel);
    if (QAction *a = action(QStringLiteral("mnpSaveSelAs")))
        a->setVisible(sel && action(QStringLiteral("mnuSaveSelAs"))->property("live").toBool());
    const bool caseOn = sel && editor_->plainText();
    for (const char *n : {"mnuUpperCase", "mnuLowerCase", "mnuCap", "mnuCapInv"})
        enable(QString::fromLatin1(n), caseOn);
    const bool caseVisible = action(QStringLiteral("mnuUpperCase")) && action(QStringLiteral("mnuUpperCase"))->isEnabled();
    for (const char *n : {"mnuChars", "mnpChars"})
        if (QAction *a = action(QString::fromLatin1(n)))
            a->setVisible(caseVisible);
    const bool lines = editor_->hasLines();
    enable(QStringLiteral("mnuClear"), lines);
    enable(QStringLiteral("mnpClr"), lines);
}

void TForm1::onEditorSelectionChange()
{
    UpdateSelectionCommands();
    UpdateCaretPosition();
    enable(QStringLiteral("btnSave"), editor_->modified());
    const bool lines = editor_->hasLines();
    for (const char *n : {"btnFind", "btnReplace", "btnFagain", "Find1", "Replace1", "mnuFindAgain", "mnuGoto"})
        enable(QString::fromLatin1(n), lines);
    for (const char *n : {"mnuStriph", "mnpStriph"})
        enable(QString::fromLatin1(n), lines && editor_->plainText());
    if (checked(QStringLiteral("mnuAC")) && editor_->selLength() > 0)
        editor_->copy();
}

void TForm1::onEditorChange()
{
    const bool undo = editor_->canUndo();
    for (const char *n : {"btnUndo", "Undo1", "Undo2"})
        enable(QString::fromLatin1(n), undo);
}

void TForm1::CenterMousePointer() { centerMousePointer(); }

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

void TForm1::setModePanel(const QString &text) { status_->setText(8, text); }

// ---- Menus that refresh when opened ------------------------------------------------------

void TForm1::File2Click()
{
    if (QAction *a = action(QStringLiteral("mnuReOpen"))) {
        a->setIcon(commandIcon(QStringLiteral("mnuReOpen"), 34));
        a->setStatusTip(QStringLiteral("Most recently used files"));
    }
    const bool exists = doc_.FileName != kUntitled && QFileInfo::exists(qPath(doc_.FileName));
    enable(QStringLiteral("mnuMVF"), exists);
    enable(QStringLiteral("mnuSaveCopyAs"), action(QStringLiteral("mnuMVF"))->isEnabled());
    if (QAction *d = action(QStringLiteral("mnuDelf"))) {
        enable(QStringLiteral("mnuDelf"), action(QStringLiteral("btnDelf"))->isEnabled());
        d->setIcon(action(QStringLiteral("btnDelf"))->icon());
    }
}

void TForm1::Edit2Click()
{
    UpdateSelectionCommands();
    const bool lines = editor_->hasLines();
    for (const char *n : {"mnuTrim", "N_Trim", "mnuPrefix", "mnuSuffix", "N_Fix"})
        if (QAction *a = action(QString::fromLatin1(n)))
            a->setVisible(lines);
    if (QAction *a = action(QStringLiteral("mnuPasterich")))
        a->setVisible(editor_->plainText());
}

void TForm1::View1Click()
{
    enable(QStringLiteral("mnuDefaultFont"), editor_->plainText());
    setChecked(QStringLiteral("mnuHFrame"), tbrHtml_->isVisible());
    const bool frame = checked(QStringLiteral("mnuHFrame"));
    for (const char *n : {"mnuHBtm", "N_HBtm", "mnuWrapHtmlb"})
        if (QAction *a = action(QString::fromLatin1(n)))
            a->setVisible(frame);
    const bool toolbarFrame = checked(QStringLiteral("mnuToolBarAll"));
    for (const char *n : {"mnuViewCap", "N_ViewCap"})
        if (QAction *a = action(QString::fromLatin1(n)))
            a->setVisible(toolbarFrame);
}

void TForm1::mnuOptionsClick()
{
    if (QAction *a = action(QStringLiteral("mnuSaveSettingsNow")))
        a->setVisible(!checked(QStringLiteral("mnuSaveSettings")));
}

void TForm1::PopupMenu1Popup()
{
    const bool lines = editor_->hasLines();
    for (const char *n : {"mnuTrim", "N_Trim", "mnuPrefix", "mnuSuffix", "mnpTrim"})
        if (QAction *a = action(QString::fromLatin1(n)))
            a->setVisible(lines);
    if (QAction *fix = action(QStringLiteral("mnpFix")))
        fix->setVisible(action(QStringLiteral("mnuPrefix")) && action(QStringLiteral("mnuPrefix"))->isVisible());
    const bool trimOrCase = (action(QStringLiteral("mnpTrim")) && action(QStringLiteral("mnpTrim"))->isVisible())
        || (action(QStringLiteral("mnpChars")) && action(QStringLiteral("mnpChars"))->isVisible());
    if (QAction *sep = action(QStringLiteral("N_PTrim")))
        sep->setVisible(trimOrCase);
    if (QAction *r = action(QStringLiteral("mnpReplace")))
        r->setVisible(action(QStringLiteral("Replace1"))->isEnabled());
}

// ---- Clipboard ---------------------------------------------------------------------------

void TForm1::ClipboardChanged()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    const bool text = data && data->hasText();
    for (const char *n : {"Paste1", "mnuPasterich", "Paste2", "btnPaste"})
        enable(QString::fromLatin1(n), text);
    if (checked(QStringLiteral("mnuAP")) && text && !editor_->readOnly()) {
        if (editor_->plainText())
            editor_->paste();
        else
            editor_->pasteWithFormat();
        editor_->replaceSelection(LineBreak());
    }
}

void TForm1::mnuACAPClick(const QString &itemName)
{
    if (!itemName.isEmpty()) {
        QAction *a = action(itemName);
        const bool on = !a->isChecked();
        a->setChecked(on); // the radio group unchecks the other
    }
    if (checked(QStringLiteral("mnuAC"))) {
        for (const char *n : {"btnCopy", "Copy1", "Copy2"})
            enable(QString::fromLatin1(n), false);
    } else if (editor_->selLength() > 0) {
        for (const char *n : {"btnCopy", "Copy1", "Copy2"})
            enable(QString::fromLatin1(n), true);
    }
    const bool ap = checked(QStringLiteral("mnuAP"));
    if (ap) {
        setChecked(QStringLiteral("mnuCrlf"), true);
        applyLineBreakToEditor();
    }
    for (const char *n : {"btnPaste", "Paste1", "Paste2"})
        if (QAction *a = action(QString::fromLatin1(n)))
            a->setIcon(commandIcon(QString(), ap ? 16 : 4).isNull() ? a->icon() : commandIcon(QString(), ap ? 16 : 4));
}

// ---- Keys, hints and show ----------------------------------------------------------------

bool TForm1::event(QEvent *e)
{
    if (e->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent *>(e)->tip();
        HintChanged(tip.isEmpty() ? statusTip() : tip);
        return true;
    }
    return QMainWindow::event(e);
}

bool TForm1::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && w->window() == this && w->isWidgetType()) {
            auto *key = static_cast<QKeyEvent *>(e);
            noteLockKeyPress(key->key());
            if (FormKeyDown(key))
                return true;
        }
    } else if (e->type() == QEvent::ToolTip) {
        // Hints stay up for three and a half seconds.
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && w->window() == this && !w->toolTip().isEmpty()) {
            auto *he = static_cast<QHelpEvent *>(e);
            QToolTip::showText(he->globalPos(), w->toolTip(), w, QRect(), 3500);
            return true;
        }
    } else if (watched == tbrHtml_ && e->type() == QEvent::MouseButtonDblClick) {
        mnuHBtmClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

bool TForm1::FormKeyDown(QKeyEvent *key)
{
    if (key->modifiers() != Qt::AltModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_A:
        mnuTopClick();
        return true;
    case Qt::Key_Z:
        mnuBottomClick();
        return true;
    case Qt::Key_G:
        if (QAction *g = action(QStringLiteral("mnuGoto")); g && g->property("live").toBool() && g->isEnabled()) {
            g->trigger();
            return true;
        }
        return false;
    default:
        return false;
    }
}

void TForm1::mnuTopClick() { editor_->setCaret(0); }
void TForm1::mnuBottomClick() { editor_->setCaret(TmyR::kEnd); }

void TForm1::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TForm1::FormShow()
{
    if (QAction *a = action(QStringLiteral("mnuHBtm")))
        a->setText(toolBarArea(tbrHtml_) == Qt::BottomToolBarArea ? QStringLiteral("Move to the &Top")
                                                                    : QStringLiteral("Move to the &Bottom"));
    if (checked(QStringLiteral("mnuViewCap"))) {
        // Apply button-text view as stored: the toggle flips, so start from the other state.
        setChecked(QStringLiteral("mnuViewCap"), false);
        mnuViewCapClick();
    }
    setChecked(QStringLiteral("StatusBar2"), statusBar()->isVisible());
    setChecked(QStringLiteral("mnuToolBarAll"), toolBar1_->isVisible());
    setChecked(QStringLiteral("btnIndent"), checked(QStringLiteral("mnuIndent")));
    setChecked(QStringLiteral("btnWordWrap"), checked(QStringLiteral("WordWrap1")));
    setChecked(QStringLiteral("btnVhtb"), checked(QStringLiteral("mnuHFrame")));
    setChecked(QStringLiteral("btnCtxt"), checked(QStringLiteral("mnuCtxt")));
    editor_->setWordWrap(checked(QStringLiteral("WordWrap1")));
    pnlClipText_->setVisible(checked(QStringLiteral("mnuCtxt")));
    applyToolBarHeight();
    UpdateSelectionCommands();
    editor_->setCaret(0);
    refreshLockPanels();
    setAcceptDrops(true);
    mnuACAPClick(QString());
    ClipboardChanged();
    if (!args_.isEmpty())
        OpenCommandLine(args_);
    for (const char *n : {"mnuStriph", "mnpStriph"})
        enable(QString::fromLatin1(n), editor_->hasLines() && editor_->plainText());
    UpdateReloadCommand();
    if (!options_.autoShowHtmlBar)
        tbrHtml_->setVisible(checked(QStringLiteral("mnuHFrame")));
    setChecked(QStringLiteral("mnuHFrame"), tbrHtml_->isVisible());
    setChecked(QStringLiteral("btnVhtb"), tbrHtml_->isVisible());
    UpdateCaretPosition();
}

void TForm1::applyToolBarHeight()
{
    const int buttonHeight = checked(QStringLiteral("mnuViewCap")) ? 36 : 22;
    toolBar1_->setFixedHeight(2 * 1 + buttonHeight + 4);
}

void TForm1::makeAtLeast(int h)
{
    if (isMaximized() || isFullScreen())
        return;
    if (height() < h)
        resize(width(), h);
}

// ---- View toggles --------------------------------------------------------------------------

void TForm1::mnuViewCapClick()
{
    if (checked(QStringLiteral("mnuViewCap"))) {
        setChecked(QStringLiteral("mnuViewCap"), false);
        toolBar1_->setToolButtonStyle(Qt::ToolButtonIconOnly);
        for (QAction *a : toolBar1_->actions())
            if (QWidget *w = toolBar1_->widgetForAction(a); w && !a->isSeparator())
                w->setFixedSize(23, 22);
        toolBar1_->setProperty("hintsShown", true);
    } else {
        setChecked(QStringLiteral("mnuViewCap"), true);
        toolBar1_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        for (QAction *a : toolBar1_->actions())
            if (QWidget *w = toolBar1_->widgetForAction(a); w && !a->isSeparator()) {
                w->setMinimumSize(0, 0);
                w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            }
        toolBar1_->setProperty("hintsShown", false);
        makeAtLeast(kButtonTextMinHeight);
    }
    applyToolBarHeight();
}

void TForm1::mnuToolBarAllClick()
{
    const bool on = !checked(QStringLiteral("mnuToolBarAll"));
    setChecked(QStringLiteral("mnuToolBarAll"), on);
    toolBar1_->setVisible(on);
}

void TForm1::StatusBar2Click()
{
    if (checked(QStringLiteral("StatusBar2"))) {
        statusBar()->hide();
        setChecked(QStringLiteral("StatusBar2"), false);
    } else {
        statusBar()->show();
        setChecked(QStringLiteral("StatusBar2"), true);
        if (checked(QStringLiteral("mnuViewCap")))
            makeAtLeast(kButtonTextMinHeight);
    }
}

void TForm1::mnuHBtmClick()
{
    QAction *a = action(QStringLiteral("mnuHBtm"));
    const bool visible = tbrHtml_->isVisible();
    removeToolBar(tbrHtml_);
    if (a->text() == QLatin1String("Move to the &Bottom")) {
        addToolBar(Qt::BottomToolBarArea, tbrHtml_);
        a->setText(QStringLiteral("Move to the &Top"));
    } else {
        addToolBarBreak(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, tbrHtml_);
        a->setText(QStringLiteral("Move to the &Bottom"));
    }
    tbrHtml_->setVisible(visible);
}

void TForm1::mnuOntopClick()
{
    const bool on = !checked(QStringLiteral("mnuOntop"));
    setChecked(QStringLiteral("mnuOntop"), on);
    setChecked(QStringLiteral("btnOntop"), on);
    setTopmost(this, on);
}

void TForm1::mnuFullPathClick()
{
    setChecked(QStringLiteral("mnuFullPath"), !checked(QStringLiteral("mnuFullPath")));
    SetDocumentName(doc_.FileName);
}

void TForm1::ToggleChecks(const QString &itemName)
{
    setChecked(itemName, !checked(itemName));
    if (itemName == QLatin1String("mnuShortName"))
        SetDocumentName(doc_.FileName);
}

void TForm1::mnuSetFontClick()
{
    FontRequest req;
    if (editor_->plainText()) {
        req.initial = editor_->editorFont();
    } else {
        const QTextCharFormat fmt = editor_->richEditor()->textCursor().charFormat();
        req.initial = fmt.font();
        req.color = fmt.foreground().color();
        req.effects = true;
    }
    const auto chosen = prompter().font(req);
    if (!chosen)
        return;
    WaitCursor wait(Qt::BusyCursor);
    TmyR::QuietUpdate quiet(*editor_);
    if (editor_->plainText()) {
        editor_->setEditorFont(chosen->font);
    } else {
        QTextCharFormat fmt;
        fmt.setFont(chosen->font);
        if (chosen->color.isValid())
            fmt.setForeground(chosen->color);
        QTextCursor c = editor_->richEditor()->textCursor();
        c.mergeCharFormat(fmt);
    }
}

void TForm1::mnuDefaultFontClick()
{
    if (!editor_->plainText())
        return;
    WaitCursor wait(Qt::BusyCursor);
    const bool wasModified = editor_->modified();
    TmyR::QuietUpdate quiet(*editor_);
    editor_->setEditorFont(QFont(QStringLiteral("Fixedsys"), 10));
    const ColorCode text = editorColors_.background == kSysWindow ? kSysWindowText : doc_.SavedPlainColors.text;
    applyEditorColors({editorColors_.background, text});
    editor_->setModified(wasModified);
}

void TForm1::ReverseBackColorClick()
{
    setChecked(QStringLiteral("ReverseBackColor"), !checked(QStringLiteral("ReverseBackColor")));
    WaitCursor wait(Qt::BusyCursor);
    TmyR::QuietUpdate quiet(*editor_);
    const PlainColors old = currentEditorColors();
    applyEditorColors({old.text, old.background});
    doc_.SavedPlainColors = {old.text, old.background};
}

// ---- New, Clone, Minimize All, shut-down --------------------------------------------------

void TForm1::NewClick()
{
    DeletePreviewFile();
    if (!ConfirmSaveChanges())
        return;
    ResetToNewDocument();
    if (!editor_->plainText())
        SwitchToPlainMode();
    UpdateCaretPosition();
    UpdateSelectionCommands();
    editor_->setCaret(0);
    for (const char *n : {"btnUndo", "Undo1", "Undo2"})
        enable(QString::fromLatin1(n), false);
    editor_->setModified(false);
    if (options_.autoShowHtmlBar)
        tbrHtml_->hide();
    setModePanel(QString());
    setChecked(QStringLiteral("mnuHFrame"), tbrHtml_->isVisible());
    setChecked(QStringLiteral("btnVhtb"), tbrHtml_->isVisible());
    UpdateReloadCommand();
}

void TForm1::mnuCloneClick()
{
    if (!launchDetached(QCoreApplication::applicationFilePath(), {}))
        prompter().message(QStringLiteral("Clone - Tavro"), QStringLiteral("Unable to duplicate myself now!"),
                           MsgIcon::Warning, MsgButtons::Ok);
}

void TForm1::mnuMAClick() { minimizeAllWindows(); }

void TForm1::Exit1Click() { close(); }

void TForm1::closeEvent(QCloseEvent *e)
{
    if (FormClose())
        e->accept();
    else
        e->ignore();
}

bool TForm1::FormClose()
{
    DeletePreviewFile();
    if (options_.confirmExit) {
        CenterMousePointer();
        if (prompter().message(QStringLiteral("Exit - Tavro"), QStringLiteral("Really close Tavro?"), MsgIcon::Question,
                               MsgButtons::YesNo)
            == Answer::No)
            return false;
    }
    if (!ConfirmSaveChanges())
        return false;
    if (checked(QStringLiteral("mnuSaveSettings")))
        SaveSettings();
    return true;
}

QString TForm1::PreviewFilePath() const
{
    const QString folder = DocumentOnDisk() ? qPath(FolderPart(doc_.FileName)) : dataFolder() + QLatin1Char('/');
    return folder + QStringLiteral("tvr_~0.htm");
}

void TForm1::DeletePreviewFile()
{
    const QString path = PreviewFilePath();
    if (QFileInfo::exists(path))
        QFile::remove(path);
}

} // namespace tavro
