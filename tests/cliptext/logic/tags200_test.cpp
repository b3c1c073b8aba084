/*
 * These tests cover a capped collection of titled clip items and its text file form. Save writes a
 * description line, items as "#T<n>$=title", a body ended by "$", and a closing "#Tend". Load
 * finds "$=" markers wherever they are and numbers items by position. Items past the 200 shown
 * slots are held as Unshown so a write-back loses none. Edits cut titles to 30 bytes, bodies to
 * 510 and descriptions to 19. LoadItemFile and SaveItemFile wrap this with error texts and a
 * whole-or-nothing replace.
 */
#include "cliptext/logic/tags200.h"

#include "support/fileio_testutil.h"
#include "support/timelimit.h"
#include "platform/logic/fileio.h"
#include "support/faultydisk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

using namespace tavro;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Flattens the collection into (title, body) pairs in slot order and checks that each item's Index
// equals its slot, so every comparison also catches stale numbering.
Pairs itemsOf(const Tags200 &tags)
{
    Pairs out;
    for (int i = 0; i < tags.Count(); ++i) {
        EXPECT_EQ(tags.Item(i).Index, i);
        out.emplace_back(tags.Item(i).Title, tags.Item(i).Body);
    }
    return out;
}

// Builds the saved form of `items` items numbered from 0. For example, fileOf(2) is
// "#DESC.=Many\r\n\r\n#T0$=t0\r\nb0$\r\n#T1$=t1\r\nb1$\r\n#Tend", which matches Save's output byte
// for byte, and the capacity test compares against it.
std::string fileOf(int items)
{
    std::string bytes = "#DESC.=Many\r\n\r\n";
    for (int i = 0; i < items; ++i)
        bytes += "#T" + std::to_string(i) + "$=t" + std::to_string(i) + "\r\nb" + std::to_string(i) + "$\r\n";
    return bytes + "#Tend";
}

} // namespace

TEST(Tags200, SavesTheCanonicalForm)
{
    Tags200 tags;
    // Even an empty collection saves the description line, a blank line and "#Tend".
    EXPECT_EQ(tags.Save(), "#DESC.=\r\n\r\n#Tend");

    tags.SetDescription("My Clips");
    ASSERT_TRUE(tags.Add("x", "<B>^|</B>"));
    EXPECT_EQ(tags.Save(), "#DESC.=My Clips\r\n\r\n#T0$=x\r\n<B>^|</B>$\r\n#Tend");

    tags.Add("two", "line1\r\nline2");
    Tags200 again;
    // The second body holds a CR LF, so this round trip shows that line breaks inside a body
    // survive Load.
    ASSERT_TRUE(again.Load(tags.Save()));
    EXPECT_EQ(again.Description(), "My Clips");
    EXPECT_EQ(itemsOf(again), itemsOf(tags));
}

