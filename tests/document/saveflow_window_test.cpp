// The save family through the one save flow: each command's dialog, what it writes, what
// becomes of the document's name, and the words of its failure.
#include "app/tform1.h"
#include "core/logic/settings.h"
#include "document/filecontroller.h"
#include "document/logic/documentpaths.h"
#include "document/logic/recentfiles.h"
#include "document/tmyr.h"
#include "platform/desktop.h"
#include "platform/logic/fileio.h"
#include "support/filebytes.h"
#include "support/scriptedprompter.h"
#include "support/shownwindow.h"
#include "support/faultydisk.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <unistd.h>

using namespace tavro;
using tavro::test::Asked;
using tavro::test::FilesWindow;
using tavro::test::ScriptedPrompter;
using tavro::test::ShownWindow;
using tavro::test::slurp;
using tavro::test::slurpBytes;
using tavro::test::spit;
using tavro::test::spitBytes;
using tavro::test::TempFolder;

namespace {

// One row for each save command, read by both table tests: the success test checks the dialog and
// the outcome fields, the failure test the two fail fields and sideFile.
struct Row {
    const char *title;
    // Called with .* on the window's FileController, so each row runs its own command on a fresh
    // window.
    void (FileController::*run)();
    const char *proposed; // the dialog's name: "<folder>/" stands for the document's folder
    const char *written;  // what the new name holds
    bool adopts;          // the document takes the new name
    bool oldStays;        // the document's old file is still there
    bool recent;          // the new name heads the recent files
    bool sideFile;        // the new name is where Insert File and Save Copy As start next
    // Caption of the message the failed write raises.
    const char *failCaption;
    const char *failText; // nullptr: the system's reason, naming the path
};

// Save Selection As writes "<p>" because Window selects the first three bytes; Move To drops the
// old file, and only its failure text is fixed here, while the others carry the system's reason.
const Row kRows[] = {
    {"Save As", &FileController::SaveAsClick, "<folder>/doc", "<p>doc</p>", true, true, true, false,
     "Save As - Tavro", nullptr},
    {"Save Copy As", &FileController::mnuSaveCopyAsClick, "doc", "<p>doc</p>", false, true, false, true,
     "Save Copy As - Tavro", nullptr},
    {"Save Selection As", &FileController::mnuSaveSelAsClick, "", "<p>", false, true, true, false,
     "Save Selection As - Tavro", nullptr},
    {"Move To (Rename As)", &FileController::mnuMVFClick, "<folder>/doc", "<p>doc</p>", true, false, true, false,
     "Move(Rename) File - Tavro", "Move( Rename ) Operation Failed !\nCannot move \"<folder>/doc.htm\" to "
     "\"<folder>/plain-file/out.htm\": Not a directory\n\nResult - File Not Moved or Renamed !"},
};

// A window with doc.htm open on "<p>doc</p>" in its temporary folder, with the first three bytes
// selected.
struct Window : FilesWindow {
    QString doc;
    Window() : doc(path("doc.htm"))
    {
        spit(doc, "<p>doc</p>");
        form.files().OpenDocument(doc.toStdString());
        ed().select(0, 3);
    }
    void typeAtEnd(const std::string &text)
    {
        // Moving to the end leaves an empty selection, so the replacement appends.
        ed().setCaret(TmyR::kEnd);
        ed().replaceSelection(text);
    }
    // Tavro gets the focus back.
    void activate()
    {
        // Sends the activation event straight to the form and lets queued work run, which is where
        // a change on disk is noticed.
        QEvent e(QEvent::WindowActivate);
        QApplication::sendEvent(&form, &e);
        QApplication::processEvents();
    }
};

// A question that can discard work, answered as Enter answers it.
struct Question {
    // Each entry sets its scene in run, answers the first message with the answer that keeps work,
    // and checks in nothingLost that nothing was discarded; enter is the default answer the
    // message must offer.
    const char *what;
    std::function<void(Window &, ScriptedPrompter &)> run; // sets the scene, queues the answers, asks
    const char *caption;
    MsgButtons buttons;
    Answer enter;
    std::function<void(Window &)> nothingLost;
};

// The text after typeAtEnd(" + mine") on the loaded document.
const char *const kEdited = "<p>doc</p> + mine";

const Question kQuestions[] = {
    {"save changes before New",
     [](Window &w, ScriptedPrompter &p) {
         w.typeAtEnd(" + mine");
         // New asks to save the edited text; Yes writes it before the document is replaced.
         p.expectMessage("Save - Tavro", "Save changes to \"doc.htm\"?", Answer::Yes);
         w.form.files().NewClick();
     },
     "Save - Tavro", MsgButtons::YesNoCancel, Answer::Yes, [](Window &w) { EXPECT_EQ(slurp(w.doc), kEdited); }},
    {"changed by another program, before Save",
     [](Window &w, ScriptedPrompter &p) {
         w.typeAtEnd(" + mine");
         // Another program replaces the file's bytes while the edit is unsaved.
         spit(w.doc, "theirs");
         p.expectMessage("Save - Tavro", QString(), Answer::Cancel);
         // Cancelled, Save reports failure and keeps both the other program's file and the unsaved
         // edit.
         EXPECT_FALSE(w.form.files().SaveClick());
     },
     "Save - Tavro", MsgButtons::YesNoCancel, Answer::Cancel,
     [](Window &w) {
         EXPECT_EQ(slurp(w.doc), "theirs");
         EXPECT_EQ(w.ed().text(), kEdited);
         EXPECT_TRUE(w.ed().modified());
     }},
    {"changed by another program, on getting the focus back",
     [](Window &w, ScriptedPrompter &p) {
         w.typeAtEnd(" + mine");
         spit(w.doc, "theirs");
         // The reload question is YesNo; answering No keeps the edited text over the newer file.
         p.expectMessage("Reload - Tavro", QString(), Answer::No);
         w.activate();
     },
     "Reload - Tavro", MsgButtons::YesNo, Answer::No,
     [](Window &w) {
         EXPECT_EQ(slurp(w.doc), "theirs");
         EXPECT_EQ(w.ed().text(), kEdited);
     }},
    {"save before moving",
     [](Window &w, ScriptedPrompter &p) {
         w.typeAtEnd(" + mine");
         // Yes saves first; the move's own file dialog is then answered with no name.
         p.expectMessage("Move To (Rename As) - Tavro", "Save changes bofore moving/renaming?", Answer::Yes)
             .expectSave(std::nullopt);
         w.form.files().mnuMVFClick();
     },
     "Move To (Rename As) - Tavro", MsgButtons::YesNo, Answer::Yes,
     [](Window &w) { EXPECT_EQ(slurp(w.doc), kEdited); }},
    {"replace the file the default extension names",
     [](Window &w, ScriptedPrompter &p) {
         spit(w.path("other.txt"), "another file");
         // The dialog returns "other"; with the default extension txt it names other.txt, which
         // exists, so the overwrite question follows.
         p.expectSave(w.path("other")).expectMessage("Save As - Tavro", QString(), Answer::No);
         w.form.files().SaveAsClick();
     },
     "Save As - Tavro", MsgButtons::YesNo, Answer::No,
     [](Window &w) { EXPECT_EQ(slurp(w.path("other.txt")), "another file"); }},
    {"delete the file",
     [](Window &w, ScriptedPrompter &p) {
         // Answering No must leave both the file and the document's name.
         p.expectMessage("Delete File - Tavro", QString(), Answer::No);
         w.form.files().mnuDelfClick();
     },
     "Delete File - Tavro", MsgButtons::YesNo, Answer::No,
     [](Window &w) {
         EXPECT_EQ(slurp(w.doc), "<p>doc</p>");
         EXPECT_EQ(w.form.doc().FileName, w.doc.toStdString());
     }},
};

} // namespace

