/*
 * Tests the table logic with no window. BuildTable turns TableOptions into tag text with CRLF
 * breaks plus a caret offset at the first "</TD>". PrepareInsertion adapts that text to LF mode
 * and auto-indent and maps the caret through the change. The field checks bring typed numbers,
 * widths and heights into range and report whether focus or an error box is needed. firstCellEnd
 * gives the expected caret for every built text.
 */
#include "dialogs/logic/table.h"
#include "html/logic/insertion.h"

#include <gtest/gtest.h>

using namespace tavro;

namespace {
// The first cell's end tag, where the caret goes.
std::size_t firstCellEnd(std::string_view text)
{
    // Every expected text below has at least one cell, because rows and columns below 1 are raised
    // to 1. So this find never gives npos here.
    return text.find("</TD>");
}
} // namespace

TEST(TableGenerator, Texts)
{
    // Untouched options: 2 rows by 2 columns, border 1, centred, width 100%.
    TableOptions defaults;

    TableOptions navy;
    navy.bgcolor = true;
    navy.bgcolorColor.item = 8; // "Navy"
    navy.widthText = "300";
    // With pixels as the unit, the width is written without '%'.
    navy.widthUnit = kPixels;
    navy.rows = 1;
    navy.columns = 1;

    // The row writes align before valign, whatever order they were ticked in.
    TableOptions rowAttrs;
    rowAttrs.rows = 1;
    rowAttrs.columns = 1;
    rowAttrs.row.valign = true;
    rowAttrs.row.valignItem = 4; // "top"
    rowAttrs.row.align = true;
    rowAttrs.row.alignItem = 1; // "center"
    // A ticked valign left on "(None)" is still written, as valign="".
    rowAttrs.cell.valign = true; // on "(None)"
    rowAttrs.cell.bgcolor = true;
    // A custom colour is written as #RRGGBB; RgbCode(255, 128, 0) becomes #FF8000.
    rowAttrs.cell.color = {kColorListCustom, RgbCode(255, 128, 0)};

    // Turning off border and width removes them, and align 0 writes no align at all. Spacing
    // ticked at its default value writes cellspacing="5". Padding 0 is still written because it is
    // ticked. With nbsp, each cell holds &nbsp;.
    TableOptions bare; // every table attribute off but height, spacing and padding
    bare.border = false;
    bare.width = false;
    bare.align = 0;
    bare.height = true;
    bare.heightText = "50";
    bare.heightUnit = kPercent;
    bare.spacing = true;
    bare.padding = true;
    bare.paddingValue = 0;
    bare.nbsp = true;
    bare.rows = 1;
    bare.columns = 2;
    bare.cell.align = true;
    bare.cell.alignItem = 3; // "right"
    bare.cell.valign = true;
    bare.cell.bgcolor = true;
    bare.cell.color.item = kColorListCustom; // never picked: empty

    // Border 250 is capped to 100. Rows 0 and columns -4 both become 1. Spacing -1 becomes 0.
    // Width 9000 in the default percent unit is capped to 2000%. Height "x" falls back to 20.
    // Align 1 writes left.
    TableOptions outOfRange; // impossible numbers are brought into range
    outOfRange.borderValue = 250;
    outOfRange.rows = 0;
    outOfRange.columns = -4;
    outOfRange.spacing = true;
    outOfRange.spacingValue = -1;
    outOfRange.widthText = "9000";
    outOfRange.height = true;
    outOfRange.heightText = "x";
    outOfRange.align = 1;

    struct Case {
        const TableOptions *options;
        const char *text;
    } cases[] = {
        {&defaults, "<TABLE border=\"1\" align=\"center\" width=\"100%\">\r\n <TR>\r\n  <TD></TD>\r\n  <TD></TD>\r\n </TR>\r\n"
                    " <TR>\r\n  <TD></TD>\r\n  <TD></TD>\r\n </TR>\r\n</TABLE>\r\n"},
        {&navy, "<TABLE bgcolor=\"Navy\" border=\"1\" align=\"center\" width=\"300\">\r\n <TR>\r\n  <TD></TD>\r\n </TR>\r\n"
                "</TABLE>\r\n"},
        {&rowAttrs, "<TABLE border=\"1\" align=\"center\" width=\"100%\">\r\n <TR align=\"center\" valign=\"top\">\r\n"
                    "  <TD valign=\"\" bgcolor=\"#FF8000\"></TD>\r\n </TR>\r\n</TABLE>\r\n"},
        {&bare, "<TABLE height=\"50%\" cellspacing=\"5\" cellpadding=\"0\">\r\n <TR>\r\n"
                "  <TD align=\"right\" valign=\"\" bgcolor=\"\">&nbsp;</TD>\r\n"
                "  <TD align=\"right\" valign=\"\" bgcolor=\"\">&nbsp;</TD>\r\n </TR>\r\n</TABLE>\r\n"},
        {&outOfRange, "<TABLE border=\"100\" align=\"left\" width=\"2000%\" height=\"20\" cellspacing=\"0\">\r\n <TR>\r\n"
                      "  <TD></TD>\r\n </TR>\r\n</TABLE>\r\n"},
    };
    for (const auto &c : cases) {
        const TableText t = BuildTable(*c.options);
        EXPECT_EQ(t.text, c.text);
        // The caret must sit at the first cell's end tag in every case, whichever attributes come
        // before it.
        EXPECT_EQ(t.caret, firstCellEnd(c.text)) << c.text;
    }
}

