/*
 * Runs CheckHtml over small pages and compares every message it reports with an expected line,
 * column, text and error flag, plus the bytes its position points at. It then checks how
 * LocateTidyPlaces fills places and how an HtmlCheckControl cancels a check and reports progress.
 * Line and column are 1-based, and position is a byte offset into the page.
 */
#include "html/logic/htmlcheck.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace tavro;

namespace {

const char kHead40[] = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n"
                       "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\n";

struct Expected {
    int line, column;
    const char *text;
    const char *at; // the bytes the place points at
};

} // namespace

// Each page's messages with their places; a place is where the status bar would show the caret.
TEST(HtmlCheck, MessagesAtTheirPlaces)
{
    const struct {
        const char *name;
        std::string page;
        bool utf8;
        HtmlSpec spec;
        std::vector<Expected> expected;
    } cases[] = {
        {"clean page", std::string(kHead40) + "<P>Hello</P>\n</BODY></HTML>\n", true, HtmlSpec::Html40, {}},
        {"wrong end tag", std::string(kHead40) + "<P><B>x</I></P>\n</BODY></HTML>\n", true, HtmlSpec::Html40,
         {{3, 4, "Warning: replacing unexpected i with </i>", "<B>"}}},
        {"unknown element is an error", std::string(kHead40) + "<P><xyz>a</xyz></P>\n</BODY></HTML>\n", true,
         HtmlSpec::Html40,
         {{3, 4, "Error: <xyz> is not recognized!", "<xyz>"},
          {3, 4, "Warning: discarding unexpected <xyz>", "<xyz>"},
          {3, 10, "Warning: discarding unexpected </xyz>", "</xyz>"}}},
        {"tabs count one column each", std::string(kHead40) + "\t\t<B>x</I>\n</BODY></HTML>\n", true,
         HtmlSpec::Html40, {{3, 3, "Warning: replacing unexpected i with </i>", "<B>"}}},
        {"UTF-8 characters", std::string(kHead40) + "\xC3\xA9\xE2\x82\xAC<B>x</I>\n</BODY></HTML>\n", true,
         HtmlSpec::Html40, {{3, 6, "Warning: replacing unexpected i with </i>", "<B>"}}},
        {"single-byte text", std::string(kHead40) + "\xE9\xE9<B>x</I>\n</BODY></HTML>\n", false, HtmlSpec::Html40,
         {{3, 3, "Warning: replacing unexpected i with </i>", "<B>"}}},
        {"control characters take no column", std::string(kHead40) + "a\x01\x0B" "b<B>x</I>\n</BODY></HTML>\n",
         true, HtmlSpec::Html40, {{3, 5, "Warning: replacing unexpected i with </i>", "<B>"}}},
        {"CR LF and lone CR end lines",
         "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<HTML><HEAD><TITLE>t</TITLE></HEAD>"
         "<BODY>\r\n\r<B>x</I>\r\n</BODY></HTML>\r\n",
         true, HtmlSpec::Html40, {{4, 1, "Warning: replacing unexpected i with </i>", "<B>"}}},
        {"byte-order mark", std::string("\xEF\xBB\xBF") + kHead40 + "<B>x</I>\n</BODY></HTML>\n", false,
         HtmlSpec::Html40,
         {{1, 4, "Warning: specified input encoding (iso-8859-1) does not match actual input encoding (utf-8)", "<!DOCTYPE"},
          {3, 1, "Warning: replacing unexpected i with </i>", "<B>"}}},
        {"no DOCTYPE: the HTML 4.0 option", "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\n<FONT color=\"red\">x</FONT>\n</BODY></HTML>\n",
         true, HtmlSpec::Html40, {{1, 1, "Warning: missing <!DOCTYPE> declaration", "<HTML>"}}},
        {"a declared DOCTYPE wins over the option",
         "<!DOCTYPE html>\n<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\n<FONT color=\"red\">x</FONT>\n</BODY></HTML>\n",
         true, HtmlSpec::Html32, {{3, 1, "Warning: <font> element removed from HTML5", "<FONT"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A copy taken before the call lets the test confirm that the check leaves the page
        // unchanged.
        const std::string before = c.page;
        HtmlCheckOptions options;
        options.utf8 = c.utf8;
        options.spec = c.spec;
        const HtmlCheckResult result = CheckHtml(c.page, options);
        EXPECT_EQ(c.page, before);
        EXPECT_FALSE(result.cancelled);
        // ASSERT ends the case when the counts differ, so the loop never indexes past either
        // vector.
        ASSERT_EQ(result.messages.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            const HtmlCheckMessage &m = result.messages[i];
            const Expected &e = c.expected[i];
            EXPECT_EQ(m.line, e.line) << e.text;
            EXPECT_EQ(m.column, e.column) << e.text;
            EXPECT_EQ(m.text, e.text);
            // The error flag must be set exactly for messages whose text starts with 'Error'.
            EXPECT_EQ(m.error, std::string(e.text).starts_with("Error")) << e.text;
            // A negative position would convert to a huge size_t in substr and throw, so it is
            // asserted first.
            ASSERT_GE(m.position, 0);
            EXPECT_EQ(c.page.substr(static_cast<std::size_t>(m.position), std::string(e.at).size()), e.at) << e.text;
        }
    }
}

TEST(HtmlCheck, PlacesOutsideTheTextStayInside)
{
    const std::string text = "ab\ncd";
    std::vector<HtmlCheckMessage> messages(4);
    messages[0].line = 1, messages[0].column = 40; // past the line's end: at the end
    messages[1].line = 9, messages[1].column = 2;  // past the last line: the document's end
    messages[2].line = 0;                          // the whole page: no place
    messages[3].line = 2, messages[3].column = 2;
    // LocateTidyPlaces updates the messages in place, setting position and adjusting column from
    // each line and column against the text, and keeps their count.
    LocateTidyPlaces(text, true, messages);
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0].position, -1);
    EXPECT_EQ(messages[1].position, 2);
    EXPECT_EQ(messages[1].column, 3);
    EXPECT_EQ(messages[2].position, 4);
    EXPECT_EQ(messages[3].position, 5);
    EXPECT_EQ(messages[3].column, 3);
}

TEST(HtmlCheck, CancelledCheckStopsAndReportsNothing)
{
    std::string page = kHead40;
    // Twenty thousand copies of a mismatched end tag make the page long enough that a cancelled
    // check stops short of its end.
    for (int i = 0; i < 20000; ++i)
        page += "<P><B>x</I></P>\n";
    HtmlCheckControl control;
    // cancel is set before the call, so the check stops early: cancelled is true, no messages come
    // back, and bytesRead stays below the page size.
    control.cancel = true;
    const HtmlCheckResult result = CheckHtml(page, {}, &control);
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.messages.empty());
    // bytesRead is read with load(), as an atomic counter that can be polled while a check runs.
    EXPECT_LT(control.bytesRead.load(), page.size());

    HtmlCheckControl running;
    // A fresh control with cancel unset lets the check read the whole page. bytesRead then equals
    // its size, and each copy contributes at least one message.
    const HtmlCheckResult whole = CheckHtml(page, {}, &running);
    EXPECT_FALSE(whole.cancelled);
    EXPECT_EQ(running.bytesRead.load(), page.size());
    EXPECT_GE(whole.messages.size(), 20000u);
}