TEST(SaveFlow, EachCommandAsksWritesAndSettlesTheNameItsOwnWay)
{
    // Each row starts from a fresh window so one command's outcome cannot leak into the next.
    for (const Row &row : kRows) {
        SCOPED_TRACE(row.title);
        Window w;
        ASSERT_EQ(w.form.doc().FileName, w.doc.toStdString());
        const QString target = w.path("out.htm");
        {
            ScriptedPrompter p;
            // The save dialog is answered with out.htm in the same folder.
            p.expectSave(target);
            (w.form.files().*row.run)();
            ASSERT_TRUE(p.allAnswered());
            const FileDialogRequest &asked = p.asked()[0].file;
            EXPECT_EQ(asked.caption, QString::fromLatin1(row.title));
            // The proposed name differs by command: the document's path without extension, a bare
            // name, or nothing.
            EXPECT_EQ(asked.fileName, QString::fromLatin1(row.proposed).replace("<folder>", w.dir.path()));
            EXPECT_EQ(asked.defaultExtension, QStringLiteral("txt"));
            EXPECT_TRUE(asked.overwritePrompt);
        }
        EXPECT_EQ(slurp(target), row.written);
        EXPECT_EQ(w.form.doc().FileName, (row.adopts ? target : w.doc).toStdString());
        // Only Move To removes the old file.
        EXPECT_EQ(QFile::exists(w.doc), row.oldStays);
        EXPECT_EQ(w.form.recentFiles().At(0), (row.recent ? target : w.doc).toStdString());
        // sideFile holds the target only after Save Copy As.
        EXPECT_EQ(w.form.settings().sideFile == target.toStdString(), row.sideFile);
        EXPECT_FALSE(w.ed().modified());
    }
}

