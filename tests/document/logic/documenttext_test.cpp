/*
 * Tests the document-text helpers: when LogStamp appends a time stamp to a ".LOG" document, how
 * InsertableText stops at the first zero byte, and how ConvertLineBreaks turns every kind of break
 * into one target.
 */
#include "document/logic/documenttext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace std::string_literals;

TEST(LogStamp, OnlyAFirstLineStartingWithDotLogGetsAStamp)
{
    // The appended text is the given time string with a CRLF on each side, whatever breaks the
    // document itself uses.
    const std::string stamp = "\r\n10:15:00 13.12.2026.\r\n";
    // The check is a case-sensitive prefix at the very start, so ".LOGBOOK" is stamped but ".log"
    // and " .LOG" are not.
    const std::pair<std::string, bool> cases[] = {
        {".LOG", true},
        {".LOG\r\nmonday\r\n", true},
        {".LOG\nunix lines\n", true},
        {".LOGBOOK", true},
        {".LO", false},
        {".LO\r\nG", false},
        {".log", false},
        {"log", false},
        {" .LOG", false},
        {"", false},
    };
    for (const auto &[text, stamped] : cases) {
        const auto appended = tavro::LogStamp(text, "10:15:00 13.12.2026.");
        EXPECT_EQ(appended.has_value(), stamped) << text;
        if (appended) {
            EXPECT_EQ(*appended, stamp);
        }
    }
}

TEST(InsertableText, EndsAtTheFirstZeroByte)
{
    EXPECT_EQ(tavro::InsertableText("line\r\nmore"), "line\r\nmore");
    // The s suffix keeps the embedded zero in the string, so the cut is made by InsertableText and
    // not by the literal ending early.
    EXPECT_EQ(tavro::InsertableText("ab\0cd"s), "ab");
    EXPECT_EQ(tavro::InsertableText("\0cd"s), "");
}

TEST(ConvertLineBreaks, EveryKindOfBreakBecomesTheTarget)
{
    // CRLF counts as one break, while CR CR LF is two breaks and LF CR is two more, which gives
    // four breaks between d and e.
    const std::string mixed = "a\r\nb\rc\nd\r\r\n\n\re";
    EXPECT_EQ(tavro::ConvertLineBreaks(mixed, tavro::ExportBreak::Cr), "a\rb\rc\rd\r\r\r\re");
    EXPECT_EQ(tavro::ConvertLineBreaks(mixed, tavro::ExportBreak::Lf), "a\nb\nc\nd\n\n\n\ne");
    // Zero bytes in the middle pass through unchanged; only the breaks around them are rewritten.
    EXPECT_EQ(tavro::ConvertLineBreaks("x\r\ny\0z\r\n"s, tavro::ExportBreak::Lf), "x\ny\0z\n"s);
    EXPECT_EQ(tavro::ConvertLineBreaks("ends\r", tavro::ExportBreak::Lf), "ends\n");
}
