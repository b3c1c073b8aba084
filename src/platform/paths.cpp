/*
 * Picks Tavro's folders: TAVRO_HOME first, then the program's own folder when it is writable and
 * not an installed copy, then the XDG location with a tavro subfolder. Desktop files use
 * TAVRO_HOME or XDG only. bytePath turns a shown name back into the bytes on disk.
 */
#include "platform/paths.h"

#include "platform/logic/fileio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavro {

namespace {

QString executableFolderIfWritable()
{
    const QString dir = QCoreApplication::applicationDirPath();
    // An installed Tavro keeps each user's files in the user's folders, even when run by root.
    if (dir.isEmpty() || !installedDataFolder().isEmpty())
        return {};
    // access() checks the real user's rights, so a set-user-ID run is judged as its caller.
    return ::access(QFile::encodeName(dir).constData(), W_OK) == 0 ? dir : QString();
}

} // namespace

QString installedDataFolder()
{
    const QString dir = QCoreApplication::applicationDirPath();
    if (dir.isEmpty())
        return {};
    // A bin folder beside share/tavro: /usr/bin gives /usr/share/tavro, with the ".." resolved.
    const QFileInfo shared(dir + QStringLiteral("/../share/tavro"));
    return shared.isDir() ? shared.canonicalFilePath() : QString();
}

namespace {

QString tavroHome() { return qEnvironmentVariable("TAVRO_HOME"); }

QString chosen(QStandardPaths::StandardLocation xdg)
{
    const QString home = tavroHome();
    if (!home.isEmpty()) {
        // The folder is returned even when mkpath fails.
        QDir().mkpath(home);
        return home;
    }
    const QString beside = executableFolderIfWritable();
    if (!beside.isEmpty())
        return beside;
    const QString dir = QStandardPaths::writableLocation(xdg) + QStringLiteral("/tavro");
    QDir().mkpath(dir);
    return dir;
}

} // namespace

QString configFolder() { return chosen(QStandardPaths::GenericConfigLocation); }
QString dataFolder() { return chosen(QStandardPaths::GenericDataLocation); }

std::string stateFolder()
{
    const QString home = tavroHome();
    if (!home.isEmpty())
        return QFile::encodeName(home).toStdString();
    // Unlike chosen(), the program's folder is never used here.
    return keptCopyStateFolder();
}

QString settingsFilePath()
{
    // Only the last suffix goes: "tavro.bin" gives "tavro.ini".
    QString base = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("tavro");
    return configFolder() + QLatin1Char('/') + base + QStringLiteral(".ini");
}

namespace {
QString desktopFile(QStandardPaths::StandardLocation xdg, const QString &relative)
{
    const QString home = tavroHome();
    return (home.isEmpty() ? QStandardPaths::writableLocation(xdg) : home) + QLatin1Char('/') + relative;
}
} // namespace

QString desktopConfigFile(const QString &relative) { return desktopFile(QStandardPaths::GenericConfigLocation, relative); }
QString desktopDataFile(const QString &relative) { return desktopFile(QStandardPaths::GenericDataLocation, relative); }

std::string bytePath(const QString &shown)
{
    const QByteArray encoded = QFile::encodeName(shown);
    const std::string direct(encoded.constData(), static_cast<std::size_t>(encoded.size()));
    struct stat st;
    // lstat, so a link to nothing still counts as found.
    if (direct.empty() || lstat(direct.c_str(), &st) == 0)
        return direct;
    const QFileInfo info(shown);
    const QString name = info.fileName();
    // At the root the path is its own parent, which ends the recursion.
    if (name.isEmpty() || info.path() == shown)
        return direct;
    const std::string folder = bytePath(info.path());
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return direct;
    std::string found;
    int matches = 0;
    // Different bytes can decode to the same name, so every match is counted.
    while (const dirent *e = readdir(dir))
        if (QFile::decodeName(e->d_name) == name) {
            found = e->d_name;
            ++matches;
        }
    closedir(dir);
    // Two entries that look alike cannot be told apart: the name stays as Qt gave it.
    if (matches != 1)
        return direct;
    // Avoids "//" under the root.
    return (folder == "/" ? folder : folder + "/") + found;
}

} // namespace tavro