TEST(SaveFlow, AFailureIsReportedInTheCommandsWordsAndLeavesTheDocument)
{
    for (const Row &row : kRows) {
        SCOPED_TRACE(row.title);
        Window w;
        // A regular file used as a folder makes any write under it fail with "Not a directory".
        const QString notAFolder = w.path("plain-file");
        spit(notAFolder, "a file");
        const QString target = notAFolder + QStringLiteral("/out.htm");
        {
            ScriptedPrompter p;
            p.expectSave(target).expectMessage(
                QString::fromLatin1(row.failCaption),
                row.failText ? QString::fromLatin1(row.failText).replace("<folder>", w.dir.path()) : QString(), Answer::Ok);
            (w.form.files().*row.run)();
            ASSERT_TRUE(p.allAnswered());
            // Without fixed text the message is the system's reason, which must at least name the
            // path.
            if (!row.failText) {
                EXPECT_TRUE(p.asked()[1].text.contains(QStringLiteral("plain-file"))) << p.asked()[1].text.toStdString();
            }
        }
        // A failed command leaves the name, the file's bytes and the recent list as they were.
        EXPECT_EQ(w.form.doc().FileName, w.doc.toStdString());
        EXPECT_EQ(slurp(w.doc), "<p>doc</p>");
        EXPECT_EQ(w.form.recentFiles().At(0), w.doc.toStdString());
        // Save Copy As remembers the name it was given, written or not.
        EXPECT_EQ(w.form.settings().sideFile == target.toStdString(), row.sideFile);
    }
}

TEST(SaveFlow, EnterAtAQuestionThatCanDiscardWorkKeepsIt)
{
    for (const Question &q : kQuestions) {
        SCOPED_TRACE(q.what);
        Window w;
        w.activate();
        {
            ScriptedPrompter p;
            q.run(w, p);
            EXPECT_TRUE(p.allAnswered());
            // File dialogs may be asked before the message, so the first message is found by its
            // kind.
            const auto asked = *std::find_if(p.asked().begin(), p.asked().end(),
                                             [](const Asked &a) { return a.kind == "message"; });
            EXPECT_EQ(asked.caption, QString::fromLatin1(q.caption));
            EXPECT_EQ(asked.buttons, q.buttons);
            // Enter takes the default answer, so it must be the one that keeps work.
            EXPECT_EQ(asked.defaultAnswer, q.enter);
        }
        q.nothingLost(w);
    }
}

// Another program's version replaces the user's text as one step: Undo gives the text back, and
// Save then writes it without asking again.
TEST(SaveFlow, AReloadOfEditedTextIsOneUndoStep)
{
    // Both routes to the reload question are run: Save finding the file changed, and the focus
    // coming back.
    for (const bool beforeSave : {true, false}) {
        SCOPED_TRACE(beforeSave ? "before Save" : "on getting the focus back");
        Window w;
        w.activate();
        w.typeAtEnd(" + mine");
        w.typeAtEnd(" + more");
        // Two typed edits, then a change on disk; Yes replaces the text with the file's.
        spit(w.doc, "theirs");
        {
            ScriptedPrompter p;
            p.expectMessage(beforeSave ? "Save - Tavro" : "Reload - Tavro", QString(), Answer::Yes);
            if (beforeSave)
                EXPECT_FALSE(w.form.files().SaveClick());
            else
                w.activate();
            EXPECT_TRUE(p.allAnswered());
        }
        EXPECT_EQ(w.ed().text(), "theirs");
        EXPECT_FALSE(w.ed().modified());
        ASSERT_TRUE(w.ed().canUndo());
        // A single undo brings back both edits, so the reload replaced them in one step.
        w.ed().undo();
        EXPECT_EQ(w.ed().text(), "<p>doc</p> + mine + more");
        EXPECT_TRUE(w.ed().modified());
        ASSERT_TRUE(w.form.files().SaveClick());
        EXPECT_EQ(slurp(w.doc), "<p>doc</p> + mine + more");
    }
}

