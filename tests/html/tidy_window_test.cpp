// Html > Check with Tidy: the real editor, the check on its worker thread, the list in the dock
// panel, and a double click that puts the caret at the message's place.
#include "html/tidycontroller.h"
#include "document/tmyr.h"
#include "html/htmlrows.h"
#include "support/fakeframe.h"
#include "support/shownwindow.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QDockWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::Bench;
using tavro::test::ShownWindow;

namespace {

const char kPage[] = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
                     "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\r\n"
                     "<P>\xC3\xA9t\xC3\xA9 <B>x</I></P>\r\n"
                     "\t<P><xyz>a</xyz></P>\r\n"
                     "</BODY></HTML>\r\n";

// The Tidy controller on its own, its panel placed in the frame as the window docks it.
struct TidyBench : Bench {
    TidyController tidyC{ctx};
    TidyBench()
    {
        frame.addRows(htmlRows());
        tidyC.setPanelPlacement([this](QDockWidget *panel) { widget().layout()->addWidget(panel); });
        tidyC.wire();
        show();
    }
    TidyController &tidy() { return tidyC; }
    QMenu *menu(const QString &name) { return frame.menu(name); }
    QString panelText(int i) const { return frame.panelText(i); }
};

// The whole window, where a new document from the file commands has to reach the check.
struct WholeWindow : ShownWindow {
    TidyController &tidy() { return form.tidy(); }
    QWidget &widget() { return form; }
    QAction *action(const QString &name) { return form.action(name); }
    QMenu *menu(const QString &name) { return form.menu(name); }
    QString panelText(int i) const { return form.panelText(i); }
};

template <class Root> struct Tidy : Root {
    QTableView *list() { return this->widget().template findChild<QTableView *>(QStringLiteral("lstTidy")); }
    QString cell(int row, int column) { return list()->model()->index(row, column).data().toString(); }
    // Runs the command and waits for its list.
    bool check()
    {
        QSignalSpy done(&this->tidy(), &TidyController::checked);
        return this->run("mnuTidy") && (done.count() > 0 || done.wait(20000));
    }
};
using TidyWindow = Tidy<TidyBench>;

} // namespace

