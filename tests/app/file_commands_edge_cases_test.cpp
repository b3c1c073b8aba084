// The file commands at the edges where data or the right file is at stake: names, special files,
// saving where a replacement cannot work, files changed on disk, drops, the view after wrap and reload.
#include "core/commands.h"
#include "core/qtstrings.h"
#include "app/settingscontroller.h"
#include "app/tform1.h"
#include "app/viewcontroller.h"
#include "document/filecontroller.h"
#include "platform/logic/fileio.h"
#include "document/logic/filemessages.h"
#include "document/tmyr.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/prompter.h"
#include "support/filebytes.h"
#include "support/scriptedprompter.h"
#include "support/shownwindow.h"
#include "support/timelimit.h"
#include "support/faultydisk.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QAbstractScrollArea>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace tavro;
using tavro::test::FilesWindow;
using tavro::test::ScriptedPrompter;
using tavro::test::slurp;
using tavro::test::spit;
using tavro::test::TimeLimit;

namespace {

// Fixture adds helpers to FilesWindow that drive the file commands the way a user would, through
// the scripted prompter instead of real dialogs and focus changes.
struct Fixture : FilesWindow {
    FileController &files() { return form.files(); }
    void open(const QString &file)
    {
        // The scripted Open dialog returns file, so OpenClick runs with no real dialog; an ASSERT
        // here only leaves the helper, and the calling test goes on.
        ScriptedPrompter p;
        p.expectOpen(file);
        files().OpenClick();
        // Checking the recorded name keeps a later step from acting on some other document.
        ASSERT_EQ(form.doc().FileName, file.toStdString());
    }
    void typeAtEnd(const std::string &text)
    {
        // The caret goes to the end first, so the text is added after the existing text and does
        // not replace whatever is selected.
        ed().setCaret(TmyR::kEnd);
        ed().replaceSelection(text);
    }
    // Tavro gets the focus back.
    void activate()
    {
        // A WindowActivate event sent straight to the form runs the focus-return check without a
        // window manager; processEvents lets any question it raises be asked before the test
        // checks.
        QEvent e(QEvent::WindowActivate);
        QApplication::sendEvent(&form, &e);
        QApplication::processEvents();
    }
};

} // namespace

// ---- Names ----------------------------------------------------------------------------------

