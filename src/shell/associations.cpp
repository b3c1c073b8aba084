#include "shell/associations.h"

#include "core/logic/inifile.h"
#include "core/qtstrings.h"
#include "platform/desktop.h"
#include "platform/logic/desktopentry.h"
#include "platform/logic/fileio.h"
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
    out.clear();
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return true;
    std::string error;
    return readRegularFile(sPath(path), kListLimit, out, error);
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

// Tavro's desktop entry for this user, starting this program, unless one that starts is there.
bool ensureDesktopEntry()
{
    const QString path = userApplicationsFolder() + QStringLiteral("/") + QLatin1String(kTavroDesktopId);
    std::string present;
    if (readList(path, present) && !present.empty() && startable(present))
        return true;
    const auto text = UserDesktopEntry(bundledFile(kTavroDesktopId), runningProgram());
    return text && writeFile(path, *text);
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
    return back == list || writeFile(userMimeAppsPath(), back);
}

} // namespace tavro
