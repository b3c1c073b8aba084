/*
 * Checks the text-planning functions behind tag commands: line-ending stripping, indentation of
 * inserted blocks, the offset map of prepared text, wrapping and unwrapping a selection, the
 * tag-command table and the line-break text. Tag commands go through editsim's run(), which builds
 * a plan from the selection, the LF flag and the line before the caret, then applies it. That lets
 * expectations use the same caret and selection markers as the inputs.
 */
#include "html/logic/insertion.h"
#include "html/logic/tagcommands.h"
#include "editsim.h"

#include <gtest/gtest.h>

using namespace tavro;
using namespace tavro::test;

TEST(StripChar, DropsEveryOccurrence)
{
    // Every '\r' goes, whether paired with '\n' or not.
    EXPECT_EQ(StripChar('\r', "\r\n"), "\n");
    EXPECT_EQ(StripChar('\r', "\r\r\r"), "");
    EXPECT_EQ(StripChar('\r', "a\r\nb\rc\n"), "a\nbc\n");
    EXPECT_EQ(StripChar('\r', ""), "");
}

TEST(IndentBlock, PrefixFollowsEveryLineFeedTheLastOneIncluded)
{
    struct Case {
        const char *text, *linePrefix, *expected;
    } cases[] = {
        {"a\r\nb\r\n", "  \tab", "a\r\n  \tb\r\n  \t"}, // caret at column 6 after two blanks and a tab
        {"a\nb", "    ", "a\n    b"},                   // caret inside the leading blanks: what lies before it
        {"a\nb", "  ", "a\n  b"},
        {"a\nb", "", "a\nb"},                            // column 0
        {"a\nb", "xy  ", "a\nb"},                        // line starts with text: no prefix
        {"abc", "    ", "abc"},                          // no line feed
        {"\n\n", "\t", "\n\t\n\t"},
    };
    // The indentation is only the blanks and tabs that start the line prefix, as LeadingBlankCount
    // finds: '  \tab' gives three characters and 'xy  ' none. It follows every '\n', so a block
    // ending in a line feed ends indented.
    for (const auto &c : cases)
        EXPECT_EQ(IndentBlock(c.text, c.linePrefix), c.expected) << c.text << " / " << c.linePrefix;
    EXPECT_EQ(LeadingBlankCount("  \tab  "), 3u);
    EXPECT_EQ(LeadingBlankCount("    "), 4u);
    EXPECT_EQ(LeadingBlankCount("x "), 0u);
}

TEST(PrepareInsertion, MapsCrLfOffsetsIntoTheFinalText)
{
    const std::string crlf = "<A>\r\n  <B> \r\n</A>";
    // afterB is 11: 5 bytes for '<A>\r\n' and 6 for '  <B> '.
    const std::size_t afterB = crlf.find("<B> ") + 4;
    struct Case {
        bool lf;
        const char *prefix, *text;
        std::size_t mappedAfterB, mappedEnd;
    } cases[] = {
        {false, "", "<A>\r\n  <B> \r\n</A>", 11, 17},
        {true, "", "<A>\n  <B> \n</A>", 10, 15},
        {false, "\t\t", "<A>\r\n\t\t  <B> \r\n\t\t</A>", 13, 21},
        {true, "\t\tx", "<A>\n\t\t  <B> \n\t\t</A>", 12, 19},
    };
    for (const auto &c : cases) {
        // Dropping one CR moves afterB to 10 and the end from 17 to 15. Each '\t\t' prefix adds
        // two bytes per line feed, giving 13 and 21 with CRLF and 12 and 19 with LF. The 'x' after
        // the tabs is not part of the indentation.
        const Prepared p = PrepareInsertion(crlf, c.lf, c.prefix);
        EXPECT_EQ(p.text, c.text);
        EXPECT_EQ(p.MapOffset(0), 0u);
        EXPECT_EQ(p.MapOffset(afterB), c.mappedAfterB);
        EXPECT_EQ(p.text.substr(c.mappedAfterB - 4, 4), "<B> ");
        EXPECT_EQ(p.MapOffset(crlf.size()), c.mappedEnd);
        EXPECT_EQ(p.MapOffset(crlf.size() + 5), c.mappedEnd); // past the end stays at the end
    }
}

