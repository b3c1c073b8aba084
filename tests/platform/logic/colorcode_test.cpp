/*
 * Checks color codes: RgbCode packs red into the lowest byte, and the hex parser accepts exactly
 * six hex digits of either case, with or without '#', and rejects anything else.
 */
#include "platform/logic/colorcode.h"

#include <gtest/gtest.h>

using namespace tavro;

TEST(ColorCode, HexRoundTripAndRejects)
{
    EXPECT_EQ(HtmlHex(RgbCode(0xFF, 0x66, 0x0A)), "#FF660A");
    EXPECT_EQ(RgbCode(0x12, 0x34, 0x56), 0x563412);
    EXPECT_EQ(ParseHtmlHex("#ff660a"), RgbCode(0xFF, 0x66, 0x0A));
    EXPECT_EQ(ParseHtmlHex("00FFFF"), RgbCode(0, 0xFF, 0xFF));
    for (const char *bad : {"", "#", "#12345", "#1234567", "#GG0000"})
        EXPECT_FALSE(ParseHtmlHex(bad).has_value()) << bad;
    EXPECT_TRUE(IsSystemColor(kSysWindow));
    EXPECT_EQ(SystemColorIndex(kSysWindowText), 8);
    EXPECT_FALSE(IsSystemColor(kWhite));
}
