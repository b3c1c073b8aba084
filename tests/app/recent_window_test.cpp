// The ReOpen submenu, opening recent files from it and the Reload/Quick Open command, in the window.
#include "core/commands.h"
#include "app/settingscontroller.h"
#include "app/tform1.h"
#include "app/viewcontroller.h"
#include "document/documentcontroller.h"
#include "document/filecontroller.h"
#include "document/recentcontroller.h"
#include "editing/editcontroller.h"
#include "document/logic/filemessages.h"
#include "document/tmyr.h"
#include "support/scriptedprompter.h"
#include "support/shownwindow.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::ShownWindow;
using tavro::test::ScriptedPrompter;

namespace {

// Test window with helpers that look up items by object name, open the ReOpen submenu, load a
// recent list and fake a hover.
struct Window : ShownWindow {
    QAction *item(const char *name) { return form.action(QString::fromLatin1(name)); }
    // What the user sees when the submenu opens: names of visible items, separators as "-".
    std::vector<std::string> openReOpen()
    {
        QMenu *m = form.menu(QStringLiteral("mnuReOpen"));
        // Emitting aboutToShow runs what the window connected to it, as opening the menu would,
        // before the visible items are read.
        emit m->aboutToShow();
        std::vector<std::string> shown;
        for (QAction *a : m->actions())
            if (a->isVisible())
                shown.push_back(a->isSeparator() ? "-" : a->objectName().toStdString());
        return shown;
    }
    // The list is loaded through LoadFromSettings, as if it came from stored settings.
    void setRecent(const std::vector<std::string> &paths) { form.recentFiles().LoadFromSettings(paths); }
    void hover(const char *button)
    {
        QWidget *w = form.findChild<QWidget *>(QString::fromLatin1(button));
        ASSERT_NE(w, nullptr);
        // An enter event at local point (2, 2), sent straight to the button, makes it react as if
        // hovered. The tests then read the tooltip and status tip it sets.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(w, &enter);
    }
};

std::string writeFile(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.path() + QLatin1Char('/') + QLatin1String(name);
    QFile f(path);
    // The result of open is not checked; a failed write leaves the path returned all the same.
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path.toStdString();
}

} // namespace

TEST(RecentWindow, EmptyListShowsOnlyVacantAndQuickOpenSaysSo)
{
    Window w;
    // With no entries, only the disabled mnuEmpty item is visible in the submenu.
    EXPECT_EQ(w.openReOpen(), std::vector<std::string>{"mnuEmpty"});
    EXPECT_FALSE(w.item("mnuEmpty")->isEnabled());
    EXPECT_FALSE(w.item("mnuRL")->isVisible());

    // With an empty list, both the main-menu and popup Reload items are captioned Quick Open.
    EXPECT_EQ(w.item("mnuReload")->text(), QStringLiteral("&Quick Open"));
    EXPECT_EQ(w.item("mnpReload")->text(), QStringLiteral("&Quick Open"));
    EXPECT_EQ(w.item("mnuReload")->statusTip(), QStringLiteral("Unavailable - MRU Files List is empty!"));
    w.hover("btnReload");
    EXPECT_EQ(w.item("btnReload")->toolTip(), QStringLiteral("Quick Open (F4) - [Unavailable]"));
    EXPECT_EQ(w.item("btnReload")->statusTip(), QStringLiteral("MRU Files List is empty!"));

    w.hover("btnOpen");
    EXPECT_EQ(w.item("btnOpen")->toolTip(), QStringLiteral("Open (Ctrl+O)..."));
    EXPECT_EQ(w.item("mnuReOpen")->statusTip(), QString());
}

TEST(RecentWindow, ItemsSitBetweenTheSeparatorsWithHexThenLetterAccelerators)
{
    Window w;
    std::vector<std::string> paths;
    // Twenty entries run the accelerators past 9. For example, entry 10 gets A and entry 15 gets
    // F, while entry 16 continues with G and entry 20 ends at K.
    for (int i = 1; i <= 20; ++i)
        paths.push_back("/docs/f" + std::to_string(i) + ".txt");
    w.setRecent(paths);

    std::vector<std::string> expected = {"mnuRL", "-"};
    for (int i = 1; i <= 20; ++i)
        expected.push_back("MRU" + std::to_string(i));
    for (const char *n : {"-", "mnuNO", "-", "mnuShortName", "mnuRAll"})
        expected.push_back(n);
    EXPECT_EQ(w.openReOpen(), expected);

    const std::pair<const char *, const char *> captions[] = {
        {"MRU1", "&1  /docs/f1.txt"},   {"MRU9", "&9  /docs/f9.txt"},   {"MRU10", "&A  /docs/f10.txt"},
        {"MRU15", "&F  /docs/f15.txt"}, {"MRU16", "&G  /docs/f16.txt"}, {"MRU20", "&K  /docs/f20.txt"},
    };
    for (const auto &[name, caption] : captions)
        EXPECT_EQ(w.item(name)->text().toStdString(), caption);

    // Triggering mnuNO checks it. After the submenu is reopened, captions show only the file name,
    // as in "&1  f1.txt".
    w.item("mnuNO")->trigger();
    EXPECT_TRUE(w.form.checked(QStringLiteral("mnuNO")));
    w.openReOpen();
    EXPECT_EQ(w.item("MRU1")->text(), QStringLiteral("&1  f1.txt"));
    EXPECT_EQ(w.item("MRU16")->text(), QStringLiteral("&G  f16.txt"));

    // mnuRAll empties the list, leaving mnuEmpty alone again.
    w.item("mnuRAll")->trigger();
    EXPECT_EQ(w.openReOpen(), std::vector<std::string>{"mnuEmpty"});
}