TEST(Tags200, LoadScansItemsWherever)
{
    struct Case {
        const char *name;
        std::string bytes;
        std::string description;
        Pairs items;
    };
    // Each case is loaded, checked, then saved and loaded again to the same result. "long texts
    // are cut" traces the limits: a 25-byte description keeps 19 bytes, a 40-byte title keeps 30
    // and a 600-byte body keeps 510.
    const Case cases[] = {
        {"no description line", "#T0$=a\r\nb$\r\n", "", {{"a", "b"}}},
        {"numbers in the file are ignored", "#DESC.=d\r\n\r\n#T5$=five\r\n5$\r\n#T2$=two\r\n2$\r\n#Tend", "d",
         {{"five", "5"}, {"two", "2"}}},
        {"LF title line", "#DESC.=d\n\n#T0$=a\nbody\nmore$\n#Tend", "d", {{"a", "body\nmore"}}},
        {"lone CR title line", "#T0$=a\rbody$", "", {{"a", "body"}}},
        {"empty first body line, CR LF", "#T0$=a\r\n\r\nb$", "", {{"a", "\r\nb"}}},
        // A LF after the title's own LF starts the body; it is not part of the line end.
        {"empty first body line, LF only", "#T0$=a\n\nb$", "", {{"a", "\nb"}}},
        {"body without its closing $", "#T0$=a\r\nrest\r\n", "", {{"a", "rest\r\n"}}},
        {"title at the end of the data", "x$=last", "", {{"last", ""}}},
        {"$= right after a body's $ is no item", "#T0$=a\r\nb$=c\r\n", "", {{"a", "b"}}},
        {"no item at all", "#DESC.=Only\r\n\r\n#Tend", "Only", {}},
        {"long texts are cut", "#DESC.=" + std::string(25, 'd') + "\r\n$=" + std::string(40, 't') + "\r\n" +
                                   std::string(600, 'b') + "$",
         std::string(19, 'd'), {{std::string(30, 't'), std::string(510, 'b')}}},
        // An item begun on the description line keeps its place; the description stops before it.
        {"$= on the description line", "#DESC.=Set$=first\r\nbody$\r\n#T1$=second\r\nb2$", "Set",
         {{"first", "body"}, {"second", "b2"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Tags200 tags;
        ASSERT_TRUE(tags.Load(c.bytes));
        EXPECT_EQ(tags.Description(), c.description);
        EXPECT_EQ(itemsOf(tags), c.items);
        // A successful load always leaves the collection marked as modified.
        EXPECT_TRUE(tags.IsModified());

        // What is saved loads back to the same collection.
        Tags200 again;
        ASSERT_TRUE(again.Load(tags.Save()));
        EXPECT_EQ(again.Description(), c.description);
        EXPECT_EQ(itemsOf(again), c.items);
    }

    Tags200 tags;
    tags.Load("#DESC.=d\r\n\r\n#T5$=five\r\n5$\r\n#T2$=two\r\n2$\r\n#Tend");
    // Save numbers items from 0 in slot order, so the file's 5 and 2 become 0 and 1.
    EXPECT_EQ(tags.Save(), "#DESC.=d\r\n\r\n#T0$=five\r\n5$\r\n#T1$=two\r\n2$\r\n#Tend");
}

TEST(Tags200, EmptyDataFailsWithTheCollectionCleared)
{
    Tags200 tags;
    tags.SetDescription("old");
    tags.Add("a", "b");
    tags.MarkSaved();
    // Empty data returns false, yet the old item and description are gone and the modified flag is
    // set again.
    EXPECT_FALSE(tags.Load(""));
    EXPECT_EQ(tags.Count(), 0);
    EXPECT_EQ(tags.Description(), "");
    EXPECT_TRUE(tags.IsModified());
}

TEST(Tags200, ItemsPastTheCapacityAreKeptInTheFile)
{
    Tags200 tags;
    // Of the 250 items, the first 200 fill the slots and items 200 to 249 are held in Unshown in
    // file order.
    ASSERT_TRUE(tags.Load(fileOf(250)));
    ASSERT_EQ(tags.Count(), 200);
    EXPECT_EQ(tags.Item(199).Title, "t199");
    ASSERT_EQ(tags.Unshown().size(), 50u);
    EXPECT_EQ(tags.Unshown().front().Title, "t200");

    // The write-back keeps all 250; removing one shown item brings the next one in on reload.
    EXPECT_EQ(tags.Save(), fileOf(250));
    // After Remove(0) the save holds t1 to t249, 249 items. The reload therefore shows t1 to t200
    // and keeps 49 unshown.
    tags.Remove(0);
    Tags200 again;
    ASSERT_TRUE(again.Load(tags.Save()));
    EXPECT_EQ(again.Count(), 200);
    EXPECT_EQ(again.Item(0).Title, "t1");
    EXPECT_EQ(again.Item(199).Title, "t200");
    EXPECT_EQ(again.Unshown().size(), 49u);

    // Clear drops the unshown items as well: the save holds nothing past the description.
    tags.Clear();
    EXPECT_EQ(tags.Save(), "#DESC.=\r\n\r\n#Tend");
}

TEST(Tags200, FullCollectionRefusesWithoutLosingAnything)
{
    Tags200 tags;
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(tags.Add("t" + std::to_string(i), "b"));
    tags.MarkSaved();
    // At 200 items both Add and Insert return false, change no slot and leave the flag clear.
    EXPECT_FALSE(tags.Add("new", "b"));
    EXPECT_FALSE(tags.Insert(0, "new", "b"));
    EXPECT_EQ(tags.Count(), 200);
    EXPECT_EQ(tags.Item(0).Title, "t0");
    EXPECT_EQ(tags.Item(199).Title, "t199");
    EXPECT_FALSE(tags.IsModified());
}

TEST(Tags200, RemoveAndInsertShiftTheSlots)
{
    Tags200 tags;
    for (const char *t : {"a", "b", "c"})
        tags.Add(t, t);
    tags.MarkSaved();

    tags.Remove(0);
    EXPECT_EQ(itemsOf(tags), (Pairs{{"b", "b"}, {"c", "c"}}));
    EXPECT_TRUE(tags.IsModified());

    // Insert shifts later items up one slot, and an index equal to Count appends. Traced: [b,c]
    // becomes [b,x,c], then [first,b,x,c], then last goes in at 4.
    tags.Insert(1, "x", "y");
    tags.Insert(0, "first", "");
    tags.Insert(tags.Count(), "last", "");
    EXPECT_EQ(itemsOf(tags), (Pairs{{"first", ""}, {"b", "b"}, {"x", "y"}, {"c", "c"}, {"last", ""}}));

    tags.Modify(2, "X", "Y");
    // GetText points at the title when its flag is true and at the body when it is false. It gives
    // nullptr for any index outside 0 to Count-1.
    EXPECT_EQ(*tags.GetText(2, true), "X");
    EXPECT_EQ(*tags.GetText(2, false), "Y");
    EXPECT_EQ(tags.GetText(5, true), nullptr);
    EXPECT_EQ(tags.GetText(-1, false), nullptr);

    // Slots that hold nothing are left alone, flag included.
    tags.MarkSaved();
    tags.Remove(5);
    tags.Remove(-1);
    tags.Modify(9, "no", "no");
    EXPECT_EQ(tags.Count(), 5);
    EXPECT_FALSE(tags.IsModified());

    Tags200 one;
    // Insert with an index past the end appends, even in an empty collection, whereas Remove and
    // Modify ignore such an index.
    one.Insert(7, "only", "");
    EXPECT_EQ(itemsOf(one), (Pairs{{"only", ""}}));
    one.Remove(0);
    EXPECT_EQ(one.Count(), 0);
}

TEST(Tags200, TextsAreCutToWhatTheFileHolds)
{
    Tags200 tags;
    // 31 bytes of title become 30, and 511 bytes of body become 510.
    tags.Add(std::string(31, 't'), std::string(511, 'b'));
    EXPECT_EQ(tags.Item(0).Title, std::string(30, 't'));
    EXPECT_EQ(tags.Item(0).Body, std::string(510, 'b'));
    tags.SetDescription("Twenty characters!!");
    EXPECT_EQ(tags.Description(), "Twenty characters!!");
    // A description keeps at most 19 bytes: the 19-character text stays whole and a 20th character
    // is dropped.
    tags.SetDescription("Twenty characters!!!");
    EXPECT_EQ(tags.Description(), "Twenty characters!!");

    // A title is one line; a UTF-8 character is never split, other bytes are cut exactly.
    tags.Modify(0, "first\r\nsecond", "b");
    EXPECT_EQ(tags.Item(0).Title, "first");
    // "\xC3\xA9" would fill bytes 30 and 31 against a 30-byte limit, so the whole character goes
    // and 29 bytes remain. The three-byte character at body bytes 510 to 512 is dropped the same
    // way.
    tags.Modify(0, std::string(29, 'a') + "\xC3\xA9", std::string(509, 'a') + "\xE2\x82\xAC");
    EXPECT_EQ(tags.Item(0).Title, std::string(29, 'a'));
    EXPECT_EQ(tags.Item(0).Body, std::string(509, 'a'));
    // "\xE9\xE9" is not a valid UTF-8 sequence, so the cut falls exactly at byte 30 and one 0xE9
    // stays.
    tags.Modify(0, std::string(29, 'a') + "\xE9\xE9", "");
    EXPECT_EQ(tags.Item(0).Title, std::string(29, 'a') + "\xE9");

    EXPECT_TRUE(BodyFitsItemFile("<?php echo 1; ?>"));
    // The two texts differ only by a "$", the character that ends a body in the file, and only the
    // one with "$" is refused.
    EXPECT_FALSE(BodyFitsItemFile("<?php echo $x; ?>"));
}

TEST(Tags200, CaseOperationsTouchOnlyAsciiLetters)
{
    struct Case {
        const char *in, *upper, *lower, *capital, *inverted;
    };
    // Only a to z and A to Z change, and 0xE9 passes through. Capitalize uppercases a letter after
    // any non-letter and lowercases a letter after a letter, as in "3d" to "3D" and "x\xE9y" to
    // "X\xE9Y".
    const Case cases[] = {
        {"hello wORLD 3d", "HELLO WORLD 3D", "hello world 3d", "Hello World 3D", "HELLO World 3D"},
        {"o'neil", "O'NEIL", "o'neil", "O'Neil", "O'NEIL"},
        {"ABBR=", "ABBR=", "abbr=", "Abbr=", "abbr="},
        {"&quot;", "&QUOT;", "&quot;", "&Quot;", "&QUOT;"},
        {"caf\xE9 x\xE9y", "CAF\xE9 X\xE9Y", "caf\xE9 x\xE9y", "Caf\xE9 X\xE9Y", "CAF\xE9 X\xE9Y"},
        {"", "", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in);
        Tags200 tags;
        tags.Add(c.in, c.in);
        tags.MarkSaved();
        tags.UpperCaseAll();
        EXPECT_EQ(itemsOf(tags), (Pairs{{c.upper, c.upper}}));
        tags.Modify(0, c.in, c.in);
        tags.MarkSaved();
        tags.LowerCaseAll();
        EXPECT_EQ(tags.Item(0).Body, c.lower);
        tags.Modify(0, c.in, c.in);
        tags.MarkSaved();
        tags.CapitalizeAll();
        EXPECT_EQ(itemsOf(tags), (Pairs{{c.capital, c.capital}}));
        tags.Modify(0, c.in, c.in);
        tags.MarkSaved();
        tags.InvertCaseAll();
        EXPECT_EQ(tags.Item(0).Title, c.inverted);
        // The callers save after a case change themselves.
        EXPECT_FALSE(tags.IsModified());
    }
}

TEST(ItemFile, LoadReportsWhyAFileDoesNotLoad)
{
    fileio_testutil::ScratchDir dir;
    Tags200 tags;
    tags.Add("stale", "");
    std::string error;

    const std::string missing = dir / "htm40.itm";
    EXPECT_FALSE(LoadItemFile(missing, tags, error));
    EXPECT_EQ(error, "Cannot open \"" + missing + "\": " + std::strerror(ENOENT));
    // A failed load still empties the collection, so the stale item from before is gone.
    EXPECT_EQ(tags.Count(), 0);

    const std::string empty = dir / "empty.itm";
    fileio_testutil::spit(empty, "");
    EXPECT_FALSE(LoadItemFile(empty, tags, error));
    EXPECT_EQ(error, "Cannot load \"" + empty + "\": the file is empty");

    // A folder also fails to load; only that the message names its path is checked.
    EXPECT_FALSE(LoadItemFile(dir.path(), tags, error));
    EXPECT_NE(error.find(dir.path()), std::string::npos);

    // A pipe in the item file's place is refused, not waited on.
    const std::string pipe = dir / "htm40.itm";
    fileio_testutil::HeldFifo held(pipe);
    ASSERT_TRUE(held.made());
    tags.Add("stale", "");
    {
        tavro::test::TimeLimit limit(10);
        // A stale item is added again first, so the count check below shows that refusing the pipe
        // also clears the collection.
        EXPECT_FALSE(LoadItemFile(pipe, tags, error));
    }
    EXPECT_EQ(error, "Cannot open \"" + pipe + "\": it is not a regular file");
    EXPECT_EQ(tags.Count(), 0);

    const std::string good = dir / "myclips.itm";
    fileio_testutil::spit(good, "#DESC.=Mine\n\n#T0$=a\nb$\n#Tend");
    ASSERT_TRUE(LoadItemFile(good, tags, error)) << error;
    EXPECT_EQ(itemsOf(tags), (Pairs{{"a", "b"}}));
}

TEST(ItemFile, SaveReplacesTheFileWholeOrNotAtAll)
{
    fileio_testutil::ScratchDir dir;
    const std::string path = dir / "myclips.itm";
    const std::string old = "#DESC.=Old\r\n\r\n#T0$=keep\r\nme$\r\n#Tend";
    fileio_testutil::spit(path, old);

    Tags200 tags;
    tags.SetDescription("New");
    for (int i = 0; i < 150; ++i)
        tags.Add("title" + std::to_string(i), std::string(400, 'x'));
    std::string error;

    // The save here is about 60 KB (150 bodies of 400 bytes) and fails partway with ENOSPC, as the
    // expected message shows. The old file stays byte for byte and no other file is left in the
    // folder.
    tavro::fileio_test::failWritesAfter(1000);
    EXPECT_FALSE(SaveItemFile(path, tags, error));
    tavro::fileio_test::stopFailingWrites();
    EXPECT_EQ(error, "Cannot write \"" + path + "\": " + std::strerror(ENOSPC));
    EXPECT_EQ(fileio_testutil::slurp(path), old);
    EXPECT_EQ(fileio_testutil::namesIn(dir.path()), std::vector<std::string>{"myclips.itm"});
    EXPECT_TRUE(tags.IsModified()); // a later write-back tries again

    // Once writes work again the same save succeeds, the file holds exactly Save()'s bytes and the
    // flag is cleared.
    ASSERT_TRUE(SaveItemFile(path, tags, error)) << error;
    EXPECT_EQ(fileio_testutil::slurp(path), tags.Save());
    EXPECT_FALSE(tags.IsModified());

    // A path under folders that do not exist fails with some message.
    EXPECT_FALSE(SaveItemFile(dir / "no/such/folder/x.itm", tags, error));
    EXPECT_FALSE(error.empty());
}
