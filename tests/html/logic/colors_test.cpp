/*
 * Checks the colour tables and the text each colour feature produces: captions of the basic
 * colours by target, the state of the colour menu, the named-colour table looked up both ways, the
 * preset and inserted text of the Other dialog, the palette grid, and the table-size diagram's
 * HTML and caret offset. Each test builds its inputs from the library's own constant tables
 * (kBasicColors, kNamedColors, kDefaultColors, kSystemColors). It then compares the returned
 * strings, indexes or flags with literal expectations.
 */
#include "html/logic/colors.h"

#include <gtest/gtest.h>

#include <set>

using namespace tavro;

namespace {
// Finds a basic colour by its item name with a linear scan of kBasicColors. An unknown item
// throws, so a mistyped name fails the test at once instead of yielding some other entry.
const BasicColor &basic(const std::string &item)
{
    for (const auto &c : kBasicColors)
        if (item == c.item)
            return c;
    throw std::runtime_error("no item " + item);
}
} // namespace

TEST(BasicColors, CaptionsByTargetAndCodeOption)
{
    const auto &navy = basic("Navy1");
    EXPECT_EQ(HtmlHex(navy.code), "#000080");
    // For the Insert target the code flag decides the inserted text: off gives the lowercase name,
    // on gives the hex code.
    EXPECT_EQ(CaptionToInsertText(BasicColorCaption(navy, ColorTarget::Insert, false)), "navy");
    EXPECT_EQ(CaptionToInsertText(BasicColorCaption(navy, ColorTarget::Insert, true)), "#000080");
    // The Background target keeps the capitalised caption with its '&' accelerator even with the
    // code flag set.
    EXPECT_EQ(BasicColorCaption(navy, ColorTarget::Background, true), "&Navy");
    EXPECT_EQ(CaptionToInsertText(BasicColorCaption(basic("Black1"), ColorTarget::Insert, false)), "black");
    // Each basic name is in the named table with the same value.
    for (const auto &c : kBasicColors)
        EXPECT_EQ(ColorByName(c.name), c.code) << c.name;
}

TEST(ColorMenu, BackgroundTargetChecksTheEditorsColour)
{
    // With kWhite first in the pair, the Background menu checks the White1 entry, given as an
    // index into kBasicColors.
    auto white = ColorMenuFor(ColorTarget::Background, true, true, {kWhite, kBlack});
    EXPECT_EQ(white.otherCaption, "Other(&H)...");
    EXPECT_EQ(kBasicColors[static_cast<std::size_t>(white.checkedColor)].item, std::string("White1"));
    EXPECT_FALSE(white.otherChecked);
    EXPECT_TRUE(white.showDefaultAndSystem);
    EXPECT_FALSE(white.showCode);
    // Captions follow kBasicColors order, so index 0 is black, spelt 'Blac&k' with its
    // accelerator.
    EXPECT_EQ(white.captions[0], "Blac&k");

    // When the colour is kDefaultColors no basic entry is checked (-1), and Other and Default are
    // checked instead. kSystemColors checks System.
    auto dflt = ColorMenuFor(ColorTarget::Background, false, true, kDefaultColors);
    EXPECT_EQ(dflt.checkedColor, -1);
    EXPECT_TRUE(dflt.otherChecked);
    EXPECT_TRUE(dflt.defaultChecked);
    EXPECT_FALSE(dflt.systemChecked);
    EXPECT_TRUE(ColorMenuFor(ColorTarget::Background, false, true, kSystemColors).systemChecked);
}

