/*
 * Tests RecordRecentlyUsed, which takes an XBEL recently-used list as a string and returns an
 * updated copy holding one bookmark for the given URI. It returns an empty result, tested as
 * false, when the list cannot be read as whole markup. The cases check that other programs'
 * entries survive byte for byte, that recording a URI again replaces its entry, and that attribute
 * values are escaped. They also check that comments, CDATA, quoted attribute text and DOCTYPE
 * entities are never taken for bookmarks.
 */
#include "document/logic/recentlyused.h"

#include <gtest/gtest.h>

using tavro::RecordRecentlyUsed;

TEST(RecentlyUsed, KeepsOtherProgramsEntriesAndHoldsOursOnce)
{
    const std::string others = "<?xml version=\"1.0\"?>\n<xbel version=\"1.0\">\n"
                               "  <bookmark href=\"file:///a.txt\" added=\"x\"><info/></bookmark>\n</xbel>\n";
    // The fourth argument lands in the added attribute and the sixth in exec, as the later finds
    // show. Each call here is dereferenced because it is expected to succeed.
    std::string list = *RecordRecentlyUsed(others, "file:///b%20c.htm", "text/plain", "T1", "Tavro", "'tavro %u'");
    // Feeding the first result back with stamp T2 must replace the T1 entry for the same URI, not
    // add a second one.
    list = *RecordRecentlyUsed(list, "file:///b%20c.htm", "text/plain", "T2", "Tavro", "'tavro %u'");
    EXPECT_NE(list.find("  <bookmark href=\"file:///a.txt\" added=\"x\"><info/></bookmark>\n"), std::string::npos);
    const auto ours = list.find("<bookmark href=\"file:///b%20c.htm\" added=\"T2\"");
    ASSERT_NE(ours, std::string::npos);
    // Our URI begins at ours + 16, so a search from ours + 30 skips it and can only hit a second
    // copy later in the list.
    EXPECT_EQ(list.find("file:///b%20c.htm", ours + 30), std::string::npos);
    EXPECT_NE(list.find("exec=\"&apos;tavro %u&apos;\""), std::string::npos);
    // The last 8 characters must still be the closing tag and its newline, so our entry goes
    // inside the root element.
    EXPECT_EQ(list.substr(list.size() - 8), "</xbel>\n");
    // No list yet: a new list holding just our entry.
    EXPECT_NE(RecordRecentlyUsed("", "file:///x", "text/plain", "T", "Tavro", "t")->find("<xbel version=\"1.0\""),
              std::string::npos);
}

TEST(RecentlyUsed, AListThatIsNotWholeIsLeftAlone)
{
    // Each list is not whole: the root is never closed, a bookmark is never closed, text follows
    // the root, or there is no markup at all. Each gives an empty result rather than a rewritten
    // list.
    const char *broken[] = {
        "<?xml version=\"1.0\"?>\n<xbel version=\"1.0\">\n  <bookmark href=\"file:///a.txt\"><info/></bookmark>\n",
        "<?xml version=\"1.0\"?>\n<xbel version=\"1.0\">\n  <bookmark href=\"file:///a.txt\"><info/>\n</xbel>\n",
        "<?xml version=\"1.0\"?>\n<xbel version=\"1.0\">\n</xbel>\ntrailing",
        "not xml at all",
    };
    for (const char *list : broken)
        EXPECT_FALSE(RecordRecentlyUsed(list, "file:///a.txt", "text/plain", "T", "Tavro", "t")) << list;
    // A self-closed bookmark for our URI is replaced like any other entry, so it must not survive
    // verbatim.
    const std::string selfClosed = "<xbel version=\"1.0\">\n  <bookmark href=\"file:///a.txt\"/>\n</xbel>\n";
    const auto updated = RecordRecentlyUsed(selfClosed, "file:///a.txt", "text/plain", "T", "Tavro", "t");
    ASSERT_TRUE(updated);
    EXPECT_EQ(updated->find("<bookmark href=\"file:///a.txt\"/>"), std::string::npos);
}

