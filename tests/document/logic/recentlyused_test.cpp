#include "document/logic/recentlyused.h"

#include <gtest/gtest.h>

using tavro::RecordRecentlyUsed;

TEST(RecentlyUsed, KeepsOtherProgramsEntriesAndHoldsOursOnce)
{
    const std::string others = "<?xml version=\"1.0\"?>\n<xbel version=\"1.0\">\n"
                               "  <bookmark href=\"file:///a.txt\" added=\"x\"><info/></bookmark>\n</xbel>\n";
    std::string list = RecordRecentlyUsed(others, "file:///b%20c.htm", "text/plain", "T1", "Tavro", "'tavro %u'");
    list = RecordRecentlyUsed(list, "file:///b%20c.htm", "text/plain", "T2", "Tavro", "'tavro %u'");
    EXPECT_NE(list.find("  <bookmark href=\"file:///a.txt\" added=\"x\"><info/></bookmark>\n"), std::string::npos);
    const auto ours = list.find("<bookmark href=\"file:///b%20c.htm\" added=\"T2\"");
    ASSERT_NE(ours, std::string::npos);
    EXPECT_EQ(list.find("file:///b%20c.htm", ours + 30), std::string::npos);
    EXPECT_NE(list.find("exec=\"&apos;tavro %u&apos;\""), std::string::npos);
    EXPECT_EQ(list.substr(list.size() - 8), "</xbel>\n");
    // No list yet, or an unreadable one: a new list holding just our entry.
    EXPECT_NE(RecordRecentlyUsed("", "file:///x", "text/plain", "T", "Tavro", "t").find("<xbel version=\"1.0\""),
              std::string::npos);
}
