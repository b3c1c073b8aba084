#include "shell/associations.h"

#include "core/logic/inifile.h"
#include "core/qtstrings.h"
#include "platform/desktop.h"
#include "platform/logic/desktopentry.h"
#include "platform/logic/fileio.h"
#include "platform/logic/readback.h"
#include "shell/logic/desktopfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

static void initShellData() { Q_INIT_RESOURCE(shell); }

namespace tavro {

namespace {

constexpr std::uint64_t kListLimit = 1 << 20;

// A missing file reads as empty; anything that cannot be read whole is a failure, so a list we
// could not read is never overwritten.
bool readList(const QString &path, std::string &out)
{
    std::string error;
    return mayWriteBack(readForWriteBack(sPath(path), kListLimit, out, error));
}

bool writeFile(const QString &path, std::string_view bytes)
{
    std::string error;
    return QDir().mkpath(QFileInfo(path).absolutePath()) && writeFileAtomic(sPath(path), bytes, error);
}

QString dataHome() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

// The program an entry's Exec starts can be found: an absolute path, or a name on PATH.
bool startable(const std::string &entry)
{
    const auto exec = DesktopEntryExec(entry);
    if (!exec)
        return false;
    const QString program = qPath(exec->front());
    return program.startsWith(QLatin1Char('/')) ? QFileInfo(program).isExecutable()
                                                : !QStandardPaths::findExecutable(program).isEmpty();
}

QString userEntryPath() { return userApplicationsFolder() + QStringLiteral("/") + QLatin1String(kTavroDesktopId); }
QString userIconPath() { return dataHome() + QStringLiteral("/icons/hicolor/scalable/apps/tavro.svg"); }

// An entry of the installation (the package's) that starts this very program: the desktop
// finds it by the same name, so the user needs none of their own, which would hide it.
bool installedEntryStartsUs()
{
    const QString own = userEntryPath();
    const QString us = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    for (const QString &path :
         QStandardPaths::locateAll(QStandardPaths::ApplicationsLocation, QLatin1String(kTavroDesktopId))) {
        std::string entry, error;
        if (QFileInfo(path).absoluteFilePath() == QFileInfo(own).absoluteFilePath()
            || !readRegularFile(sPath(path), kListLimit, entry, error))
            continue;
        const auto exec = DesktopEntryExec(entry);
        if (!exec)
            continue;
        QString program = qPath(exec->front());
        if (!program.startsWith(QLatin1Char('/')))
            program = QStandardPaths::findExecutable(program);
        return !program.isEmpty() && QFileInfo(program).canonicalFilePath() == us;
    }
    return false;
}

// The entry this program writes for the user: hidden from the menus, starting this program.
std::optional<std::string> ourEntry() { return AssociationDesktopEntry(bundledFile(kTavroDesktopId), runningProgram()); }

// Tavro's desktop entry for this user, starting this program, unless one that starts is there.
// One that no longer starts gets a new Exec line and keeps the user's other lines; one that
// cannot be read is left as it is. The icon it names goes beside it.
bool ensureDesktopEntry()
{
    const QString path = userEntryPath();
    std::string present;
    if (!readList(path, present))
        return false;
    if (!present.empty() && startable(present))
        return true;
    if (present.empty() && installedEntryStartsUs())
        return true;
    const auto text = DesktopEntryExec(present) ? UserDesktopEntry(present, runningProgram()) : ourEntry();
    if (!text || !writeFile(path, *text))
        return false;
    std::string icon;
    const std::string ours = bundledFile("tavro.svg");
    if (readList(userIconPath(), icon) && icon != ours)
        writeFile(userIconPath(), ours); // a missing icon does not stop the association
    return true;
}

// Once no type is Tavro's any more, the entry and icon associating wrote go again; ones the
// user changed since stay.
void removeDesktopEntryWhenUnused(std::string_view list)
{
    for (const AssociationRow &row : associationRows())
        if (TavroIsDefault(list, row.mime))
            return;
    const std::pair<QString, std::optional<std::string>> files[] = {{userEntryPath(), ourEntry()},
                                                                    {userIconPath(), bundledFile("tavro.svg")}};
    for (const auto &[path, ours] : files) {
        std::string present;
        if (ours && readList(path, present) && !present.empty() && present == *ours)
            QFile::remove(path);
    }
}

// Our MIME package, for types the desktop's database does not name; the database is rebuilt
// when the package changed. Neither step failing stops the association.
void ensureMimePackage(const AssociationRow &row)
{
    const std::string package = bundledFile("tavro-mime.xml");
    if (package.find("<mime-type type=\"" + std::string(row.mime) + "\"") == std::string::npos)
        return;
    const QString mime = dataHome() + QStringLiteral("/mime");
    const QString path = mime + QStringLiteral("/packages/tavro-mime.xml");
    std::string present;
    if (readList(path, present) && present == package)
        return;
    if (!writeFile(path, package))
        return;
    const QString update = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!update.isEmpty())
        launchDetached(update, {mime});
}

} // namespace

QString userMimeAppsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/mimeapps.list");
}

QString userApplicationsFolder() { return dataHome() + QStringLiteral("/applications"); }

std::string runningProgram() { return sPath(QCoreApplication::applicationFilePath()); }

std::string bundledFile(const char *name)
{
    static const bool loaded = (initShellData(), true);
    (void)loaded;
    QFile f(QStringLiteral(":/shell/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

bool IsAssociated(const AssociationRow &row)
{
    std::string list;
    return readList(userMimeAppsPath(), list) && TavroIsDefault(list, row.mime)
        && !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, QLatin1String(kTavroDesktopId)).isEmpty();
}

bool Associate(const AssociationRow &row, IniFile &ini)
{
    std::string list;
    if (!readList(userMimeAppsPath(), list) || !ensureDesktopEntry())
        return false;
    ensureMimePackage(row);
    const Associated done = AssociateInList(list, row.mime);
    if (done.previous)
        ini.writeString(kFileAssocSection, row.key, *done.previous);
    return writeFile(userMimeAppsPath(), done.mimeapps);
}

bool Dissociate(const AssociationRow &row, IniFile &ini)
{
    std::string list;
    if (!readList(userMimeAppsPath(), list))
        return false;
    const std::string back = DissociateInList(list, row.mime, ini.readString(kFileAssocSection, row.key, ""));
    if (back != list && !writeFile(userMimeAppsPath(), back))
        return false;
    removeDesktopEntryWhenUnused(back);
    return true;
}

} // namespace tavro
