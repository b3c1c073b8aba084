// Key files are edited a line at a time: whatever else a hand-kept file holds stays as it was.
#include "platform/logic/keyfile.h"

#include <gtest/gtest.h>

using tavro::KeyFileLines;

namespace {

// Each case starts from `before`, makes one edit to key k of group G, and must serialize to
// `after` byte for byte.
struct Edit {
    const char *name;
    std::string before;
    bool remove; // else set k=v in [G]
    std::string after;
};

} // namespace

TEST(KeyFile, EditsTouchOnlyTheirLine)
{
    // Example of placement: in "[G]\na=1\n\n# for H\n[H]\nb=2" the new k=v goes straight after
    // a=1, so the blank line and the "# for H" comment stay above [H]; the line break used for new
    // lines follows the file's own, so a CR LF file gets "k=v\r\n".
    const Edit cases[] = {
        {"replace keeps spacing elsewhere", "# c\n[G]\na = 1\nk = old ; x\n[H]\nk=h\n", false,
         "# c\n[G]\na = 1\nk=v\n[H]\nk=h\n"},
        {"new key after the group's last key, before the next group's comment", "[G]\na=1\n\n# for H\n[H]\nb=2",
         false, "[G]\na=1\nk=v\n\n# for H\n[H]\nb=2"},
        {"new key at the end of a file without a final line break", "[G]\na=1", false, "[G]\na=1\nk=v"},
        {"new group after a last line without a break", "[H]\nb=2", false, "[H]\nb=2\n[G]\nk=v\n"},
        {"empty file", "", false, "[G]\nk=v\n"},
        {"CR LF file gets CR LF lines", "[G]\r\na=1\r\n", false, "[G]\r\na=1\r\nk=v\r\n"},
        {"CR LF line replaced keeps its CR", "[G]\r\nk=old\r\n", false, "[G]\r\nk=v\r\n"},
        {"only the first of repeated groups and keys", "[G]\nk=1\n[G]\nk=2\n", false, "[G]\nk=v\n[G]\nk=2\n"},
        {"a key of another group is not ours", "[H]\nk=1\n[G]\n", false, "[H]\nk=1\n[G]\nk=v\n"},
        {"remove", "[G]\na=1\nk=x\nb=2\n", true, "[G]\na=1\nb=2\n"},
        {"remove the last line keeps the missing break", "[G]\na=1\nk=x", true, "[G]\na=1"},
        {"remove nothing", "[G]\na=1", true, "[G]\na=1"},
        {"comment lines are never keys", "[G]\n#k=1\n", false, "[G]\nk=v\n#k=1\n"},
    };
    for (const Edit &c : cases) {
        KeyFileLines f = KeyFileLines::parse(c.before);
        // Only set reports success: it must return true for every case here, while remove's result
        // goes unchecked, including when there is nothing to remove.
        if (c.remove)
            f.remove("G", "k");
        else
            EXPECT_TRUE(f.set("G", "k", "v")) << c.name;
        EXPECT_EQ(f.serialize(), c.after) << c.name;
    }
}

TEST(KeyFile, ReadsWhatItWritesAndRefusesWhatCannotBeALine)
{
    // get trims around the key and the value, so "  k  =  a b  " reads as "a b", yet serialize
    // gives back the padding and the line without '=' unchanged.
    KeyFileLines f = KeyFileLines::parse("junk without equals\n[G]\n  k  =  a b  \n");
    EXPECT_EQ(f.get("G", "k"), "a b");
    EXPECT_EQ(f.get("G", "x"), std::nullopt);
    EXPECT_EQ(f.serialize(), "junk without equals\n[G]\n  k  =  a b  \n");
    // Line breaks would split the line, and leading or trailing spaces would be trimmed by get, so
    // none of these values could be read back as written.
    for (const char *bad : {"a\nb", "a\rb", " lead", "trail "})
        EXPECT_FALSE(f.set("G", "k", bad)) << bad;
    // A ']' in the group or an '=' in the key would parse as a different header or key, so both
    // are refused too.
    EXPECT_FALSE(f.set("G]", "k", "v"));
    EXPECT_FALSE(f.set("G", "k=x", "v"));
    // The refused calls left the earlier value in place.
    EXPECT_EQ(f.get("G", "k"), "a b");
}
