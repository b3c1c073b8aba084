// Options > "Create/Remove Shortcut": the three shortcuts made, checked, validated and removed in
// temporary XDG folders, and the script that hands the file manager's selection to Tavro.
#include "core/commands.h"
#include "shell/associations.h"
#include "shell/logic/desktopfiles.h"
#include "shell/shortcutcontroller.h"
#include "support/scriptedprompter.h"
#include "support/shownwindow.h"
#include "support/xdghome.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace tavro;
using namespace tavro::test;

namespace {

// Bundles the temporary XDG folders with a shown main window; xdg is declared first, so it is
// constructed before the window and destroyed after it.
struct ShortcutWindow {
    XdgHome xdg;
    ShownWindow w;
    QString path(ShortcutController::Place p) const { return ShortcutController::shortcutPath(p); }
    // Emitting aboutToShow by hand runs whatever is connected to the submenu opening, so the check
    // marks and status tips reflect the files on disk before the test reads them.
    void openSubmenu() { emit w.form.menu(QStringLiteral("mnuSC"))->aboutToShow(); }
    QAction *item(const char *name) const { return w.form.action(QString::fromLatin1(name)); }
};

// Indexed in step with ShortcutController::Place and kShortcutItems, because the tests turn a loop
// index straight into Place(i); the order must stay Desktop, StartMenu, SendTo.
const char *const kItems[] = {"mnuDTop", "mnuSM", "mnuSendTo"};

} // namespace

TEST(Shortcuts, CreateCheckValidateRemove)
{
    ShortcutWindow s;
    // The paths are checked first, so every later existence check is known to look inside the
    // temporary folders; the SendTo script has no .desktop suffix.
    EXPECT_EQ(s.path(ShortcutController::Desktop), s.xdg.desktop() + QStringLiteral("/Tavro 1.22.desktop"));
    EXPECT_EQ(s.path(ShortcutController::StartMenu), s.xdg.data() + QStringLiteral("/applications/Tavro 1.22.desktop"));
    EXPECT_EQ(s.path(ShortcutController::SendTo), s.xdg.data() + QStringLiteral("/nautilus/scripts/Tavro 1.22"));

    s.openSubmenu();
    // Each item starts unchecked with the tip for a missing shortcut, and running it must create
    // that place's file.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(s.item(kItems[i])->isChecked());
        EXPECT_EQ(s.item(kItems[i])->statusTip(), QString::fromLatin1(kShortcutItems[i].hintOtherwise));
        s.w.run(kItems[i]);
        EXPECT_TRUE(QFileInfo::exists(s.path(ShortcutController::Place(i)))) << kItems[i];
    }
    // Reopening recomputes the states from the files just written, so every item must now be
    // checked with the tip for an existing shortcut.
    s.openSubmenu();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(s.item(kItems[i])->isChecked());
        EXPECT_EQ(s.item(kItems[i])->statusTip(), QString::fromLatin1(kShortcutItems[i].hintWhenThere));
    }
    // Only the desktop entry and the script need the execute bit; the menu entry is not checked
    // for it.
    EXPECT_TRUE(QFileInfo(s.path(ShortcutController::Desktop)).isExecutable());
    EXPECT_TRUE(QFileInfo(s.path(ShortcutController::SendTo)).isExecutable());
    // When desktop-file-validate is not on PATH the check is skipped rather than failed; when it
    // is present, the test requires both a zero exit and no "error:" in its output.
    if (!QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty()) {
        for (auto p : {ShortcutController::Desktop, ShortcutController::StartMenu}) {
            QProcess v;
            v.start(QStringLiteral("desktop-file-validate"), {s.path(p)});
            // The 20-second wait is an ASSERT, so a validator that hangs ends the test instead of
            // reading a half-finished run.
            ASSERT_TRUE(v.waitForFinished(20000));
            EXPECT_EQ(v.exitCode(), 0) << v.readAllStandardOutput().constData();
            EXPECT_FALSE(v.readAllStandardOutput().contains("error:"));
        }
    }

    // With each shortcut present, running its item removes the file and clears the check straight
    // away, without the submenu being reopened.
    for (int i = 0; i < 3; ++i) {
        s.w.run(kItems[i]);
        EXPECT_FALSE(QFileInfo::exists(s.path(ShortcutController::Place(i)))) << kItems[i];
        EXPECT_FALSE(s.item(kItems[i])->isChecked());
    }
}

