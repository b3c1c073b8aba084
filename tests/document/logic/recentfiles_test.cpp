/*
 * Tests the recent-files list. It holds at most 20 paths among its slots, is loaded from and
 * written to 20 settings values, puts each added path at the top and drops the oldest once full.
 * Size counts every slot, empty ones included: a fresh list has 20, a list loaded with free room
 * has 21, and a fully loaded one has 20. Paths compare case-sensitively.
 */
#include "document/logic/recentfiles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using tavro::RecentFiles;

namespace {

std::string Nth(int i) { return "/docs/file" + std::to_string(i) + ".txt"; }

// The non-empty entries, in order.
std::vector<std::string> Paths(const RecentFiles &list)
{
    std::vector<std::string> out;
    for (const auto &e : list.Entries())
        if (!e.empty())
            out.push_back(e);
    return out;
}

// Builds a list the way the settings do, from values in stored order.
RecentFiles Loaded(std::vector<std::string> keyValues)
{
    RecentFiles list;
    list.LoadFromSettings(keyValues);
    return list;
}

} // namespace

TEST(RecentFiles, LoadingClosesGapsAndAddsOneEmptyEntryMore)
{
    // Values 2, 3 and 5 to 19 are empty. Loading closes the gaps, so "/e.txt" moves up to slot 2
    // and is written back there among 20 values, and one extra empty slot makes 21.
    std::vector<std::string> keys(20);
    keys[0] = "/a.txt";
    keys[1] = "/b.txt";
    keys[4] = "/e.txt";
    const auto list = Loaded(keys);
    EXPECT_EQ(list.Size(), 21);
    EXPECT_EQ(Paths(list), (std::vector<std::string>{"/a.txt", "/b.txt", "/e.txt"}));
    EXPECT_EQ(list.At(2), "/e.txt");
    EXPECT_EQ(list.SettingsValues().size(), 20u);
    EXPECT_EQ(list.SettingsValues()[2], "/e.txt");

    // An all-empty or missing set of values still leaves room, so 21; a full load has no room and
    // stays at 20.
    EXPECT_EQ(Loaded(std::vector<std::string>(20)).Size(), 21);
    EXPECT_EQ(Loaded({}).Size(), 21);
    std::vector<std::string> full;
    for (int i = 0; i < 20; ++i)
        full.push_back(Nth(i));
    EXPECT_EQ(Loaded(full).Size(), 20);
}

TEST(RecentFiles, AddingAKnownPathMovesItToTheTop)
{
    RecentFiles list;
    // Adding file9 down to file0 leaves file0 on top and fileN at slot N.
    for (int i = 9; i >= 0; --i)
        list.AddRecentFile(Nth(i));
    ASSERT_EQ(list.At(5), Nth(5));
    // Names differing in case are different files here.
    list.AddRecentFile("/DOCS/FILE5.TXT");
    EXPECT_EQ(list.FindRecentFile(Nth(5)), 6);
    // After the uppercase entry is removed, re-adding file5 moves it to the top. Only the entries
    // above its old place shift down, so file0 goes to 1 and file6 stays at 6, with no duplicate
    // made.
    list.RemoveRecentEntry(0);
    list.AddRecentFile(Nth(5));
    EXPECT_EQ(list.At(0), Nth(5));
    EXPECT_EQ(list.FindRecentFile(Nth(5)), 0);
    EXPECT_EQ(Paths(list).size(), 10u);
    EXPECT_EQ(list.At(1), Nth(0));
    EXPECT_EQ(list.At(6), Nth(6));
    EXPECT_EQ(list.Size(), 20);
}

// The list lives in the settings file, one line a path: a path that would not read back the same
// stays out; other bytes, UTF-8 or not, go in as they are.
TEST(RecentFiles, OnlyPathsTheSettingsFileHoldsAreAdded)
{
    // Paths holding a newline or a carriage return, or ending in a blank or a tab, are refused, so
    // "first.txt" stays on top. Quotes and bytes that are not UTF-8 are taken as they are.
    const struct {
        std::string path;
        bool added;
    } cases[] = {
        {"/home/a/notes.txt", true},      {"/home/a/\xff\xfe\xe9.txt", true}, {"/home/a/say \"hi\".txt", true},
        {"/home/a/two\nlines.txt", false}, {"/home/a/cr\r.txt", false},       {"/home/a/trailing ", false},
        {"/home/a/tab\t", false},
    };
    for (const auto &c : cases) {
        RecentFiles r;
        r.AddRecentFile("/home/a/first.txt");
        r.AddRecentFile(c.path);
        EXPECT_EQ(r.FindRecentFile(c.path) == 0, c.added) << c.path;
        EXPECT_EQ(r.At(0), c.added ? c.path : "/home/a/first.txt") << c.path;
    }
}

