// The recent-files list in the window: the ReOpen submenu and the Reload/Quick Open command.
#include "app/tform1.h"

#include "app/qtstrings.h"
#include "app/images.h"
#include "document/logic/filemessages.h"
#include "document/logic/filetests.h"
#include "document/logic/recentmenu.h"
#include "document/tmyr.h"
#include "platform/prompter.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace tavro {

namespace {


// Action object names are one-based, so slot 0 is "MRU1" and slot 9 is "MRU10". wireRecentCommands
// creates the actions under these names, and the rebuild and click code look them up by the same
// names.
QString mruName(int i) { return QStringLiteral("MRU%1").arg(i + 1); }

void setHint(QAction *a, const std::string &hint) { setActionHint(a, qText(hint)); }

// Hints of the Reload and Open buttons are worked out when the pointer reaches them.
class ButtonHintFilter : public QObject {
public:
    // The filter is parented to the form, so Qt deletes it together with the form that form_
    // points to.
    ButtonHintFilter(TForm1 *form) : QObject(form), form_(form) {}

protected:
    // The filter dispatches by object name, so one instance serves both buttons it is installed on
    // in wireRecentCommands.
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) {
            if (watched->objectName() == QLatin1String("btnReload"))
                form_->btnReloadMouseMove();
            else if (watched->objectName() == QLatin1String("btnOpen"))
                form_->btnOpenMouseMove();
        }
        // Returning false lets every event carry on to the button, so hover and clicks still
        // behave as usual.
        return false;
    }

private:
    TForm1 *form_;
};

} // namespace

// Fills the fixed set of MRU actions from the view that BuildRecentMenu computes. It is connected
// to the submenu's aboutToShow, so it runs each time the submenu opens, and also after each list
// command.
void TForm1::RebuildRecentMenu()
{
    HideRecentSeparators();
    RecentMenuOptions opts;
    opts.nameOnly = checked(QStringLiteral("mnuNO"));
    opts.shortNames = checked(QStringLiteral("mnuShortName"));
    opts.documentOnDisk = DocumentOnDisk();
    opts.home = sPath(QDir::homePath());
    const RecentMenu view = BuildRecentMenu(recent_, opts);

    // Every slot up to kCapacity is rewritten, including unused ones, so entries left over from a
    // longer list are hidden rather than shown stale. A slot whose action is missing is skipped.
    for (int i = 0; i < RecentFiles::kCapacity; ++i) {
        QAction *a = action(mruName(i));
        if (!a)
            continue;
        // view.items is indexed by slot, so it must hold at least kCapacity entries.
        const RecentMenuItem &item = view.items[static_cast<std::size_t>(i)];
        a->setText(qPath(item.caption));
        // Hidden slots get an empty icon, but the image number is still stored in the "image"
        // property.
        a->setIcon(item.visible ? commandIcon(mruName(i), item.image) : QIcon());
        a->setProperty("image", item.image);
        a->setVisible(item.visible);
    }
    auto show = [this](const char *name, bool on) {
        if (QAction *a = action(QString::fromLatin1(name)))
            a->setVisible(on);
    };
    show("MRUSeparator", view.separatorVisible);
    show("mnuEmpty", view.vacantVisible);
    // All five list-management commands share one visibility flag.
    for (const char *n : {"mnuRL", "N40", "mnuNO", "mnuShortName", "mnuRAll"})
        show(n, view.listCommandsVisible);
    show("mnuRFl", view.removeFromListVisible);
    show("N32", view.n32Visible);
}

void TForm1::HideRecentSeparators()
{
    for (const char *n : {"MRUSeparator", "N32"})
        if (QAction *a = action(QString::fromLatin1(n)))
            a->setVisible(false);
}