// The files vanish without the submenu being reopened, so the items still show the shortcuts as
// present and running them takes the removal path, which must report each file as missing.
TEST(Shortcuts, RemovingAShortcutDeletedByHandSaysSo)
{
    ShortcutWindow s;
    s.openSubmenu();
    for (int i = 0; i < 3; ++i)
        s.w.run(kItems[i]);
    for (int i = 0; i < 3; ++i)
        QFile::remove(s.path(ShortcutController::Place(i)));
    // Ordered like kItems, because the items run in that order; the Start Menu wording differs
    // from the other two and must match exactly.
    const char *const texts[] = {"Desktop ShortCut not found.\nThere's nothing to do!", "Start Menu Icon not found.\nNothing to do!",
                                 "SendTo ShortCut not found.\nThere's nothing to do!"};
    ScriptedPrompter p;
    for (const char *text : texts)
        p.expectMessage(QStringLiteral("Remove ShortCut - Tavro"), QString::fromLatin1(text), Answer::Ok);
    for (const char *item : kItems)
        s.w.run(item);
}

TEST(Shortcuts, NoDesktopFolderNoDesktopShortcut)
{
    ShortcutWindow s;
    // Without a desktop folder there is no desktop path, and running the item must neither
    // recreate the folder nor check the item.
    QDir(s.xdg.desktop()).removeRecursively();
    EXPECT_EQ(s.path(ShortcutController::Desktop), QString());
    s.openSubmenu();
    s.w.run("mnuDTop");
    EXPECT_FALSE(QFileInfo::exists(s.xdg.desktop()));
    EXPECT_FALSE(s.item("mnuDTop")->isChecked());
}

TEST(Shortcuts, SendToScriptPassesEveryNameAsItIs)
{
    // A stand-in for the program, in a folder whose name needs quoting, that lists its arguments.
    QTemporaryDir dir;
    // The folder holds a quote, a command substitution and backticks, so a script that embedded
    // the program path unquoted would either break or run them.
    const QString folder = dir.path() + QStringLiteral("/it's $(x) `y`");
    QDir().mkpath(folder);
    const QString program = folder + QStringLiteral("/tavro");
    const QString out = dir.path() + QStringLiteral("/args");
    // The program writes each argument followed by '|' to the file named in ARGS_OUT, so the test
    // sees the exact argument list.
    XdgHome::write(program, "#!/bin/sh\nfor a in \"$@\"; do printf '%s|' \"$a\"; done > \"$ARGS_OUT\"\n");
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    const QString script = dir.path() + QStringLiteral("/sendto");
    XdgHome::write(script, QByteArray::fromStdString(SendToScript(QFile::encodeName(program).toStdString())));

    QProcess sh;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ARGS_OUT"), out);
    sh.setProcessEnvironment(env);
    // Names that an unquoted script would split, glob, execute or break at the newline, plus one
    // that looks like an option.
    const QStringList names = {QStringLiteral("a b.txt"), QStringLiteral("*"), QStringLiteral("$(touch pwned)"),
                               QStringLiteral("line\nbreak"), QStringLiteral("-n")};
    sh.setWorkingDirectory(dir.path());
    // sh receives the names as the script's positional parameters, the same way the file manager
    // passes its selection.
    sh.start(QStringLiteral("/bin/sh"), QStringList{script} + names);
    ASSERT_TRUE(sh.waitForFinished(20000));
    EXPECT_EQ(sh.exitCode(), 0) << sh.readAllStandardError().constData();
    // The leading "--|" shows that the script puts "--" before the names, so "-n" is not read as
    // an option; for example, the first two names arrive as "--|a b.txt|*|".
    EXPECT_EQ(QString::fromUtf8(XdgHome::read(out)), QStringLiteral("--|") + names.join(QLatin1Char('|')) + QLatin1Char('|'));
    // The working directory is dir, so if the "$(touch pwned)" name had been executed, the file
    // would have appeared here.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/pwned")));
}

