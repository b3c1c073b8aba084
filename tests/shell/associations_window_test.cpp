// Associations through the options dialog's File Association page, read back as the desktop
// reads them (xdg-mime), in temporary XDG folders.
#include "core/logic/inifile.h"
#include "core/logic/settings.h"
#include "core/qtstrings.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "shell/associations.h"
#include "shell/tfrmset.h"
#include "support/modaldialog.h"
#include "support/scriptedprompter.h"
#include "support/xdghome.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace tavro;
using namespace tavro::test;

namespace {

// Holds a comment, a group the code does not use with a line lacking '=', padded spacing, no final
// line break, and one default without the trailing ';'; every edit below must leave all of these
// as they were.
const QByteArray kOldList = "# my defaults\n[Added Associations]\ntext/html=oldapp.desktop;\n\n"
                            "[Default Applications]\ntext/html=oldapp.desktop\nimage/png=viewer.desktop;\n"
                            "[X-Kept]\nodd line without equals\n  spaced = value  ";

// What the desktop's own tool answers.
QString xdgMimeDefault(const char *mime)
{
    // "xdg-mime query default" prints the desktop entry that opens the type.
    QProcess p;
    p.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), QString::fromLatin1(mime)});
    // After twenty seconds a placeholder is returned, so the comparison fails instead of the test
    // hanging.
    if (!p.waitForFinished(20000))
        return QStringLiteral("<no answer>");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Shows the File Association page, then clicks each named box once, which toggles it.
void setBoxes(TfrmSet &dlg, std::initializer_list<const char *> boxes)
{
    dlg.PageControl1->setCurrentIndex(TfrmSet::FileAssoc);
    for (const char *b : boxes)
        child<QAbstractButton>(&dlg, b)->click();
}

// Looks a row up by its check box's object name; a name with no row throws with that name, failing
// the test.
const AssociationRow &row(const char *box)
{
    for (const AssociationRow &r : associationRows())
        if (std::string_view(r.box) == box)
            return r;
    throw std::logic_error(box);
}

} // namespace

TEST(FileAssociations, AssociateAndDissociateHtmAsTheDesktopSeesIt)
{
    // The checks below ask xdg-mime itself, so without it the test cannot run.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
        GTEST_SKIP() << "xdg-mime (xdg-utils) is not installed";
    XdgHome xdg;
    XdgHome::write(xdg.mimeApps(), kOldList);
    XdgHome::write(xdg.data() + QStringLiteral("/applications/oldapp.desktop"),
                   "[Desktop Entry]\nType=Application\nName=Old\nExec=/bin/true %F\n");
    // The desktop must see the old default before the dialog runs, or the later restore would
    // prove nothing.
    ASSERT_EQ(xdgMimeDefault("text/html"), QStringLiteral("oldapp.desktop"));
    Settings settings;
    {
        // The dialog opens on the General page; setBoxes moves it to File Association.
        TfrmSet dlg(settings, TfrmSet::General, {});
        EXPECT_FALSE(child<QCheckBox>(&dlg, "chkHtml")->isChecked());
        setBoxes(dlg, {"chkHtm"});
        EXPECT_TRUE(child<QCheckBox>(&dlg, "chkHtml")->isChecked()); // one type, one association
        child<QAbstractButton>(&dlg, "btnApply")->click();
    }
    EXPECT_EQ(xdgMimeDefault("text/html"), QStringLiteral("tavro.desktop"));
    EXPECT_TRUE(IsAssociated(row("chkHtm")));
    EXPECT_TRUE(IsAssociated(row("chkHtml")));
    EXPECT_FALSE(IsAssociated(row("chkCss")));
    // The old default is kept in the settings file under FileAssoc/sHTM so that dissociating can
    // put it back.
    EXPECT_EQ(IniFile::load(sPath(settingsFilePath())).get("FileAssoc", "sHTM"), "oldapp.desktop");
    QByteArray expected = kOldList;
    // Only that one line changes, and it is rewritten with a trailing ';'; the Added Associations
    // line for text/html stays oldapp.
    expected.replace("[Default Applications]\ntext/html=oldapp.desktop\n", "[Default Applications]\ntext/html=tavro.desktop;\n");
    EXPECT_EQ(XdgHome::read(xdg.mimeApps()), expected);
    // The entry installed for the user starts this program.
    const QByteArray entry = XdgHome::read(xdg.data() + QStringLiteral("/applications/tavro.desktop"));
    // Exec names this test program's own path, in file-name encoding, followed by %F.
    EXPECT_TRUE(entry.contains("\nExec=" + QFile::encodeName(QCoreApplication::applicationFilePath()) + " %F\n")) << entry.constData();

    {
        TfrmSet dlg(settings, TfrmSet::General, {});
        EXPECT_TRUE(child<QCheckBox>(&dlg, "chkHtm")->isChecked());
        // Unticking chkHtml also unticks chkHtm, since both share text/html.
        setBoxes(dlg, {"chkHtml"});
        EXPECT_FALSE(child<QCheckBox>(&dlg, "chkHtm")->isChecked());
        child<QAbstractButton>(&dlg, "btnOK")->click();
    }
    // The restored line is back without its ';', so the file matches kOldList byte for byte.
    EXPECT_EQ(XdgHome::read(xdg.mimeApps()), kOldList);
    EXPECT_EQ(xdgMimeDefault("text/html"), QStringLiteral("oldapp.desktop"));
}

