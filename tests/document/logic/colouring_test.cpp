#include "document/logic/colouring.h"

#include <gtest/gtest.h>

#include <set>

using namespace tavro;

TEST(Colouring, LexerFollowsTheKindOfTheName)
{
    const struct {
        const char *name;
        Colouring expected;
    } cases[] = {
        {"page.html", Colouring::Html}, {"PAGE.HTM", Colouring::Html}, {"a.php", Colouring::Html},
        {"a.asp", Colouring::Html},     {"feed.xml", Colouring::Xml},  {"a.xhtml", Colouring::Xml},
        {"site.css", Colouring::Css},   {"app.js", Colouring::JavaScript}, {"notes.txt", Colouring::None},
        {"Untitled", Colouring::None},  {"a.rtf", Colouring::None},   {"main.c", Colouring::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ColouringOf(KindOfFile(c.name).kind), c.expected) << c.name;
}

// Every role reads on light, dark and coloured backgrounds (as Reverse Colors gives them), and
// the roles stay told apart.
TEST(Colouring, PaletteStaysReadableOnLightAndDark)
{
    const struct {
        ColorCode text, back;
    } pairs[] = {
        {kBlack, kWhite}, {kWhite, kBlack}, {RgbCode(0, 0, 128), RgbCode(255, 255, 224)},
        {RgbCode(255, 255, 0), RgbCode(0, 0, 128)}, {RgbCode(30, 30, 30), RgbCode(240, 240, 240)},
        {RgbCode(220, 220, 220), RgbCode(40, 44, 52)},
    };
    for (const auto &p : pairs) {
        const SyntaxPalette palette = SyntaxPaletteFor(p.text, p.back);
        EXPECT_EQ(palette[static_cast<int>(SyntaxRole::Text)], p.text);
        std::set<ColorCode> distinct;
        for (int r = 0; r < static_cast<int>(SyntaxRole::Count); ++r) {
            const double need = r == static_cast<int>(SyntaxRole::Comment) ? 3.0 : 4.5;
            EXPECT_GE(ContrastRatio(palette[r], p.back), need) << "role " << r << " on " << p.back;
            distinct.insert(palette[r]);
        }
        EXPECT_EQ(distinct.size(), palette.size()) << "two roles share a colour on " << p.back;
        EXPECT_GE(ContrastRatio(MarginTextFor(p.text, p.back), MarginBackFor(p.text, p.back)), 3.0);
    }
}

// Plain text stays readable where a colour follows the desktop: the default black text on a dark
// theme's window colour takes the theme's text colour, or black or white when that fails too.
TEST(Colouring, PlainTextKeepsItsContrastOnLightAndDarkPalettes)
{
    const struct {
        ColorCode text, back, desktop, shown;
    } cases[] = {
        {kBlack, kWhite, RgbCode(0x20, 0x20, 0x20), kBlack},                               // light theme: as chosen
        {kBlack, RgbCode(0x24, 0x24, 0x24), RgbCode(0xEE, 0xEE, 0xEE), RgbCode(0xEE, 0xEE, 0xEE)}, // dark theme
        {RgbCode(6, 6, 6), RgbCode(0x24, 0x24, 0x24), RgbCode(0x30, 0x30, 0x30), kWhite},  // a theme that fails
        {RgbCode(0, 0, 0x80), RgbCode(0xFF, 0xFF, 0xE0), kBlack, RgbCode(0, 0, 0x80)},
        {kBlack, RgbCode(0x80, 0x80, 0x80), RgbCode(0x90, 0x90, 0x90), kBlack},            // mid grey: the better one
    };
    for (const auto &c : cases) {
        const ColorCode shown = ReadableTextColor(c.text, c.back, c.desktop);
        EXPECT_EQ(shown, c.shown) << c.text << " on " << c.back;
        EXPECT_GE(ContrastRatio(shown, c.back), 4.5) << c.text << " on " << c.back;
        EXPECT_GE(ContrastRatio(SyntaxPaletteFor(shown, c.back)[static_cast<int>(SyntaxRole::Text)], c.back), 4.5);
    }
}

TEST(Colouring, LineNumberMarginGrowsOnlyAtPowersOfTen)
{
    const struct {
        std::int64_t lines;
        int digits;
    } cases[] = {{0, 4}, {1, 4}, {9999, 4}, {10000, 5}, {99999, 5}, {2000000, 7}, {2147483647, 10}};
    for (const auto &c : cases)
        EXPECT_EQ(LineNumberDigits(c.lines), c.digits) << c.lines;
}
