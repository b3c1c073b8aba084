// The registered owner and the default HTML application (declared in desktop.h); kept apart
// from the X11 code, whose macros clash with ordinary names.
#include "platform/desktop.h"

#include "platform/logic/desktopentry.h"
#include "platform/logic/fileio.h"
#include "platform/paths.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <pwd.h>
#include <unistd.h>

namespace tavro {

namespace {

std::string readSmall(const QString &path)
{
    // Key files are small; anything huge is not one, and a pipe in their place is not read.
    std::string bytes, error;
    // Files over 1 MiB are not read whole, and a failed read gives an empty string.
    if (!readRegularFile(QFile::encodeName(path).toStdString(), 1 << 20, bytes, error, OverLimit::ReadPrefix))
        return {};
    return bytes;
}

// mimeapps.list files in the order the freedesktop rules give them weight.
QStringList mimeListFiles()
{
    // With TAVRO_HOME set, only the program's own config and data lists are consulted, not the
    // user's or the system's.
    if (!qEnvironmentVariableIsEmpty("TAVRO_HOME"))
        return {desktopConfigFile(QStringLiteral("mimeapps.list")),
                desktopDataFile(QStringLiteral("applications/mimeapps.list"))};
    QStringList out;
    QStringList desktops;
    // Desktop-specific lists come before the plain one in each folder: with XDG_CURRENT_DESKTOP
    // set to "GNOME:ubuntu", each folder gives gnome-mimeapps.list, ubuntu-mimeapps.list, then
    // mimeapps.list.
    for (const QString &d : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        desktops << d.toLower();
    auto addFrom = [&](const QStringList &dirs) {
        for (const QString &dir : dirs) {
            for (const QString &d : desktops)
                out << dir + QLatin1Char('/') + d + QStringLiteral("-mimeapps.list");
            out << dir + QStringLiteral("/mimeapps.list");
        }
    };
    addFrom(QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation));
    const QStringList apps = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    addFrom(apps);
    // The older defaults.list files come after every mimeapps.list, so they weigh least.
    for (const QString &dir : apps)
        out << dir + QStringLiteral("/defaults.list");
    return out;
}

QStringList applicationFolders()
{
    if (!qEnvironmentVariableIsEmpty("TAVRO_HOME"))
        return {desktopDataFile(QStringLiteral("applications"))};
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

} // namespace

QString registeredOwner()
{
    // The user's account entry; a missing entry or an empty comment field gives an empty name.
    const passwd *pw = ::getpwuid(::getuid());
    if (!pw || !pw->pw_gecos)
        return {};
    const QString gecos = QString::fromLocal8Bit(pw->pw_gecos);
    // Only the first comma-separated field: "Full Name,Room,Phone" gives "Full Name".
    return gecos.section(QLatin1Char(','), 0, 0).trimmed();
}

QStringList defaultHtmlHandler()
{
    // The first list that names a text/html handler with a readable desktop file wins; entries
    // within a list are tried in their order.
    for (const QString &list : mimeListFiles()) {
        for (const std::string &entry : MimeDefaults(readSmall(list), "text/html")) {
            // A desktop-file id never climbs out of the applications folder.
            const QString id = QString::fromStdString(entry);
            if (id.contains(QStringLiteral("..")) || id.startsWith(QLatin1Char('/')))
                continue;
            for (const QString &dir : applicationFolders()) {
                QString path = dir + QLatin1Char('/') + id;
                if (!QFile::exists(path)) // "vendor-app.desktop" may live as vendor/app.desktop
                    path = dir + QLatin1Char('/') + QString(id).replace(QLatin1Char('-'), QLatin1Char('/'));
                const auto exec = DesktopEntryExec(readSmall(path));
                // A desktop file with no usable exec line sends the search on to the next folder.
                if (!exec)
                    continue;
                QStringList out;
                for (const std::string &a : *exec)
                    out << QString::fromStdString(a);
                return out;
            }
        }
    }
    return {};
}

bool launchHandler(const QStringList &handler, const QString &localFile)
{
    if (handler.isEmpty())
        return false;
    std::vector<std::string> exec;
    for (const QString &a : handler)
        exec.push_back(a.toStdString());
    // The file is passed both as a fully encoded file URL and as a plain path; ExpandExec fits
    // them into the exec line, whose first word is the program.
    const std::string url = QUrl::fromLocalFile(localFile).toString(QUrl::FullyEncoded).toStdString();
    const std::vector<std::string> args = ExpandExec(exec, url, localFile.toStdString());
    QStringList rest;
    for (std::size_t i = 1; i < args.size(); ++i)
        rest << QString::fromStdString(args[i]);
    return launchDetached(QString::fromStdString(args.front()), rest);
}

} // namespace tavro
