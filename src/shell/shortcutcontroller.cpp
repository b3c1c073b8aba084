/*
 * Creates and removes three shortcut files for the running program: a desktop entry on the
 * desktop, one in the applications folder, and a script in the Nautilus scripts folder. Each place
 * is a check command whose state is kept in checked_. Opening the Create/Remove Shortcut menu
 * re-reads that state from whether each file exists. Toggling flips the state first, then writes
 * or deletes the file.
 */
#include "shell/shortcutcontroller.h"

#include "shell/shellids.h"
#include "core/commands.h"
#include "core/qtstrings.h"
#include "platform/logic/fileio.h"
#include "platform/prompter.h"
#include "shell/associations.h"
#include "shell/logic/desktopfiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>

namespace tavro {

namespace {

// Uses the DESKTOP entry of user-dirs.dirs when UserDirFromFile finds one, reading at most 64 KiB
// (a failed read leaves the text empty). Otherwise it falls back to Desktop under the home folder,
// and returns empty when there is no home.
QString desktopFolder()
{
    const QString home = QDir::homePath();
    const QString dirs = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/user-dirs.dirs");
    std::string text, error;
    readRegularFile(sPath(dirs), 1 << 16, text, error);
    if (const auto dir = UserDirFromFile(text, "DESKTOP", sPath(home)))
        return qPath(*dir);
    return home.isEmpty() ? QString() : home + QStringLiteral("/Desktop");
}

// An empty path never counts as existing.
bool exists(const QString &path) { return !path.isEmpty() && QFileInfo::exists(path); }

// The shortcut written whole, then made executable where a launcher must be.
void create(ShortcutController::Place place, const QString &path)
{
    const std::string program = runningProgram();
    std::optional<std::string> text;
    if (place == ShortcutController::SendTo)
        text = SendToScript(program);
    else
        text = ShortcutDesktopEntry(bundledFile(kTavroDesktopId), program);
    std::string error;
    if (!text || !QDir().mkpath(QFileInfo(path).absolutePath()) || !writeFileAtomic(sPath(path), *text, error))
        return; // not reported
    // The desktop entry and the SendTo script get execute bits for owner, group and others; the
    // applications-menu entry keeps the permissions it was written with.
    if (place != ShortcutController::StartMenu)
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

} // namespace

ShortcutController::ShortcutController(const Context &ctx, QObject *parent) : QObject(parent), c_(ctx) {}

QString ShortcutController::shortcutPath(Place place)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString name = QLatin1String(kShortcutName);
    switch (place) {
    case Desktop: {
        // A desktop folder that is not there is not one to put things in.
        const QString folder = desktopFolder();
        return folder.isEmpty() || !QFileInfo(folder).isDir() ? QString() : folder + QLatin1Char('/') + name + QStringLiteral(".desktop");
    }
    case StartMenu:
        return data + QStringLiteral("/applications/") + name + QStringLiteral(".desktop");
    case SendTo:
        return data + QStringLiteral("/nautilus/scripts/") + name;
    }
    return {};
}

void ShortcutController::wire()
{
    // Place values run Desktop, StartMenu, SendTo in that order, so p indexes both kShortcutItems
    // and checked_.
    for (int p = Desktop; p <= SendTo; ++p) {
        const Place place = Place(p);
        c_.commands.defineCheck(q(kShortcutItems[p].item), [this, p] { return checked_[std::size_t(p)]; },
                                [this, place] { toggle(place); });
    }
    connect(c_.frame.menu(ids::mnuSC), &QMenu::aboutToShow, this, &ShortcutController::mnuSCClick);
}

void ShortcutController::show(Place place, bool there)
{
    const ShortcutItem &item = kShortcutItems[place];
    // Keeps checked_, the hint and the action's check mark in step; checked_ is what the check
    // command reports.
    checked_[std::size_t(place)] = there;
    QAction *a = c_.commands.action(q(item.item));
    setActionHint(a, q(there ? item.hintWhenThere : item.hintOtherwise));
    a->setChecked(there);
}

void ShortcutController::mnuSCClick()
{
    for (int p = Desktop; p <= SendTo; ++p) {
        const QString path = shortcutPath(Place(p));
        // A place with no path keeps the state it last showed.
        if (!path.isEmpty())
            show(Place(p), exists(path));
    }
}

void ShortcutController::toggle(Place place)
{
    const QString path = shortcutPath(place);
    if (path.isEmpty())
        return;
    // The check mark changes before the file is touched, so a create that fails unreported still
    // shows checked until the menu next opens and re-reads the files.
    const bool on = !checked_[std::size_t(place)];
    show(place, on);
    if (on) {
        create(place, path);
    } else if (exists(path) || QFileInfo(path).isSymLink()) {
        QFile::remove(path);
    } else {
        prompter().message(q(kRemoveShortcutCaption), q(kShortcutItems[place].notFound), MsgIcon::None, MsgButtons::Ok);
    }
}

} // namespace tavro