// Derives the toolbar button's icon and both Reload menu entries from ReloadCommandFor, using
// whether the document is on disk and the current recent list.
void TForm1::UpdateReloadCommand()
{
    const ReloadCommandView view = ReloadCommandFor(DocumentOnDisk(), recent_);
    if (QAction *button = action(QStringLiteral("btnReload"))) {
        // Quick Open shows the open picture so the two modes look different.
        button->setIcon(view.reloadMode ? commandIcon(QStringLiteral("btnReload"), view.buttonImage)
                                        : commandIcon(QStringLiteral("btnOpen"), view.buttonImage));
        // btnReloadMouseMove reads this property back to tell the two modes apart, so it must be
        // stored each time the icon changes.
        button->setProperty("image", view.buttonImage);
    }
    for (const char *n : {"mnuReload", "mnpReload"}) {
        QAction *a = action(QString::fromLatin1(n));
        if (!a)
            continue;
        // menuImage is optional. When it is empty, the menu entries keep whatever icon they
        // already had.
        if (view.menuImage)
            a->setIcon(commandIcon(QStringLiteral("btnReload"), *view.menuImage));
        a->setText(qPath(view.caption));
        setHint(a, view.hint);
    }
}

void TForm1::btnReloadMouseMove()
{
    QAction *button = action(QStringLiteral("btnReload"));
    if (!button)
        return;
    // The mode comes from the image that UpdateReloadCommand stored: any value other than 22
    // counts as reload mode. If the property was never set, toInt gives 0, which also counts as
    // reload mode.
    const bool reloadMode = button->property("image").toInt() != 22;
    setHint(button, ReloadButtonHint(reloadMode, recent_, checked(QStringLiteral("mnuFullPath"))));
}

void TForm1::btnOpenMouseMove()
{
    if (QAction *open = action(QStringLiteral("btnOpen")))
        setHint(open, kOpenButtonHint);
    // The ReOpen submenu is this button's drop-down, and its tool and status tips are blanked
    // while the pointer is on the button.
    if (QAction *reopen = action(QStringLiteral("mnuReOpen"))) {
        reopen->setToolTip(QString());
        reopen->setStatusTip(QString());
    }
}

// An empty path means an unused slot and does nothing. If the user refuses to save changes, the
// method returns before the editor is touched.
void TForm1::MRUClick(int k)
{
    const std::string path = recent_.At(k);
    if (path.empty())
        return;
    DeletePreviewFile();
    if (!ConfirmSaveChanges())
        return;

    const FileTest test = TestFile(path);
    doc_.IsBinary = test.binary();
    if (doc_.IsBinary) {
        CenterMousePointer();
        if (prompter().message(QString::fromLatin1(BinaryQuestionCaption(LoadEntry::RecentFile)),
                               QString::fromLatin1(kBinaryQuestion), MsgIcon::Question, MsgButtons::YesNo)
            != Answer::Yes) {
            // The flag was set before asking, so declining resets it; otherwise it would stay set
            // for the document still shown.
            doc_.IsBinary = false;
            return;
        }
    }

    {
        // The guard's scope closes before LoadDocument, so the clearing, the mode switch and the
        // caret reset form one quiet update.
        TmyR::QuietUpdate quiet(*editor_);
        editor_->clearLines();
        PrepareModeForLoad(test.rtf, doc_.IsBinary);
        editor_->setCaret(0);
    }
    enable(QStringLiteral("btnUndo"), false);
    if (LoadDocument(path)) {
        SetDocumentName(path);
        editor_->setModified(false);
        ApplyLogStamp();
        AddToShellRecent(path);
        // A successful load moves entry k to the top of the list, while a failed load removes it.
        recent_.MoveToTop(k);
    } else {
        CenterMousePointer();
        prompter().message(QString::fromLatin1(kRecentFileCaption), qPath(CannotOpenRecentText(path)), MsgIcon::Error,
                           MsgButtons::Ok);
        // The document is an empty Untitled one now: nothing to save, nothing binary about it.
        {
            TmyR::QuietUpdate quiet(*editor_);
            editor_->clearLines();
        }
        doc_.IsBinary = false;
        editor_->setModified(false);
        SetDocumentName(kUntitled);
        recent_.RemoveRecentEntry(k);
        // The separators stay hidden until RebuildRecentMenu runs again, for example when the
        // submenu next opens.
        HideRecentSeparators();
    }

    UpdateCaretPosition();
    const bool lines = editor_->hasLines();
    for (const char *n : {"Find1", "Replace1", "mnuFindAgain", "mnuGoto", "mnuClear", "mnpClr", "btnFind",
                          "btnReplace", "btnFagain"})
        enable(QString::fromLatin1(n), lines);
    // The strip commands need lines and also plain text, whereas the search and clear commands
    // above need lines only.
    for (const char *n : {"mnuStriph", "mnpStriph"})
        enable(QString::fromLatin1(n), lines && editor_->plainText());
    UpdateReloadCommand();
    enable(QStringLiteral("btnSave"), editor_->modified());
    const std::string folder = FolderPart(doc_.FileName);
    // When FolderPart returns an empty string, the open dialog keeps its previous folder.
    if (!folder.empty())
        OpenDialogFolder = qPath(folder);
    editor_->activeEditor()->setFocus();
}

