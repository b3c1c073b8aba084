/*
 * Keeps the recent-files list and the window in step. wire() adds one hidden MRU action per list
 * slot to the ReOpen submenu, defines the list commands, and connects the FileController signals
 * so that RecentFiles follows opens, saves, renames and removals. The submenu's rows are rebuilt
 * from the list only when it is about to show. UpdateReloadCommand refreshes the Reload button and
 * its two menu entries after each change to the list or to the document's disk state. Button hints
 * are worked out by an event filter, and wire() must run before MRUClick because MRUClick uses
 * files_.
 */
#include "document/recentcontroller.h"
#include "document/documentids.h"

#include "core/commands.h"
#include "core/logic/settings.h"
#include "core/images.h"
#include "core/qtstrings.h"
#include "core/viewbuilder.h"
#include "document/documentcontroller.h"
#include "document/filecontroller.h"
#include "document/logic/documentpaths.h"
#include "document/logic/filemessages.h"
#include "document/logic/recentfiles.h"
#include "document/logic/recentmenu.h"
#include "document/tmyr.h"
#include "platform/desktop.h"
#include "platform/prompter.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

namespace tavro {

namespace {

// Slot 0 gives MRU1, so the command names run from MRU1 to MRU followed by kCapacity.
QString mruName(int i) { return QStringLiteral("MRU%1").arg(i + 1); }

void setHint(QAction *a, const std::string &hint) { setActionHint(a, qText(hint)); }

} // namespace

RecentController::RecentController(const Context &ctx, DocumentController &document, RecentFiles &recent,
                                   QObject *parent)
    : QObject(parent), c_(ctx), document_(document), recent_(recent)
{
}

void RecentController::wire(QMenu *reopen, FileController &files)
{
    files_ = &files;
    CommandRegistry &cmd = c_.commands;
    std::vector<ViewRow> items;
    // Every slot gets its row up front, hidden; RebuildRecentMenu later shows only the rows that
    // hold an entry.
    for (int i = 0; i < RecentFiles::kCapacity; ++i)
        items.push_back({reopen->objectName().toStdString(), mruName(i).toStdString(), "", "", "", MF_Hidden});
    ViewBuilder(cmd, c_.frame.frameWidget()).addMenuRows(items, ids::MRUSeparator);
    for (int i = 0; i < RecentFiles::kCapacity; ++i)
        cmd.define(mruName(i), [this, i] { MRUClick(i); });
    connect(reopen, &QMenu::aboutToShow, this, &RecentController::RebuildRecentMenu);
    connect(&files, &FileController::fileOpened, this, &RecentController::fileUsed);
    connect(&files, &FileController::fileSaved, this, &RecentController::fileUsed);
    connect(&files, &FileController::fileRenamed, this, &RecentController::fileRenamed);
    connect(&files, &FileController::fileGone, this, &RecentController::fileGone);
    connect(&document_, &DocumentController::diskStateChanged, this, &RecentController::UpdateReloadCommand);

    cmd.define(ids::mnuRL, [this] { mnuRLClick(); });
    cmd.define(ids::mnuRFl, [this] { mnuRFlClick(); });
    cmd.define(ids::mnuRAll, [this] { mnuRAllClick(); });
    cmd.defineToggle(ids::mnuNO, c_.settings.nameOnly);
    // Besides flipping the setting, this toggle sets the document name again so the displayed name
    // follows it.
    cmd.defineToggle(ids::mnuShortName, c_.settings.shortNames,
                     [this] { document_.SetDocumentName(c_.doc.FileName); });

    // The Open button's drop-down is the same submenu.
    QToolButton *open = c_.frame.toolButton(ids::btnOpen);
    open->setMenu(reopen);
    // Clicking the button itself runs Open, while its arrow drops down the ReOpen submenu.
    open->setPopupMode(QToolButton::MenuButtonPopup);
    open->installEventFilter(this);
    c_.frame.toolButton(ids::btnReload)->installEventFilter(this);
}

bool RecentController::eventFilter(QObject *watched, QEvent *e)
{
    // Hints of the Reload and Open buttons are worked out when the pointer reaches them.
    if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) {
        if (watched->objectName() == QLatin1String(ids::btnReload))
            btnReloadMouseMove();
        else if (watched->objectName() == QLatin1String(ids::btnOpen))
            btnOpenMouseMove();
    }
    // Returning false lets the buttons still receive every event.
    return false;
}

void RecentController::fileUsed(const std::string &name)
{
    recent_.AddRecentFile(name);
    UpdateReloadCommand();
}

void RecentController::fileRenamed(const std::string &from, const std::string &to)
{
    // A rename removes the entry for the old path and adds the new path.
    recent_.RemoveRecentEntry(recent_.FindRecentFile(from));
    recent_.AddRecentFile(to);
    HideRecentSeparators();
    UpdateReloadCommand();
}

void RecentController::fileGone(const std::string &name)
{
    recent_.RemoveRecentEntry(recent_.FindRecentFile(name));
    HideRecentSeparators();
    UpdateReloadCommand();
}

