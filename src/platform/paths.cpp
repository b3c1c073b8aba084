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

QString chosen(QStandardPaths::StandardLocation xdg)
{
    const QString home = qEnvironmentVariable("TAVRO_HOME");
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

} // namespace tavro