TEST(FileCommandsEdgeCases, TheDefaultExtensionIsAddedBeforeAskingAboutTheName)
{
    Fixture f;
    const QString notes = f.path("notes.txt");
    // The text is typed first and its first 8 characters ("selected") are then selected, so Save
    // Selection As has something to write.
    f.ed().replaceSelection("selected text");
    f.ed().select(0, 8);
    // This file on disk is opened only after the loop, for Save Copy As and Move.
    const auto sourceFile = f.path("doc.htm");
    spit(sourceFile, "on disk");
    struct Case {
        const char *caption;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"Save As - Tavro", [&] { f.files().SaveAsClick(); }},
        {"Save Selection As - Tavro", [&] { f.files().mnuSaveSelAsClick(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        // notes is rewritten on every round because the Yes pass of the round before replaced it.
        spit(notes, "keep me");
        {
            ScriptedPrompter p;
            // The dialog answers "notes" with no extension, yet the question names notes.txt: the
            // default extension is added before the existing file is found.
            p.expectSave(f.path("notes"))
                .expectMessage(c.caption, qText(ReplaceExistingQuestion(notes.toStdString())), Answer::No);
            c.run();
            EXPECT_TRUE(p.allAnswered());
        }
        // Answering No to the replace question leaves the existing file as it was.
        EXPECT_EQ(slurp(notes), "keep me");
        ScriptedPrompter p;
        p.expectSave(f.path("notes")).expectMessage(c.caption, QString(), Answer::Yes);
        c.run();
        // With Yes the same name is written, so the old content is gone.
        EXPECT_NE(slurp(notes), "keep me");
    }

    // Save Copy As and Move of a file on disk ask the same way.
    f.ed().setModified(false);
    f.open(sourceFile);
    spit(notes, "keep me");
    {
        ScriptedPrompter p;
        p.expectSave(f.path("notes")).expectMessage("Save Copy As - Tavro", QString(), Answer::No);
        f.files().mnuSaveCopyAsClick();
    }
    {
        ScriptedPrompter p;
        p.expectSave(f.path("notes")).expectMessage("Move To (Rename As) - Tavro", QString(), Answer::No);
        f.files().mnuMVFClick();
    }
    // Both No answers leave the target untouched, the source in place and the document's name
    // unchanged.
    EXPECT_EQ(slurp(notes), "keep me");
    EXPECT_EQ(slurp(sourceFile), "on disk");
    EXPECT_EQ(f.form.doc().FileName, sourceFile.toStdString());
}

TEST(FileCommandsEdgeCases, FileDialogsShowDescriptionsOnceAndAddTheExtensionFirst)
{
    QTemporaryDir dir;
    FileDialogRequest r;
    r.directory = dir.path();
    // There are four description|patterns pairs; "Text Files" and "Other Text" share the pattern
    // *.txt.
    r.filter = QStringLiteral("Text Files (*.txt)|*.txt|HTML Files (*.htm(l),*.shtm(l))|*.htm; *.html|"
                              "Other Text (*.txt)|*.txt|All Files (*.*)|*.*");
    // filterIndex counts from 1, so 3 selects combo row 2, "Other Text (*.txt)", as the next
    // checks expect.
    r.filterIndex = 3;
    r.defaultExtension = QStringLiteral("txt");
    r.overwritePrompt = true;
    QFileDialog dlg(nullptr, QString(), dir.path());
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    configureFileDialog(dlg, r, true);
    auto *types = dlg.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    QStringList shown;
    for (int i = 0; i < types->count(); ++i)
        shown << types->itemText(i);
    // Each description appears once, without its patterns.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Text Files (*.txt)"), QStringLiteral("HTML Files (*.htm(l),*.shtm(l))"),
                                  QStringLiteral("Other Text (*.txt)"), QStringLiteral("All Files (*.*)")}));
    EXPECT_EQ(types->currentIndex(), 2);
    EXPECT_EQ(dlg.selectedNameFilter(), QStringLiteral("Other Text (*.txt)"));
    EXPECT_EQ(chosenFilterIndex(dlg), 3);
    // The type the user picks is the one reported, even where two share their patterns.
    for (int pick : {1, 0, 3}) {
        types->setCurrentIndex(pick);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // signal is invoked by hand as a user pick would.
        QMetaObject::invokeMethod(types, "activated", Q_ARG(int, pick));
        EXPECT_EQ(chosenFilterIndex(dlg), pick + 1);
    }
    types->setCurrentIndex(2);
    QMetaObject::invokeMethod(types, "activated", Q_ARG(int, 2));
    // A bare "readme" comes back as readme.txt, from the default extension.
    dlg.selectFile(QStringLiteral("readme"));
    EXPECT_EQ(dlg.selectedFiles().value(0), dir.path() + QStringLiteral("/readme.txt"));
}

TEST(FileCommandsEdgeCases, ACommandLinePathThroughALinkNamesTheFileItOpened)
{
    Fixture f;
    QDir(f.dir.path()).mkpath(QStringLiteral("w/sub"));
    // lnk points to w/sub, so lnk/.. is w when the path is resolved on disk, while cleaning the
    // text alone would give x.txt in the top folder.
    ASSERT_TRUE(QFile::link(f.path("w/sub"), f.path("lnk")));
    spit(f.path("w/x.txt"), "the file opened");
    spit(f.path("x.txt"), "another file");
    f.files().OpenCommandLine({f.path("lnk/../x.txt").toStdString()});
    EXPECT_EQ(f.ed().text(), "the file opened");
    // The recorded name is the resolved file, w/x.txt, not the path as typed.
    EXPECT_EQ(f.form.doc().FileName, f.path("w/x.txt").toStdString());
    f.typeAtEnd(" and saved");
    ASSERT_TRUE(f.files().SaveClick());
    EXPECT_EQ(slurp(f.path("w/x.txt")), "the file opened and saved");
    // The save went to the file that was opened; the look-alike in the top folder is unchanged.
    EXPECT_EQ(slurp(f.path("x.txt")), "another file");
}

// ---- Files that are not files, or too big --------------------------------------------------

