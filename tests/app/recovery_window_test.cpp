// Crash recovery as a user meets it: a window killed with unsaved changes leaves the text it
// last wrote, and the next start gives it back; what nobody needs is never left behind, two
// windows never take the same copy, a folder that cannot be written (or that others could
// write in) costs one message, and nothing planted in the folder is ever written or read.
#include "document/documentcontroller.h"
#include "document/filecontroller.h"
#include "document/logic/recoveryfile.h"
#include "document/recoverycontroller.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "support/filebytes.h"
#include "support/scriptedprompter.h"
#include "support/shownwindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <cstdio>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace tavro::test {
namespace {

std::string recoveryFolder() { return stateFolder() + "/recovery"; }

bool exists(const std::string &path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Everything in the recovery folder, sorted.
QStringList recoveryFiles()
{
    return QDir(QString::fromStdString(recoveryFolder())).entryList(QDir::Files, QDir::Name);
}

template <class F>
bool waitFor(F done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(10);
    }
    return true;
}

mode_t modeOf(const std::string &path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

std::string copyBytes(const std::string &name, const std::string &text, std::int64_t time)
{
    RecoveryInfo info;
    info.path = name;
    info.time = time;
    return RecoveryFileBytes(info, text);
}

// A leftover as a crashed window leaves it: the copy, and a lock file nobody holds.
std::string leaveCopy(const std::string &id, const std::string &name, const std::string &text, std::int64_t time)
{
    QDir().mkpath(QString::fromStdString(recoveryFolder()));
    const std::string file = recoveryFolder() + "/" + id + std::string(kRecoverySuffix);
    spitBytes(file, copyBytes(name, text, time));
    spitBytes(recoveryFolder() + "/" + id + std::string(kRecoveryLockSuffix), "");
    return file;
}

QString question(const std::string &name, std::int64_t time, std::uint64_t size, std::size_t number = 1,
                 std::size_t count = 1, const std::string &damage = "")
{
    return QString::fromStdString(RecoveryQuestionText({name, RecoveryTimeText(time), size, damage}, number, count));
}

// Windows the one under test starts, by their arguments; none really starts.
struct Launched {
    QStringList args;
    Launched()
    {
        setLauncher([this](const QString &, const QStringList &a) {
            args << a.join(' ');
            return true;
        });
    }
};

void typeInto(TmyR &editor, const char *keys)
{
    QTest::keyClicks(editor.activeEditor(), QString::fromLatin1(keys));
    QApplication::processEvents();
}

// Run in a process of its own by the test below, which kills it.
TEST(RecoveryChild, TypesAndWaitsToBeKilled)
{
    const QByteArray home = qgetenv("TAVRO_RECOVERY_CHILD_HOME");
    if (home.isEmpty())
        GTEST_SKIP() << "started by RecoveryWindow.KilledWindowGivesBackWhatItLastWrote";
    qputenv("TAVRO_HOME", home);
    ShownWindow w;
    w.form.recovery().setDelays(50, 1000);
    ASSERT_TRUE(w.form.files().OpenDocument(home.toStdString() + "/doc.txt"));
    w.ed().setCaret(0);
    typeInto(w.ed(), "first");
    QTest::qWait(200);
    typeInto(w.ed(), " second");
    const std::string written = w.ed().text();
    ASSERT_TRUE(waitFor([&] {
        std::string why;
        const std::string bytes = slurpBytes(w.form.recovery().recoveryFile());
        const auto doc = ParseRecoveryFile(bytes, why);
        return doc && doc->text == written;
    }));
    // Typed, never written: the kill takes it.
    w.form.recovery().setDelays(600000, 600000);
    typeInto(w.ed(), " third");
    std::cout << "ready " << QByteArray::fromStdString(written).toHex().toStdString() << std::endl;
    for (;;)
        QTest::qWait(100);
}

TEST(RecoveryWindow, KilledWindowGivesBackWhatItLastWrote)
{
    const std::string home = qgetenv("TAVRO_HOME").toStdString();
    const std::string doc = home + "/doc.txt";
    spitBytes(doc, "original\r\n");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAVRO_RECOVERY_CHILD_HOME"), QString::fromStdString(home));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=RecoveryChild.*")});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray out;
    ASSERT_TRUE(waitFor(
        [&] {
            out += child.readAllStandardOutput();
            return out.contains("ready ") && out.endsWith('\n');
        },
        30000))
        << out.toStdString() << child.readAllStandardError().toStdString();
    ::kill(pid_t(child.processId()), SIGKILL);
    child.waitForFinished();
    const QByteArray hex = out.mid(out.indexOf("ready ") + 6).trimmed();
    const std::string written = QByteArray::fromHex(hex).toStdString();
    ASSERT_EQ(written, "first secondoriginal\r\n");

    const QStringList left = recoveryFiles();
    ASSERT_EQ(left.size(), 2) << left.join(' ').toStdString(); // the copy and its lock
    const std::string copy = recoveryFolder() + "/" + left.filter(QStringLiteral(".tavro-recovery")).front().toStdString();
    std::string why;
    const std::string bytes = slurpBytes(copy);
    const auto head = ParseRecoveryFile(bytes, why);
    ASSERT_TRUE(head) << why;

    ScriptedPrompter p;
    p.expectMessage("Recovery - Tavro", question(doc, head->info.time, written.size()), Answer::Restore);
    ShownWindow w;
    EXPECT_EQ(w.ed().text(), written);
    EXPECT_TRUE(w.ed().modified());
    EXPECT_EQ(w.form.doc().FileName, doc);
    EXPECT_EQ(slurpBytes(doc), "original\r\n");
    // The copy is this window's now; saving ends it.
    EXPECT_EQ(w.form.recovery().recoveryFile(), copy);
    ASSERT_TRUE(w.run("Save"));
    w.form.recovery().waitForWriter();
    EXPECT_EQ(slurpBytes(doc), written);
    EXPECT_FALSE(exists(copy));
}