// For each awkward folder path, both generated entries must pass the validator and must start the
// program through gio with the file intact.
TEST(Shortcuts, EntriesStartTheProgramThroughGioWhateverItsPath)
{
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        GTEST_SKIP() << "gio (libglib2.0-bin) is not installed";
    QTemporaryDir dir;
    const QString out = dir.path() + QStringLiteral("/args");
    const QString file = dir.path() + QStringLiteral("/a b.txt");
    XdgHome::write(file, "x");
    // Covers spaces, percent signs and the field codes that desktop entries treat specially,
    // quotes, shell metacharacters, a leading hash, a tab and a trailing space.
    const QString folders[] = {QStringLiteral("plain"), QStringLiteral("my apps"), QStringLiteral("100% sure"),
                               QStringLiteral("%F %u %%"), QStringLiteral("it's \"q\" $HOME `x` \\b"),
                               QStringLiteral("a;b&c|d>e<f~g*h?i(j)"), QStringLiteral("#hash"),
                               QStringLiteral("tab\there"), QStringLiteral("trailing ")};
    for (const QString &name : folders) {
        const QString folder = dir.path() + QLatin1Char('/') + name;
        QDir().mkpath(folder);
        const QString program = folder + QStringLiteral("/tavro");
        // Lists how it was started, then moves the list into place in one step.
        XdgHome::write(program, "#!/bin/sh\n{ printf '%s|' \"$0\" \"$@\"; pwd; } > \"$ARGS_OUT.part\" && mv \"$ARGS_OUT.part\" \"$ARGS_OUT\"\n");
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
        const std::string sprogram = QFile::encodeName(program).toStdString();
        const std::optional<std::string> entries[] = {UserDesktopEntry(bundledFile(kTavroDesktopId), sprogram),
                                                      ShortcutDesktopEntry(bundledFile(kTavroDesktopId), sprogram)};
        for (const auto &entry : entries) {
            // An empty optional means no entry could be produced for this path, and every folder
            // here must produce one.
            ASSERT_TRUE(entry) << name.toStdString();
            const QString path = dir.path() + QStringLiteral("/t.desktop");
            XdgHome::write(path, QByteArray::fromStdString(*entry));
            QProcess validate;
            validate.start(QStringLiteral("desktop-file-validate"), {path});
            // If the validator cannot be started, the check is skipped; when it runs, any output
            // at all counts as a failure.
            if (validate.waitForStarted(20000)) {
                ASSERT_TRUE(validate.waitForFinished(20000));
                EXPECT_EQ(validate.readAllStandardOutput().toStdString(), "") << entry->c_str();
            }
            // Removing the previous list makes the poll below wait for this launch, not the last
            // one.
            QFile::remove(out);
            QProcess launch;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("ARGS_OUT"), out);
            launch.setProcessEnvironment(env);
            launch.setWorkingDirectory(dir.path());
            launch.start(gio, {QStringLiteral("launch"), path, file});
            ASSERT_TRUE(launch.waitForFinished(20000));
            EXPECT_EQ(launch.exitCode(), 0) << entry->c_str() << launch.readAllStandardError().constData();
            // gio may return before the program has written its list, so this polls up to 200 × 50
            // ms, which is 10 seconds.
            for (int i = 0; i < 200 && !QFileInfo::exists(out); ++i)
                QThread::msleep(50);
            // The test expects the shortcut entry to start the program in its own folder and the
            // user entry to keep gio's working directory, dir.
            const QString cwd = entry == entries[1] ? folder : dir.path();
            // For example "<folder>/tavro|<dir>/a b.txt|<cwd>\n": $0 is the full program path, the
            // file arrives as one argument, and pwd supplies the final newline.
            EXPECT_EQ(QString::fromUtf8(XdgHome::read(out)), program + QLatin1Char('|') + file + QLatin1Char('|') + cwd + QLatin1Char('\n'))
                << entry->c_str();
        }
    }
}
