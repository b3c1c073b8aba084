// Colours: the colour menu for both targets, "Other..." through the colour
// dialog, Default and System, the "Code" option and its setting, the palette window and the
// table-size diagram, driven with real mouse events on their grids.
#include "core/commands.h"
#include "core/logic/inifile.h"
#include "app/settingscontroller.h"
#include "app/tform1.h"
#include "document/documentcontroller.h"
#include "document/tmyr.h"
#include "html/colorcontroller.h"
#include "html/htmlbarcontroller.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "support/scriptedprompter.h"
#include "support/htmlbench.h"
#include "support/shownwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

using namespace tavro;
using tavro::test::HtmlBench;
using tavro::test::ShownWindow;
using tavro::test::ScriptedPrompter;

namespace {

// The colour controller with the HTML bar it drops down from, the document it colours, and the
// line-break and indent choices the diagram's table follows.
struct Window : HtmlBench {
    // HtmlBench is a base class, so its ctx, document, insertion and htmlBar are all constructed
    // before this member takes references to them.
    ColorController colors{ctx, document, insertion, htmlBar};
    Window()
    {
        // Builds the controller's actions before wiring them, the same build-then-wire order the
        // HTML bar bench uses, and shows the window last.
        colors.build();
        colors.wire();
        show();
    }
    // Replaces the editor contents with raw bytes, then selects selLength bytes from selStart. A
    // zero length only places the caret: load("a  b", 2, 0) puts it between the two spaces.
    void load(const std::string &text, std::int64_t selStart, std::int64_t selLength)
    {
        ed().loadBytes(text);
        ed().select(selStart, selLength);
    }
    QAction *item(const char *name) { return action(QString::fromLatin1(name)); }
    void openMenu()
    {
        // Emitting aboutToShow runs whatever the controller connected to it (captions, checks,
        // visibility) without popping the menu up or entering a nested menu loop.
        QMenu *m = htmlBar.menu(QStringLiteral("mnpClrs"));
        emit m->aboutToShow();
    }
};

// Runs act on the modal grid window once it is up, while the test waits in exec().
void onModal(const std::function<void(QWidget *dialog, QWidget *grid)> &act)
{
    // A zero-delay single shot fires only once the event loop spins, which is inside the grid
    // window's exec(). onModal must therefore be called before the run() that opens the window.
    QTimer::singleShot(0, [act] {
        // The pointer was put on the grid as it opened; that move is delivered first.
        QWidget *dlg = QApplication::activeModalWidget();
        // A failed ASSERT here returns from the lambda, not from the test.
        ASSERT_NE(dlg, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
        // Delivers the pending pointer move now, so it cannot arrive after the hovers that act
        // sends and replace the label they set.
        QApplication::processEvents();
        // Both the palette and the diagram name their grid "dg1", so one helper serves both.
        QWidget *grid = dlg->findChild<QWidget *>(QStringLiteral("dg1"));
        ASSERT_NE(grid, nullptr);
        act(dlg, grid);
    });
}

// The centre of a grid cell; the palette's cells are 14 pixels with a line, the diagram's 16
// inside a two-pixel border.
// A mouse move over the grid, sent to it directly (no button held).
void hover(QWidget *grid, const QPoint &at)
{
    // No button and no held buttons make this a plain hover rather than a drag. The global
    // position is mapped from the same local point.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(grid->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers at once, so the caller can read the hover label straight after.
    QApplication::sendEvent(grid, &move);
}

// Cells repeat every 15 pixels and 7 is the middle of a cell. Row 1, column 0 gives (7, 22); row
// 11, column 17 gives (262, 172).
QPoint paletteCell(int row, int column) { return {column * 15 + 7, row * 15 + 7}; }
// Cells repeat every 17 pixels after the two-pixel border, with 8 reaching the middle. Row 1,
// column 2 gives (2+34+8, 2+17+8) = (44, 27).
QPoint diagramCell(int row, int column) { return {2 + column * 17 + 8, 2 + row * 17 + 8}; }

} // namespace

TEST(Colors, InsertTargetWritesNamesOrCodes)
{
    struct Case {
        const char *item;
        bool code;
        const char *inserted;
    } cases[] = {{"Navy1", false, "navy"}, {"Navy1", true, "#000080"}, {"Black1", false, "black"},
                 {"Aqua1", true, "#00FFFF"}};
    for (const Case &c : cases) {
        // Each case gets a fresh window, so one case's Code check cannot carry into the next.
        Window w;
        // The check is set before the menu opens, because opening it is what refreshes the
        // captions.
        w.setChecked(QStringLiteral("mnpColorbycode"), c.code);
        w.load("a  b", 2, 0);
        w.openMenu();
        // The Navy caption follows the Code check, whichever item the case runs.
        EXPECT_EQ(w.item("Navy1")->text(), c.code ? QStringLiteral("#000080") : QStringLiteral("&navy"));
        // For the insert target, "None" reads "More", Recommended is hidden and Code is shown; the
        // background test expects the opposite of each.
        EXPECT_EQ(w.item("None")->text(), QStringLiteral("More(&H)..."));
        EXPECT_FALSE(w.item("Recommended1")->isVisible());
        EXPECT_TRUE(w.item("mnpColorbycode")->isVisible());
        ASSERT_TRUE(w.run(c.item));
        // The name or code goes in at the caret, between the two spaces.
        EXPECT_EQ(w.ed().text(), "a " + std::string(c.inserted) + " b") << c.item;
        // Inserting leaves no item checked, unlike the background target and rich mode, where the
        // matching colour is checked.
        EXPECT_FALSE(w.item(c.item)->isChecked());
    }
}

TEST(Colors, BackgroundTargetColoursTheEditorAndKeepsPlainColours)
{
    Window w;
    w.colors.setTarget(ColorTarget::Background);
    // The Background target is chosen first, so the menu that opens next describes the editor's
    // colours.
    w.document.SetEditorColors({kWhite, kBlack});
    w.openMenu();
    EXPECT_TRUE(w.item("White1")->isChecked());
    EXPECT_EQ(w.item("White1")->text(), QStringLiteral("&White"));
    EXPECT_EQ(w.item("None")->text(), QStringLiteral("Other(&H)..."));
    EXPECT_TRUE(w.item("Recommended1")->isVisible());
    EXPECT_FALSE(w.item("mnpColorbycode")->isVisible());

    // The selection is kept to show that the background target ignores it: the text stays as it
    // was.
    w.load("text", 0, 4);
    ASSERT_TRUE(w.run("Teal1"));
    EXPECT_EQ(w.ed().text(), "text"); // nothing inserted
    // One choice lands in three places: the document's colours, the saved plain colours and the
    // editor widget's background.
    EXPECT_EQ(w.document.EditorColors().background, RgbCode(0, 0x80, 0x80));
    EXPECT_EQ(w.doc.SavedPlainColors.background, RgbCode(0, 0x80, 0x80));
    EXPECT_EQ(w.ed().background(), QColor(0, 0x80, 0x80));

    // Recommended sets the background and the text colour together.
    ASSERT_TRUE(w.run("Recommended1"));
    EXPECT_EQ(w.doc.SavedPlainColors.background, RgbCode(0, 0, 0x5F));
    EXPECT_EQ(w.doc.SavedPlainColors.text, RgbCode(0xCF, 0xC8, 0xFF));
    w.openMenu();
    EXPECT_TRUE(w.item("Recommended1")->isChecked());
    EXPECT_FALSE(w.item("mnpSysCol")->isChecked());

    // "Other" with Cancel leaves the colours; with a colour sets the background.
    ScriptedPrompter p;
    // Answers are used in order. Cancel goes to mnuCusColor and the colour goes to "None", so both
    // items open the same colour dialog.
    p.expectColor(std::nullopt).expectColor(QColor(0x12, 0x34, 0x56));
    ASSERT_TRUE(w.run("mnuCusColor"));
    EXPECT_EQ(w.document.EditorColors().background, RgbCode(0, 0, 0x5F));
    ASSERT_TRUE(w.run("None"));
    EXPECT_EQ(w.document.EditorColors().background, RgbCode(0x12, 0x34, 0x56));
    EXPECT_TRUE(p.allAnswered());

    // System replaces both colours with the system pair, and its check stays on.
    ASSERT_TRUE(w.run("mnpSysCol"));
    EXPECT_EQ(w.document.EditorColors().background, kSysWindow);
    EXPECT_EQ(w.document.EditorColors().text, kSysWindowText);
    EXPECT_TRUE(w.checked(QStringLiteral("mnpSysCol")));
}

TEST(Colors, CodeAndSystemChecksAreStoredInTheSettings)
{
    {
        // The inner block destroys this window before the second one starts and reads the settings
        // file.
        ShownWindow w;
        w.form.colors().setTarget(ColorTarget::Background);
        ASSERT_TRUE(w.run("mnpColorbycode"));
        ASSERT_TRUE(w.run("mnpSysCol"));
        // Settings are saved explicitly before the file is read back.
        w.form.settingsFile().SaveSettings();
        const IniFile ini = IniFile::load(settingsFilePath().toStdString());
        // A checked item is stored as "1" under the Menu section.
        EXPECT_EQ(ini.get("Menu", "ClrCode").value_or(""), "1");
        EXPECT_EQ(ini.get("Menu", "UsSclr").value_or(""), "1");
    }
    // A new window reads the saved file at start, so both checks come back.
    ShownWindow again;
    EXPECT_TRUE(again.form.checked(QStringLiteral("mnpColorbycode")));
    EXPECT_TRUE(again.form.checked(QStringLiteral("mnpSysCol")));
}

TEST(Colors, OtherPresetsFromTheSelectionAndWritesNameOrCode)
{
    struct Case {
        std::string text;
        std::int64_t selStart, selLength;
        bool code;
        QColor chosen;
        std::string result;
    } cases[] = {
        {"x Grey y", 2, 4, false, QColor(0, 0xFF, 0xFF), "x aqua y"},
        {"x abc y", 2, 3, true, QColor(0x12, 0x34, 0x56), "x 123456 y"},
        {"x  y", 2, 0, false, QColor(0x12, 0x34, 0x56), "x #123456 y"},
        {"x #ff0000 y", 2, 7, true, QColor(0xFF, 0, 0), "x #FF0000 y"},
        // A six-letter word that is not a code still opens the dialog.
        {"x zzzzzz y", 2, 6, false, QColor(0xFF, 0, 0), "x red y"},
    };
    // Traced cases: "Grey" preset with aqua chosen and Code off gives the name. With "abc"
    // selected and Code on, the code is written bare. An empty selection and an unnamed colour
    // give "#123456". "#ff0000" with Code on keeps its '#' and comes out in upper case.
    for (const Case &c : cases) {
        Window w;
        w.setChecked(QStringLiteral("mnpColorbycode"), c.code);
        w.load(c.text, c.selStart, c.selLength);
        ScriptedPrompter p;
        p.expectColor(c.chosen);
        // "None" is the item captioned "More" that opens the colour dialog.
        ASSERT_TRUE(w.run("None"));
        EXPECT_EQ(w.ed().text(), c.result) << c.text;
    }
    Window w;
    w.load("x  y", 2, 0);
    ScriptedPrompter p;
    p.expectColor(std::nullopt);
    // Cancel from the dialog leaves the caret's spot empty.
    ASSERT_TRUE(w.run("mnuCusColor"));
    EXPECT_EQ(w.ed().text(), "x  y");
}

TEST(Colors, RtfModeColoursTheSelection)
{
    Window w;
    // Rich mode hides the Code option and applies colours to the selection instead of inserting
    // text.
    w.document.SwitchToRichMode();
    w.ed().replaceSelection("Hello world");
    w.ed().select(0, 5);
    w.openMenu();
    EXPECT_FALSE(w.item("mnpColorbycode")->isVisible());
    EXPECT_EQ(w.item("Red1")->text(), QStringLiteral("&red"));
    ASSERT_TRUE(w.run("Red1"));
    EXPECT_EQ(w.ed().text(), "Hello world");
    EXPECT_EQ(w.ed().selectionAttributes().color, RgbCode(0xFF, 0, 0));
    // Red is checked because the selection now carries that colour.
    EXPECT_TRUE(w.item("Red1")->isChecked());

    ScriptedPrompter p;
    p.expectColor(QColor(0, 0, 0xFF));
    // The dialog path colours the rich selection the same way the named item does.
    ASSERT_TRUE(w.run("None"));
    EXPECT_EQ(w.ed().selectionAttributes().color, RgbCode(0, 0, 0xFF));
}

TEST(Colors, PaletteCellsInsertTheirCodeOrName)
{
    struct Case {
        int row, column;
        bool code;
        Qt::MouseButton button;
        std::string inserted;
    } cases[] = {
        {1, 0, true, Qt::LeftButton, "#FF66FF"},
        {10, 5, false, Qt::RightButton, "#00FF00"},
        {10, 0, false, Qt::LeftButton, "cyan"},
        {10, 0, true, Qt::LeftButton, "#00FFFF"},
        {11, 17, true, Qt::LeftButton, "#000000"},
    };
    for (const Case &c : cases) {
        Window w;
        w.setChecked(QStringLiteral("mnpColorbycode"), c.code);
        // The caret sits between '<' and '>', so whatever is inserted shows up inside the
        // brackets.
        w.load("<>", 1, 0);
        QString hovered;
        // The hover and press are queued before run(), which blocks in exec() until the press
        // closes the palette.
        onModal([&](QWidget *dlg, QWidget *grid) {
            hover(grid, paletteCell(c.row, c.column));
            hovered = dlg->findChild<QLabel *>(QStringLiteral("l1"))->text();
            // A press alone, with no release, is enough to pick the cell and close the window.
            QTest::mousePress(grid, c.button, {}, paletteCell(c.row, c.column));
        });
        ASSERT_TRUE(w.run("mnu216"));
        EXPECT_EQ(hovered.toStdString(), c.inserted);
        EXPECT_EQ(w.ed().text(), "<" + c.inserted + ">");
    }
    // Escape closes without a change; the colour button is released again.
    Window w;
    w.load("<>", 1, 0);
    // Escape goes to the grid window itself.
    onModal([](QWidget *dlg, QWidget *) { QTest::keyClick(dlg, Qt::Key_Escape); });
    ASSERT_TRUE(w.run("mnu216"));
    EXPECT_EQ(w.ed().text(), "<>");
    // After the window closes, the HTML bar's colour button must no longer look pressed.
    EXPECT_FALSE(w.htmlBar.button(QStringLiteral("tbhColors"))->isDown());
}

TEST(Colors, PaletteInRtfModeColoursTheSelection)
{
    Window w;
    w.document.SwitchToRichMode();
    w.ed().replaceSelection("Hello");
    w.ed().select(0, 5);
    // Row 0, column 4 is at (67, 7). In rich mode the press colours the selection instead of
    // inserting.
    onModal([](QWidget *, QWidget *grid) { QTest::mousePress(grid, Qt::LeftButton, {}, paletteCell(0, 4)); });
    ASSERT_TRUE(w.run("mnu216"));
    EXPECT_EQ(w.ed().text(), "Hello");
    EXPECT_EQ(w.ed().selectionAttributes().color, RgbCode(0xFF, 0xFF, 0x33));
}

TEST(Colors, DiagramInsertsTheDraggedTable)
{
    Window w;
    // With LF checked and indent unchecked, the expected table uses bare "\n" breaks and no
    // leading indent.
    w.setChecked(QStringLiteral("mnuLf"), true);
    w.setChecked(QStringLiteral("mnuIndent"), false);
    w.load("", 0, 0);
    QString label;
    onModal([&](QWidget *dlg, QWidget *grid) {
        // Hovering the first cell and then row 1, column 2 spans two rows and three columns, shown
        // as "2 x 3".
        hover(grid, diagramCell(0, 0));
        hover(grid, diagramCell(1, 2));
        label = dlg->findChild<QLabel *>(QStringLiteral("l1"))->text();
        QTest::mousePress(grid, Qt::LeftButton, {}, diagramCell(1, 2));
    });
    ASSERT_TRUE(w.run("bthTbl"));
    EXPECT_EQ(label, QStringLiteral("2 x 3"));
    const std::string table = "<TABLE border=\"1\" align=\"center\" width=\"100%\">\n <TR>\n  <TD></TD>\n  <TD></TD>\n"
                              "  <TD></TD>\n </TR>\n <TR>\n  <TD></TD>\n  <TD></TD>\n  <TD></TD>\n </TR>\n</TABLE>\n";
    EXPECT_EQ(w.ed().text(), table);
    // The caret is left empty in the first cell, just after its "<TD>" and before its "</TD>".
    EXPECT_EQ(w.ed().selLength(), 0);
    EXPECT_EQ(w.ed().text().substr(std::size_t(w.ed().selStart()), 5), "</TD>");
    EXPECT_EQ(w.ed().text().substr(std::size_t(w.ed().selStart()) - 4, 4), "<TD>");
    EXPECT_EQ(table.find("</TD>"), std::size_t(w.ed().selStart()));
}

TEST(Colors, DiagramGrowsAtItsEdgeAndCopiesOnTheRightButton)
{
    Window w;
    w.load("keep", 0, 0);
    QString label;
    onModal([&](QWidget *dlg, QWidget *grid) {
        // The width is taken before hovering so the growth can be measured.
        const int before = dlg->width();
        hover(grid, diagramCell(5, 5)); // the last row and column: both grow
        // Cell (6, 6) exists only because hovering (5, 5) grew the grid, giving "7 x 7".
        hover(grid, diagramCell(6, 6));
        label = dlg->findChild<QLabel *>(QStringLiteral("l1"))->text();
        EXPECT_GT(dlg->width(), before);
        // A right press copies a table sized to the pressed cell, not to the largest hover. Row 0,
        // column 1 gives one row of two cells.
        QTest::mousePress(grid, Qt::RightButton, {}, diagramCell(0, 1));
    });
    ASSERT_TRUE(w.run("bthTbl"));
    EXPECT_EQ(label, QStringLiteral("7 x 7"));
    EXPECT_EQ(w.ed().text(), "keep");
    // This window never checks mnuLf, and the copied text uses "\r\n" breaks. The editor keeps
    // "keep".
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("<TABLE border=\"1\" align=\"center\" width=\"100%\">\r\n <TR>\r\n  <TD></TD>\r\n"
                             "  <TD></TD>\r\n </TR>\r\n</TABLE>\r\n"));
}
