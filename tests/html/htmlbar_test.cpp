// The HTML bar: buttons and menus from the tables, showing, wrapping, the
// Break button as Auto-break switch and the right-button alternatives.
#include "core/commands.h"
#include "app/tform1.h"
#include "document/tmyr.h"
#include "html/htmlbarcontroller.h"
#include "html/htmlbartable.h"
#include "html/htmlrows.h"
#include "html/insertioncontroller.h"
#include "html/logic/quickelements.h"
#include "support/fakeframe.h"
#include "support/shownwindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::Bench;
using tavro::test::ShownWindow;

namespace {

// The HTML bar's controller on its own, its bar in the frame.
struct BarBench : Bench {
    // Declared before barC so that it already exists when barC's initialiser takes a reference to
    // it.
    InsertionController insertion{ed(), settings};
    HtmlBarController barC{ctx, insertion, *frame.htmlBar()};
    BarBench()
    {
        // The HTML rows are added to the frame before the controller builds and then wires the
        // bar.
        frame.addRows(htmlRows());
        barC.build();
        barC.wire();
        show();
    }
    HtmlBarController &bar() { return barC; }
    // Lists a menu's captions in order, with each separator as "-", so the expected lists show
    // where the separators fall.
    QStringList captions(const char *menu)
    {
        QStringList out;
        for (QAction *a : bar().menu(QString::fromLatin1(menu))->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    }
};

// The whole window, whose settings file keeps the bar's state for the next start.
using Window = ShownWindow;

} // namespace

TEST(HtmlBar, ButtonsInOrderWithHintsIconsAndMenus)
{
    BarBench w;
    // Every row except separators must have a button with an icon and a tooltip.
    for (const ViewRow &b : HtmlBarRows()) {
        if (b.flags & MF_Separator)
            continue;
        QToolButton *tb = w.bar().button(QString::fromStdString(b.name));
        ASSERT_NE(tb, nullptr) << b.name;
        EXPECT_FALSE(tb->icon().isNull()) << b.name;
        EXPECT_FALSE(tb->toolTip().isEmpty()) << b.name;
    }
    EXPECT_EQ(w.action(QStringLiteral("bthBold"))->toolTip(), QStringLiteral("Bold"));
    EXPECT_EQ(w.action(QStringLiteral("bthBold"))->statusTip(),
              QStringLiteral("Insert bold tags or render selected portion in bold format"));
    EXPECT_EQ(w.action(QStringLiteral("bthList"))->toolTip(), QStringLiteral("(R) List..."));
    EXPECT_EQ(w.action(QStringLiteral("tbhImgMap"))->statusTip(), QStringLiteral("Insert tags for mapped images"));

    EXPECT_EQ(w.captions("mnpHeading"),
              QStringList({"H&1", "H&2", "H&3", "H&4", "H&5", "H&6"}));
    EXPECT_EQ(w.captions("mnpLists"),
              QStringList({"&OL (Ordered List)", "&UL (Unordered List)", "&DL (Definition List)"}));
    const QStringList ul = w.captions("mnpUL");
    EXPECT_EQ(ul.mid(0, 4), QStringList({"I &decide...", "-", "&2 <LI>", "&4 <LI>"}));
    EXPECT_TRUE(ul.contains(QStringLiteral("10 (&A) <LI>")));
    EXPECT_EQ(ul.size(), 2 + int(kLiCounts.size()));
    EXPECT_TRUE(w.captions("mnpSelect").contains(QStringLiteral("18  (&I) OPTIONs")));
    EXPECT_EQ(w.captions("mnpDL").size(), 2 + int(kDtCounts.size()));
    EXPECT_EQ(w.captions("mnpSchrs").size(), 17);
    // In a Qt caption "&&" shows as a single literal '&', so the entity appears with its
    // ampersand.
    EXPECT_EQ(w.captions("mnpSchrs").last(), QStringLiteral("&&frac34"));
    EXPECT_EQ(w.captions("mnpFrmele"),
              QStringList({"T&ext Box", "Text Box (&Hidden)", "&Text Area", "&Password Box", "-", "Select (Comb&o Box)",
                           "-", "&Check Box", "&Radio Button", "-", "&Button", "Rese&t Button", "&Submit Button"}));
    EXPECT_EQ(w.action(QStringLiteral("mnpFntMinus"))->toolTip(), QStringLiteral("Font Size --"));
}

TEST(HtmlBar, ShowHideAndWrapFollowTheirChecksAndAreStored)
{
    {
        Window w;
        // The bar starts hidden in the first window.
        EXPECT_FALSE(w.form.htmlBar()->isVisible());
        w.form.action(QStringLiteral("btnVhtb"))->trigger();
        EXPECT_TRUE(w.form.htmlBar()->isVisible());
        EXPECT_TRUE(w.form.checked(QStringLiteral("mnuHFrame")));
        EXPECT_TRUE(w.form.action(QStringLiteral("btnVhtb"))->isChecked());

        // Narrow window: one row without wrapping, several rows with it.
        w.form.resize(450, 300);
        // Lets the resize and layout settle before the height is read.
        QApplication::processEvents();
        const int oneRow = w.form.htmlBar()->height();
        w.form.action(QStringLiteral("mnuWrapHtmlb"))->trigger();
        QApplication::processEvents();
        EXPECT_GT(w.form.htmlBar()->height(), oneRow);
        w.form.action(QStringLiteral("mnuAutobr"))->trigger();
        EXPECT_TRUE(w.form.action(QStringLiteral("tbhBreak"))->isChecked());
        // The window is closed and then destroyed at the block's end, before the second window
        // reads the stored state.
        w.form.close();
    }
    Window again;
    EXPECT_TRUE(again.form.htmlBar()->isVisible());
    EXPECT_TRUE(again.form.checked(QStringLiteral("mnuWrapHtmlb")));
    EXPECT_TRUE(again.form.checked(QStringLiteral("mnuAutobr")));
    EXPECT_TRUE(again.form.action(QStringLiteral("tbhBreak"))->isChecked());
    // The tooltip follows the Auto-break state.
    EXPECT_EQ(again.form.action(QStringLiteral("tbhBreak"))->toolTip(), QStringLiteral("(R) Auto-breaking is on"));
}

TEST(HtmlBar, BreakButtonInsertsOnLeftAndSwitchesAutoBreakOnRight)
{
    BarBench w;
    // Shows the bar before its buttons are clicked.
    w.action(QStringLiteral("btnVhtb"))->trigger();
    QApplication::processEvents();
    QToolButton *b = w.bar().button(QStringLiteral("tbhBreak"));
    QTest::mouseClick(b, Qt::LeftButton);
    // A left click inserts the break with this bench's "\r\n" and leaves the button's check alone.
    EXPECT_EQ(w.ed().text(), "<BR>\r\n");
    EXPECT_FALSE(b->isChecked()) << "a left click leaves the Auto-break state shown";
    // A right click switches Auto-break on, checks the button and inserts nothing.
    QTest::mouseClick(b, Qt::RightButton);
    EXPECT_TRUE(w.checked(QStringLiteral("mnuAutobr")));
    EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(w.ed().text(), "<BR>\r\n");
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(b->isChecked());
    // Switching Auto-break off from the menu unchecks the button and restores its plain tooltip.
    w.action(QStringLiteral("mnuAutobr"))->trigger();
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(b->toolTip(), QStringLiteral("(R) Break"));

    // Right presses on bthCss and bthJava insert their blocks.
    w.ed().loadBytes(std::string());
    QTest::mouseClick(w.bar().button(QStringLiteral("bthJava")), Qt::RightButton);
    EXPECT_EQ(w.ed().text(), "<SCRIPT language=\"JavaScript\">\r\n<!--\r\n    \r\n// -->\r\n</SCRIPT>");
    // 42 is 30 bytes of opening tag, 2 of "\r\n", 4 of "<!--", 2 more of "\r\n" and the four
    // spaces, so the caret lands on the blank script line.
    EXPECT_EQ(w.ed().selStart(), 42);
}
