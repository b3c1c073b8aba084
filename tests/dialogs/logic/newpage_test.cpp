/*
 * Tests the new-page logic with no window. BuildNewPage turns a NewPageOptions and an HTML spec
 * into the page text with CRLF breaks. CustomizedOutlineCaret finds where the caret goes once that
 * text sits in a document. The hex colour helpers settle, overwrite and convert six-digit colour
 * texts. The expected strings hold the exact output, so any change in attribute order, spacing or
 * line breaks fails here.
 */
#include "dialogs/logic/newpage.h"
#include "html/logic/insertion.h"

#include <gtest/gtest.h>

using namespace tavro;

namespace {

// The page for untouched options under HTML 4.0 once an author text is set: the Author meta line
// appears, and BODY carries the five default colours in the order bgcolor, text, link, alink,
// vlink.
const char kDefaultPage[] =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<HTML>\r\n\r\n<HEAD>\r\n"
    "    <TITLE>New Page</TITLE>\r\n"
    "    <META http-equiv=\"Content-Type\" CONTENT=\"text/html; charset=ISO-8859-1\">\r\n"
    "    <META name=\"Generator\" CONTENT=\"Tavro 1.22\">\r\n"
    "    <META name=\"Author\" CONTENT=\"Ann Owner\">\r\n"
    "</HEAD>\r\n\r\n"
    "<BODY bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" alink=\"#FF0000\" vlink=\"#000080\">"
    "\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n";

} // namespace

TEST(NewPageGenerator, Pages)
{
    // Only the author text is set; everything else keeps its default value.
    NewPageOptions defaults;
    defaults.authorText = "Ann Owner";
    EXPECT_EQ(BuildNewPage(defaults, HtmlSpec::Html40), kDefaultPage);

    // Starts from a copy of the defaults and flips every optional part. Turning author off removes
    // its meta line even though authorText is still set. Keywords, description and the background
    // image each add their own line or attribute.
    NewPageOptions every = defaults;
    every.title = "T";
    every.contentTypeText = ContentTypeItem(20);
    every.author = false;
    every.keywords = true;
    every.keywordsText = "k1, k2";
    every.description = true;
    every.descriptionText = "d";
    every.backImage = true;
    every.backImageText = "../img/bg.gif";
    // The entries fill bgcolor, text, link, vlink and alink in that order, while BODY writes alink
    // before vlink. So the fourth entry, 9393FF, appears last as vlink, and FF0000 appears before
    // it as alink.
    every.colors = {"000000", "FFFFFF", "C6C6FF", "9393FF", "FF0000"};
    // HTML 3.2 changes only the DOCTYPE line. The background attribute comes before all the
    // colours in BODY.
    EXPECT_EQ(BuildNewPage(every, HtmlSpec::Html32),
              "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">\r\n<HTML>\r\n\r\n<HEAD>\r\n"
              "    <TITLE>T</TITLE>\r\n"
              "    <META http-equiv=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\r\n"
              "    <META name=\"Generator\" CONTENT=\"Tavro 1.22\">\r\n"
              "    <META name=\"KeyWords\" CONTENT=\"k1, k2\">\r\n"
              "    <META name=\"Description\" CONTENT=\"d\">\r\n"
              "</HEAD>\r\n\r\n"
              "<BODY background=\"../img/bg.gif\" bgcolor=\"#000000\" text=\"#FFFFFF\" link=\"#C6C6FF\""
              " alink=\"#FF0000\" vlink=\"#9393FF\">\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n");
    // ContentTypeItem indexes the content-type list. Index 0 is the default ISO-8859-1 entry.
    EXPECT_EQ(ContentTypeItem(0), "text/html; charset=ISO-8859-1");
    EXPECT_EQ(ContentTypeItem(28), "text/html; charset=windows-1253");
}

