// The document's state on disk: the enable rules read what load, save and the window's
// activation saw, so typing never asks the file system about the document's file.
#include "core/commands.h"
#include "app/tform1.h"
#include "document/filecontroller.h"
#include "document/tmyr.h"
#include "support/filebytes.h"
#include "support/scriptedprompter.h"
#include "support/shownwindow.h"
#include "support/statcounter.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QAbstractScrollArea>
#include <gtest/gtest.h>

#include <vector>

using namespace tavro;
using tavro::test::FilesWindow;
using tavro::test::ScriptedPrompter;
using tavro::test::StatCounter;
using tavro::test::spit;

namespace {

struct Window : FilesWindow {
    bool enabled(const char *name) { return form.action(QString::fromLatin1(name))->isEnabled(); }
    void activate()
    {
        QEvent e(QEvent::WindowActivate);
        QApplication::sendEvent(&form, &e);
        QApplication::processEvents();
    }
};

} // namespace

TEST(DiskState, TypingIntoASavedFileNeverAsksTheDisk)
{
    Window w;
    const QString file = w.path("typed.htm");
    spit(file, "<p>x</p>");
    {
        ScriptedPrompter p;
        p.expectOpen(file);
        w.form.files().OpenClick();
    }
    ASSERT_EQ(w.form.doc().FileName, file.toStdString());
    // The activation's look at the disk is over before the keys come.
    w.ed().setFocus();
    QApplication::processEvents();
    {
        StatCounter stats(file.toStdString());
        QTest::keyClicks(w.ed().plainEditor(), "typed text");
        QTest::keyClick(w.ed().plainEditor(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(stats.count(), 0);
    }
    EXPECT_EQ(w.ed().text(), "typed text\r\n<p>x</p>");
    EXPECT_TRUE(w.enabled("mnuMVF") && w.enabled("mnuDelf") && w.enabled("mnuSaveCopyAs"));
}

TEST(DiskState, TheFileCommandsFollowTheDiskWhenTheWindowComesBack)
{
    Window w;
    const QString file = w.path("away.txt");
    spit(file, "text");
    ASSERT_TRUE(w.form.files().OpenDocument(file.toStdString()));
    w.activate();
    auto fileCommands = [&] {
        return std::vector<bool>{w.enabled("mnuMVF"), w.enabled("mnuDelf"), w.enabled("mnuSaveCopyAs")};
    };
    EXPECT_EQ(fileCommands(), std::vector<bool>(3, true));
    EXPECT_EQ(w.form.action(QStringLiteral("mnuReload"))->text(), QStringLiteral("&Reload"));

    // Deleted by another program: nothing changes while Tavro is away, all follows on its return.
    QFile::remove(file);
    EXPECT_EQ(fileCommands(), std::vector<bool>(3, true));
    {
        ScriptedPrompter p;
        p.expectMessage("Reload - Tavro",
                        "\"" + file + "\" has been deleted or moved by another program.\n\nThe text stays in Tavro; "
                                     "Save writes it to the same name again.",
                        Answer::Ok);
        w.activate();
        EXPECT_TRUE(p.allAnswered());
    }
    EXPECT_EQ(fileCommands(), std::vector<bool>(3, false));
    EXPECT_EQ(w.form.action(QStringLiteral("mnuReload"))->text(), QStringLiteral("&Quick Open"));

    // Save writes it again: the commands come back at once.
    ASSERT_TRUE(w.form.files().SaveClick());
    EXPECT_EQ(fileCommands(), std::vector<bool>(3, true));
    EXPECT_EQ(w.form.action(QStringLiteral("mnuReload"))->text(), QStringLiteral("&Reload"));
}