TEST(ColorMenu, InsertTargetShowsCodesOnlyInPlainMode)
{
    // On the Insert target nothing is checked even though white is in the pair, and Default and
    // System are hidden.
    auto plainCodes = ColorMenuFor(ColorTarget::Insert, true, true, {kWhite, kBlack});
    EXPECT_EQ(plainCodes.otherCaption, "More(&H)...");
    // Index 10 is red: it is shown as its hex code when the third argument is true, and as '&red'
    // when false.
    EXPECT_EQ(plainCodes.captions[10], "#FF0000");
    EXPECT_TRUE(plainCodes.showCode);
    EXPECT_FALSE(plainCodes.showDefaultAndSystem);
    EXPECT_EQ(plainCodes.checkedColor, -1);
    EXPECT_FALSE(plainCodes.otherChecked);

    auto rtf = ColorMenuFor(ColorTarget::Insert, true, false, {kWhite, kBlack});
    EXPECT_EQ(rtf.captions[10], "&red");
    EXPECT_FALSE(rtf.showCode);
}

TEST(NamedColors, HoldsTheKeywordsOnceEach)
{
    std::set<std::string> names;
    for (const auto &c : kNamedColors) {
        // The null check comes first because building a std::string from a null pointer is
        // undefined.
        ASSERT_NE(c.name, nullptr);
        names.insert(c.name);
    }
    // Counting through a set means a repeated name would bring the total below 147.
    EXPECT_EQ(names.size(), 147u);
}

TEST(NamedColors, LookupsBothWays)
{
    // The names mix case ('Grey', 'DarkSlateGrey', 'lightgoldenrodyellow') and both grey
    // spellings, all resolving to the expected codes.
    const struct {
        const char *name;
        const char *code;
    } byName[] = {{"Grey", "#808080"}, {"gray", "#808080"}, {"DarkSlateGrey", "#2F4F4F"},
                  {"cyan", "#00FFFF"}, {"lightgoldenrodyellow", "#FAFAD2"}, {"yellowgreen", "#9ACD32"},
                  {"aliceblue", "#F0F8FF"}};
    // value_or(-1) lets a failed lookup reach the comparison and fail it with the name attached,
    // instead of dereferencing an empty optional.
    for (const auto &c : byName)
        EXPECT_EQ(HtmlHex(ColorByName(c.name).value_or(-1)), c.code) << c.name;
    // An unknown word and the empty string both give no value.
    EXPECT_FALSE(ColorByName("notacolour"));
    EXPECT_FALSE(ColorByName(""));

    const struct {
        const char *code;
        const char *name;
    } byCode[] = {{"#00FFFF", "aqua"},    {"#FF00FF", "fuchsia"}, {"#808080", "gray"},
                  {"#A9A9A9", "darkgray"}, {"#778899", "lightslategray"}, {"#FFFFFF", "white"}};
    // Where several names share a code, NameOfColor returns one lowercase name: '#00FFFF' gives
    // 'aqua' and '#808080' gives 'gray'.
    for (const auto &c : byCode)
        EXPECT_EQ(NameOfColor(*ParseHtmlHex(c.code)), c.name) << c.code;
    // A code that no named colour has gives no name.
    EXPECT_FALSE(NameOfColor(*ParseHtmlHex("#123456")));
}

TEST(OtherColor, SelectionPresetAndInsertedText)
{
    const struct {
        const char *selection;
        bool codeChecked;
        const char *preset; // "" for none
        const char *chosen;
        const char *inserted;
    } cases[] = {
        {"Grey", false, "#808080", "#00FFFF", "aqua"},
        {"abc", true, "", "#123456", "123456"},
        {"", false, "", "#123457", "#123457"},
        {"#ff0000", true, "#FF0000", "#FF0000", "#FF0000"},
        {"FF0000", true, "#FF0000", "#FF0000", "FF0000"},
        {"FF0000", false, "#FF0000", "#FF0000", "red"},
        {"navy", true, "#000080", "#000080", "#000080"},
        {"zzzzzz", true, "", "#123456", "123456"},                    // not hex: no preset, dialog still opens
        {"a selection longer than twenty", true, "", "#123456", "#123456"},
    };
    for (const auto &c : cases) {
        // Each row feeds the selection through PresetFromSelection, then passes that preset to
        // OtherInsertText together with the colour picked in the dialog.
        const OtherPreset p = PresetFromSelection(c.selection);
        // Both hex and names preset. 'Grey' gives #808080, and '#ff0000' and 'FF0000' both give
        // #FF0000 in uppercase. 'abc', 'zzzzzz', the empty and the long selection give none.
        EXPECT_EQ(p.color ? HtmlHex(*p.color) : "", c.preset) << c.selection;
        // With the code option off, a named colour comes back as its name ('aqua', 'red') and an
        // unnamed one as hex. With it on, 'FF0000', 'abc' and 'zzzzzz' get six digits without '#',
        // while '#ff0000', 'navy' and the long selection keep the '#'.
        EXPECT_EQ(OtherInsertText(*ParseHtmlHex(c.chosen), c.codeChecked, c.selection, p), c.inserted) << c.selection;
    }
}