TEST(RecoveryWindow, CopyOnlyWhileModifiedAndNothingAfterTheUserCloses)
{
    ShownWindow w;
    RecoveryController &r = w.form.recovery();
    r.setDelays(20, 200);
    const std::string doc = qgetenv("TAVRO_HOME").toStdString() + "/doc.txt";
    spitBytes(doc, "abc\n");
    ASSERT_TRUE(w.form.files().OpenDocument(doc));
    r.writeNow(true);
    r.waitForWriter();
    EXPECT_TRUE(recoveryFiles().isEmpty()) << "an unmodified document leaves nothing";

    w.ed().setCaret(3);
    typeInto(w.ed(), "d");
    ASSERT_TRUE(waitFor([&] { return exists(r.recoveryFile()); }));
    // Undone back to what is on disk: not modified, nothing kept.
    w.ed().undo();
    QApplication::processEvents();
    r.waitForWriter();
    EXPECT_FALSE(w.ed().modified());
    EXPECT_FALSE(exists(r.recoveryFile()));

    typeInto(w.ed(), "e");
    ASSERT_TRUE(waitFor([&] { return exists(r.recoveryFile()); }));
    // The system asks Tavro to end: the copy holds the last change at once.
    r.setDelays(600000, 600000);
    typeInto(w.ed(), "f");
    r.writeNowAndWait();
    std::string why;
    const std::string bytes = slurpBytes(r.recoveryFile());
    const auto copy = ParseRecoveryFile(bytes, why);
    ASSERT_TRUE(copy) << why;
    EXPECT_EQ(copy->text, w.ed().text());

    // Closed without saving by the user's choice: no copy, no lock file.
    ScriptedPrompter p;
    p.expectMessage("Save - Tavro", "Save changes to \"doc.txt\"?", Answer::No);
    EXPECT_TRUE(w.form.close());
    EXPECT_TRUE(recoveryFiles().isEmpty()) << recoveryFiles().join(' ').toStdString();
    EXPECT_EQ(slurpBytes(doc), "abc\n");
}

