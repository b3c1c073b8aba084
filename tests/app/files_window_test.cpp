// Opening, inserting and saving through the window, on real files in temporary folders.
#include "core/commands.h"
#include "app/settingscontroller.h"
#include "app/tform1.h"
#include "app/viewcontroller.h"
#include "document/documentcontroller.h"
#include "document/filecontroller.h"
#include "document/recentcontroller.h"
#include "editing/editcontroller.h"
#include "platform/logic/fileio.h"
#include "document/logic/filemessages.h"
#include "document/tmyr.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "core/qtstrings.h"
#include "support/filebytes.h"
#include "support/scriptedprompter.h"
#include "support/shownwindow.h"
#include "support/faultydisk.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QAbstractScrollArea>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/mount.h>
#include <unistd.h>

using namespace tavro;
using tavro::test::FilesWindow;
using tavro::test::ScriptedPrompter;
using tavro::test::slurp;
using tavro::test::slurpBytes;
using tavro::test::spit;
using tavro::test::spitBytes;

namespace {

// Mixes CRLF, a bare LF, a bare CR and bytes above 0x7F, so a byte-exact comparison after loading
// and saving catches any line-ending or encoding conversion.
const std::string kMixed = std::string("CR LF\r\nLF only\nlone CR\rhigh \xE9\xFF bad \xC3\x28 end\r\n");

// Each open() call gets its own prompter that answers the Open dialog with the given file, so
// nothing carries into the next call; it returns true only when the document's name now matches
// that file, which is how callers tell that the open went through.
struct Fixture : FilesWindow {
    bool open(const QString &file)
    {
        ScriptedPrompter p;
        p.expectOpen(file);
        form.files().OpenClick();
        return form.doc().FileName == file.toStdString();
    }
};

} // namespace

// A clean open must also set the window title, leave the document unmodified and put the file
// first in the recent list.
TEST(FilesWindow, OpenAndSaveKeepEveryByte)
{
    Fixture f;
    const QString file = f.path("mixed.txt");
    spit(file, kMixed);
    ASSERT_TRUE(f.open(file));
    EXPECT_EQ(f.ed().text(), kMixed);
    EXPECT_EQ(f.form.windowTitle(), QStringLiteral("mixed.txt - Tavro 1.22"));
    EXPECT_FALSE(f.ed().modified());
    EXPECT_EQ(f.form.recentFiles().At(0), file.toStdString());

    // One byte typed at offset 0 must make the saved file exactly "X" followed by the original
    // bytes, and a save must clear the modified flag and disable the Save action.
    f.ed().setCaret(0);
    f.ed().replaceSelection("X");
    EXPECT_TRUE(f.form.files().SaveClick());
    EXPECT_EQ(slurp(file), "X" + kMixed);
    EXPECT_FALSE(f.ed().modified());
    EXPECT_FALSE(f.form.action(QStringLiteral("btnSave"))->isEnabled());
}

TEST(FilesWindow, LongLineKeepsItsBytesAndExactPositionsThroughTypingAndSave)
{
    // A minified page: one line well past 16-bit columns, with two-byte characters in it.
    std::string line;
    // Appends numbered paragraphs until the string reaches 300000 bytes, with no line break
    // anywhere, so the whole file is a single line.
    for (int i = 0; line.size() < 300000; ++i)
        line += "<p class=\"x\">caf\xC3\xA9 " + std::to_string(i) + "</p>";
    Fixture f;
    const QString file = f.path("min.html");
    spit(file, line);
    ASSERT_TRUE(f.open(file));
    EXPECT_EQ(f.ed().lineCount(), 1);
    EXPECT_EQ(f.ed().text(), line);

    // Finds a tag start past byte 200000, so the caret is far beyond any 16-bit column.
    const auto at = static_cast<std::int64_t>(line.find("<p", 200000));
    f.ed().setCaret(at);
    QAbstractScrollArea *sci = f.ed().plainEditor();
    sci->setFocus();
    QTest::keyClicks(sci, QStringLiteral("ab"));
    QApplication::processEvents();
    // Typing "ab" moves the caret two bytes, to at + 2; the status bar numbers columns from 1, so
    // it shows at + 3.
    EXPECT_EQ(f.ed().selStart(), at + 2);
    EXPECT_EQ(f.form.panelText(2), QStringLiteral("ln. 1"));
    EXPECT_EQ(f.form.panelText(3), QStringLiteral("col. %1").arg(at + 3));
    // Reselecting the two bytes at the same offset checks that the typed text sits exactly where
    // the caret was.
    f.ed().select(at, 2);
    EXPECT_EQ(f.ed().selText(), "ab");

    ASSERT_TRUE(f.form.files().SaveClick());
    EXPECT_EQ(slurp(file), line.substr(0, std::size_t(at)) + "ab" + line.substr(std::size_t(at)));
}

