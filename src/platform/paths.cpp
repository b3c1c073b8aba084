#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace tavro {

namespace {

QString executableFolderIfWritable()
{
    const QString dir = QCoreApplication::applicationDirPath();
    if (dir.isEmpty())
        return {};
    return ::access(QFile::encodeName(dir).constData(), W_OK) == 0 ? dir : QString();
}

QString tavroHome() { return qEnvironmentVariable("TAVRO_HOME"); }

QString chosen(QStandardPaths::StandardLocation xdg)
{
    const QString home = tavroHome();
    if (!home.isEmpty()) {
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

QString settingsFilePath()
{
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

} // namespace tavro