TEST(RecoveryWindow, BigTextTakenInPiecesIsNeverAMixOfTwoStates)
{
    ShownWindow w;
    RecoveryController &r = w.form.recovery();
    r.setDelays(600000, 600000);
    std::string big(20u << 20, 'a');
    for (std::size_t i = 99; i < big.size(); i += 100)
        big[i] = '\n';
    w.ed().loadBytes(big);
    w.ed().setCaret(0);
    typeInto(w.ed(), "x");
    r.writeNow();
    ASSERT_TRUE(r.takingCopy());
    // A key between two pieces: the copy so far is thrown away, nothing is written from it.
    w.ed().setCaret(TmyR::kEnd);
    typeInto(w.ed(), "y");
    QApplication::processEvents();
    EXPECT_FALSE(r.takingCopy());
    r.waitForWriter();
    EXPECT_FALSE(exists(r.recoveryFile()));

    r.writeNow();
    ASSERT_TRUE(waitFor([&] { return !r.takingCopy(); }));
    r.waitForWriter();
    std::string why;
    const std::string bytes = slurpBytes(r.recoveryFile());
    const auto copy = ParseRecoveryFile(bytes, why);
    ASSERT_TRUE(copy) << why;
    EXPECT_TRUE(copy->text == w.ed().text());
}

TEST(RecoveryWindow, TwoWindowsNeverTakeTheSameCopy)
{
    const std::string copy = leaveCopy("1-1-1", "Untitled", "lost words", 1800000000);
    const QString asked = question("Untitled", 1800000000, 10);
    std::unique_ptr<ShownWindow> first;
    {
        ScriptedPrompter p;
        p.expectMessage("Recovery - Tavro", asked, Answer::Restore);
        first = std::make_unique<ShownWindow>();
    }
    EXPECT_EQ(first->ed().text(), "lost words");
    // While the first window holds it, a second one is asked nothing (any question fails here).
    {
        ShownWindow second;
        EXPECT_EQ(second.ed().text(), "");
    }
    // The first one ends without closing: its copy is there for the next start.
    first.reset();
    EXPECT_TRUE(exists(copy));
    ScriptedPrompter p;
    p.expectMessage("Recovery - Tavro", asked, Answer::Discard);
    ShownWindow third;
    EXPECT_EQ(third.ed().text(), "");
    EXPECT_TRUE(recoveryFiles().isEmpty()) << recoveryFiles().join(' ').toStdString();
}

TEST(RecoveryWindow, ShowOpensEachFileAndItsTextBesideIt)
{
    const std::string home = qgetenv("TAVRO_HOME").toStdString();
    const std::string a = home + "/a.txt", b = home + "/b.txt";
    spitBytes(a, "on disk a");
    spitBytes(b, "on disk b");
    const std::string copyA = leaveCopy("1-1-1", a, "changed a", 1800000000);
    const std::string copyB = leaveCopy("1-1-2", b, "changed b", 1800000060);
    Launched launched;
    ScriptedPrompter p;
    p.expectMessage("Recovery - Tavro", question(a, 1800000000, 9, 1, 2), Answer::Show);
    p.expectMessage("Recovery - Tavro", question(b, 1800000060, 9, 2, 2), Answer::Show);
    ShownWindow w;
    // The first file here as it is on disk; everything else in windows of their own, the
    // copies' beside this one, each a place further.
    EXPECT_EQ(w.ed().text(), "on disk a");
    EXPECT_EQ(w.form.doc().FileName, a);
    ASSERT_EQ(launched.args.size(), 3);
    EXPECT_TRUE(launched.args[0].startsWith("--recovery show ")
                && launched.args[0].endsWith(QString::fromStdString(" 1 " + copyA)));
    EXPECT_EQ(launched.args[1], QString::fromStdString("-- " + b));
    EXPECT_TRUE(launched.args[2].startsWith("--recovery show ")
                && launched.args[2].endsWith(QString::fromStdString(" 2 " + copyB)));
    EXPECT_TRUE(exists(copyA) && exists(copyB));

    // Such a window shows the text read-only under a title that says what it is.
    TForm1 shown;
    shown.setRecoveryStart(RecoveryStart{true, -1, 1, copyB});
    shown.show();
    QApplication::processEvents();
    // Beside the window of the file, not on top of it.
    EXPECT_FALSE(shown.frameGeometry().intersects(w.form.frameGeometry()) && shown.pos() == w.form.pos())
        << shown.pos().x() << "," << shown.pos().y();
    EXPECT_NE(shown.pos(), w.form.pos());
    EXPECT_EQ(shown.editor()->text(), "changed b");
    EXPECT_TRUE(shown.editor()->readOnly());
    EXPECT_FALSE(shown.editor()->modified());
    EXPECT_EQ(shown.doc().FileName, "Untitled");
    EXPECT_EQ(shown.windowTitle().toStdString(), RecoveredViewTitle(b, RecoveryTimeText(1800000060), false));
    EXPECT_EQ(slurpBytes(b), "on disk b");
}