// A write in place that fails puts the old bytes back, which moves the file's time: Tavro's own
// doing, so neither the focus coming back nor the next Save asks about another program.
TEST(SaveFlow, AFailedSaveInPlaceIsNoChangeByAnotherProgram)
{
    Window w;
    const QString twin = w.path("twin.htm");
    // A second hard link makes chooseWriteWay pick a write in place, checked on the next line;
    // twin shows the file's bytes through the other name.
    ASSERT_EQ(::link(w.doc.toLocal8Bit().constData(), twin.toLocal8Bit().constData()), 0);
    ASSERT_EQ(chooseWriteWay(w.doc.toStdString()), WriteWay::InPlace);
    w.activate();
    w.typeAtEnd(" + mine");
    // failWritesAfter(3) makes the save fail part-way, so the old bytes have to be put back.
    fileio_test::failWritesAfter(3);
    {
        ScriptedPrompter p;
        p.expectMessage("Save - Tavro", QString(), Answer::Ok);
        EXPECT_FALSE(w.form.files().SaveClick());
        EXPECT_TRUE(p.allAnswered());
    }
    fileio_test::stopFailingWrites();
    // twin still holding the old text shows the old bytes were put back in the same file.
    EXPECT_EQ(slurp(twin), "<p>doc</p>");
    w.activate();
    ASSERT_TRUE(w.form.files().SaveClick());
    // The retry reaches twin too, so it was written in place.
    EXPECT_EQ(slurp(twin), kEdited);
    EXPECT_FALSE(w.ed().modified());
}

// A file whose name is no UTF-8 is deleted by its bytes; a delete that fails keeps the document.
TEST(SaveFlow, DeleteFileTakesTheNamesBytes)
{
    for (const bool trash : {true, false}) {
        SCOPED_TRACE(trash ? "to the trash" : "for good");
        Window w;
        // XDG_DATA_HOME points the trash into the temporary folder; its old value is put back at
        // the end.
        const QByteArray dataWas = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", w.path("share").toLocal8Bit());
        // Byte 0xE9 on its own is not valid UTF-8, so the name can only be reached by its bytes.
        const std::string name = w.dir.path().toStdString() + "/caf\xe9.txt";
        spitBytes(name, "latin-1 name");
        ASSERT_TRUE(w.form.files().OpenDocument(name));
        // noRecycleBin chooses between the trash and a delete for good.
        w.form.settings().noRecycleBin = !trash;
        {
            ScriptedPrompter p;
            p.expectMessage("Delete File - Tavro", QString(), Answer::Yes);
            w.form.files().mnuDelfClick();
            EXPECT_TRUE(p.allAnswered());
        }
        EXPECT_FALSE(PathExists(name));
        if (trash)
            EXPECT_EQ(slurpBytes(w.path("share").toStdString() + "/Trash/files/caf\xe9.txt"), "latin-1 name");
        // After a delete the document becomes Untitled.
        EXPECT_EQ(w.form.doc().FileName, "Untitled");

        // No trash can be made under a file: the file stays, and so does the document.
        if (trash) {
            spitBytes(name, "still here");
            ASSERT_TRUE(w.form.files().OpenDocument(name));
            spit(w.path("no-folder"), "a file");
            qputenv("XDG_DATA_HOME", w.path("no-folder/share").toLocal8Bit());
            ScriptedPrompter p;
            // The second message, answered Ok, reports the failed delete.
            p.expectMessage("Delete File - Tavro", QString(), Answer::Yes)
                .expectMessage("Delete File - Tavro", QString(), Answer::Ok);
            w.form.files().mnuDelfClick();
            EXPECT_TRUE(p.allAnswered());
            EXPECT_EQ(slurpBytes(name), "still here");
            EXPECT_EQ(w.form.doc().FileName, name);
        }
        qputenv("XDG_DATA_HOME", dataWas);
        // qgetenv gives an empty value both when the variable was unset and when it was empty;
        // either way it is removed.
        if (dataWas.isEmpty())
            qunsetenv("XDG_DATA_HOME");
    }
}