TEST(FileCommandsEdgeCases, DevicesPipesAndHugeFilesAreRefusedBeforeReading)
{
    Fixture f;
    const QString fifo = f.path("pipe");
    // A FIFO with no writer: opening it for reading would block.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString busy = f.path("busy-pipe");
    ASSERT_EQ(::mkfifo(busy.toLocal8Bit().constData(), 0600), 0);
    // A writer that stays open, with data waiting.
    const int writer = ::open(busy.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "y\ny\ny\n", 6), 6);
    const QString huge = f.path("huge.txt");
    spit(huge, "");
    // truncate makes a sparse file of 3 << 30 = 3 GiB without writing it.
    ASSERT_EQ(::truncate(huge.toLocal8Bit().constData(), off_t(3) << 30), 0);
    f.ed().replaceSelection("kept");
    // The text "kept" is unmodified, so none of the opens below has edits to ask about first.
    f.ed().setModified(false);

    // refusal builds the exact expected message; size and limit are filled in only for
    // TooBigForEditor and are 0 for the other problems.
    const auto refusal = [](const QString &file, const char *verb, LoadProblem problem) {
        LoadCheck c;
        c.problem = problem;
        c.size = problem == LoadProblem::TooBigForEditor ? std::uint64_t(3) << 30 : 0;
        c.limit = problem == LoadProblem::TooBigForEditor ? std::uint64_t(TmyR::kTextLimit) : 0;
        return qText(UnloadableFileText(verb, file.toStdString(), c));
    };
    TimeLimit limit(20);
    {
        ScriptedPrompter p;
        // Each way of reaching a file has its own caption; a command-line open is "Sent to ->
        // Tavro".
        p.expectMessage("Sent to -> Tavro", refusal(QStringLiteral("/dev/zero"), "open", LoadProblem::Device), Answer::Ok);
        f.files().OpenCommandLine({"/dev/zero"});
    }
    {
        ScriptedPrompter p;
        p.expectOpen(fifo).expectMessage("Open - Tavro", refusal(fifo, "open", LoadProblem::Fifo), Answer::Ok);
        f.files().OpenClick();
    }
    {
        ScriptedPrompter p;
        p.expectMessage("Drag & Drop - Tavro", refusal(busy, "open", LoadProblem::Fifo), Answer::Ok);
        f.files().FilesDropped({busy});
    }
    {
        ScriptedPrompter p;
        p.expectOpen(huge).expectMessage("Open - Tavro", refusal(huge, "open", LoadProblem::TooBigForEditor), Answer::Ok);
        f.files().OpenClick();
    }
    {
        ScriptedPrompter p;
        // Insert File uses the verb "insert" in the same refusal text.
        p.expectOpen(busy).expectMessage("Insert File - Tavro", refusal(busy, "insert", LoadProblem::Fifo), Answer::Ok);
        f.files().mnuInsertfClick();
    }
    {
        // Quick Open of a recent entry that became a device.
        f.form.recentFiles().AddRecentFile("/dev/zero");
        ScriptedPrompter p;
        p.expectMessage("Quick Open - Tavro", refusal(QStringLiteral("/dev/zero"), "open", LoadProblem::Device),
                        Answer::Ok);
        // mnpReloadClick opens the recent entry, /dev/zero, and is refused under the "Quick Open"
        // caption.
        f.files().mnpReloadClick();
    }
    ::close(writer);
    // Nothing was read, and the document is what it was.
    EXPECT_EQ(f.ed().text(), "kept");
    // Every refusal came before any read: the text is still "kept" and the name is still Untitled.
    EXPECT_EQ(f.form.doc().FileName, "Untitled");
}

// ---- Commands that must keep edits ---------------------------------------------------------

TEST(FileCommandsEdgeCases, MoveStopsWhenItsSaveFailsOrItsDialogIsCancelled)
{
    Fixture f;
    const QString file = f.path("draft.txt");
    spit(file, "on disk");
    f.open(file);
    f.typeAtEnd(" + edits");
    // With writes failing, the save that Move offers cannot complete.
    fileio_test::failWritesAfter(2);
    {
        ScriptedPrompter p;
        p.expectMessage("Move To (Rename As) - Tavro", "Save changes bofore moving/renaming?", Answer::Yes)
            .expectMessage("Save - Tavro", QString(), Answer::Ok);
        f.files().mnuMVFClick(); // no Move dialog after the failed save
        EXPECT_TRUE(p.allAnswered());
    }
    fileio_test::stopFailingWrites();
    // The failed save kept the edits and the modified flag.
    EXPECT_TRUE(f.ed().modified());
    EXPECT_EQ(f.ed().text(), "on disk + edits");
    {
        ScriptedPrompter p;
        // No to the save question, then a cancelled Move dialog (nullopt): the move stops with
        // nothing moved.
        p.expectMessage("Move To (Rename As) - Tavro", QString(), Answer::No).expectSave(std::nullopt);
        f.files().mnuMVFClick();
    }
    EXPECT_TRUE(f.ed().modified());
    EXPECT_EQ(f.ed().text(), "on disk + edits");
    // The file on disk keeps its old text and the document keeps its name.
    EXPECT_EQ(slurp(file), "on disk");
    EXPECT_EQ(f.form.doc().FileName, file.toStdString());
}

