/*
 * Tests the line-based text commands: trimming blanks, ASCII-only case changes, adding a prefix or
 * suffix to all or only non-blank lines, widening a selection to whole lines, and counting bytes,
 * words and line ends. LF, CR LF and a lone CR all end lines, and the tables check each kind. The
 * last test pins the exact wording of the messages and captions.
 */
#include "editing/logic/texttransforms.h"

#include <gtest/gtest.h>

#include <string>

using namespace tavro;
using namespace std::string_literals;

// Blanks are space, tab, the other control bytes and NUL; line ends are kept, and blanks between
// words stay.
TEST(TextTransforms, Trim)
{
    struct Case {
        std::string text;
        TrimSide side;
        std::string result;
    } cases[] = {
        {"a  \r\nb\t\r\n  ", TrimSide::Trailing, "a\r\nb\r\n"},
        {"  a b\r\n\tc", TrimSide::Leading, "a b\r\nc"},
        {"  x  ", TrimSide::Both, "x"},
        {"  x  ", TrimSide::Trailing, "  x"},
        {"  x  ", TrimSide::Leading, "x  "},
        {"a \n \n b", TrimSide::Leading, "a \n\nb"},       // LF line ends; a blank-only line empties
        {"a \n \n b", TrimSide::Trailing, "a\n\n b"},
        {"a \r b \r", TrimSide::Both, "a\rb\r"},           // a lone CR ends a line too
        {"a\x01\x1f\0 b\0"s, TrimSide::Trailing, "a\x01\x1f\0 b"s}, // control bytes and NUL are blanks
        {"\xA0x\xA0", TrimSide::Both, "\xA0x\xA0"},        // bytes from 128 never are
        {"a \t b", TrimSide::Both, "a \t b"},
        {"", TrimSide::Both, ""},
        {" \t ", TrimSide::Trailing, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TrimBlanks(c.text, c.side), c.result) << c.text;
}

TEST(TextTransforms, CaseCommandsChangeOnlyAsciiLetters)
{
    // A letter after any non-letter, digits and apostrophes included, is uppercased; every other
    // letter is lowercased ("x2y" gives "X2Y").
    EXPECT_EQ(Capitalize("hello WORLD"), "Hello World");
    EXPECT_EQ(Capitalize("o'NEIL mcDONALD x2y"), "O'Neil Mcdonald X2Y");
    EXPECT_EQ(InvertCase("aB1"), "Ab1");
    // Bytes from 128 pass unchanged in every case command, so UTF-8 letters keep their case.
    EXPECT_EQ(ToUpperCase("abc \xC3\xA9z"), "ABC \xC3\xA9Z");
    EXPECT_EQ(ToLowerCase("ABC \xC3\x89Z\0Q"s), "abc \xC3\x89z\0q"s);
    EXPECT_EQ(InvertCase("\xE9\xC9"), "\xE9\xC9");
    EXPECT_EQ(Capitalize(""), "");
}

TEST(TextTransforms, Prefix)
{
    struct Case {
        std::string text;
        FixLines lines;
        std::string result;
        std::size_t inserted;
    } cases[] = {
        {"a\r\n\r\nb", FixLines::All, ">a\r\n>\r\n>b", 3},
        {"a\r\n\r\nb", FixLines::NonBlank, ">a\r\n\r\n>b", 2},
        {"a\n\nb", FixLines::All, ">a\n>\n>b", 3},
        {"a\n\nb", FixLines::NonBlank, ">a\n\n>b", 2},
        {"a\r\n", FixLines::All, ">a\r\n>", 2},
        {"a\r\n", FixLines::NonBlank, ">a\r\n", 1},
        {"\r\nb", FixLines::NonBlank, "\r\n>b", 1}, // an empty first line is blank too
        {"\nb", FixLines::All, ">\n>b", 2},
        {"a\rb", FixLines::All, ">a\r>b", 2},
        {"", FixLines::All, ">", 1},
        {"", FixLines::NonBlank, "", 0},
    };
    // inserted counts the prefixes added. A text that ends in a line end has one more, empty line
    // after it, and an empty text is one line.
    for (const auto &c : cases) {
        const auto r = AddPrefix(c.text, ">", c.lines);
        EXPECT_EQ(r.text, c.result) << c.text;
        EXPECT_EQ(r.inserted, c.inserted) << c.text;
    }
    // An empty prefix leaves the text as it was.
    EXPECT_EQ(AddPrefix("a\nb", "", FixLines::All).text, "a\nb");
}

TEST(TextTransforms, Suffix)
{
    struct Case {
        std::string text;
        FixLines lines;
        std::string result;
    } cases[] = {
        {"a\r\nb", FixLines::All, "a<BR>\r\nb"}, // a last line without a line end gets none
        {"a", FixLines::All, "a<BR>"},           // unless it is the only line
        {"a", FixLines::NonBlank, "a<BR>"},
        {"a\r\n\r\nb\r\n", FixLines::All, "a<BR>\r\n<BR>\r\nb<BR>\r\n"},
        {"a\r\n\r\nb\r\n", FixLines::NonBlank, "a<BR>\r\n\r\nb<BR>\r\n"},
        {"a\n\nb\n", FixLines::All, "a<BR>\n<BR>\nb<BR>\n"},
        {"a\n\nb\n", FixLines::NonBlank, "a<BR>\n\nb<BR>\n"},
        {"\r\na\r\n", FixLines::All, "<BR>\r\na<BR>\r\n"}, // an empty first line is one of all lines
        {"\r\na\r\n", FixLines::NonBlank, "\r\na<BR>\r\n"},
        {"a\rb\r", FixLines::All, "a<BR>\rb<BR>\r"},
        {"", FixLines::All, "<BR>"},
        {"", FixLines::NonBlank, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AddSuffix(c.text, "<BR>", c.lines).text, c.result) << c.text;
    // Only "a" and "b" get a suffix: the empty line after the final CR LF gets none.
    EXPECT_EQ(AddSuffix("a\r\nb\r\n", "<BR>", FixLines::All).inserted, 2u);
}

TEST(TextTransforms, PrefixAndSuffixRangesCoverWholeLines)
{
    const std::string crlf = "ab\r\ncd\r\nef";
    // PrefixRange moves the start back to its line's start. Here 5 is in "cd", which begins at 4,
    // and the end stays at 9.
    EXPECT_EQ(PrefixRange(crlf, {5, 4}), (TextRange{4, 5}));  // "d\r\ne" from "cd"'s start
    EXPECT_EQ(PrefixRange(crlf, {0, 2}), (TextRange{0, 2}));
    // SuffixRange moves the end past its line's line end. The selection ends inside "cd" at 5, and
    // "cd\r\n" ends at 8, so the length becomes 7.
    EXPECT_EQ(SuffixRange(crlf, {1, 4}), (TextRange{1, 7}));  // "b\r\nc" to "cd\r\n"'s end
    EXPECT_EQ(SuffixRange(crlf, {4, 4}), (TextRange{4, 4}));  // "cd\r\n": already whole
    EXPECT_EQ(SuffixRange(crlf, {4, 3}), (TextRange{4, 4}));  // ends between CR and LF
    EXPECT_EQ(SuffixRange(crlf, {9, 1}), (TextRange{9, 1}));  // the last line has no line end
    const std::string lf = "ab\ncd\nef";
    EXPECT_EQ(PrefixRange(lf, {4, 1}), (TextRange{3, 2}));
    EXPECT_EQ(SuffixRange(lf, {0, 1}), (TextRange{0, 3}));
    EXPECT_EQ(SuffixRange(lf, {0, 3}), (TextRange{0, 3}));
}

TEST(TextTransforms, ByteWordCount)
{
    struct Case {
        std::string text;
        // The braces give bytes, words, carriage returns, line feeds and lines, in that order.
        // Lines are line feeds plus one, except for an empty text, which has 0.
        ByteWordCount count;
    } cases[] = {
        {"one  two\r\nthree", {15, 3, 1, 1, 2}},
        {"", {0, 0, 0, 0, 0}},
        {"\n", {1, 0, 0, 1, 2}},
        {" \xC3\xA9t\xC3\xA9 x", {8, 2, 0, 0, 1}}, // bytes from 128 are word bytes
        {"a\0b c"s, {5, 2, 0, 0, 1}},              // NUL neither separates nor starts a word
        {"\x01" "a\x7f", {3, 1, 0, 0, 1}},
    };
    for (const auto &c : cases) {
        const auto n = CountBytesWords(c.text);
        EXPECT_EQ(n.bytes, c.count.bytes) << c.text;
        EXPECT_EQ(n.words, c.count.words) << c.text;
        EXPECT_EQ(n.carriageReturns, c.count.carriageReturns) << c.text;
        EXPECT_EQ(n.lineFeeds, c.count.lineFeeds) << c.text;
        EXPECT_EQ(n.lines, c.count.lines) << c.text;
    }
}

TEST(TextTransforms, Messages)
{
    const auto count = CountBytesWords("one  two\r\nthree");
    // The whole-document message lists the line count, while the selection message leaves it out.
    EXPECT_EQ(ByteWordCountMessage(count, false),
              "BYTEs  : 15 \nWORDs : 3\n\nLINEs(unwrapped) : 2\n\nCarriage Returns    : 1\n"
              "Line Feeds            : 1\n\nin the whole document.");
    EXPECT_EQ(ByteWordCountMessage(count, true),
              "BYTEs  : 15 \nWORDs : 3\n\nCarriage Returns    : 1\nLine Feeds            : 1\n\nin the selection.");
    EXPECT_EQ(RtfGuardQuestion(true), "All the RTF attributes in the selection shall be unified by one. Proceed anyway?");
    EXPECT_EQ(RtfGuardQuestion(false), "All the RTF attributes in the document shall be unified by one. Proceed anyway?");
    // '+' marks the caption for all lines and '-' the one for non-blank lines only.
    EXPECT_EQ(PrefixPromptCaption(FixLines::All), "+Prefix - Tavro");
    EXPECT_EQ(PrefixPromptCaption(FixLines::NonBlank), "-Prefix - Tavro");
    EXPECT_EQ(SuffixPromptCaption(FixLines::All), "+Suffix - Tavro");
    EXPECT_EQ(SuffixPromptCaption(FixLines::NonBlank), "-Suffix - Tavro");
}