// What a save in place cut short by a kill left beside the file is offered back when the file
// opens: Restore puts it back, Discard keeps the file, Show opens it elsewhere and keeps it.
TEST(SaveFlow, ACopyACutShortSaveKeptIsOfferedBackWhenTheFileOpens)
{
    struct Case {
        Answer answer;
        const char *file;  // what the file holds afterwards
        bool copyStays;
        bool shown;        // a window was started on the copy
    } const cases[] = {
        {Answer::Restore, "the whole old text", false, false},
        {Answer::Discard, "half new, half old", false, false},
        {Answer::Show, "half new, half old", true, true},
        {Answer::Cancel, "half new, half old", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.answer));
        TempFolder folder;
        // The kept copy sits beside the file under a hidden name with the .tavro-old suffix.
        const QString file = folder.path("page.htm"), copy = folder.path(".page.htm.tavro-old");
        spit(file, "half new, half old");
        spit(copy, "the whole old text");
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QStringList started;
        // The launcher is replaced so Show records the arguments instead of starting a process.
        setLauncher([&](const QString &, const QStringList &args) {
            started = args;
            return true;
        });
        ShownWindow w;
        {
            ScriptedPrompter p;
            p.expectMessage("Kept Copy - Tavro", QString(), c.answer);
            ASSERT_TRUE(w.form.files().OpenDocument(file.toStdString()));
            EXPECT_TRUE(p.allAnswered());
            ASSERT_EQ(p.asked().size(), 1u);
            EXPECT_EQ(p.asked()[0].buttons, MsgButtons::RestoreShowDiscard);
            // Show is the default, so Enter keeps the copy and opens it.
            EXPECT_EQ(p.asked()[0].defaultAnswer, Answer::Show);
            EXPECT_TRUE(p.asked()[0].text.contains(copy)) << p.asked()[0].text.toStdString();
        }
        EXPECT_EQ(slurp(file), c.file);
        EXPECT_EQ(w.ed().text(), c.file);
        EXPECT_FALSE(w.ed().modified());
        EXPECT_EQ(QFile::exists(copy), c.copyStays);
        // A started window receives "--" then the copy's path.
        const QStringList shownArgs = c.shown ? QStringList{QStringLiteral("--"), copy} : QStringList();
        EXPECT_EQ(started, shownArgs);
        // Reset to a launcher that starts nothing and reports failure, so later cases start clean.
        setLauncher([](const QString &, const QStringList &) { return false; });
    }
}

// Copies a write in place had to keep in the state folder are offered at start-up too, once.
TEST(SaveFlow, ACopyInTheStateFolderIsOfferedAtStartUp)
{
    TempFolder folder;
    const QString file = folder.path("page.htm");
    spit(file, "half new, half old");
    // The state folder comes from TAVRO_HOME; the copy is named after the file, and a .path file
    // beside it holds the file's full path and a newline.
    const QString home = qEnvironmentVariable("TAVRO_HOME");
    const QString copy = home + QStringLiteral("/page.htm.tavro-old");
    spit(copy, "the whole old text");
    spit(copy + QStringLiteral(".path"), file.toStdString() + "\n");
    std::optional<ShownWindow> w;
    {
        ScriptedPrompter p;
        p.expectMessage("Kept Copy - Tavro", QString(), Answer::Cancel);
        w.emplace();
        w->form.files().OfferKeptCopiesAtStart(); // asked once a window
        EXPECT_TRUE(p.allAnswered());
        ASSERT_EQ(p.asked().size(), 1u);
        EXPECT_TRUE(p.asked()[0].text.contains(file)) << p.asked()[0].text.toStdString();
    }
    ScriptedPrompter p;
    // Cancel at start-up kept the copy, so opening the file offers it again; Restore puts the old
    // text back and removes the copy and its .path file.
    p.expectMessage("Kept Copy - Tavro", QString(), Answer::Restore);
    ASSERT_TRUE(w->form.files().OpenDocument(file.toStdString()));
    EXPECT_EQ(slurp(file), "the whole old text");
    EXPECT_EQ(w->ed().text(), "the whole old text");
    EXPECT_FALSE(QFile::exists(copy) || QFile::exists(copy + QStringLiteral(".path")));
}
