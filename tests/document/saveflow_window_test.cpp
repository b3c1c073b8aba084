// The save family through the one save flow: each command's dialog, what it writes, what
// becomes of the document's name, and the words of its failure.
#include "app/tform1.h"
#include "core/logic/settings.h"
#include "document/filecontroller.h"
#include "document/logic/recentfiles.h"
#include "document/tmyr.h"
#include "support/filebytes.h"
#include "support/scriptedprompter.h"
#include "support/shownwindow.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::FilesWindow;
using tavro::test::ScriptedPrompter;
using tavro::test::slurp;
using tavro::test::spit;

namespace {

struct Row {
    const char *title;
    void (FileController::*run)();
    const char *proposed; // the dialog's name: "<folder>/" stands for the document's folder
    const char *written;  // what the new name holds
    bool adopts;          // the document takes the new name
    bool oldStays;        // the document's old file is still there
    bool recent;          // the new name heads the recent files
    bool sideFile;        // the new name is where Insert File and Save Copy As start next
    const char *failCaption;
    const char *failText; // nullptr: the system's reason, naming the path
};

const Row kRows[] = {
    {"Save As", &FileController::SaveAsClick, "<folder>/doc", "<p>doc</p>", true, true, true, false,
     "Save As - Tavro", nullptr},
    {"Save Copy As", &FileController::mnuSaveCopyAsClick, "doc", "<p>doc</p>", false, true, false, true,
     "Save Copy As - Tavro", nullptr},
    {"Save Selection As", &FileController::mnuSaveSelAsClick, "", "<p>", false, true, true, false,
     "Save Selection As - Tavro", nullptr},
    {"Move To (Rename As)", &FileController::mnuMVFClick, "<folder>/doc", "<p>doc</p>", true, false, true, false,
     "Move(Rename) File - Tavro", "Move( Rename ) Operation Failed !\n\nResult - File Not Moved or Renamed !"},
};

struct Window : FilesWindow {
    QString doc;
    Window() : doc(path("doc.htm"))
    {
        spit(doc, "<p>doc</p>");
        form.files().OpenDocument(doc.toStdString());
        ed().select(0, 3);
    }
};

} // namespace

TEST(SaveFlow, EachCommandAsksWritesAndSettlesTheNameItsOwnWay)
{
    for (const Row &row : kRows) {
        SCOPED_TRACE(row.title);
        Window w;
        ASSERT_EQ(w.form.doc().FileName, w.doc.toStdString());
        const QString target = w.path("out.htm");
        {
            ScriptedPrompter p;
            p.expectSave(target);
            (w.form.files().*row.run)();
            ASSERT_TRUE(p.allAnswered());
            const FileDialogRequest &asked = p.asked()[0].file;
            EXPECT_EQ(asked.caption, QString::fromLatin1(row.title));
            EXPECT_EQ(asked.fileName, QString::fromLatin1(row.proposed).replace("<folder>", w.dir.path()));
            EXPECT_EQ(asked.defaultExtension, QStringLiteral("txt"));
            EXPECT_TRUE(asked.overwritePrompt);
        }
        EXPECT_EQ(slurp(target), row.written);
        EXPECT_EQ(w.form.doc().FileName, (row.adopts ? target : w.doc).toStdString());
        EXPECT_EQ(QFile::exists(w.doc), row.oldStays);
        EXPECT_EQ(w.form.recentFiles().At(0), (row.recent ? target : w.doc).toStdString());
        EXPECT_EQ(w.form.settings().sideFile == target.toStdString(), row.sideFile);
        EXPECT_FALSE(w.ed().modified());
    }
}

TEST(SaveFlow, AFailureIsReportedInTheCommandsWordsAndLeavesTheDocument)
{
    for (const Row &row : kRows) {
        SCOPED_TRACE(row.title);
        Window w;
        const QString notAFolder = w.path("plain-file");
        spit(notAFolder, "a file");
        const QString target = notAFolder + QStringLiteral("/out.htm");
        {
            ScriptedPrompter p;
            p.expectSave(target).expectMessage(QString::fromLatin1(row.failCaption),
                                               row.failText ? QString::fromLatin1(row.failText) : QString(), Answer::Ok);
            (w.form.files().*row.run)();
            ASSERT_TRUE(p.allAnswered());
            if (!row.failText) {
                EXPECT_TRUE(p.asked()[1].text.contains(QStringLiteral("plain-file"))) << p.asked()[1].text.toStdString();
            }
        }
        EXPECT_EQ(w.form.doc().FileName, w.doc.toStdString());
        EXPECT_EQ(slurp(w.doc), "<p>doc</p>");
        EXPECT_EQ(w.form.recentFiles().At(0), w.doc.toStdString());
        // Save Copy As remembers the name it was given, written or not.
        EXPECT_EQ(w.form.settings().sideFile == target.toStdString(), row.sideFile);
    }
}