// Once the default page is in, the caret goes to the middle of the body's three empty lines.
TEST(NewPageGenerator, CustomizedCaretInTheBody)
{
    NewPageOptions defaults;
    defaults.authorText = "Ann Owner";
    // Runs all four combinations of CRLF or LF breaks with no indent or a two-space indent.
    for (bool crlf : {true, false}) {
        for (std::size_t indent : {std::size_t{0}, std::size_t{2}}) {
            SCOPED_TRACE(std::string(crlf ? "crlf" : "lf") + " indent " + std::to_string(indent));
            const std::string before = std::string(indent, ' ');
            const std::string linePrefix = before;
            std::string page = BuildNewPage(defaults, HtmlSpec::Html40);
            // LF mode: StripChar drops every '\r' from the built page.
            if (!crlf)
                page = StripChar('\r', page);
            page = IndentBlock(page, linePrefix);
            const std::string doc = before + page + "tail";
            // The caret is just past the inserted page, before "tail". This is the position
            // CustomizedOutlineCaret starts from.
            const std::size_t caret = before.size() + page.size();
            const std::size_t at = CustomizedOutlineCaret(doc, caret, before.size(), indent, indent > 0, crlf);
            const std::string br = crlf ? "\r\n" : "\n";
            // After the middle line's indentation: a line break and one more line before "</BODY>".
            const std::string middle = br + before;
            const std::string body = "<BODY";
            const std::size_t bodyLineEnd = doc.find(br, doc.find(body));
            // In LF mode with no indent, middle is "\n", so the caret lands 2 characters past the
            // end of the BODY line. With CRLF and indent 2, middle is "\r\n  ", so it lands 8
            // past. Either way the caret is at the start of the third break.
            EXPECT_EQ(at, bodyLineEnd + 2 * middle.size()) << doc.substr(at, 12);
            EXPECT_EQ(doc.substr(at, 2 * middle.size() + 7), middle + middle + "</BODY>");
        }
    }
}

// Settled texts are upper-cased, and short valid hex is padded on the right with '0'. Empty text,
// non-hex letters, seven digits or an inner space all become 000000.
TEST(NewPageGenerator, HexColourEdits)
{
    struct Case {
        const char *typed;
        const char *settled;
    } settles[] = {{"", "000000"}, {"ABC", "ABC000"}, {"abc", "ABC000"}, {"FF00FF", "FF00FF"},
                   {"XYZ", "000000"}, {"1234567", "000000"}, {"12 4", "000000"}};
    for (const Case &c : settles)
        EXPECT_EQ(HexColorText(c.typed), c.settled) << c.typed;

    // Each typed hex digit overwrites the digit at the caret and moves the caret one to the right.
    // 'F' at 0 and then '8' at 1 give F80000 with the caret at 2.
    HexEdit e = TypeHexDigit("000000", 0, 'F');
    e = TypeHexDigit(e.text, e.caret, '8');
    EXPECT_EQ(e.text, "F80000");
    EXPECT_EQ(e.caret, 2u);
    // A non-hex key leaves the text as it was.
    e = TypeHexDigit(e.text, e.caret, 'g');
    EXPECT_EQ(e.text, "F80000");
    // At caret 6, past the last digit, nothing is written and the caret wraps back to 0.
    e = TypeHexDigit(e.text, 6, 'a');
    EXPECT_EQ(e.text, "F80000");
    EXPECT_EQ(e.caret, 0u);
    // At caret 5 the last digit is overwritten, and the lower-case 'a' is stored upper-cased.
    e = TypeHexDigit(e.text, 5, 'a');
    EXPECT_EQ(e.text, "F8000A");

    // The text is split into three hex pairs; HexColorOf joins them back in upper case.
    const Rgb rgb = HexColorRgb("12AB0F");
    EXPECT_EQ(rgb.red, 0x12);
    EXPECT_EQ(rgb.green, 0xAB);
    EXPECT_EQ(rgb.blue, 0x0F);
    EXPECT_EQ(HexColorOf(0x12, 0xAB, 0x0F), "12AB0F");

    NewPageOptions o;
    // Fresh options hold the default colours. Changing only the visited entry, even by one step
    // from 000080 to 000081, makes them non-default.
    EXPECT_TRUE(PageColorsAreDefault(o.colors));
    o.colors[kVisited] = "000081";
    EXPECT_FALSE(PageColorsAreDefault(o.colors));
}
