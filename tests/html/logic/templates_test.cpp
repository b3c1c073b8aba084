/*
 * Checks the page outline, new page and DTD texts: the head with its generator and author fields,
 * the body colors for each outline style, CRLF or LF line breaks, where the caret or selection
 * ends up, and which DTD menu items and lines each HTML specification has.
 */
#include "html/logic/templates.h"

#include <gtest/gtest.h>

using namespace tavro;

namespace {
// The HTML 4.0 head as the outline writes it in CRLF mode for the author name used in these tests;
// the other tests build their expectations from it.
const std::string kHead40 =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<HTML>\r\n\r\n<HEAD>\r\n"
    "    <TITLE>New Web Page</TITLE>\r\n    <META name=\"Generator\" CONTENT=\"Tavro 1.22\">\r\n"
    "    <META http-equiv=\"Content-Type\" CONTENT=\"text/html\">\r\n    <META name=\"Author\" CONTENT=\"Ann Lee\">\r\n"
    "    <META name=\"KeyWords\" CONTENT=\"\">\r\n    <META name=\"Description\" CONTENT=\"\">\r\n</HEAD>\r\n\r\n";
const std::string kWhiteBody =
    "<BODY bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" alink=\"#FF0000\" vlink=\"#000080\">\r\n\r\n";
const std::string kEnd = "\r\n\r\n</BODY>\r\n</HTML>\r\n";

// Drops every carriage return, which turns a CRLF expectation into its LF form.
std::string lf(std::string s)
{
    std::erase(s, '\r');
    return s;
}
} // namespace

TEST(PageOutline, NormalHtml40WrapsTheSelection)
{
    // The start ends after the body tag and one blank line, and the end begins with two line
    // breaks, so a wrapped selection sits between them.
    const OutlineText o = PageOutline(HtmlSpec::Html40, OutlineStyle::Normal, "Ann Lee");
    EXPECT_EQ(o.start, kHead40 + kWhiteBody);
    EXPECT_EQ(o.end, kEnd);
    EXPECT_EQ(o.start + "Hello" + o.end, kHead40 + kWhiteBody + "Hello" + kEnd);
}

TEST(PageOutline, InvertedHtml32InLfMode)
{
    std::string head32 = kHead40;
    // The 3.2 head differs only in its DTD words, so it is made by replacing the 16 characters of
    // "4.0 Transitional".
    head32.replace(head32.find("4.0 Transitional"), 16, "3.2 Final");
    const OutlineText o = PageOutline(HtmlSpec::Html32, OutlineStyle::Inverted, "Ann Lee", false);
    EXPECT_EQ(o.start + "Hello" + o.end,
              lf(head32) + "<BODY bgcolor=\"#000000\" text=\"#FFFFFF\" link=\"#C6C6FF\" alink=\"#FF0000\" "
                           "vlink=\"#9393FF\">\n\nHello\n\n</BODY>\n</HTML>\n");
    EXPECT_EQ(o.end, "\n\n</BODY>\n</HTML>\n");
}

TEST(PageOutline, NewWebPageLeavesTheCaretInTheEmptyBody)
{
    const NewPageText page = NewWebPage(HtmlSpec::Html40, OutlineStyle::Normal, "Ann Lee");
    EXPECT_EQ(page.text, kHead40 + kWhiteBody + kEnd);
    // The caret is placed at the start of the end text, just after the two line breaks that follow
    // the body tag.
    EXPECT_EQ(page.text.substr(page.caret), kEnd);
    EXPECT_EQ(page.text.substr(page.caret - 4, 4), "\r\n\r\n");
    const NewPageText empty = NewWebPage(HtmlSpec::Html40, OutlineStyle::Inverted, "", false);
    EXPECT_NE(empty.text.find("<META name=\"Author\" CONTENT=\"\">\n"), std::string::npos);
}

TEST(PageOutline, CustomizedCaretLandsOnTheMiddleBodyLine)
{
    for (bool crlf : {true, false}) {
        const std::string nl = crlf ? "\r\n" : "\n";
        const std::string before = "abc" + nl;
        const std::string page = "<HTML>" + nl + "<BODY>" + nl + nl + nl + nl + "</BODY>" + nl + "</HTML>" + nl;
        const std::string text = before + page + "tail";
        const std::size_t caret = before.size() + page.size();
        // The outline body has three empty lines, and the expected caret is the start of the
        // middle one. In CRLF mode that is 5 + 8 + 8 + 2 = 23 characters into the text.
        const std::size_t middle = before.size() + std::string("<HTML>" + nl + "<BODY>" + nl + nl).size();
        EXPECT_EQ(CustomizedOutlineCaret(text, caret, before.size(), 0, false, crlf), middle) << crlf;
        EXPECT_EQ(CustomizedOutlineCaret(text, caret, before.size(), 0, true, crlf), middle) << crlf;
        EXPECT_EQ(CustomizedOutlineCaret("no body here at all, none", 3, 0, 0, false, crlf), 23u);
    }
}

TEST(Dtd, MenuAndLinesBySpecification)
{
    // Under 3.2, only the first of the six items is visible and the rest are hidden; under 4.0,
    // every item is visible.
    const auto m32 = DtdMenu(HtmlSpec::Html32);
    ASSERT_EQ(m32.size(), 6u);
    EXPECT_EQ(m32[0].caption, "3.2 Final");
    for (std::size_t i = 1; i < m32.size(); ++i)
        EXPECT_FALSE(m32[i].visible) << m32[i].name;
    EXPECT_EQ(m32[1].caption, "");
    const auto m40 = DtdMenu(HtmlSpec::Html40);
    EXPECT_EQ(m40[2].caption, "4.0 strict.dtd");
    for (const auto &item : m40)
        EXPECT_TRUE(item.visible) << item.name;

    const struct {
        const char *item;
        HtmlSpec spec;
        const char *line; // nullptr: no line
    } cases[] = {
        {"d1", HtmlSpec::Html32, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">"},
        {"d2", HtmlSpec::Html32, nullptr},
        {"e1", HtmlSpec::Html32, nullptr},
        {"d1", HtmlSpec::Html40, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"},
        {"d2", HtmlSpec::Html40, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Frameset//EN\">"},
        {"d3", HtmlSpec::Html40, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">"},
        {"e1", HtmlSpec::Html40, "<!DOCTYPE HTML PUBLIC \"-//W3C//ENTITIES Latin1//EN//HTML\">"},
        {"e2", HtmlSpec::Html40, "<!DOCTYPE HTML PUBLIC \"-//W3C//ENTITIES Special//EN//HTML\">"},
        {"e3", HtmlSpec::Html40, "<!DOCTYPE HTML PUBLIC \"-//W3C//ENTITIES Symbols//EN//HTML\">"},
        {"d4", HtmlSpec::Html40, nullptr},
        {"x1", HtmlSpec::Html40, nullptr},
        {"d", HtmlSpec::Html40, nullptr},
    };
    for (const auto &c : cases) {
        // The line is an optional that ends in CRLF by default, or in LF when asked; hidden 3.2
        // items and unknown names give no line.
        const auto crlf = DtdLine(c.item, c.spec);
        const auto lfLine = DtdLine(c.item, c.spec, false);
        if (!c.line) {
            EXPECT_FALSE(crlf) << c.item;
            continue;
        }
        EXPECT_EQ(crlf, std::string(c.line) + "\r\n") << c.item;
        EXPECT_EQ(lfLine, std::string(c.line) + "\n") << c.item;
    }
}