TEST(RecentFiles, TheTwentyFirstFileOpenedPushesTheFirstOut)
{
    std::vector<std::string> someKeysEmpty(20);
    someKeysEmpty[0] = "/old.txt";
    // A fresh list and a loaded list with 21 slots both keep their size. Twenty-one additions push
    // out file0 and the loaded "/old.txt", so even the 21-slot list never holds more than 20
    // paths.
    for (RecentFiles list : {RecentFiles(), Loaded(someKeysEmpty)}) {
        const int size = list.Size();
        for (int i = 0; i < 21; ++i)
            list.AddRecentFile(Nth(i));
        EXPECT_EQ(list.FindRecentFile(Nth(0)), -1);
        EXPECT_EQ(list.FindRecentFile("/old.txt"), -1);
        EXPECT_EQ(list.At(0), Nth(20));
        EXPECT_EQ(list.At(19), Nth(1));
        EXPECT_EQ(list.Size(), size);
    }
}

TEST(RecentFiles, RemovingAnEntryKeepsTheSize)
{
    RecentFiles list;
    for (int i = 3; i >= 0; --i)
        list.AddRecentFile(Nth(i));
    // Removing an entry from the middle or the top clears it while the count of slots stays at 20.
    for (const int removeAt : {1, 0}) {
        RecentFiles copy = list;
        copy.RemoveRecentEntry(copy.FindRecentFile(Nth(removeAt)));
        EXPECT_EQ(copy.FindRecentFile(Nth(removeAt)), -1);
        EXPECT_EQ(Paths(copy).size(), 3u);
        EXPECT_EQ(copy.Size(), 20);
    }
    RecentFiles copy = list;
    // Removing index -1, which a failed find gives, or an index past the end leaves the list
    // unchanged.
    copy.RemoveRecentEntry(copy.FindRecentFile("/not/listed.txt"));
    copy.RemoveRecentEntry(25);
    EXPECT_EQ(copy.Entries(), list.Entries());
}

TEST(RecentFiles, OpeningFromTheMenuMovesTheEntryUp)
{
    RecentFiles list;
    for (int i = 3; i >= 0; --i)
        list.AddRecentFile(Nth(i));
    // The chosen entry goes to the top and those above it move down one place.
    list.MoveToTop(2);
    EXPECT_EQ(Paths(list), (std::vector<std::string>{Nth(2), Nth(0), Nth(1), Nth(3)}));
    EXPECT_EQ(list.Size(), 20);
}

TEST(RecentFiles, RefreshDropsMissingFilesAndDuplicates)
{
    // Both cases of "/x.txt" exist. Refresh drops "/gone.txt" and the repeated "/x.txt", and the
    // expected order puts "/X.TXT" first.
    const std::set<std::string> existing = {"/x.txt", "/X.TXT"};
    const auto exists = [&](const std::string &p) { return existing.count(p) > 0; };

    RecentFiles list = Loaded({"/x.txt", "/gone.txt", "/X.TXT", "/x.txt"});
    list.RefreshList(exists);
    EXPECT_EQ(Paths(list), (std::vector<std::string>{"/X.TXT", "/x.txt"}));
    EXPECT_EQ(list.Size(), 21);

    // One missing file in a full list leaves a single empty entry, which the duplicate
    // passes cannot move: the paths after it still close ranks.
    std::vector<std::string> full;
    for (int i = 0; i < 20; ++i)
        full.push_back(Nth(i));
    RecentFiles many = Loaded(full);
    // With file1 missing, the later paths close up one place, leaving 19 paths in 20 slots.
    many.RefreshList([](const std::string &p) { return p != Nth(1); });
    EXPECT_EQ(many.At(1), Nth(2));
    EXPECT_EQ(many.At(18), Nth(19));
    EXPECT_EQ(Paths(many).size(), 19u);
    EXPECT_EQ(many.Size(), 20);
}

TEST(RecentFiles, RemoveAllEmptiesTheShownEntries)
{
    RecentFiles list;
    list.AddRecentFile("/a.txt");
    // RemoveAll clears every path but keeps the 20 slots of a fresh list.
    list.RemoveAll();
    EXPECT_TRUE(Paths(list).empty());
    EXPECT_EQ(list.Size(), 20);
}
