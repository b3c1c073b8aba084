// The help window: F1 and Help > Using Help in the main window, the dialogs' Help buttons and F1,
// every context's page, back and forward, finding in the page.
#include "core/commands.h"
#include "dialogs/tfrmlists.h"
#include "dialogs/tfrmtable.h"
#include "shell/help.h"
#include "shell/helpwindow.h"
#include "shell/logic/helptopics.h"
#include "support/shownwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::ShownWindow;

namespace {

// The help window open now, over owner.
HelpWindow *helpWindow(QWidget *owner)
{
    // Lets a window opened by a queued event appear first.
    QApplication::processEvents();
    // Only a visible help window whose parent is owner counts; a nullptr owner finds one opened
    // without a parent.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *h = qobject_cast<HelpWindow *>(w); h && h->isVisible() && h->parentWidget() == owner)
            return h;
    return nullptr;
}

void closeHelp()
{
    // Every help window is closed, whatever its owner, so the next test starts with none.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *h = qobject_cast<HelpWindow *>(w))
            h->close();
    QApplication::processEvents();
}

} // namespace

TEST(HelpWindow, F1OpensTheContentsAndUsingHelpItsOwnPage)
{
    ShownWindow w;
    w.form.activateWindow();
    // The form must be the active window for F1 to reach it.
    QApplication::setActiveWindow(&w.form);
    QTest::keyClick(w.form.editor()->activeEditor(), Qt::Key_F1);
    HelpWindow *help = helpWindow(&w.form);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->currentPage(), QStringLiteral("index.html"));
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Tavro Help - Contents"));

    ASSERT_TRUE(w.run("mnuUseHelp"));
    EXPECT_EQ(helpWindow(&w.form), help) << "one help window is reused";
    EXPECT_EQ(help->currentPage(), QStringLiteral("usinghelp.html"));
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("Back")));
    closeHelp();
}

TEST(HelpWindow, EveryContextOpensItsPage)
{
    for (const HelpTopic &t : HelpTopics()) {
        // Opened with no owner, so helpWindow(nullptr) finds it.
        showHelpContext(nullptr, t.context);
        HelpWindow *help = helpWindow(nullptr);
        ASSERT_NE(help, nullptr) << t.context;
        EXPECT_EQ(help->currentPage().toStdString(), t.page) << t.context;
        // The page came from the resources: it has its title and text.
        EXPECT_FALSE(help->browser()->documentTitle().isEmpty()) << t.page;
        EXPECT_GT(help->browser()->toPlainText().size(), 100) << t.page;
    }
    closeHelp();
}

TEST(HelpWindow, BackForwardAndFindInPage)
{
    ShownWindow w;
    ASSERT_TRUE(w.run("mnuTopics"));
    HelpWindow *help = helpWindow(&w.form);
    ASSERT_NE(help, nullptr);
    auto *back = help->findChild<QToolButton *>(QStringLiteral("btnBack"));
    auto *forward = help->findChild<QToolButton *>(QStringLiteral("btnForward"));
    EXPECT_FALSE(back->isEnabled());

    // Emitting the signal acts like clicking a link; processing events lets the browser move to
    // that page.
    emit help->browser()->anchorClicked(QUrl(QStringLiteral("printing.html")));
    QApplication::processEvents();
    EXPECT_EQ(help->currentPage(), QStringLiteral("printing.html"));
    EXPECT_TRUE(back->isEnabled());
    // Going back to the contents enables Forward, checked next.
    back->click();
    EXPECT_EQ(help->currentPage(), QStringLiteral("index.html"));
    ASSERT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(help->currentPage(), QStringLiteral("printing.html"));

    // Find goes on from the last hit and starts over at the top; a missing word says so.
    auto *find = help->findChild<QLineEdit *>(QStringLiteral("edtFind"));
    auto *next = help->findChild<QToolButton *>(QStringLiteral("btnFindNext"));
    auto *notFound = help->findChild<QLabel *>(QStringLiteral("lblNotFound"));
    find->setText(QStringLiteral("black"));
    next->click();
    const QTextCursor first = help->browser()->textCursor();
    EXPECT_EQ(first.selectedText().toLower(), QStringLiteral("black"));
    // After the first hit, one more click per occurrence runs through the rest and wraps: with 3
    // hits, the extra clicks reach hits 2 and 3, then hit 1 again.
    const int hits = int(help->browser()->toPlainText().count(QStringLiteral("black"), Qt::CaseInsensitive));
    for (int i = 0; i < hits; ++i)
        next->click();
    EXPECT_EQ(help->browser()->textCursor().position(), first.position()) << "wrapped round to the first hit";
    // While the word can be found, the label stays empty.
    EXPECT_TRUE(notFound->text().isEmpty());
    find->setText(QStringLiteral("zebra crossing"));
    next->click();
    EXPECT_EQ(notFound->text(), QStringLiteral("Not found"));
    closeHelp();
}

TEST(HelpWindow, DialogsHelpButtonAndF1OpenTheirPageOverTheDialog)
{
    ShownWindow w;
    {
        // The dialog is parented to the main form, as the program's own dialogs are.
        TfrmTable table(&w.form);
        table.show();
        auto *button = table.findChild<QPushButton *>(QStringLiteral("btnHlp"));
        ASSERT_NE(button, nullptr);
        button->click();
        HelpWindow *help = helpWindow(&table);
        ASSERT_NE(help, nullptr) << "the help window belongs to the dialog, which would block any other";
        EXPECT_EQ(help->currentPage(), QStringLiteral("table.html"));
    }
    {
        TfrmLists lists(&w.form);
        lists.show();
        // The dialog must be active so F1 goes to it rather than the main form.
        QApplication::setActiveWindow(&lists);
        QApplication::processEvents();
        QTest::keyClick(&lists, Qt::Key_F1);
        HelpWindow *help = helpWindow(&lists);
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->currentPage(), QStringLiteral("lists.html"));
    }
    // Both dialogs are gone by now, so any help window left is closed here.
    closeHelp();
}