TEST(RecentWindow, FailedOpenIsReportedAndTheEntryGoes)
{
    Window w;
    w.setRecent({"/nowhere/gone.txt", "/nowhere/next.txt"});
    {
        ScriptedPrompter p;
        // Opening a missing file must produce exactly this one message, with an error icon.
        p.expectMessage("MRU File - Tavro", "Cannot open the file:\n\n\"/nowhere/gone.txt\"", Answer::Ok);
        w.openReOpen();
        w.item("MRU1")->trigger();
        ASSERT_EQ(p.asked().size(), 1u);
        EXPECT_EQ(p.asked()[0].icon, MsgIcon::Error);
    }
    // The failed entry is removed, so the second one moves up to index 0, and the document stays
    // an unmodified Untitled.
    EXPECT_EQ(w.form.recentFiles().At(0), "/nowhere/next.txt");
    EXPECT_EQ(w.form.recentFiles().FindRecentFile("/nowhere/gone.txt"), -1);
    EXPECT_EQ(w.form.doc().FileName, "Untitled");
    EXPECT_FALSE(w.form.editor()->modified());
    EXPECT_FALSE(w.item("MRUSeparator")->isVisible());
}

TEST(RecentWindow, OpeningAnEntryLoadsItAndMovesItToTheTop)
{
    QTemporaryDir dir;
    const std::string a = writeFile(dir, "a.txt", "alpha\r\n");
    const std::string b = writeFile(dir, "b.htm", "<P>beta</P>\n");
    const std::string c = writeFile(dir, "c.txt", "gamma");
    Window w;
    w.setRecent({a, b, c});
    w.openReOpen();
    // MRU2 is b, the second path given to setRecent.
    w.item("MRU2")->trigger();

    EXPECT_EQ(w.form.doc().FileName, b);
    EXPECT_EQ(w.form.editor()->text(), "<P>beta</P>\n");
    EXPECT_FALSE(w.form.editor()->modified());
    EXPECT_EQ(w.form.windowTitle(), QStringLiteral("b.htm - Tavro 1.22"));
    // At(3) is past the three entries and returns "".
    const std::vector<std::string> order = {b, a, c, ""};
    for (int i = 0; i < int(order.size()); ++i)
        EXPECT_EQ(w.form.recentFiles().At(i), order[std::size_t(i)]) << i;
    EXPECT_EQ(w.item("mnuReload")->text(), QStringLiteral("&Reload"));
    w.hover("btnReload");
    EXPECT_EQ(w.item("btnReload")->toolTip(), QStringLiteral("(Reload (F4)"));

    // The document is on disk now, so its entry can be taken off the list.
    w.openReOpen();
    // Once the document is on disk, mnuRFl is shown; triggering it removes b, so a moves up to the
    // top.
    EXPECT_TRUE(w.item("mnuRFl")->isVisible());
    w.item("mnuRFl")->trigger();
    EXPECT_EQ(w.form.recentFiles().FindRecentFile(b), -1);
    EXPECT_EQ(w.form.recentFiles().At(0), a);
}

TEST(RecentWindow, BinaryEntryAsksAndNoLeavesEverythingAsItWas)
{
    QTemporaryDir dir;
    // The bytes contain zeros, so the length 5 is passed explicitly; a plain C string would stop
    // at the first zero.
    const std::string bin = writeFile(dir, "tool.bin", QByteArray("MZ\0\0\x01", 5));
    const std::string txt = writeFile(dir, "t.txt", "text");
    Window w;
    w.setRecent({txt, bin});
    w.openReOpen();
    {
        ScriptedPrompter p;
        // Answering No leaves the document Untitled and not binary, and the list order is
        // untouched.
        p.expectMessage("MRU File - Tavro", kBinaryQuestion, Answer::No);
        w.item("MRU2")->trigger();
    }
    EXPECT_EQ(w.form.doc().FileName, "Untitled");
    EXPECT_FALSE(w.form.doc().IsBinary);
    EXPECT_EQ(w.form.recentFiles().At(0), txt);
    {
        ScriptedPrompter p;
        p.expectMessage("MRU File - Tavro", kBinaryQuestion, Answer::Yes);
        w.item("MRU2")->trigger();
    }
    EXPECT_EQ(w.form.doc().FileName, bin);
    EXPECT_TRUE(w.form.editor()->plainText());
    // The expected std::string is also built with length 5 so that it keeps the zero bytes.
    EXPECT_EQ(w.form.editor()->text(), std::string("MZ\0\0\x01", 5));
    EXPECT_EQ(w.form.panelText(8), QStringLiteral("BIN"));
    EXPECT_EQ(w.form.recentFiles().At(0), bin);
}