TEST(FilesWindow, LongLineKeepsItsBytesThroughTypingInSeveralPlacesUndoAndSave)
{
    std::string line;
    // Builds a single line of at least 2 MiB (2 << 20 bytes), larger than the previous test's
    // line.
    for (int i = 0; line.size() < (std::size_t(2) << 20); ++i)
        line += "<li data-n=\"" + std::to_string(i) + "\">\xC3\xA9t\xC3\xA9</li>";
    Fixture f;
    const QString file = f.path("long.html");
    spit(file, line);
    ASSERT_TRUE(f.open(file));
    QAbstractScrollArea *sci = f.ed().plainEditor();
    sci->setFocus();
    // From the end backwards, so each place is still where it was in the file.
    const std::size_t places[] = {line.size(), line.find("<li", line.size() / 2), line.find("<li", 70000), 0};
    std::string expected = line;
    for (const std::size_t at : places) {
        f.ed().setCaret(static_cast<std::int64_t>(at));
        QTest::keyClicks(sci, QStringLiteral("key"));
        QApplication::processEvents();
        // The expected string takes each insertion at the same offset as the editor, which matches
        // only because the places run from the end backwards.
        expected.insert(at, "key");
        EXPECT_EQ(f.ed().selStart(), static_cast<std::int64_t>(at + 3));
    }
    EXPECT_EQ(f.ed().text(), expected);
    EXPECT_EQ(f.ed().lineCount(), 1);
    // Undoing every step must bring back the loaded bytes unchanged, across all four insertions.
    while (f.ed().canUndo())
        f.ed().undo();
    EXPECT_EQ(f.ed().text(), line);
    // After the undos, one more key at the middle place checks that the file saved after undo and
    // retyping holds the loaded line plus that byte.
    f.ed().setCaret(static_cast<std::int64_t>(places[1]));
    QTest::keyClicks(sci, QStringLiteral("z"));
    ASSERT_TRUE(f.form.files().SaveClick());
    std::string saved = line;
    saved.insert(places[1], "z");
    EXPECT_EQ(slurp(file), saved);
}

TEST(FilesWindow, TwoGibFileIsRefusedBeforeItIsRead)
{
    Fixture f;
    // Marks existing text as unmodified so the open proceeds without a save prompt; "kept" must
    // survive the refused open.
    f.ed().replaceSelection("kept");
    f.ed().setModified(false);
    const QString file = f.path("two-gib.txt");
    spit(file, "");
    // Makes the file 2 GiB (2 << 30 bytes) long without writing its data.
    ASSERT_EQ(::truncate(file.toLocal8Bit().constData(), off_t(2) << 30), 0); // sparse
    // The expected message is built with the same LoadCheck fields and text function the program
    // uses, so the test compares the exact wording for a file too big for the editor.
    LoadCheck c;
    c.problem = LoadProblem::TooBigForEditor;
    c.size = std::uint64_t(2) << 30;
    c.limit = std::uint64_t(TmyR::kTextLimit);
    {
        ScriptedPrompter p;
        p.expectOpen(file).expectMessage("Open - Tavro", qText(UnloadableFileText("open", file.toStdString(), c)),
                                         Answer::Ok);
        f.form.files().OpenClick();
    }
    EXPECT_EQ(f.ed().text(), "kept");
}