TEST(RecoveryWindow, FolderThatCannotBeWrittenIsToldOnceAndTypingGoesOn)
{
    // A file where the folder should be: refused whoever runs the test, root included.
    spitBytes(recoveryFolder(), "not a folder");
    ShownWindow w;
    w.form.recovery().setDelays(10, 100);
    {
        ScriptedPrompter p;
        p.expectMessage("Recovery - Tavro",
                        QString::fromStdString(RecoveryWriteFailedText("Cannot create the folder \"" + recoveryFolder()
                                                                       + "\": Not a directory")),
                        Answer::Ok);
        typeInto(w.ed(), "one");
        ASSERT_TRUE(waitFor([&] { return p.allAnswered(); }));
        typeInto(w.ed(), " two");
        w.form.recovery().writeNow(true);
        w.form.recovery().waitForWriter();
        typeInto(w.ed(), " three");
        w.form.recovery().writeNow(true);
        w.form.recovery().waitForWriter();
        QApplication::processEvents();
    }
    EXPECT_EQ(w.ed().text(), "one two three");
    EXPECT_TRUE(w.ed().modified());
}

TEST(RecoveryWindow, CopiesArePrivateAndNeverWrittenThroughALink)
{
    const std::string home = qgetenv("TAVRO_HOME").toStdString();
    const std::string doc = home + "/private.txt", victim = home + "/victim.txt";
    spitBytes(doc, "secret\n");
    ::chmod(doc.c_str(), 0600);
    spitBytes(victim, "keep me\n");
    // A folder left readable by others (made by hand, or by an older Tavro) is made private.
    QDir().mkpath(QString::fromStdString(recoveryFolder()));
    ::chmod(recoveryFolder().c_str(), 0755);
    const mode_t mask = ::umask(022);
    ShownWindow w;
    RecoveryController &r = w.form.recovery();
    r.setDelays(600000, 600000);
    ASSERT_TRUE(w.form.files().OpenDocument(doc));
    typeInto(w.ed(), "more ");
    r.writeNowAndWait();
    const std::string copy = r.recoveryFile();
    EXPECT_EQ(modeOf(copy), S_IFREG | 0600);
    EXPECT_EQ(modeOf(recoveryFolder()), S_IFDIR | 0700);

    // Someone who could write the folder puts a link where the copy is: the next copy replaces
    // the link, and the file it named is untouched.
    ::unlink(copy.c_str());
    ASSERT_EQ(::symlink(victim.c_str(), copy.c_str()), 0);
    typeInto(w.ed(), "and more ");
    r.writeNowAndWait();
    ::umask(mask);
    EXPECT_EQ(slurpBytes(victim), "keep me\n");
    EXPECT_EQ(modeOf(copy), S_IFREG | 0600);
    std::string why;
    const std::string bytes = slurpBytes(copy);
    const auto back = ParseRecoveryFile(bytes, why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->text, "more and more secret\n");
    // Nothing else beside the copy and its lock: no temporary file is left.
    EXPECT_EQ(recoveryFiles().size(), 2) << recoveryFiles().join(' ').toStdString();
}

