/*
 * Checks the typing-aid logic without any window. DecideKeyPress turns a typed character, the
 * TypingOptions, a pending Shift+Space and the line before the caret into a KeyPressAction.
 * IndentLines and UnindentLines rewrite a block of lines and map the selection into the result.
 * ParseGotoLine turns a prompt answer into a zero-based line or a message. Most checks are tables
 * whose rows each go through one call, with the typed character, block or answer streamed into
 * every failure message.
 */
#include "editing/logic/typingaids.h"

#include <gtest/gtest.h>

using namespace tavro;

TEST(TypingAids, KeyPressTable)
{
    // One row per key press: the four flags after typed fill TypingOptions, shiftSpace says a
    // Shift+Space is pending, and caret is an offset into text, not into the line. Row three:
    // Auto-break and Auto-indent in CR LF mode after "\tabcdefg" give "<BR>", "\r\n" and the
    // leading "\t", so the caret lands at 4 + 2 + 1 = 7. Rows that are not swallowed expect an
    // empty text and caret 0.
    struct Case {
        char typed;
        bool lf, autoBreak, autoIndent, autoBracket, shiftSpace;
        const char *lineBeforeCaret;
        bool swallow;
        const char *text;
        std::size_t caret;
    } cases[] = {
        // Return at column 6 of "    abcd": the indentation only, caret after it.
        {'\r', false, false, true, false, false, "    ab", true, "\r\n    ", 6},
        {'\r', true, true, false, false, false, "    ab", true, "<BR>\n", 5},
        {'\r', false, true, true, false, false, "\tabcdefg", true, "<BR>\r\n\t", 7},
        {'\r', true, false, false, true, true, "", true, "\n", 1},
        {'(', false, false, false, true, false, "", true, "()", 1},
        {'"', false, false, false, true, false, "", true, "\"\"", 1},
        {'<', false, false, false, true, false, "", true, "<>", 1},
        {')', false, false, false, true, false, "", false, "", 0},   // closing characters are typed
        {'(', false, false, false, false, false, "", false, "", 0},  // Auto-bracket off
        {'(', false, false, false, true, true, "", false, "", 0},    // after Shift+Space: typed as is
        {' ', false, false, false, false, true, "", true, "&nbsp;", 6},
        {' ', false, false, false, true, false, "", false, "", 0},
    };
    // isBinary stays at its default here; the binary cases follow the loop.
    for (const auto &c : cases) {
        TypingOptions o;
        o.lf = c.lf;
        o.autoBreak = c.autoBreak;
        o.autoIndent = c.autoIndent;
        o.autoBracket = c.autoBracket;
        const KeyPressAction a = DecideKeyPress(c.typed, o, c.shiftSpace, c.lineBeforeCaret);
        EXPECT_EQ(a.swallow, c.swallow) << c.typed;
        EXPECT_EQ(a.text, c.text) << c.typed;
        EXPECT_EQ(a.caret, c.caret) << c.typed;
        // Only a space typed while Shift+Space is pending clears the flag; the "(" row with
        // shiftSpace set expects it kept.
        EXPECT_EQ(a.clearShiftSpace, c.typed == ' ' && c.shiftSpace) << c.typed;
    }
    // A binary document gets no aids: neither Return nor "(" is swallowed, even with Auto-bracket
    // on.
    TypingOptions binary;
    binary.isBinary = true;
    binary.autoBracket = true;
    EXPECT_FALSE(DecideKeyPress('\r', binary, false, "").swallow);
    EXPECT_FALSE(DecideKeyPress('(', binary, false, "").swallow);
}