TEST(FileCommandsEdgeCases, ExportWritesEveryByteAndLeavesTheDocument)
{
    Fixture f;
    const QByteArray home = qgetenv("HOME");
    // HOME points at the test folder, so the exported file is created there.
    qputenv("HOME", f.dir.path().toLocal8Bit());
    f.ed().replaceSelection(std::string("a\r\nb\0c\r\n", 8));
    ASSERT_TRUE(f.ed().canUndo());
    f.files().ExpsClick(true);
    qputenv("HOME", home);
    // Export turns CRLF into LF and keeps the NUL: 8 bytes become 6.
    EXPECT_EQ(slurp(f.path("Text1234.txt")), std::string("a\nb\0c\n", 6));
    EXPECT_EQ(f.ed().text(), std::string("a\r\nb\0c\r\n", 8));
    EXPECT_TRUE(f.ed().modified());
    // Export does not touch the document: its text, modified flag and undo history are all still
    // there.
    EXPECT_TRUE(f.ed().canUndo());
}

TEST(FileCommandsEdgeCases, SaveAsRecordsOnlyANameThatHoldsTheDocument)
{
    Fixture f;
    f.ed().replaceSelection("text");
    fileio_test::failWritesAfter(1);
    {
        ScriptedPrompter p;
        p.expectSave(f.path("failed.txt")).expectMessage("Save As - Tavro", QString(), Answer::Ok);
        f.files().SaveAsClick();
    }
    fileio_test::stopFailingWrites();
    // A Save As whose write failed adds nothing to the recent files.
    EXPECT_EQ(f.form.recentFiles().FindRecentFile(f.path("failed.txt").toStdString()), -1);
    ScriptedPrompter p;
    p.expectSave(f.path("saved.txt"));
    f.files().SaveAsClick();
    // The Save As that succeeds puts its name first in the recent files.
    EXPECT_EQ(f.form.recentFiles().At(0), f.path("saved.txt").toStdString());
}

// ---- Saving where a replacement cannot work -------------------------------------------------

TEST(FileCommandsEdgeCases, AHardLinkedFileIsSavedInPlace)
{
    Fixture f;
    const QString file = f.path("a.txt");
    spit(file, "old text");
    // a.txt and b.txt share one inode. A save that wrote a new file and renamed it over a.txt
    // would leave b.txt with the old text.
    ASSERT_EQ(::link(file.toLocal8Bit().constData(), f.path("b.txt").toLocal8Bit().constData()), 0);
    f.open(file);
    f.typeAtEnd(" and more");
    ASSERT_TRUE(f.files().SaveClick());
    // b.txt showing the new text proves the file was written in place.
    EXPECT_EQ(slurp(f.path("b.txt")), "old text and more");
    EXPECT_FALSE(f.ed().modified());
}

