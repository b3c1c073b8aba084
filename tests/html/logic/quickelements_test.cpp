/*
 * Checks the texts that the quick list and quick element commands insert, by running them through
 * the test editor simulation. A bar marks the caret and braces mark a selection, and each case
 * sets the line-break mode and auto-indent. Wrapping kinds keep a selection selected between their
 * start and end text, while replacing kinds drop it. Multi-line texts take CRLF or LF line breaks
 * and the indentation of the caret's line.
 */
#include "html/logic/quickelements.h"
#include "editsim.h"

#include <gtest/gtest.h>

using namespace tavro;
using namespace tavro::test;

namespace {

// Dereferences the list texts without a check, so this is only for counts above zero; a count of
// zero or below gives an empty result.
Doc runList(ListKind kind, int n, const char *before, bool lf, bool autoIndent)
{
    return run(*QuickListTexts(kind, n), parseDoc(before), lf, autoIndent);
}

} // namespace

TEST(QuickLists, TextsAndCaretInEveryMode)
{
    // With auto-indent, each new line starts with the caret line's leading whitespace plus its own
    // nesting, so "  x|" gives items at two plus four spaces. An ordered list wraps a selection,
    // while definition and select lists replace it.
    struct Case {
        ListKind kind;
        int n;
        const char *before;
        bool lf, autoIndent;
        const char *after;
    } cases[] = {
        {ListKind::Unordered, 4, "|", false, false,
         "<UL type=\"square\">\r\n    <LI> |\r\n    <LI> \r\n    <LI> \r\n    <LI> \r\n</UL>"},
        {ListKind::Unordered, 4, "|", true, false,
         "<UL type=\"square\">\n    <LI> |\n    <LI> \n    <LI> \n    <LI> \n</UL>"},
        {ListKind::Ordered, 2, "  x|", false, true,
         "  x<OL type=\"1\">\r\n      <LI> |\r\n      <LI> \r\n  </OL>"},
        {ListKind::Ordered, 2, "\t|", true, true, "\t<OL type=\"1\">\n\t    <LI> |\n\t    <LI> \n\t</OL>"},
        // A wrapped selection stays selected: it stands after the start tag, before the first item.
        {ListKind::Ordered, 1, "{Item}", false, false, "{<OL type=\"1\">Item\r\n    <LI> \r\n</OL>}"},
        {ListKind::Definition, 2, "|", false, false,
         "<DL>\r\n  <DT> |\r\n    <DD>\r\n    <DD>\r\n  <DT> \r\n    <DD>\r\n    <DD>\r\n</DL>"},
        {ListKind::Definition, 1, "{gone}", true, false, "<DL>\n  <DT> |\n    <DD>\n    <DD>\n</DL>"},
        {ListKind::Definition, 1, "  |", true, true, "  <DL>\n    <DT> |\n      <DD>\n      <DD>\n  </DL>"},
        {ListKind::Select, 2, "    |", false, true,
         "    <SELECT name=\"\">\r\n        <OPTION value=\"\">|</OPTION>\r\n"
         "        <OPTION value=\"\"></OPTION>\r\n    </SELECT>"},
        {ListKind::Select, 2, "|", true, false,
         "<SELECT name=\"\">\n    <OPTION value=\"\">|</OPTION>\n    <OPTION value=\"\"></OPTION>\n</SELECT>"},
        {ListKind::Select, 1, "{x}", false, false,
         "<SELECT name=\"\">\r\n    <OPTION value=\"\">|</OPTION>\r\n</SELECT>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(show(runList(c.kind, c.n, c.before, c.lf, c.autoIndent)), c.after)
            << static_cast<int>(c.kind) << " n=" << c.n << " lf=" << c.lf << " indent=" << c.autoIndent;
}

TEST(QuickLists, CountOfZeroInsertsNothingAndLargeCountsHaveEveryEntry)
{
    EXPECT_FALSE(QuickListTexts(ListKind::Ordered, 0));
    EXPECT_FALSE(QuickListTexts(ListKind::Select, -1));
    // Every item is in the end text, because the start holds only the opening tag. Scanning for
    // the item marker from one past each hit counts 100 items for a count of 100.
    const std::string ul = QuickListTexts(ListKind::Unordered, 100)->end;
    std::size_t items = 0;
    for (std::size_t at = ul.find("<LI> "); at != std::string::npos; at = ul.find("<LI> ", at + 1))
        ++items;
    EXPECT_EQ(items, 100u);
}

// Keys are either captions with their accelerator ampersand or menu item names. Wrapping elements
// keep the selection around their text. Replacing ones, such as special characters and input
// boxes, put their text in its place, with the caret either after it or inside an attribute.
TEST(QuickElements, TextsAndCaret)
{
    struct Case {
        const char *key, *before;
        bool lf, autoIndent;
        const char *after;
    } cases[] = {
        {"H&3", "{Title}", false, false, "{<H3>Title</H3>}"},
        {"mnpH6", "|", false, false, "<H6>|</H6>"},
        {"mnuP2", "|", false, false, "<FONT size=\"+2\">|</FONT>"},
        {"- &5", "{x}", false, false, "{<FONT size=\"-5\">x</FONT>}"},
        {"&&frac34", "a{b}c", false, false, "a&frac34|c"},
        {"&&#39;", "|", false, false, "&#39;|"},
        {"&Password Box", "{old}", false, false, "<INPUT type=\"password\">|"},
        {"T&ext Box", "{old}", false, false, "<INPUT type=\"text\" name=\"|\" value=\"\">"},
        {"&Radio Button", "|", false, false, "<INPUT type=\"radio\" name=\"|\">"},
        {"&Text Area", "{body}", false, false, "{<TEXTAREA name=\"\">body</TEXTAREA>}"},
        {"&Button", "{OK}", false, false, "{<INPUT name=\"\" type=\"button\" value=\"OK\" onClick=\"\">}"},
        {"&Submit Button", "|", false, false, "<INPUT type=\"submit\">|"},
        {"tbhFrame", "|", false, false,
         "<FRAMESET rows=\"|,\" cols=\",\">\r\n    <FRAME src=\"\" name=\"\">\r\n    <FRAME src=\"\" name=\"\">\r\n\r\n"
         "    <NOFRAMES>\r\n        <P>Your browser does not support frames.\r\n    </NOFRAMES>\r\n</FRAMESET>\r\n"},
        {"tbhFrm", "\t|", true, true, "\t<FORM action=\"\" method=\"POST\">\n\t|\n\t</FORM>\n\t"},
        {"tbhImgMap", "{map1}", true, false, "{<MAP name=\"map1\">\n</MAP>}"},
        {"bthJApp", "|", false, false, "<APPLET code=\"|\" width=\"\" height=\"\">\r\n\r\n</APPLET>\r\n"},
        {"bthCss", "|", true, false, "<STYLE type=\"text/css\" title=\"\">\n<!--\n  |\n// -->\n</STYLE>"},
        {"bthJava", "  |", false, true,
         "  <SCRIPT language=\"JavaScript\">\r\n  <!--\r\n      |\r\n  // -->\r\n  </SCRIPT>"},
    };
    for (const auto &c : cases) {
        const QuickElement *e = FindQuickElement(c.key);
        ASSERT_NE(e, nullptr) << c.key;
        EXPECT_EQ(show(run(ToTagTexts(*e), parseDoc(c.before), c.lf, c.autoIndent)), c.after)
            << c.key << " lf=" << c.lf << " indent=" << c.autoIndent;
    }
}

TEST(QuickElements, SpecialCharactersAreTheirCaptionsWithoutTheFirstCharacter)
{
    int count = 0;
    // Entries without a caption are skipped. A caption starting with a doubled ampersand marks a
    // special character, whose inserted text is the caption minus its first ampersand, so
    // "&&frac34" inserts "&frac34".
    for (const QuickElement &e : kQuickElements)
        if (e.caption && e.caption[0] == '&' && e.caption[1] == '&') {
            EXPECT_STREQ(e.start, e.caption + 1);
            EXPECT_EQ(e.kind, InsertKind::Replace);
            ++count;
        }
    // Seventeen such entries exist, and an unknown key finds no element.
    EXPECT_EQ(count, 17);
    EXPECT_EQ(FindQuickElement("nothing"), nullptr);
}