TEST(LineIndent, EveryLineOfTheSelectionGetsOneBlank)
{
    // Lines 2-4 selected from column 0 of line 2 to column 0 of line 5: lines 2 to 5 change.
    const std::string block = "two\r\nthree\nfour\r\nfive";
    // Every line of the block gains a blank, and each end of the selection moves past the blank on
    // its own line. find("five") is 5 + 6 + 6 = 17, so the start goes from 0 to 1 and the end from
    // 17 to 21, a length of 3 + 17 = 20.
    const LineBlockEdit e = IndentLines(block, 0, block.find("five"));
    EXPECT_EQ(e.text, " two\r\n three\n four\r\n five");
    EXPECT_EQ(e.selStart, 1u);
    EXPECT_EQ(e.selLength, 3u + block.find("five"));

    // The selection 1..5 covers "b\ncd", yet all four lines of the block gain a blank, the empty
    // one between the CRs included. The selected text then reads "b\n cd" because the blank before
    // "cd" falls inside it.
    const LineBlockEdit mid = IndentLines("ab\ncd\r\rx", 1, 4); // "b\ncd"; a lone CR ends a line too
    EXPECT_EQ(mid.text, " ab\n cd\r \r x");
    EXPECT_EQ(mid.text.substr(mid.selStart, mid.selLength), "b\n cd");
}

TEST(LineUnindent, RemovesOneLeadingControlOrBlankPerLineAndKeepsTheSelectionOnItsText)
{
    // selected is compared as text cut from the result, so a row states where the selection must
    // sit without offsets.
    struct Case {
        const char *block;
        std::size_t selStart, selLength;
        const char *text, *selected;
        bool changed;
    } cases[] = {
        {"  a\r\nb\r\n\tc\r\n", 0, 12, " a\r\nb\r\nc\r\n", " a\r\nb\r\nc\r\n", true},
        {"ab\ncd", 0, 5, "ab\ncd", "ab\ncd", false},
        {"\x01x\n\n y", 0, 6, "x\n\ny", "x\n\ny", true},
        // Only the first of three lines changes: the selection still ends where it did in the text.
        {"  ab\ncd\nef", 3, 7, " ab\ncd\nef", "b\ncd\nef", true},
        {"\xA0x\n y", 0, 5, "\xA0x\ny", "\xA0x\ny", true}, // bytes above 32 are text
    };
    for (const auto &c : cases) {
        const LineBlockEdit e = UnindentLines(c.block, c.selStart, c.selLength);
        EXPECT_EQ(e.changed, c.changed) << c.block;
        EXPECT_EQ(e.text, c.text) << c.block;
        EXPECT_EQ(e.text.substr(e.selStart, e.selLength), c.selected) << c.block;
    }
}

TEST(GotoLine, AnswersAndMessages)
{
    // With 12 lines, valid answers run 1..12 and come back zero-based, and blanks around the
    // digits are accepted. Out-of-range values, one too large for any integer type among them, get
    // the range message; answers that are not wholly a number get the other message.
    struct Case {
        const char *answer;
        bool ok;
        int line;
        const char *message;
    } cases[] = {
        {"1", true, 0, ""},
        {"12", true, 11, ""},
        {" 5 ", true, 4, ""},
        {"0", false, 0, "Please enter an integer between 1 and 12."},
        {"-3", false, 0, "Please enter an integer between 1 and 12."},
        {"13", false, 0, "Please enter an integer between 1 and 12."},
        {"99999999999999999999999", false, 0, "Please enter an integer between 1 and 12."},
        {"abc", false, 0, "Please enter an integer rather than a string."},
        {"", false, 0, "Please enter an integer rather than a string."},
        {"4x", false, 0, "Please enter an integer rather than a string."},
    };
    for (const auto &c : cases) {
        const GotoLineResult r = ParseGotoLine(c.answer, 12);
        EXPECT_EQ(r.ok, c.ok) << c.answer;
        EXPECT_EQ(r.line, c.line) << c.answer;
        EXPECT_EQ(r.message, c.message) << c.answer;
    }
    // Cancel returns the preset text: the last line.
    const GotoLineResult cancelled = ParseGotoLine(GotoPresetText(7), 7);
    EXPECT_TRUE(cancelled.ok);
    EXPECT_EQ(cancelled.line, 6);
}