TEST(WrapSelection, WrapsOrUnwrapsIgnoringCase)
{
    struct Case {
        const char *selected, *start, *end, *result;
        bool unwraps;
    } cases[] = {
        {"word", "<B>", "</B>", "<B>word</B>", false},
        {"<B>word</B>", "<B>", "</B>", "word", true},
        {"<b>word</B>", "<B>", "</B>", "word", true},
        {"<B></B>", "<B>", "</B>", "", true},
        {"<!-- -->", "<!-- ", " -->", "<!-- <!-- --> -->", false}, // shorter than both tags together
        {"<B>word", "<B>", "</B>", "<B><B>word</B>", false},
        {"\xC4<B>", "\xE4<B>", "", "\xE4<B>\xC4<B>", false},     // only ASCII letters fold
    };
    for (const auto &c : cases) {
        // Unwrapping needs the selection to start with the start tag, end with the end tag (ASCII
        // case folded) and be at least as long as both. '<!-- -->' is 8 bytes against 5 plus 4, so
        // it is wrapped again.
        const WrapResult r = WrapSelection(c.selected, c.start, c.end);
        EXPECT_EQ(r.text, c.result) << c.selected;
        // 0xC4 and 0xE4 differ only in the 0x20 bit that ASCII folding flips, yet they do not
        // match.
        EXPECT_EQ(r.unwraps, c.unwraps) << c.selected;
    }
}

TEST(TagButtonRule, InsertsAPairOrWrapsAndKeepsTheResultSelected)
{
    // ToTagTexts turns the found command into the texts PlanInsertion takes. FindTagCommand's
    // result is dereferenced, so the name must exist.
    const TagTexts bold = ToTagTexts(*FindTagCommand("bthBold"));
    Doc d = parseDoc("x|y");
    // With only a caret, the pair goes in and the caret sits between the tags.
    EXPECT_EQ(show(run(bold, d, false, false)), "x<B>|</B>y");

    d = parseDoc("a {word} b");
    // The wrapped result stays selected, so the next command acts on it, which is what lets tags
    // stack.
    d = run(bold, d, false, false);
    EXPECT_EQ(show(d), "a {<B>word</B>} b");
    d = run(ToTagTexts(*FindTagCommand("I1")), d, false, false); // stacked
    EXPECT_EQ(show(d), "a {<I><B>word</B></I>} b");
    // 'Italic' unwraps the <I> added through 'I1', then bold unwraps <B>.
    d = run(ToTagTexts(*FindTagCommand("Italic")), d, false, false);
    d = run(bold, d, false, false);
    EXPECT_EQ(show(d), "a {word} b"); // twice gives the text back

    // The selection starts the document, so the line before the caret is empty even with
    // Auto-indent; the lowercase '<b>' still unwraps.
    EXPECT_EQ(show(run(bold, parseDoc("{<b>word</B>}"), true, true)), "{word}");
}