void TForm1::mnuRLClick()
{
    // Only paths that QFileInfo reports as existing regular files are kept, so missing files and
    // directories are dropped.
    recent_.RefreshList([](const std::string &p) { return QFileInfo(qPath(p)).isFile(); });
    RebuildRecentMenu();
    UpdateReloadCommand();
}

void TForm1::mnuRFlClick()
{
    // Removes the entry whose path matches the current document's file name.
    recent_.RemoveRecentEntry(recent_.FindRecentFile(doc_.FileName));
    RebuildRecentMenu();
    UpdateReloadCommand();
}

void TForm1::mnuRAllClick()
{
    recent_.RemoveAll();
    RebuildRecentMenu();
    UpdateReloadCommand();
}

// Creates kCapacity hidden MRU actions in the ReOpen submenu, above MRUSeparator. If either the
// submenu or the separator is missing, nothing is wired at all: no list commands and no button
// filters.
void TForm1::wireRecentCommands()
{
    QMenu *reopen = menu(QStringLiteral("mnuReOpen"));
    QAction *below = action(QStringLiteral("MRUSeparator"));
    if (!reopen || !below)
        return;
    for (int i = 0; i < RecentFiles::kCapacity; ++i) {
        auto *a = new QAction(this);
        a->setObjectName(mruName(i));
        a->setVisible(false);
        reopen->insertAction(below, a);
        actions_.insert(mruName(i), a);
        // Each handler captures the slot index, not a path, so a click opens whatever entry holds
        // that slot at click time.
        on(mruName(i), [this, i] { MRUClick(i); });
    }
    connect(reopen, &QMenu::aboutToShow, this, &TForm1::RebuildRecentMenu);

    on(QStringLiteral("mnuRL"), [this] { mnuRLClick(); });
    on(QStringLiteral("mnuRFl"), [this] { mnuRFlClick(); });
    on(QStringLiteral("mnuRAll"), [this] { mnuRAllClick(); });
    for (const char *n : {"mnuNO", "mnuShortName"})
        on(QString::fromLatin1(n), [this, n] { ToggleChecks(QString::fromLatin1(n)); });

    // The Open button's drop-down is the same submenu.
    auto *filter = new ButtonHintFilter(this);
    if (auto *open = qobject_cast<QToolButton *>(findChild<QWidget *>(QStringLiteral("btnOpen")))) {
        open->setMenu(reopen);
        // With MenuButtonPopup, a plain click runs the button's own action and the arrow opens the
        // shared submenu.
        open->setPopupMode(QToolButton::MenuButtonPopup);
        open->installEventFilter(filter);
    }
    if (QWidget *reload = findChild<QWidget *>(QStringLiteral("btnReload")))
        reload->installEventFilter(filter);
}

} // namespace tavro