void RecentController::RebuildRecentMenu()
{
    HideRecentSeparators();
    RecentMenuOptions opts;
    opts.nameOnly = c_.settings.nameOnly;
    opts.shortNames = c_.settings.shortNames;
    opts.documentOnDisk = document_.DocumentOnDisk();
    opts.home = sPath(QDir::homePath());
    const RecentMenu view = BuildRecentMenu(recent_, opts);

    for (int i = 0; i < RecentFiles::kCapacity; ++i) {
        QAction *a = c_.commands.action(mruName(i));
        // view.items is read for each of the kCapacity slots, one item per MRU action.
        const RecentMenuItem &item = view.items[static_cast<std::size_t>(i)];
        a->setText(qPath(item.caption));
        a->setIcon(item.visible ? commandIcon(mruName(i), item.image) : QIcon());
        // The picture number is stored on the action next to the icon.
        a->setProperty("image", item.image);
        a->setVisible(item.visible);
    }
    auto show = [this](const char *name, bool on) { c_.commands.action(QString::fromLatin1(name))->setVisible(on); };
    show(ids::MRUSeparator, view.separatorVisible);
    show(ids::mnuEmpty, view.vacantVisible);
    for (const char *n : {ids::mnuRL, ids::N40, ids::mnuNO, ids::mnuShortName, ids::mnuRAll})
        show(n, view.listCommandsVisible);
    show(ids::mnuRFl, view.removeFromListVisible);
    show(ids::N32, view.n32Visible);
}

void RecentController::HideRecentSeparators()
{
    for (const char *n : {"MRUSeparator", "N32"})
        c_.commands.action(QString::fromLatin1(n))->setVisible(false);
}

void RecentController::UpdateReloadCommand()
{
    const ReloadCommandView view = ReloadCommandFor(document_.DocumentOnDisk(), recent_);
    QAction *button = c_.commands.action(ids::btnReload);
    // Quick Open shows the open picture so the two modes look different.
    button->setIcon(view.reloadMode ? commandIcon(ids::btnReload, view.buttonImage)
                                    : commandIcon(ids::btnOpen, view.buttonImage));
    // btnReloadMouseMove reads this property back to tell which mode the button is in.
    button->setProperty("image", view.buttonImage);
    for (const char *n : {ids::mnuReload, ids::mnpReload}) {
        QAction *a = c_.commands.action(QString::fromLatin1(n));
        // When there is no menu picture, the two menu entries keep the icon they already have.
        if (view.menuImage)
            a->setIcon(commandIcon(ids::btnReload, *view.menuImage));
        a->setText(qPath(view.caption));
        setHint(a, view.hint);
    }
}

void RecentController::btnReloadMouseMove()
{
    QAction *button = c_.commands.action(ids::btnReload);
    // Any stored picture number other than 22 counts as reload mode.
    const bool reloadMode = button->property("image").toInt() != 22;
    setHint(button, ReloadButtonHint(reloadMode, recent_, c_.settings.fullPath));
}

void RecentController::btnOpenMouseMove()
{
    setHint(c_.commands.action(ids::btnOpen), kOpenButtonHint);
    if (QAction *reopen = c_.commands.find(ids::mnuReOpen)) {
        reopen->setToolTip(QString());
        reopen->setStatusTip(QString());
    }
}

void RecentController::MRUClick(int k)
{
    const std::string path = recent_.At(k);
    // An empty path means the slot has no entry, so nothing happens.
    if (path.empty())
        return;
    document_.DeletePreviewFile();
    // If the user cancels saving the current changes, nothing is loaded and the list stays as it
    // is.
    if (!document_.ConfirmSaveChanges())
        return;
    LoadRequest r;
    r.path = r.name = path;
    r.entry = LoadEntry::RecentFile;
    // The entry is not added again; on success it is moved to the top of the list through
    // MoveToTop(k).
    r.addRecent = false;
    std::string error;
    switch (files_->Load(r, error)) {
    case FileController::LoadResult::Declined:
    // Declined and Refused leave the list, the caret display and the focus untouched.
    case FileController::LoadResult::Refused:
        return;
    case FileController::LoadResult::Loaded:
        recent_.MoveToTop(k);
        break;
    case FileController::LoadResult::Failed:
        centerMousePointer();
        prompter().message(QString::fromLatin1(kRecentFileCaption), qPath(CannotOpenRecentText(path)), MsgIcon::Error,
                           MsgButtons::Ok);
        // A path that could not be opened is dropped from the list after the message is shown.
        recent_.RemoveRecentEntry(k);
        HideRecentSeparators();
        break;
    }
    c_.frame.UpdateCaretPosition();
    UpdateReloadCommand();
    // After a load or a failure, the current document's folder, if it has one, becomes the Open
    // dialog's starting folder.
    const std::string folder = FolderPart(c_.doc.FileName);
    if (!folder.empty())
        c_.doc.OpenDialogFolder = folder;
    c_.editor.setFocus();
}

void RecentController::mnuRLClick()
{
    // IsRegularFile is the test RefreshList applies to each listed path.
    recent_.RefreshList([](const std::string &p) { return IsRegularFile(p); });
    RebuildRecentMenu();
    UpdateReloadCommand();
}

void RecentController::mnuRFlClick()
{
    // Only the entry for the current document's file is removed.
    recent_.RemoveRecentEntry(recent_.FindRecentFile(c_.doc.FileName));
    RebuildRecentMenu();
    UpdateReloadCommand();
}

void RecentController::mnuRAllClick()
{
    recent_.RemoveAll();
    RebuildRecentMenu();
    UpdateReloadCommand();
}

} // namespace tavro