TEST(TidyCheck, ListsMessagesLeavesTheDocumentAndGoesToThePlace)
{
    Tidy<WholeWindow> w;
    w.widget().resize(900, 700);
    QAction *item = w.action(QStringLiteral("mnuTidy"));
    EXPECT_EQ(item->text().remove(QLatin1Char('&')), QStringLiteral("Check with Tidy"));
    EXPECT_TRUE(w.menu(QStringLiteral("mnuHtml"))->actions().contains(item));

    w.ed().loadBytes(kPage);
    w.ed().select(std::int64_t(std::string(kPage).find("t</TITLE>")), 0);
    w.ed().replaceSelection("x"); // a modified document with one undo step
    const std::string before = w.ed().text();
    ASSERT_TRUE(w.check());
    EXPECT_EQ(w.ed().text(), before);
    EXPECT_TRUE(w.ed().modified());
    w.ed().undo();
    EXPECT_EQ(w.ed().text(), kPage);
    EXPECT_FALSE(w.ed().canUndo());
    w.ed().loadBytes(before);

    auto *panel = w.widget().findChild<QDockWidget *>(QStringLiteral("pnlTidy"));
    ASSERT_TRUE(panel && w.list());
    EXPECT_TRUE(panel->isVisible());
    const struct {
        const char *line, *column, *text;
    } rows[] = {
        {"3", "10", "Warning: replacing unexpected i with </i>"},
        {"4", "5", "Error: <xyz> is not recognized!"},
        {"4", "5", "Warning: discarding unexpected <xyz>"},
        {"4", "11", "Warning: discarding unexpected </xyz>"},
    };
    ASSERT_EQ(w.list()->model()->rowCount(), int(std::size(rows)));
    for (int i = 0; i < int(std::size(rows)); ++i) {
        EXPECT_EQ(w.cell(i, 0), QString::fromLatin1(rows[i].line)) << i;
        EXPECT_EQ(w.cell(i, 1), QString::fromLatin1(rows[i].column)) << i;
        EXPECT_EQ(w.cell(i, 2), QString::fromLatin1(rows[i].text)) << i;
    }
    EXPECT_EQ(w.panelText(1), QStringLiteral(" Tidy: 3 warnings, 1 error"));

    // A double click on a row: the caret is where the row says, as the status bar shows it.
    for (int row : {3, 0}) {
        const QModelIndex index = w.list()->model()->index(row, 2);
        w.list()->scrollTo(index);
        QApplication::processEvents();
        const QRect r = w.list()->visualRect(index);
        // A double click as the platform delivers it: a click, then the second press as a double click.
        QTest::mouseClick(w.list()->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(w.list()->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
        EXPECT_EQ(w.panelText(2), QStringLiteral("ln. ") + w.cell(row, 0)) << row;
        EXPECT_EQ(w.panelText(3), QStringLiteral("col. ") + w.cell(row, 1)) << row;
    }
    EXPECT_EQ(w.ed().selStart(), std::int64_t(before.find("<B>")));

    // The rows belong to that text: another document drops them.
    w.ed().setModified(false);
    ASSERT_TRUE(w.run("New"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(w.list()->model()->rowCount(), 0);
}

TEST(TidyCheck, NewCheckReplacesTheRunningOne)
{
    TidyWindow w;
    std::string big = "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\n";
    while (big.size() < (8u << 20))
        big += "<P><B>bold</I> and <xyz>unknown</xyz></P>\n";
    w.ed().loadBytes(big);
    QSignalSpy done(&w.tidy(), &TidyController::checked);
    ASSERT_TRUE(w.run("mnuTidy"));
    EXPECT_TRUE(w.tidy().running());
    w.ed().loadBytes("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n"
                     "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY><P>fine</P></BODY></HTML>\n");
    ASSERT_TRUE(w.run("mnuTidy"));
    ASSERT_TRUE(done.count() > 0 || done.wait(60000));
    EXPECT_TRUE(w.tidy().messages().empty());
    EXPECT_EQ(w.panelText(1), QStringLiteral(" Tidy: no warnings or errors"));
    // The replaced check never lists its messages.
    w.tidy().waitUntilIdle();
    EXPECT_EQ(done.count(), 1);
    EXPECT_FALSE(w.tidy().running());
}

TEST(TidyCheck, RowsFollowEditsAndTheKeyboardReachesThem)
{
    TidyWindow w;
    w.widget().resize(900, 700);
    w.widget().activateWindow();
    QApplication::setActiveWindow(&w.widget());
    EXPECT_FALSE(w.commands.isEnabled(QStringLiteral("mnuTidyMessages")));
    w.ed().loadBytes(kPage);
    ASSERT_TRUE(w.check());
    EXPECT_TRUE(w.commands.isEnabled(QStringLiteral("mnuTidyMessages")));

    // Lines put in and taken out above and between the rows' lines: the rows move with them.
    auto rowLines = [&] {
        QStringList lines;
        for (int row = 0; row < w.list()->model()->rowCount(); ++row)
            lines << w.cell(row, 0);
        return lines.join(QLatin1Char(' '));
    };
    EXPECT_EQ(rowLines(), QStringLiteral("3 4 4 4"));
    w.ed().setCaret(0);
    w.ed().replaceSelection("<!-- a -->\r\n<!-- b -->\r\n");
    EXPECT_EQ(rowLines(), QStringLiteral("5 6 6 6"));
    w.ed().setCaret(w.ed().positionFromLine(5) - 2);
    w.ed().replaceSelection("\r\n<BR>");
    EXPECT_EQ(rowLines(), QStringLiteral("5 7 7 7"));
    w.ed().replaceRange(0, w.ed().positionFromLine(2), "");
    EXPECT_EQ(rowLines(), QStringLiteral("3 5 5 5"));

    // Ctrl+Shift+M from the text puts the keyboard in the list; Return goes to the chosen row.
    w.ed().setFocus();
    QTest::keyClick(w.ed().plainEditor(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    ASSERT_TRUE(w.list()->hasFocus());
    QTest::keyClick(w.list(), Qt::Key_Down);
    QTest::keyClick(w.list(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(w.ed().selStart(), w.ed().positionFromLine(4) + 4);
    EXPECT_EQ(w.panelText(2), QStringLiteral("ln. 5"));
    EXPECT_TRUE(w.ed().plainEditor()->hasFocus());
}
