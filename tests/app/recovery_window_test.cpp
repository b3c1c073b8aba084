// Crash recovery as a user meets it: a window killed with unsaved changes leaves the text it
// last wrote, and the next start gives it back; what nobody needs is never left behind, two
// windows never take the same copy, and a folder that cannot be written costs one message.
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
#include <cstdio>
#include <iostream>
#include <sys/stat.h>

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

// A leftover as a crashed window leaves it: the copy, and a lock file nobody holds.
std::string leaveCopy(const std::string &id, const std::string &name, const std::string &text, std::int64_t time)
{
    QDir().mkpath(QString::fromStdString(recoveryFolder()));
    RecoveryInfo info;
    info.path = name;
    info.time = time;
    const std::string file = recoveryFolder() + "/" + id + std::string(kRecoverySuffix);
    spitBytes(file, RecoveryHeader(info, text.size()) + text);
    spitBytes(recoveryFolder() + "/" + id + std::string(kRecoveryLockSuffix), "");
    return file;
}

QString questionAbout(const std::vector<RecoveryListing> &listing)
{
    return QString::fromStdString(RecoveryQuestionText(listing));
}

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
    p.expectMessage("Recovery - Tavro", questionAbout({{doc, RecoveryTimeText(head->info.time), ""}}), Answer::Restore);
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
    QTest::qWait(100);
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
    const QString question = questionAbout({{"Untitled", RecoveryTimeText(1800000000), ""}});
    std::unique_ptr<ShownWindow> first;
    {
        ScriptedPrompter p;
        p.expectMessage("Recovery - Tavro", question, Answer::Restore);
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
    p.expectMessage("Recovery - Tavro", question, Answer::Discard);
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
    QStringList launched;
    setLauncher([&](const QString &, const QStringList &args) {
        launched << args.join(' ');
        return true;
    });
    ScriptedPrompter p;
    p.expectMessage("Recovery - Tavro",
                    questionAbout({{a, RecoveryTimeText(1800000000), ""}, {b, RecoveryTimeText(1800000060), ""}}),
                    Answer::Show);
    ShownWindow w;
    // The first file here as it is on disk; everything else in windows of their own.
    EXPECT_EQ(w.ed().text(), "on disk a");
    EXPECT_EQ(w.form.doc().FileName, a);
    ASSERT_EQ(launched.size(), 3);
    EXPECT_TRUE(launched[0].startsWith("--recovery show ") && launched[0].endsWith(QString::fromStdString(copyA)));
    EXPECT_EQ(launched[1], QString::fromStdString("-- " + b));
    EXPECT_TRUE(launched[2].startsWith("--recovery show ") && launched[2].endsWith(QString::fromStdString(copyB)));
    EXPECT_TRUE(exists(copyA) && exists(copyB));

    // Such a window shows the text read-only under a title that says what it is.
    TForm1 shown;
    shown.setRecoveryStart(RecoveryStart{true, -1, copyB});
    shown.show();
    QApplication::processEvents();
    EXPECT_EQ(shown.editor()->text(), "changed b");
    EXPECT_TRUE(shown.editor()->readOnly());
    EXPECT_FALSE(shown.editor()->modified());
    EXPECT_EQ(shown.doc().FileName, "Untitled");
    EXPECT_EQ(shown.windowTitle().toStdString(), RecoveredViewTitle(b, RecoveryTimeText(1800000060)));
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
        QTest::qWait(200);
        typeInto(w.ed(), " three");
        QTest::qWait(200);
        w.form.recovery().waitForWriter();
        QApplication::processEvents();
    }
    EXPECT_EQ(w.ed().text(), "one two three");
    EXPECT_TRUE(w.ed().modified());
}

} // namespace
} // namespace tavro::test