TEST(FileAssociations, AssociateAllThenNoneLeavesTheListAsItWas)
{
    XdgHome xdg;
    QStringList launched;
    // Each external program the dialog starts is recorded as its file name plus arguments.
    setLauncher([&](const QString &program, const QStringList &args) {
        launched << QFileInfo(program).fileName() + QLatin1Char(' ') + args.join(QLatin1Char(' '));
        // Run for real: the package must be one the database tool takes.
        return QProcess::execute(program, args) == 0;
    });
    // A CR LF file, to show that line endings survive both the association and its undoing.
    const QByteArray crlf = "[Default Applications]\r\ntext/plain=gedit.desktop\r\n";
    XdgHome::write(xdg.mimeApps(), crlf);
    Settings settings;
    {
        TfrmSet dlg(settings, TfrmSet::FileAssoc, {});
        // chkAA ticks every association box at once.
        child<QAbstractButton>(&dlg, "chkAA")->click();
        for (QCheckBox *c : dlg.assocChecks)
            EXPECT_TRUE(c->isChecked());
        child<QAbstractButton>(&dlg, "btnOK")->click();
    }
    for (const AssociationRow &r : associationRows())
        EXPECT_TRUE(IsAssociated(r)) << r.extension;
    // The entry is kept out of the menus (no menu item was asked for); its icon is there too.
    const QString entry = xdg.data() + QStringLiteral("/applications/tavro.desktop");
    const QString icon = xdg.data() + QStringLiteral("/icons/hicolor/scalable/apps/tavro.svg");
    EXPECT_TRUE(XdgHome::read(entry).contains("\nNoDisplay=true\n"));
    EXPECT_TRUE(XdgHome::read(icon).contains("<svg"));
    // Types the desktop did not know come from our package, and the database was rebuilt once.
    EXPECT_EQ(launched, QStringList{QStringLiteral("update-mime-database ") + xdg.data() + QStringLiteral("/mime")});
    const QByteArray globs = XdgHome::read(xdg.data() + QStringLiteral("/mime/globs2"));
    // globs2 now holds patterns for the types that came from the package.
    EXPECT_TRUE(globs.contains("text/x-server-parsed-html:*.shtml")) << globs.constData();
    EXPECT_TRUE(globs.contains("text/x-asm:*.asm"));

    {
        TfrmSet dlg(settings, TfrmSet::FileAssoc, {});
        EXPECT_TRUE(child<QCheckBox>(&dlg, "chkAA")->isChecked());
        child<QAbstractButton>(&dlg, "chkAA")->click();
        child<QAbstractButton>(&dlg, "btnApply")->click();
    }
    // With every type dissociated the list is back to its exact CR LF bytes.
    EXPECT_EQ(XdgHome::read(xdg.mimeApps()), crlf);
    // Nothing is Tavro's any more: the entry and the icon go with the last type.
    EXPECT_FALSE(QFileInfo::exists(entry));
    EXPECT_FALSE(QFileInfo::exists(icon));
    // Back to the default launcher, so later tests run nothing through this recorder.
    setLauncher({});
}

TEST(FileAssociations, AListOrEntryThatCannotBeReadIsNeverOverwritten)
{
    // A folder where the list should be, a loop of links in the list's or the entry's place.
    for (int place = 0; place < 3; ++place) {
        // A fresh set of folders for each place, so one obstacle does not carry into the next.
        XdgHome xdg;
        const QString entry = xdg.data() + QStringLiteral("/applications/tavro.desktop");
        // Place 0 and 1 block the list, place 2 blocks the desktop entry.
        const QString path = place == 2 ? entry : xdg.mimeApps();
        QDir().mkpath(QFileInfo(path).absolutePath());
        // A link pointing to itself cannot be followed, so reading through it fails.
        if (place == 0)
            QDir().mkpath(path);
        else
            ASSERT_TRUE(QFile::link(path, path));
        Settings settings;
        TfrmSet dlg(settings, TfrmSet::FileAssoc, {});
        ScriptedPrompter p;
        // The failure must reach the user as exactly this message, answered Ok.
        p.expectMessage(QStringLiteral("Tavro - File Association"), QStringLiteral("Icon assigning procedure failed!"), Answer::Ok);
        setBoxes(dlg, {"chkCss"});
        child<QAbstractButton>(&dlg, "btnApply")->click();
        // The obstacle is left as found: the folder is still a folder, and the links are still
        // links.
        EXPECT_EQ(QFileInfo(path).isDir(), place == 0) << place;
        EXPECT_EQ(QFileInfo(path).isSymLink(), place != 0) << place;
        EXPECT_FALSE(IsAssociated(row("chkCss"))) << place;
        // Confirms that the expected message was actually shown.
        EXPECT_TRUE(p.allAnswered()) << place;
    }
}
