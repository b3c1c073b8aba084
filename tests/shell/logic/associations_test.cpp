// The user's mimeapps.list as association and dissociation leave it: Tavro first for the type,
// the previous default kept and given back, every other line as it was.
#include "shell/logic/associations.h"

#include <gtest/gtest.h>

#include <set>

using namespace tavro;

// Checks the association table and the text functions that rewrite a mimeapps.list held as a
// string. AssociateInList makes tavro.desktop; the type's value in [Default Applications] and
// returns the new text along with the value it replaced. DissociateInList takes a list and that
// stored value and puts the value back. Each call's output feeds the next, so a round trip must
// give the input back byte for byte.
TEST(Associations, TenRowsOneTypeEach)
{
    const auto rows = associationRows();
    ASSERT_EQ(rows.size(), 10u);
    std::set<std::string> keys;
    for (const AssociationRow &r : rows)
        keys.insert(r.key);
    // Keys must be unique even though MIME types may repeat, as the check below shows.
    EXPECT_EQ(keys.size(), 10u);
    EXPECT_STREQ(rows[0].mime, "text/plain");
    EXPECT_STREQ(rows[5].mime, rows[6].mime); // .htm and .html are both text/html
}

TEST(Associations, AssociateThenDissociateGivesTheListBack)
{
    // Odd but valid content: comments, other groups, spacing, no final line break.
    const std::string list = "# kept\n[Added Associations]\ntext/html=a.desktop;\n\n[Default Applications]\n"
                             "text/css=b.desktop\ntext/html=firefox-esr.desktop;other.desktop;\n[X-Other]\nk = v";
    // Only the text/html line under [Default Applications] changes; the same key under [Added
    // Associations] is kept.
    const Associated a = AssociateInList(list, "text/html");
    // The whole old value, with both entries and the trailing semicolon, is kept so it can be
    // written back unchanged.
    EXPECT_EQ(a.previous, "firefox-esr.desktop;other.desktop;");
    EXPECT_EQ(a.mimeapps, "# kept\n[Added Associations]\ntext/html=a.desktop;\n\n[Default Applications]\n"
                          "text/css=b.desktop\ntext/html=tavro.desktop;\n[X-Other]\nk = v");
    EXPECT_TRUE(TavroIsDefault(a.mimeapps, "text/html"));
    EXPECT_FALSE(TavroIsDefault(a.mimeapps, "text/css"));

    // Twice: nothing new to keep, nothing changes.
    const Associated again = AssociateInList(a.mimeapps, "text/html");
    EXPECT_EQ(again.previous, std::nullopt);
    EXPECT_EQ(again.mimeapps, a.mimeapps);

    // Restoring that value gives back the original bytes, even the missing final line break after
    // "k = v".
    EXPECT_EQ(DissociateInList(a.mimeapps, "text/html", *a.previous), list);
}

TEST(Associations, DissociateCases)
{
    struct Case {
        const char *name;
        std::string list;
        std::string previous;
        std::string after;
    };
    const std::string ours = "[Default Applications]\ntext/plain=tavro.desktop;\nimage/png=eog.desktop\n";
    // A line changes only where Tavro's entry leads: an empty or Tavro-led previous value removes
    // it, a real one replaces it, and a value where another program now comes first is left alone.
    const Case cases[] = {
        {"no previous default: the desktop's own applies again", ours, "", "[Default Applications]\nimage/png=eog.desktop\n"},
        {"previous default restored", ours, "gedit.desktop", "[Default Applications]\ntext/plain=gedit.desktop\nimage/png=eog.desktop\n"},
        {"a stored Tavro gives nothing back", ours, "tavro.desktop;x.desktop", "[Default Applications]\nimage/png=eog.desktop\n"},
        {"taken over since: untouched", "[Default Applications]\ntext/plain=kate.desktop;tavro.desktop;\n", "gedit.desktop",
         "[Default Applications]\ntext/plain=kate.desktop;tavro.desktop;\n"},
        {"never there: untouched", "", "gedit.desktop", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DissociateInList(c.list, "text/plain", c.previous), c.after) << c.name;
}

TEST(Associations, AFileWithoutTheGroupGetsIt)
{
    // With no [Default Applications] group, one is appended using the file's \r\n breaks, and
    // previous is an empty string, not nullopt.
    const Associated a = AssociateInList("[Added Associations]\r\ntext/plain=x.desktop\r\n", "text/plain");
    EXPECT_EQ(a.previous, "");
    EXPECT_EQ(a.mimeapps, "[Added Associations]\r\ntext/plain=x.desktop\r\n[Default Applications]\r\ntext/plain=tavro.desktop;\r\n");
    // An empty previous value removes the key line but leaves the group header.
    EXPECT_EQ(DissociateInList(a.mimeapps, "text/plain", ""), "[Added Associations]\r\ntext/plain=x.desktop\r\n[Default Applications]\r\n");
}
