/*
 * Checks the colour list helpers against fixed cases. ColorListValue turns a chosen list item plus
 * an optional picked colour into attribute text. ColorListItemText gives the caption an item
 * shows. ColorListSwatch gives the background and text colours an item is drawn with.
 */
#include "dialogs/logic/colorlist.h"

#include <gtest/gtest.h>

using namespace tavro;

TEST(ColorList, ValuesAndCaptions)
{
    const ColorCode orange = RgbCode(255, 128, 0);
    EXPECT_EQ(ColorListValue({kColorListNone, orange}), "");
    EXPECT_EQ(ColorListValue({kColorListCustom, std::nullopt}), ""); // cancelled or never picked
    // The picked colour is written as upper-case hex: 255, 128, 0 becomes FF, 80, 00.
    EXPECT_EQ(ColorListValue({kColorListCustom, orange}), "#FF8000");
    EXPECT_EQ(ColorListValue({2, std::nullopt}), "Black");
    EXPECT_EQ(ColorListValue({13, std::nullopt}), "Fuchsia");
    EXPECT_EQ(ColorListValue({17, std::nullopt}), "Aqua");
    EXPECT_EQ(ColorListValue({99, std::nullopt}), "Aqua"); // an index past the list stays in it

    EXPECT_EQ(ColorListItemText(kColorListCustom, std::nullopt), "Custom...");
    EXPECT_EQ(ColorListItemText(kColorListCustom, orange), "#FF8000");
    EXPECT_EQ(ColorListItemText(kColorListNone, orange), "None");
}

TEST(ColorList, Swatches)
{
    struct Case {
        int item;
        ColorCode background;
        ColorCode text;
    } cases[] = {
        {kColorListNone, kSysWindow, kSysWindowText},
        {kColorListCustom, RgbCode(0xFF, 0xF0, 0xDF), RgbCode(0xFF, 0, 0)},
        {2, RgbCode(0, 0, 0), kWhite},            // Black
        {3, RgbCode(0xFF, 0xFF, 0xFF), kBlack},   // White
        {8, RgbCode(0, 0, 0x80), kWhite},         // Navy
        {11, RgbCode(0xC0, 0xC0, 0xC0), kBlack},  // Silver
        {12, RgbCode(0xFF, 0, 0), kWhite},        // Red
        {15, RgbCode(0xFF, 0xFF, 0), kBlack},     // Yellow
        {16, RgbCode(0, 0, 0xFF), kWhite},        // Blue
    };
    for (const auto &c : cases) {
        const ColorSwatch s = ColorListSwatch(c.item);
        // The item's caption from kColorListItems labels a failing row; the item number is cast to
        // std::size_t to index that table.
        EXPECT_EQ(s.background, c.background) << kColorListItems[static_cast<std::size_t>(c.item)];
        EXPECT_EQ(s.text, c.text) << kColorListItems[static_cast<std::size_t>(c.item)];
    }
}