TEST(RecentlyUsed, ReadsTheListAsMarkupNotAsText)
{
    // Lists other programs may well write: our old entry goes whole, everything else stays.
    struct Case {
        const char *list;
        const char *kept; // must survive byte for byte
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<!-- <bookmark href=\"file:///a.txt\" -->\n<xbel version=\"1.0\">\n</xbel>\n",
         "<!-- <bookmark href=\"file:///a.txt\" -->\n"},
        // At offset 10 with nothing closing it: the text scan this replaces looped for ever here.
        {"<!--123456<bookmark href=\"file:///a.txt\" -->\n<xbel version=\"1.0\">\n</xbel>\n",
         "<!--123456<bookmark href=\"file:///a.txt\" -->\n<xbel version=\"1.0\">\n"},
        {"<xbel>\n  <bookmark href=\"file:///a.txt\" title=\"a > b/\"/>\n  <bookmark href=\"file:///b\"/>\n</xbel>\n",
         "<xbel>\n  <bookmark href=\"file:///b\"/>\n"},
        {"<xbel>\n  <bookmark href='file:///a.txt'><title>&lt;/bookmark&gt;<![CDATA[</bookmark>]]></title></bookmark>\n"
         "<bookmark href=\"file:///a.txt?\"></bookmark></xbel>",
         "<xbel>\n<bookmark href=\"file:///a.txt?\"></bookmark>"},
        {"\xEF\xBB\xBF<!DOCTYPE xbel [ <!ENTITY x \"<bookmark>\"> ]>\n<xbel version=\"1.0\"/>\n", "<!DOCTYPE xbel [ <!ENTITY x \"<bookmark>\"> ]>\n<xbel version=\"1.0\""},
    };
    // Each case keeps its listed text and ends with one double-quoted href for the URI carrying
    // the new stamp. The single-quoted href and the entry whose title holds '>' and '/' must be
    // gone. A removed entry takes its indentation and line break with it, and a self-closed root
    // is opened up to take ours.
    for (const Case &c : cases) {
        const auto out = RecordRecentlyUsed(c.list, "file:///a.txt", "text/plain", "T", "Tavro", "t");
        ASSERT_TRUE(out) << c.list;
        EXPECT_NE(out->find(c.kept), std::string::npos) << *out;
        const auto ours = out->find("<bookmark href=\"file:///a.txt\" added=\"T\"");
        ASSERT_NE(ours, std::string::npos) << *out;
        // Our own href starts at ours + 10, so searching from ours + 15 finds only a second entry;
        // the href ending in '?' does not match.
        EXPECT_EQ(out->find("href=\"file:///a.txt\"", ours + 15), std::string::npos) << *out;
        EXPECT_EQ(out->find("href='file:///a.txt'"), std::string::npos) << *out;
        EXPECT_EQ(out->find("title=\"a > b/\""), std::string::npos) << *out;
        // What it wrote it reads again.
        EXPECT_TRUE(RecordRecentlyUsed(*out, "file:///a.txt", "text/plain", "T2", "Tavro", "t")) << *out;
    }
    // These fail: an unclosed comment, crossed end tags, an unquoted or unclosed attribute value,
    // two roots, a root other than xbel, and CDATA that hides the closing tag.
    const char *broken[] = {
        "<xbel><!-- open comment </xbel>",
        "<xbel><bookmark href=\"file:///a.txt\"></xbel></bookmark>",
        "<xbel><bookmark href=file:///a.txt/></xbel>",
        "<xbel><bookmark href=\"file:///a.txt/></xbel>",
        "<xbel></xbel><xbel></xbel>",
        "<other></other>",
        "<xbel><![CDATA[ </xbel>",
    };
    for (const char *list : broken)
        EXPECT_FALSE(RecordRecentlyUsed(list, "file:///a.txt", "text/plain", "T", "Tavro", "t")) << list;
}
