// The trash in the XDG data folder: made when missing, a name trashed twice keeps both files,
// and a file that is not there is reported.
#include "platform/desktop.h"
#include "support/filebytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using tavro::moveToTrash;
using tavro::test::slurp;
using tavro::test::spit;

namespace {

// XDG_DATA_HOME points into a temporary folder for one test, and back afterwards.
struct DataHome {
    QTemporaryDir dir;
    QByteArray was = qgetenv("XDG_DATA_HOME");
    QString data = dir.path() + QStringLiteral("/not/yet/share");
    DataHome() { qputenv("XDG_DATA_HOME", data.toLocal8Bit()); }
    ~DataHome()
    {
        if (was.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", was);
    }
    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
};

} // namespace

TEST(Trash, AMissingDataFolderIsMadeAndTheFileKeepsItsBytesAndWhereItCameFrom)
{
    DataHome home;
    const QString file = home.path(QStringLiteral("notes.txt"));
    spit(file, "first\r\n\xff");
    QString why;
    ASSERT_TRUE(moveToTrash(file, why)) << why.toStdString();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(slurp(home.data + QStringLiteral("/Trash/files/notes.txt")), "first\r\n\xff");
    const std::string info = slurp(home.data + QStringLiteral("/Trash/info/notes.txt.trashinfo"));
    EXPECT_NE(info.find("[Trash Info]"), std::string::npos) << info;
    // Escaped as in URLs, as the trash rules ask: the name's bytes, whatever they decode to.
    EXPECT_NE(info.find("Path=" + QFile::encodeName(file).toPercentEncoding("/").toStdString()), std::string::npos)
        << info;

    // The same name again: both are kept.
    spit(file, "second");
    ASSERT_TRUE(moveToTrash(file, why)) << why.toStdString();
    EXPECT_EQ(slurp(home.data + QStringLiteral("/Trash/files/notes.txt")), "first\r\n\xff");
    EXPECT_EQ(QDir(home.data + QStringLiteral("/Trash/files")).entryList(QDir::Files).size(), 2);
}

TEST(Trash, AFileThatIsNotThereIsReported)
{
    DataHome home;
    QString why;
    EXPECT_FALSE(moveToTrash(home.path(QStringLiteral("absent.txt")), why));
    EXPECT_FALSE(why.isEmpty());
}