// Each tag command in both line-break modes, with and without Auto-indent.
TEST(TagCommands, TextsAndCaretInEveryMode)
{
    // PRE1 puts a line break before and after its block, and with Auto-indent the leading blanks
    // of the caret's line follow each inserted break. tbhPara is never indented, and btnPhp
    // indents only with Auto-indent. bthHR and tbhNbsp replace the selection and leave a caret,
    // and btnSpan unwraps regardless of tag and attribute case.
    struct Case {
        const char *command, *before;
        bool lf, autoIndent;
        const char *after;
    } cases[] = {
        {"B1", "|", false, false, "<B>|</B>"},
        {"bthRem", "{<!-- -->}", false, false, "{<!-- <!-- --> -->}"},
        {"PRE1", "|", true, false, "\n<PRE>\n|\n</PRE>\n"},
        {"PRE1", "|", false, false, "\r\n<PRE>\r\n|\r\n</PRE>\r\n"},
        {"PRE1", "  \tab|cd", false, true, "  \tab\r\n  \t<PRE>\r\n  \t|\r\n  \t</PRE>\r\n  \tcd"},
        {"PRE1", "  \tab|cd", true, true, "  \tab\n  \t<PRE>\n  \t|\n  \t</PRE>\n  \tcd"},
        {"PRE1", "  \tab|cd", false, false, "  \tab\r\n<PRE>\r\n|\r\n</PRE>\r\ncd"},
        {"PRE1", "x\r\n|    ab", false, true, "x\r\n\r\n<PRE>\r\n|\r\n</PRE>\r\n    ab"}, // column 0
        {"PRE1", "x\n  |  ab", true, true, "x\n  \n  <PRE>\n  |\n  </PRE>\n    ab"},    // inside the blanks
        {"tbhPara", "    |", false, true, "    \r\n<P>\r\n|\r\n</P>\r\n"},              // never indented
        {"tbhPara", "    |", true, false, "    \n<P>\n|\n</P>\n"},
        {"btnPhp", "\t|", false, true, "\t<?php\r\n\t|\r\n\t?>"},
        {"btnPhp", "\t|", true, false, "\t<?php\n|\n?>"},
        {"btnPhp", "\t{x}", true, true, "\t{<?php\n\tx\n\t?>}"},
        {"bthHR", "a{sel}b", false, false, "a<HR width=\"100%\" size=\"|\">b"},
        {"tbhNbsp", "a{sel}b", false, false, "a&nbsp;|b"},
        {"bthFont", "|", false, false, "<FONT face=\"\" size=\"\" color=\"\">|</FONT>"},
        {"bthAnchor", "{top}", false, false, "{<A href=\"\" target=\"_top\">top</A>}"},
        {"bthRight", "|", false, false, "<DIV align=\"right\">|</DIV>"},
        {"btnDiv", "|", false, false, "<DIV class=\"\">|</DIV>"},
        {"btnSpan", "{<span CLASS=\"\">x</span>}", false, false, "{x}"},
        {"STRIKE2", "|", false, false, "<STRIKE>|</STRIKE>"},
    };
    for (const auto &c : cases) {
        const TagCommand *cmd = FindTagCommand(c.command);
        ASSERT_NE(cmd, nullptr) << c.command;
        EXPECT_EQ(show(run(ToTagTexts(*cmd), parseDoc(c.before), c.lf, c.autoIndent)), c.after)
            << c.command << " lf=" << c.lf << " indent=" << c.autoIndent;
    }
}

TEST(TagCommands, PopupItemsAndRtfBehaviour)
{
    // Commands meant for plain mode are disabled in RTF mode, while the basic style items stay
    // enabled.
    for (const char *plainOnly : {"PRE1", "BIG1", "Emphasis1", "Strong1", "STRIKE1", "SMALL1", "TT1"})
        EXPECT_FALSE(FindTagCommand(plainOnly)->enabledInRtf) << plainOnly;
    for (const char *always : {"B1", "I1", "U1", "STRIKE2"})
        EXPECT_TRUE(FindTagCommand(always)->enabledInRtf) << always;
    // These commands name an RtfAction to run in RTF mode.
    EXPECT_EQ(FindTagCommand("bthBold")->rtf, RtfAction::ToggleBold);
    EXPECT_EQ(FindTagCommand("STRIKE1")->rtf, RtfAction::ToggleStrikeOut);
    EXPECT_EQ(FindTagCommand("bthFont")->rtf, RtfAction::FontDialog);
    // EXPECT_STREQ compares the hints by content: a popup item carries the same hint as its
    // matching button.
    EXPECT_STREQ(FindTagCommand("B1")->itemHint, FindTagCommand("bthBold")->buttonHint);
    EXPECT_STREQ(FindTagCommand("U1")->itemHint, FindTagCommand("bthULine")->buttonHint);
    EXPECT_STREQ(FindTagCommand("I1")->itemHint, "Render text in italicized type");
    // An unknown name gives nullptr.
    EXPECT_EQ(FindTagCommand("bthNothing"), nullptr);
}

TEST(BreakText, LineBreakOfTheModeThenTheIndentation)
{
    // BreakText is '<BR>', the mode's line break, then the leading blanks of the line before the
    // caret. 'ab  ' has only trailing blanks, so nothing follows the break.
    EXPECT_EQ(BreakText(false, "\tabcdefg"), "<BR>\r\n\t"); // column 8 of a line indented by a tab
    EXPECT_EQ(BreakText(true, "\tabcdefg"), "<BR>\n\t");
    EXPECT_EQ(BreakText(false, ""), "<BR>\r\n");
    EXPECT_EQ(BreakText(true, "ab  "), "<BR>\n");
}