TEST(Palette, CellColoursAndLabels)
{
    const struct {
        int row, column;
        const char *code, *named;
        bool whiteText;
    } cells[] = {
        {0, 0, "#FFFFFF", "white", false}, {1, 0, "#FF66FF", "#FF66FF", true},
        {10, 5, "#00FF00", "#00FF00", false}, {10, 0, "#00FFFF", "cyan", false},
        {11, 17, "#000000", "black", true}, {0, 5, "#FFFF00", "yellow", false},
        {4, 12, "#9999FF", "#9999FF", true}, {0, 12, "#FF99FF", "#FF99FF", false},
        {4, 0, "#99FFFF", "#99FFFF", false}, {10, 17, "#009900", "#009900", true},
    };
    for (const auto &c : cells) {
        // PaletteLabel gives the hex code when its flag is false. When the flag is true it gives
        // the name only where one exists, as for white, cyan, black and yellow, and the hex code
        // elsewhere.
        EXPECT_EQ(HtmlHex(PaletteColor(c.row, c.column)), c.code) << c.row << "," << c.column;
        EXPECT_EQ(PaletteLabel(c.row, c.column, false), c.code);
        EXPECT_EQ(PaletteLabel(c.row, c.column, true), c.named);
        EXPECT_EQ(PaletteLabelTextIsWhite(c.row, c.column), c.whiteText) << c.row << "," << c.column;
    }
    // Gathering every cell of the kPaletteRows by kPaletteColumns grid into a set checks that the
    // grid yields exactly 216 distinct colours.
    std::set<ColorCode> all;
    for (int r = 0; r < kPaletteRows; ++r)
        for (int col = 0; col < kPaletteColumns; ++col)
            all.insert(PaletteColor(r, col));
    EXPECT_EQ(all.size(), 216u);
}

TEST(TableSizeDiagram, TableTextAndCaret)
{
    EXPECT_EQ(TableSizeLabel(3, 4), "3 x 4");
    // The third argument picks LF endings; omitting it, as for crlf below, gives CRLF.
    const std::string lf = TableSizeText(2, 3, false);
    EXPECT_EQ(lf, "<TABLE border=\"1\" align=\"center\" width=\"100%\">\n <TR>\n  <TD></TD>\n  <TD></TD>\n  <TD></TD>\n"
                  " </TR>\n <TR>\n  <TD></TD>\n  <TD></TD>\n  <TD></TD>\n </TR>\n</TABLE>\n");
    const std::string crlf = TableSizeText(1, 1);
    EXPECT_EQ(crlf, "<TABLE border=\"1\" align=\"center\" width=\"100%\">\r\n <TR>\r\n  <TD></TD>\r\n </TR>\r\n</TABLE>\r\n");
    // The caret offset lands inside the first cell, just before its '</TD>'. In the 1 by 1 CRLF
    // table that is 61: 48 for the TABLE line, 7 for ' <TR>' with its break and 6 for '  <TD>'.
    EXPECT_EQ(lf.substr(TableSizeCaretOffset(false), 5), "</TD>");
    EXPECT_EQ(crlf.substr(TableSizeCaretOffset(true), 5), "</TD>");
    // With Auto-indent the start and row lines each gained the indentation.
    EXPECT_EQ(TableSizeCaretOffset(true, 4), TableSizeCaretOffset(true) + 8);
}