TEST(FileCommandsEdgeCases, TheSpaceCheckAsksForRoomForTheWholeNewFile)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small filesystem needs root";
    QTemporaryDir mnt;
    // A 64 KiB tmpfs gives a disk small enough to fill.
    if (mount("tmpfs", mnt.path().toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "tmpfs mount refused";
    {
        Fixture f;
        const QString file = mnt.path() + QStringLiteral("/page.htm");
        spit(file, std::string(40 * 1024, 'o'));
        // The 40 KiB page plus 4 KiB of filler leave less free space than a second whole copy of
        // the page needs.
        spit(mnt.path() + QStringLiteral("/filler"), std::string(4 * 1024, 'f'));
        f.open(file);
        f.typeAtEnd("!");
        ScriptedPrompter p;
        p.expectMessage("Save - Tavro", QString(), Answer::Ok);
        EXPECT_FALSE(f.files().SaveClick());
        ASSERT_EQ(p.asked().size(), 1u);
        // 40 * 1024 = 40960 bytes plus the typed "!" is 40961: the check asks room for the whole
        // new file, not only for the one added byte.
        EXPECT_TRUE(p.asked()[0].text.contains(QStringLiteral("at least 40961 bytes"))) << p.asked()[0].text.toStdString();
        // The refused save leaves the file as it was and keeps the edit unsaved.
        EXPECT_EQ(slurp(file), std::string(40 * 1024, 'o'));
        EXPECT_TRUE(f.ed().modified());
    }
    // Unmounting comes after the block, once the window is destroyed.
    umount(mnt.path().toLocal8Bit().constData());
}

// ---- Changed by another program -------------------------------------------------------------

TEST(FileCommandsEdgeCases, AFileChangedOnDiskIsNeverOverwrittenWithoutAsking)
{
    Fixture f;
    const QString file = f.path("shared.txt");
    spit(file, "version 1");
    f.open(file);
    // Nothing changed on disk, so activation asks nothing.
    f.activate(); // nothing changed: no question
    const std::string name = file.toStdString();

    // Focus back after another program rewrote it: No keeps the editor's text, Save then replaces the file.
    spit(file, "version 2 from elsewhere");
    {
        ScriptedPrompter p;
        p.expectMessage("Reload - Tavro", qText(ChangedOnDiskQuestion(name, false)), Answer::No);
        f.activate();
        // A second activation does not ask again about the same change.
        f.activate(); // asked once
        EXPECT_TRUE(p.allAnswered());
    }
    EXPECT_EQ(f.ed().text(), "version 1");
    // Answering No marks the editor's text as modified, so the Save below writes it.
    EXPECT_TRUE(f.ed().modified());
    ASSERT_TRUE(f.files().SaveClick());
    EXPECT_EQ(slurp(file), "version 1");

    // Changed again, then Save: Cancel writes nothing, Yes reloads.
    f.typeAtEnd(" + mine");
    spit(file, "version 3");
    {
        ScriptedPrompter p;
        // Save notices the change made since the last load or save; Cancel writes nothing.
        p.expectMessage("Save - Tavro", qText(ChangedOnDiskBeforeSaveQuestion(name)), Answer::Cancel);
        EXPECT_FALSE(f.files().SaveClick());
    }
    EXPECT_EQ(slurp(file), "version 3");
    {
        ScriptedPrompter p;
        p.expectMessage("Save - Tavro", QString(), Answer::Yes);
        // Yes reloads rather than saves, so SaveClick reports false and the document ends
        // unmodified with the disk's text.
        EXPECT_FALSE(f.files().SaveClick());
    }
    EXPECT_EQ(f.ed().text(), "version 3");
    EXPECT_FALSE(f.ed().modified());

    // Replaced by a new file (another inode), focus back: Yes reloads.
    QFile::remove(file);
    // Removing and recreating the file gives it a new inode; the change is still noticed.
    spit(file, "version 4");
    {
        ScriptedPrompter p;
        p.expectMessage("Reload - Tavro", QString(), Answer::Yes);
        f.activate();
    }
    EXPECT_EQ(f.ed().text(), "version 4");

    // Deleted while open: the text stays and Save writes it to the same name.
    QFile::remove(file);
    {
        ScriptedPrompter p;
        p.expectMessage("Reload - Tavro", qText(DeletedOnDiskText(name)), Answer::Ok);
        f.activate();
        // The deleted-file notice is given once.
        f.activate();
    }
    // After the notice the kept text counts as modified, so Save recreates the file under the same
    // name.
    EXPECT_TRUE(f.ed().modified());
    ASSERT_TRUE(f.files().SaveClick());
    EXPECT_EQ(slurp(file), "version 4");
    EXPECT_EQ(f.form.doc().FileName, name);
}

// ---- Desktop behaviour ----------------------------------------------------------------------

TEST(FileCommandsEdgeCases, AFileDroppedOnTheTextOpens)
{
    Fixture f;
    const QString file = f.path("dropped.txt");
    spit(file, "dropped content");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    // For a QAbstractScrollArea, drag and drop events go to its viewport.
    QWidget *target = f.ed().plainEditor()->viewport();
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // The drag-enter has to be accepted, or no drop would follow.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    EXPECT_EQ(f.form.doc().FileName, file.toStdString());
    EXPECT_EQ(f.ed().text(), "dropped content");
}

TEST(FileCommandsEdgeCases, DeleteFileMakesTheTrashInTheDataFolder)
{
    Fixture f;
    const QByteArray was = qgetenv("XDG_DATA_HOME");
    // The data folder does not exist yet, so the Trash has to be made with its parents.
    const QString data = f.path("no/such/share");
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    const QString file = f.path("gone.txt");
    spit(file, "to the trash");
    f.open(file);
    const QString cwd = QDir::currentPath();
    // The working directory is the test folder, so a Trash made relative to it would show up at
    // the paths checked below.
    QDir::setCurrent(f.path(""));
    {
        ScriptedPrompter p;
        p.expectMessage("Delete File - Tavro", QString(), Answer::Yes);
        f.files().mnuDelfClick();
    }
    QDir::setCurrent(cwd);
    qputenv("XDG_DATA_HOME", was);
    // qputenv with an empty value would leave the variable set but empty, so it is removed when it
    // was unset before.
    if (was.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(slurp(data + QStringLiteral("/Trash/files/gone.txt")), "to the trash");
    EXPECT_FALSE(QFileInfo::exists(f.path("Trash")));
    EXPECT_FALSE(QFileInfo::exists(f.path(".Trash-0")));
}

TEST(FileCommandsEdgeCases, WrapAndReloadKeepTheTopLineAndTheCaret)
{
    Fixture f;
    const QString file = f.path("long.txt");
    std::string text;
    // 300 lines of more than 300 characters each, so turning wrap on or off changes how many
    // screen rows each line takes.
    for (int i = 0; i < 300; ++i)
        text += "line " + std::to_string(i) + " " + std::string(300, 'w') + " end\r\n";
    spit(file, text);
    f.open(file);
    // Wrap is turned on first, so four toggles end in the same state.
    if (!f.form.checked(QStringLiteral("WordWrap1")))
        f.form.commands().trigger(QStringLiteral("WordWrap1"));
    // The repaint lays the text out before the top line is set and measured.
    f.ed().plainEditor()->viewport()->repaint();
    f.ed().setFirstVisibleLine(120);
    f.ed().setCaret(f.ed().positionFromLine(122) + 5);
    f.ed().plainEditor()->viewport()->repaint();
    ASSERT_EQ(f.ed().firstVisibleLine(), 120);
    for (int i = 0; i < 4; ++i) {
        f.form.commands().trigger(QStringLiteral("WordWrap1"));
        f.ed().plainEditor()->viewport()->repaint();
        QApplication::processEvents();
        EXPECT_EQ(f.ed().firstVisibleLine(), 120) << "toggle " << i;
    }
    f.files().mnpReloadClick();
    f.ed().plainEditor()->viewport()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(f.ed().firstVisibleLine(), 120);
    EXPECT_EQ(f.ed().selStart(), f.ed().positionFromLine(122) + 5);
    const long caretLine = f.ed().lineFromPosition(f.ed().selStart());
    const long shown = f.ed().linesOnScreen();
    // The caret line lies between the first shown line and the last one, so it is on screen.
    EXPECT_GE(caretLine, f.ed().firstVisibleLine());
    EXPECT_LT(caretLine, f.ed().firstVisibleLine() + shown);
}

TEST(FileCommandsEdgeCases, ButtonTextsAndWindowBoundsFromTheSettingsFile)
{
    {
        TForm1 form;
        // A window built with the default settings labels btnSA "...All".
        form.view();
        auto *button = form.findChild<QToolButton *>(QStringLiteral("btnSA"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QStringLiteral("...All"));
    }
    {
        std::ofstream ini(settingsFilePath().toStdString());
        // The settings file asks for an origin far off-screen and a size of INT_MAX.
        ini << "[Main]\nTop=-50000\nLeft=2147483000\nWidth=2147483647\nHeight=2147483647\n";
    }
    TForm1 form;
    form.show();
    QApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window is pulled back: its corner lies on the screen and it is no bigger than the
    // screen.
    EXPECT_TRUE(screen.contains(form.frameGeometry().topLeft())) << form.x() << "," << form.y();
    EXPECT_LE(form.width(), screen.width());
    EXPECT_LE(form.height(), screen.height());
}

TEST(FileCommandsEdgeCases, StayingOnTopKeepsTheWindowWhereItWas)
{
    QWidget w;
    w.move(140, 120);
    w.resize(500, 300);
    w.show();
    QApplication::processEvents();
    const QPoint place = w.pos();
    // setTopmost must keep the window's place and size, both when it sets the flag and when it
    // clears it.
    setTopmost(&w, true);
    QApplication::processEvents();
    EXPECT_EQ(w.pos(), place);
    EXPECT_EQ(w.size(), QSize(500, 300));
    setTopmost(&w, false);
    QApplication::processEvents();
    EXPECT_EQ(w.pos(), place);
}