TEST(FilesWindow, EditsNeverTakeTheTextPastWhatTheEditorHolds)
{
    Fixture f;
    const QString file = f.path("almost-full.txt");
    {
        std::ofstream out(file.toStdString(), std::ios::binary);
        // Each line is 1023 'a' plus '\n', 1024 bytes, so the chunk grows to exactly 1 MiB (1024
        // lines).
        std::string line(1023, 'a');
        line += '\n';
        const std::string chunk = [&] { std::string c; while (c.size() < (std::size_t(1) << 20)) c += line; return c; }();
        // Writes whole chunks and then a partial one until the file holds exactly 8 bytes less
        // than the editor's text limit.
        std::int64_t left = TmyR::kTextLimit - 8;
        while (left > 0) {
            const auto n = std::min<std::int64_t>(left, static_cast<std::int64_t>(chunk.size()));
            out.write(chunk.data(), n);
            left -= n;
        }
        ASSERT_TRUE(out.good());
    }
    ASSERT_TRUE(f.open(file));
    ASSERT_EQ(f.ed().textLength(), TmyR::kTextLimit - 8);
    const QString limitText = qText(TextLimitText(TmyR::kTextLimit));

    f.ed().setCaret(5);
    // Both the 64-byte paste and the 64-byte replacement need more than the 8 bytes left, so each
    // must show the limit message and change nothing.
    QApplication::clipboard()->setText(QString(64, QLatin1Char('p')));
    {
        ScriptedPrompter p;
        p.expectMessage(kTextLimitCaption, limitText, Answer::Ok);
        f.ed().paste();
        p.expectMessage(kTextLimitCaption, limitText, Answer::Ok);
        f.ed().replaceSelection(std::string(64, 'r'));
    }
    // Length and the first 8 bytes being unchanged show that neither refused edit left a partial
    // insertion behind.
    EXPECT_EQ(f.ed().textLength(), TmyR::kTextLimit - 8);
    EXPECT_EQ(f.ed().textRange(0, 8), "aaaaaaaa");

    // Typing goes on up to the component's own 32-bit limit and no further.
    QAbstractScrollArea *sci = f.ed().plainEditor();
    sci->setFocus();
    QTest::keyClicks(sci, QString(40, QLatin1Char('k')));
    QApplication::processEvents();
    // 2147483647 is the largest signed 32-bit value; typing stops there however many of the 40
    // keys remain.
    EXPECT_EQ(f.ed().textLength(), std::int64_t(2147483647));
    // Keys land at the caret left at offset 5; the 8-byte range shows at least three of them.
    EXPECT_EQ(f.ed().textRange(0, 8), "aaaaakkk");
}

TEST(FilesWindow, BinaryFileAsksAndOpensReadOnly)
{
    Fixture f;
    const QString file = f.path("tool.bin");
    // Five bytes including a NUL, which the open path treats as binary.
    spit(file, std::string("MZ\0\x01\x02", 5));
    {
        ScriptedPrompter p;
        p.expectOpen(file).expectMessage(
            "Open - Tavro",
            "It seems to be an executable or a binary file which cannot be viewed properly with Tavro!\n\nOpen it anyway?",
            Answer::No);
        f.form.files().OpenClick();
    }
    // Answering No to the binary prompt leaves the untitled document and its binary flag
    // untouched.
    EXPECT_EQ(f.form.doc().FileName, "Untitled");
    EXPECT_FALSE(f.form.doc().IsBinary);
    {
        ScriptedPrompter p;
        p.expectOpen(file).expectMessage("Open - Tavro", QString(), Answer::Yes);
        f.form.files().OpenClick();
    }
    // After Yes the file is shown read-only, marked BIN in status panel 8, with its NUL byte kept
    // in the text.
    EXPECT_TRUE(f.form.doc().IsBinary);
    EXPECT_TRUE(f.ed().readOnly());
    EXPECT_EQ(f.form.panelText(8).toStdString(), "BIN");
    EXPECT_EQ(f.ed().text(), std::string("MZ\0\x01\x02", 5));
    ScriptedPrompter p;
    p.expectMessage("Tavro 1.22", "I'm sorry but, binary files are not to be saved with Tavro. So the file is not saved.",
                    Answer::Ok);
    // Saving a binary document is refused with a message, and Save As is disabled outright.
    EXPECT_FALSE(f.form.files().SaveClick());
    EXPECT_FALSE(f.form.action(QStringLiteral("SaveAs"))->isEnabled());
}