TEST(TableGenerator, CaretBeforeTheFirstEndTagInEveryMode)
{
    const TableText t = BuildTable(TableOptions{});
    // With CRLF mode and an empty current line, the text is unchanged and MapOffset returns the
    // caret untouched.
    const Prepared crlf = PrepareInsertion(t.text, false, "");
    EXPECT_EQ(crlf.text, t.text);
    EXPECT_EQ(crlf.MapOffset(t.caret), t.caret);

    // LF mode, Auto-indent on a line indented by four spaces.
    const Prepared lf = PrepareInsertion(t.text, true, "    x");
    const char *expected = "<TABLE border=\"1\" align=\"center\" width=\"100%\">\n     <TR>\n      <TD></TD>\n"
                           "      <TD></TD>\n     </TR>\n     <TR>\n      <TD></TD>\n      <TD></TD>\n     </TR>\n"
                           "    </TABLE>\n    ";
    EXPECT_EQ(lf.text, expected);
    EXPECT_EQ(lf.MapOffset(t.caret), firstCellEnd(expected));
}

// Rows and columns are kept within 1 to 100. Leading zeros are dropped, and an overflowing number
// such as 23 digits is capped at 100. An empty field is filled and focused without an error. A
// text that is not a number is replaced, focused and reported as an error.
TEST(TableGenerator, NumericFields)
{
    struct Case {
        TableField field;
        const char *typed;
        bool enabled;
        const char *shown;
        bool focus;
        bool error;
    } cases[] = {
        {TableField::Rows, "", true, "1", true, false},
        {TableField::Rows, "05", true, "5", false, false},
        {TableField::Columns, "0", true, "1", false, false},
        {TableField::Columns, "00", false, "1", false, false}, // Rows and Columns are always checked
        {TableField::Rows, "150", true, "100", false, false},
        {TableField::Rows, "99999999999999999999999", true, "100", false, false},
        {TableField::Rows, "1a", true, "1", true, true}, // a pasted non-number never stays
        {TableField::Border, "", true, "1", true, false},
        {TableField::Border, "101", true, "100", false, false},
        {TableField::Border, "-3", true, "0", false, false},
        {TableField::Border, "007", true, "7", false, false},
        {TableField::Border, "", false, "", false, false},
        {TableField::Spacing, "", true, "0", true, false},
        {TableField::Padding, "05", false, "5", false, false},
        {TableField::Padding, "x", true, "0", true, true},
    };
    for (const auto &c : cases) {
        const FieldCheck f = CheckTableField(c.field, c.typed, c.enabled);
        EXPECT_EQ(f.text, c.shown) << c.typed;
        EXPECT_EQ(f.focus, c.focus) << c.typed;
        EXPECT_EQ(f.error, c.error) << c.typed;
    }

    // The third argument picks the direction: true steps up, false steps down. Steps stop at the
    // bounds: rows at 100, columns at 1, border at 0. Spacing 5 stepped down gives 4.
    EXPECT_EQ(StepTableField(TableField::Rows, "99", true), "100");
    EXPECT_EQ(StepTableField(TableField::Rows, "100", true), "100"); // held "+" stays at the cap
    EXPECT_EQ(StepTableField(TableField::Columns, "1", false), "1");
    EXPECT_EQ(StepTableField(TableField::Border, "0", false), "0");
    EXPECT_EQ(StepTableField(TableField::Spacing, "5", false), "4");
    EXPECT_EQ(TableFieldValue(TableField::Rows, "7"), 7);
}

// Width is capped at 2000 in both units, so 300 percent is kept. A width that is not a number,
// such as "1O0" with a letter O, is replaced by its unit's default from TableWidthForUnit,
// reported and focused. Unit -1 also gets 600. Height takes no unit: it is capped at 640, and a
// non-number becomes 20.
TEST(TableGenerator, WidthAndHeightFields)
{
    struct Case {
        bool width;
        int unit;
        const char *typed;
        const char *shown;
        bool error;
    } cases[] = {
        {true, kPercent, "", "", false},       {true, kPercent, "300", "300", false},
        {true, kPixels, "2500", "2000", false}, {true, kPercent, "1O0", "100", true},
        {true, kPixels, "wide", "600", true},   {true, -1, "-", "600", true},
        {false, kPercent, "700", "640", false}, {false, kPixels, "x", "20", true},
        {false, -1, "", "", false},
    };
    for (const auto &c : cases) {
        const FieldCheck f = c.width ? CheckTableWidth(c.typed, c.unit) : CheckTableHeight(c.typed);
        EXPECT_EQ(f.text, c.shown) << c.typed;
        EXPECT_EQ(f.error, c.error) << c.typed;
        // For width and height, focus is asked for exactly when an error is reported.
        EXPECT_EQ(f.focus, c.error) << c.typed;
    }
    EXPECT_EQ(TableWidthForUnit(kPercent), "100");
    EXPECT_EQ(TableWidthForUnit(kPixels), "600");

    const auto widths = TableWidthItems();
    // Widths run from 640 down to 20 in steps of 20, which gives (640 - 20) / 20 + 1 = 32 items.
    ASSERT_EQ(widths.size(), 32u);
    EXPECT_EQ(widths.front(), "640");
    EXPECT_EQ(widths[1], "620");
    EXPECT_EQ(widths.back(), "20");
    const auto heights = TableHeightItems();
    // Heights run the other way, from 20 up to 620, which gives (620 - 20) / 20 + 1 = 31 items.
    ASSERT_EQ(heights.size(), 31u);
    EXPECT_EQ(heights.front(), "20");
    EXPECT_EQ(heights.back(), "620");
}