TEST(RecoveryWindow, AFolderOthersCouldPlantFilesInIsNotUsed)
{
    const std::string home = qgetenv("TAVRO_HOME").toStdString();
    const std::string elsewhere = home + "/elsewhere";
    const struct {
        const char *what;
        std::function<bool()> make; // false: this case cannot be made here
        const char *why;
    } cases[] = {
        {"writable by others", [] { return QDir().mkpath(QString::fromStdString(recoveryFolder()))
                                         && ::chmod(recoveryFolder().c_str(), 0777) == 0; },
         "other users may write in it"},
        {"writable by the group", [] { return QDir().mkpath(QString::fromStdString(recoveryFolder()))
                                            && ::chmod(recoveryFolder().c_str(), 0770) == 0; },
         "other users may write in it"},
        {"a link", [&] { return QDir().mkpath(QString::fromStdString(elsewhere))
                              && ::chmod(elsewhere.c_str(), 0700) == 0
                              && QDir().mkpath(QString::fromStdString(stateFolder()))
                              && ::symlink(elsewhere.c_str(), recoveryFolder().c_str()) == 0; },
         "it is a symbolic link"},
        // Only the superuser can give a folder away.
        {"another user's", [] { return QDir().mkpath(QString::fromStdString(recoveryFolder()))
                                     && ::chmod(recoveryFolder().c_str(), 0700) == 0
                                     && ::chown(recoveryFolder().c_str(), 65534, 65534) == 0; },
         "it belongs to another user"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(QString::fromStdString(recoveryFolder())).removeRecursively();
        ::unlink(recoveryFolder().c_str());
        QDir(QString::fromStdString(elsewhere)).removeRecursively();
        if (!c.make())
            continue;
        // What was planted there is never asked about (any question but the one below fails).
        spitBytes(recoveryFolder() + "/1-1-1" + std::string(kRecoverySuffix), copyBytes("Untitled", "planted", 5));
        ShownWindow w;
        w.form.recovery().setDelays(10, 100);
        ScriptedPrompter p;
        p.expectMessage("Recovery - Tavro",
                        QString::fromStdString(RecoveryWriteFailedText("Cannot use the folder \"" + recoveryFolder()
                                                                       + "\": " + c.why)),
                        Answer::Ok);
        typeInto(w.ed(), "one");
        ASSERT_TRUE(waitFor([&] { return p.allAnswered(); }));
        typeInto(w.ed(), " two");
        w.form.recovery().writeNowAndWait();
        QApplication::processEvents();
        EXPECT_EQ(w.ed().text(), "one two");
        EXPECT_EQ(recoveryFiles(), QStringList{"1-1-1.tavro-recovery"});
        w.form.recovery().windowClosed();
    }
}

TEST(RecoveryWindow, LeftoversThatAreLinksOrDamagedAreSaidToBe)
{
    const std::string home = qgetenv("TAVRO_HOME").toStdString();
    // A system file that happens to read as a copy: through a link it is never read.
    const std::string secret = home + "/secret";
    spitBytes(secret, copyBytes("/etc/shadow", "root:x:0", 1800000100));
    const std::string victim = home + "/victim.txt";
    spitBytes(victim, "keep me\n");
    QDir().mkpath(QString::fromStdString(recoveryFolder()));
    const std::string linked = recoveryFolder() + "/1-1-1" + std::string(kRecoverySuffix);
    ASSERT_EQ(::symlink(secret.c_str(), linked.c_str()), 0);
    spitBytes(recoveryFolder() + "/1-1-1" + std::string(kRecoveryLockSuffix), "");

    // A text changed after it was written.
    const std::string damaged = leaveCopy("1-1-2", home + "/never saved.txt", "lost words", 1800000000);
    std::string bytes = slurpBytes(damaged);
    bytes[bytes.find("lost")] = 'L';
    spitBytes(damaged, bytes);

    // A whole copy whose lock file is a link: it is asked about all the same.
    const std::string whole = recoveryFolder() + "/1-1-3" + std::string(kRecoverySuffix);
    spitBytes(whole, copyBytes("Untitled", "whole words", 1800000001));
    const std::string lock = recoveryFolder() + "/1-1-3" + std::string(kRecoveryLockSuffix);
    ASSERT_EQ(::symlink(victim.c_str(), lock.c_str()), 0);

    // What a writer killed mid-write left a day ago goes; what one writes now stays.
    const std::string stale = recoveryFolder() + "/.tavro-0123456789abcdef";
    const std::string fresh = recoveryFolder() + "/.tavro-fedcba9876543210";
    spitBytes(stale, "half a copy");
    spitBytes(fresh, "a copy being written");
    const struct timespec old[2] = {{std::time(nullptr) - 2 * 86400, 0}, {std::time(nullptr) - 2 * 86400, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, stale.c_str(), old, 0), 0);

    Launched launched;
    ScriptedPrompter p;
    p.expectMessage("Recovery - Tavro",
                    question(home + "/never saved.txt", 1800000000, 10, 1, 3,
                             "its text is not what was written (its checksum differs)"),
                    Answer::Restore);
    p.expectMessage("Recovery - Tavro", question("Untitled", 1800000001, 11, 2, 3), Answer::Restore);
    p.expectMessage("Recovery - Tavro",
                    QString::fromStdString(RecoveryQuestionText(
                        {linked, "", 0, "Cannot open \"" + linked + "\": it is a symbolic link"}, 3, 3)),
                    Answer::Discard);
    ShownWindow w;
    EXPECT_TRUE(p.allAnswered());
    // The damaged text is shown read-only in a window of its own, never taken for the document.
    ASSERT_EQ(launched.args.size(), 1);
    EXPECT_TRUE(launched.args[0].startsWith("--recovery show ")
                && launched.args[0].endsWith(QString::fromStdString(" 1 " + damaged)));
    EXPECT_EQ(w.ed().text(), "whole words");
    EXPECT_TRUE(w.ed().modified());
    // Discarding the link removed the link alone; the lock's link gave way to a lock of our own.
    EXPECT_FALSE(exists(linked));
    EXPECT_EQ(slurpBytes(secret), copyBytes("/etc/shadow", "root:x:0", 1800000100));
    EXPECT_EQ(slurpBytes(victim), "keep me\n");
    EXPECT_EQ(modeOf(lock) & S_IFMT, S_IFREG);
    EXPECT_FALSE(exists(stale));
    EXPECT_TRUE(exists(fresh));

    // The window started for the damaged copy shows it as such.
    TForm1 shown;
    shown.setRecoveryStart(RecoveryStart{true, -1, 1, damaged});
    shown.show();
    QApplication::processEvents();
    EXPECT_EQ(shown.editor()->text(), "Lost words");
    EXPECT_TRUE(shown.editor()->readOnly());
    EXPECT_EQ(shown.windowTitle().toStdString(),
              RecoveredViewTitle(home + "/never saved.txt", RecoveryTimeText(1800000000), true));
}

TEST(RecoveryWindow, TwoCopiesOfOneFileAreToldApartAndTakenOneByOne)
{
    const std::string home = qgetenv("TAVRO_HOME").toStdString();
    const std::string a = home + "/a.txt";
    spitBytes(a, "on disk");
    const std::string first = leaveCopy("1-1-1", a, "first edit", 1800000000);
    const std::string second = leaveCopy("2-2-1", a, "second edit!", 1800000001);
    const QString askFirst = question(a, 1800000000, 10, 1, 2), askSecond = question(a, 1800000001, 12, 2, 2);
    EXPECT_NE(askFirst.section('\n', 2, 2), askSecond.section('\n', 2, 2));
    {
        // Both shown: the file opens once, each copy beside it in a place of its own.
        Launched launched;
        ScriptedPrompter p;
        p.expectMessage("Recovery - Tavro", askFirst, Answer::Show);
        p.expectMessage("Recovery - Tavro", askSecond, Answer::Show);
        ShownWindow w;
        EXPECT_EQ(w.form.doc().FileName, a);
        ASSERT_EQ(launched.args.size(), 2) << launched.args.join('|').toStdString();
        EXPECT_TRUE(launched.args[0].endsWith(QString::fromStdString(" 1 " + first)));
        EXPECT_TRUE(launched.args[1].endsWith(QString::fromStdString(" 2 " + second)));
    }
    // Next start: the older one dropped, the newer restored.
    ScriptedPrompter p;
    p.expectMessage("Recovery - Tavro", askFirst, Answer::Discard);
    p.expectMessage("Recovery - Tavro", askSecond, Answer::Restore);
    ShownWindow w;
    EXPECT_EQ(w.ed().text(), "second edit!");
    EXPECT_EQ(w.form.doc().FileName, a);
    EXPECT_FALSE(exists(first));
    EXPECT_EQ(w.form.recovery().recoveryFile(), second);
    EXPECT_EQ(recoveryFiles(), (QStringList{"2-2-1.lock", "2-2-1.tavro-recovery"}));
}

} // namespace
} // namespace tavro::test