TEST(FilesWindow, SaveAsOfUntitledProposesTheNameAndAddsTheDefaultExtension)
{
    Fixture f;
    f.ed().replaceSelection("new text\r\n");
    ScriptedPrompter p;
    // The chosen name has no extension, so saving adds the default "txt"; the prompter records
    // what the dialog was asked, letting the test check its caption and proposed name.
    p.expectSave(f.path("notes"));
    EXPECT_TRUE(f.form.files().SaveClick());
    ASSERT_EQ(p.asked().size(), 1u);
    EXPECT_EQ(p.asked()[0].file.caption, QStringLiteral("Save As"));
    EXPECT_EQ(p.asked()[0].file.fileName, QStringLiteral("Untitled"));
    EXPECT_EQ(p.asked()[0].file.filterIndex, 12);
    EXPECT_EQ(slurp(f.path("notes.txt")), "new text\r\n");
    EXPECT_EQ(f.form.doc().FileName, f.path("notes.txt").toStdString());
    EXPECT_FALSE(f.ed().modified());
}

TEST(FilesWindow, SaveAsProposesTheNameWithoutItsExtension)
{
    Fixture f;
    // The folder name contains a dot but the file name has none, so the proposed name must be the
    // full path unchanged, not cut at the folder's dot.
    QDir(f.dir.path()).mkdir(QStringLiteral("my.dir"));
    const QString file = f.path("my.dir/readme");
    spit(file, "x");
    ASSERT_TRUE(f.open(file));
    ScriptedPrompter p;
    // The dialog is answered with no file; only the question it was asked is checked.
    p.expectSave(std::nullopt);
    f.form.files().SaveAsClick();
    EXPECT_EQ(p.asked().at(0).file.fileName, file);
}

TEST(FilesWindow, FailedWriteIsReportedAndTheDocumentStaysModified)
{
    Fixture f;
    // A regular file used as a folder makes the target path unwritable.
    const QString notAFolder = f.path("plain-file");
    spit(notAFolder, "I am a file");
    f.ed().replaceSelection("unsaved");
    {
        ScriptedPrompter p;
        p.expectSave(notAFolder + QStringLiteral("/doc.txt"));
        p.expectMessage("Save As - Tavro", QString(), Answer::Ok);
        EXPECT_FALSE(f.form.files().SaveClick());
        ASSERT_GE(p.asked().size(), 2u);
        // The error message (the second prompt) must name the path that blocked the write.
        EXPECT_TRUE(p.asked()[1].text.contains(QStringLiteral("plain-file"))) << p.asked()[1].text.toStdString();
    }
    EXPECT_TRUE(f.ed().modified());
    EXPECT_EQ(f.form.doc().FileName, "Untitled");
    // The document keeps its untitled name and modified flag, and the file in the way is left as
    // it was.
    EXPECT_EQ(slurp(notAFolder), "I am a file");

    // A failing write over an existing file leaves that file as it was.
    const QString file = f.path("keep.txt");
    spit(file, "old content");
    // Clears the modified flag so opening the next file does not ask about the unsaved text.
    f.ed().setModified(false);
    ASSERT_TRUE(f.open(file));
    f.ed().replaceSelection("new ");
    // Writes are made to fail during the save; the old content surviving shows the save does not
    // leave the target half-written.
    fileio_test::failWritesAfter(3);
    {
        ScriptedPrompter p;
        p.expectMessage("Save - Tavro", QString(), Answer::Ok);
        EXPECT_FALSE(f.form.files().SaveClick());
    }
    // The failure hook is turned off before the checks so later file operations work normally.
    fileio_test::stopFailingWrites();
    EXPECT_EQ(slurp(file), "old content");
    EXPECT_TRUE(f.ed().modified());
}

