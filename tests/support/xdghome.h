#pragma once
// The desktop's per-user folders in a temporary place: XDG_CONFIG_HOME, XDG_DATA_HOME and the
// desktop folder (named in user-dirs.dirs), so nothing a test does reaches the real home.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <string>

namespace tavro::test {

class XdgHome {
public:
    XdgHome()
    {
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CURRENT_DESKTOP"})
            saved_[name] = qgetenv(name);
        QDir().mkpath(config());
        QDir().mkpath(data());
        QDir().mkpath(desktop());
        qputenv("XDG_CONFIG_HOME", config().toLocal8Bit());
        qputenv("XDG_DATA_HOME", data().toLocal8Bit());
        // The desktop's own rules for finding defaults stay out of what is checked here.
        qunsetenv("XDG_CURRENT_DESKTOP");
        write(config() + QStringLiteral("/user-dirs.dirs"),
              "XDG_DESKTOP_DIR=\"" + desktop().toLocal8Bit() + "\"\n");
    }
    ~XdgHome()
    {
        for (const auto &[name, value] : saved_) {
            if (value.isNull())
                qunsetenv(name.c_str());
            else
                qputenv(name.c_str(), value);
        }
    }
    XdgHome(const XdgHome &) = delete;
    XdgHome &operator=(const XdgHome &) = delete;

    QString config() const { return dir_.path() + QStringLiteral("/config"); }
    QString data() const { return dir_.path() + QStringLiteral("/data"); }
    QString desktop() const { return dir_.path() + QStringLiteral("/Desk top"); }
    QString mimeApps() const { return config() + QStringLiteral("/mimeapps.list"); }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
    std::map<std::string, QByteArray> saved_;
};

} // namespace tavro::test