TEST(FilesWindow, SaveOntoAFullDiskShowsTheShortageAndKeepsTheFile)
{
    // Mounting tmpfs requires root, so the test is skipped rather than failed otherwise.
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small filesystem needs root";
    QTemporaryDir mnt;
    // A 64 KiB tmpfs is too small for the 200 KiB about to be appended.
    if (mount("tmpfs", mnt.path().toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "tmpfs mount refused";
    {
        // The fixture lives in its own block so the window and its files are released before the
        // unmount below.
        Fixture f;
        const QString file = mnt.path() + QStringLiteral("/page.htm");
        spit(file, "small");
        ASSERT_TRUE(f.open(file));
        f.ed().setCaret(TmyR::kEnd);
        f.ed().replaceSelection(std::string(200 * 1024, 'x'));
        ScriptedPrompter p;
        p.expectMessage("Save - Tavro", QString(), Answer::Ok);
        EXPECT_FALSE(f.form.files().SaveClick());
        ASSERT_EQ(p.asked().size(), 1u);
        // The message must report the shortage and name the mount folder; the file keeps its old
        // bytes and the document stays modified.
        EXPECT_TRUE(p.asked()[0].text.startsWith(QStringLiteral("Unable to save it !\n\nNot enough space !\n")));
        EXPECT_TRUE(p.asked()[0].text.contains(mnt.path())) << p.asked()[0].text.toStdString();
        EXPECT_EQ(slurp(file), "small");
        EXPECT_TRUE(f.ed().modified());
    }
    umount(mnt.path().toLocal8Bit().constData());
}

TEST(FilesWindow, BackupHoldsThePreviousContent)
{
    Fixture f;
    f.form.settings().createBackup = true;
    const QString file = f.path("page.htm");
    spit(file, "first");
    ASSERT_TRUE(f.open(file));
    f.ed().loadBytes("second");
    f.ed().setModified(true);
    ASSERT_TRUE(f.form.files().SaveClick());
    // The .bak file gets the content on disk just before each save, so after the second save it
    // holds "second", not the first version.
    EXPECT_EQ(slurp(file + QStringLiteral(".bak")), "first");
    f.ed().loadBytes("third");
    ASSERT_TRUE(f.form.files().SaveClick());
    EXPECT_EQ(slurp(file + QStringLiteral(".bak")), "second");
    EXPECT_EQ(slurp(file), "third");
}

TEST(FilesWindow, InsertFileSelectsExactlyTheInsertedText)
{
    Fixture f;
    const QString file = f.path("part.txt");
    // The inserted file is 8 bytes: "one", CRLF, "two".
    spit(file, "one\r\ntwo");
    f.ed().replaceSelection("[]");
    f.ed().setCaret(1);
    ScriptedPrompter p;
    p.expectOpen(file, 2);
    f.form.files().mnuInsertfClick();
    EXPECT_EQ(p.asked().at(0).file.caption, QStringLiteral("Insert File"));
    EXPECT_EQ(p.asked().at(0).file.acceptLabel, QStringLiteral("&Insert"));
    EXPECT_EQ(f.ed().text(), "[one\r\ntwo]");
    // Inserted at caret 1 inside "[]", the file's 8 bytes are selected from offset 1, with CRLF
    // kept as is.
    EXPECT_EQ(f.ed().selStart(), 1);
    EXPECT_EQ(f.ed().selLength(), 8);
    // The inserted file's path is remembered in the sideFile setting.
    EXPECT_EQ(f.form.settings().sideFile, file.toStdString());
}

TEST(FilesWindow, InsertFileRefusesABinaryFile)
{
    Fixture f;
    const QString file = f.path("x.bin");
    // Two NUL bytes are enough to make the insert refuse the file and leave the text empty.
    spit(file, std::string("\0\0", 2));
    ScriptedPrompter p;
    p.expectOpen(file).expectMessage(
        "Insert File - Tavro", "It's probably an executable or a binary file which cannot be opened for insertion!",
        Answer::Ok);
    f.form.files().mnuInsertfClick();
    EXPECT_EQ(f.ed().text(), "");
}

TEST(FilesWindow, SeveralDroppedFilesBecomePathLines)
{
    Fixture f;
    QStringList paths;
    for (const char *n : {"a.txt", "b.htm", "c.css"}) {
        paths << f.path(n);
        spit(paths.back(), "content");
    }
    f.form.files().FilesDropped(paths);
    // Each of several dropped paths becomes one CRLF-ended line in the text, and the document
    // stays untitled.
    EXPECT_EQ(f.ed().text(), (paths[0] + "\r\n" + paths[1] + "\r\n" + paths[2] + "\r\n").toStdString());
    EXPECT_EQ(f.form.doc().FileName, "Untitled");
    f.ed().loadBytes("");
    // A single dropped path opens that file instead of inserting its name.
    f.form.files().FilesDropped({paths[1]});
    EXPECT_EQ(f.form.doc().FileName, paths[1].toStdString());
    EXPECT_EQ(f.ed().text(), "content");
}

TEST(FilesWindow, CommandLineOpensTheFirstPathHereAndEachFurtherOneInAWindowOfItsOwn)
{
    Fixture f;
    const QString missing = f.path("My Notes.txt");
    {
        ScriptedPrompter p;
        // A missing file named on the command line is reported and leaves the untitled document
        // empty.
        p.expectMessage("Sent to -> Tavro", QStringLiteral("Error opening %1 !").arg(missing), Answer::Ok);
        f.form.files().OpenCommandLine({missing.toStdString()});
    }
    EXPECT_EQ(f.form.doc().FileName, "Untitled");
    EXPECT_EQ(f.ed().text(), "");

    spit(missing, "found");
    const QString second = f.path("-second.txt");
    std::vector<QStringList> started;
    // The launcher stub records each new-window start instead of running a process and reports
    // success.
    setLauncher([&](const QString &program, const QStringList &args) {
        EXPECT_EQ(program, QCoreApplication::applicationFilePath());
        started.push_back(args);
        return true;
    });
    // A relative path is made whole here: the new window may start in another folder.
    const QString was = QDir::currentPath();
    // The relative "-second.txt" is resolved against the current folder, so it is pointed at the
    // test folder and restored right after.
    QDir::setCurrent(f.dir.path());
    f.form.files().OpenCommandLine({missing.toStdString(), "-second.txt", f.path("third").toStdString()});
    QDir::setCurrent(was);
    EXPECT_EQ(f.form.doc().FileName, missing.toStdString());
    EXPECT_EQ(f.ed().text(), "found");
    ASSERT_EQ(started.size(), 2u);
    // "--" comes before each path, so a name starting with '-' such as "-second.txt" is passed as
    // a file, not read as an option.
    EXPECT_EQ(started[0], (QStringList{QStringLiteral("--"), second}));
    EXPECT_EQ(started[1], (QStringList{QStringLiteral("--"), f.path("third")}));
}

// A name is bytes: one that is not UTF-8 opens from the command line, saves to itself (no second
// file appears) and is remembered as it is. A name with a line break opens too, but stays out of
// the recent list and the settings file, which could only hold it cut.
TEST(FilesWindow, NamesAreBytesAndOnlyThoseTheSettingsHoldAreRemembered)
{
    Fixture f;
    namespace fs = std::filesystem;
    const std::string folder = f.dir.path().toStdString();
    const std::string odd = folder + "/\xff\xfe\xe9.txt";
    spitBytes(odd, "old");
    f.form.files().OpenCommandLine({odd});
    EXPECT_EQ(f.form.doc().FileName, odd);
    EXPECT_EQ(f.ed().text(), "old");
    f.ed().setCaret(TmyR::kEnd);
    f.ed().replaceSelection(" new");
    ASSERT_TRUE(f.form.files().SaveClick());
    EXPECT_EQ(slurpBytes(odd), "old new");
    std::vector<std::string> names;
    // Listing the folder after saving must show only the original name, proving the save wrote
    // back to the same bytes.
    for (const fs::directory_entry &e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"\xff\xfe\xe9.txt"});
    EXPECT_EQ(f.form.recentFiles().At(0), odd);

    // From the Open dialog and a drop the name arrives decoded by Qt: the folder's entry gives its bytes.
    const QString shown = QFile::decodeName(QByteArray::fromStdString(odd));
    // If decoding and re-encoding gives back the same bytes, there is no difference to test, and
    // the test stops.
    ASSERT_NE(QFile::encodeName(shown).toStdString(), odd) << "this locale keeps the bytes: nothing to test";
    f.form.document().ResetToNewDocument();
    {
        ScriptedPrompter p;
        p.expectOpen(shown);
        // The dialog hands back the decoded name; the document must still end up with the original
        // bytes as its name.
        f.form.files().OpenClick();
    }
    EXPECT_EQ(f.form.doc().FileName, odd);
    EXPECT_EQ(f.ed().text(), "old new");
    f.form.document().ResetToNewDocument();
    f.form.files().FilesDropped({shown});
    EXPECT_EQ(f.form.doc().FileName, odd);
    EXPECT_EQ(f.ed().text(), "old new");

    const std::string broken = folder + "/two\nlines.txt";
    spitBytes(broken, "two");
    f.form.files().OpenCommandLine({broken});
    EXPECT_EQ(f.form.doc().FileName, broken);
    EXPECT_EQ(f.ed().text(), "two");
    EXPECT_EQ(f.form.recentFiles().At(0), odd);
    // The name with a line break opens but is not added to the recent list, which still starts
    // with the earlier name.
    EXPECT_EQ(f.form.recentFiles().FindRecentFile(broken), -1);
    f.form.action(QStringLiteral("mnuSaveSettingsNow"))->trigger();
    const std::string ini = slurpBytes(sPath(settingsFilePath()));
    // Searching for "two" also matches the broken name's first part, so any trace of it in the
    // written settings fails the test.
    EXPECT_EQ(ini.find("two"), std::string::npos) << ini;
    EXPECT_NE(ini.find("=" + odd + "\r\n"), std::string::npos) << ini;
}

TEST(FilesWindow, LogFileGetsADateStampAndIsModified)
{
    Fixture f;
    const QString file = f.path("diary.txt");
    spit(file, ".LOG\r\nfirst entry");
    ASSERT_TRUE(f.open(file));
    const std::string text = f.ed().text();
    // rfind with position 0 is a prefix test: the original text must be followed by a CRLF.
    EXPECT_EQ(text.rfind(".LOG\r\nfirst entry\r\n", 0), 0u);
    // Longer than the prefix plus a blank line, so a stamp was appended; the text ends in CRLF and
    // the caret sits at the end.
    EXPECT_GT(text.size(), std::string(".LOG\r\nfirst entry\r\n\r\n").size());
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_TRUE(f.ed().modified());
    EXPECT_EQ(f.ed().selStart(), f.ed().textLength());

    // ".LO" is not the trigger, so this open adds nothing and leaves the document unmodified.
    spit(file, ".LO\r\n");
    f.ed().setModified(false);
    ASSERT_TRUE(f.open(file));
    EXPECT_FALSE(f.ed().modified());
}

TEST(FilesWindow, ReloadReadsTheFileAgainAndQuickOpenNeedsAList)
{
    Fixture f;
    {
        // With no file open and an empty recent list, reload must do nothing and show no prompt.
        ScriptedPrompter none;
        f.form.files().mnpReloadClick(); // empty list: nothing to open
    }
    EXPECT_EQ(f.form.doc().FileName, "Untitled");
    const QString file = f.path("r.txt");
    spit(file, "version 1");
    ASSERT_TRUE(f.open(file));
    spit(file, "version 2");
    // Reload takes the file's new content from disk rather than the text in memory.
    f.form.files().mnpReloadClick();
    EXPECT_EQ(f.ed().text(), "version 2");

    // Quick Open takes the first recent file when the document is not on disk.
    f.form.files().NewClick();
    f.form.files().mnpReloadClick();
    EXPECT_EQ(f.form.doc().FileName, file.toStdString());

    QFile::remove(file);
    f.form.files().NewClick();
    ScriptedPrompter p;
    p.expectMessage("Quick Open - Tavro", QStringLiteral("Cannot open the file :\n\n\"%1\"\n").arg(file), Answer::Ok);
    // When the first recent file has gone, Quick Open reports it and drops it from the list.
    f.form.files().mnpReloadClick();
    EXPECT_EQ(f.form.recentFiles().FindRecentFile(file.toStdString()), -1);
}

TEST(FilesWindow, MoveRenamesAndDeleteEmptiesTheDocument)
{
    Fixture f;
    const QString file = f.path("old.txt");
    const QString moved = f.path("new.txt");
    spit(file, "moving");
    spit(moved, "replaced");
    ASSERT_TRUE(f.open(file));
    {
        ScriptedPrompter p;
        // The target already holds "replaced"; the move overwrites it without any further prompt.
        p.expectSave(moved);
        f.form.files().mnuMVFClick();
    }
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(slurp(moved), "moving");
    EXPECT_EQ(f.form.doc().FileName, moved.toStdString());
    // The moved name takes first place in the recent list and the old name leaves it.
    EXPECT_EQ(f.form.recentFiles().At(0), moved.toStdString());
    EXPECT_EQ(f.form.recentFiles().FindRecentFile(file.toStdString()), -1);

    // With the recycle bin turned off, the confirmation asks for permanent deletion.
    f.form.settings().noRecycleBin = true;
    {
        ScriptedPrompter p;
        p.expectMessage("Delete File - Tavro", QStringLiteral("Are you sure you want to permanently delete \"%1\"?").arg(moved),
                        Answer::Yes);
        f.form.files().mnuDelfClick();
    }
    EXPECT_FALSE(QFile::exists(moved));
    EXPECT_EQ(f.form.doc().FileName, "Untitled");
    EXPECT_EQ(f.ed().text(), "");
    EXPECT_EQ(f.form.recentFiles().FindRecentFile(moved.toStdString()), -1);
}

TEST(FilesWindow, SaveSelectionAsWritesExactlyTheSelection)
{
    Fixture f;
    f.ed().replaceSelection("ab\r\ncd\r\nef");
    // Offsets 1 to 7 of "ab\r\ncd\r\nef" are "b", CRLF, "cd", CRLF: 7 bytes.
    f.ed().select(1, 7);
    ScriptedPrompter p;
    p.expectSave(f.path("sel.txt"));
    f.form.files().mnuSaveSelAsClick();
    EXPECT_EQ(slurp(f.path("sel.txt")), "b\r\ncd\r\n");
    // Saving a selection does not rename the document or clear its modified flag.
    EXPECT_EQ(f.form.doc().FileName, "Untitled");
    EXPECT_TRUE(f.ed().modified());
}
