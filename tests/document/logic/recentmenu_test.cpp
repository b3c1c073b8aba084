/*
 * Tests the recent-files menu model. BuildRecentMenu turns a RecentFiles list, loaded from
 * settings strings, and RecentMenuOptions into captions, images and visibility flags for a row of
 * items and the commands around them. ReloadCommandFor and ReloadButtonHint choose reload or
 * quick-open captions, images and hints from whether the document is on disk and whether the list
 * is empty. RecentFileImage maps an extension to an image, and CannotOpenRecentText builds an
 * error text.
 */
#include "document/logic/recentmenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tavro::RecentFiles;

namespace {

// Builds a list the way settings load it, one path per string; the first string becomes item 0.
RecentFiles ListOf(std::vector<std::string> keyValues)
{
    RecentFiles list;
    list.LoadFromSettings(keyValues);
    return list;
}

// Twenty paths, f1 to f20, so items 0 to 19 are all filled.
RecentFiles Full()
{
    std::vector<std::string> keys;
    for (int i = 1; i <= 20; ++i)
        keys.push_back("/docs/f" + std::to_string(i) + ".htm");
    return ListOf(keys);
}

} // namespace

TEST(RecentMenu, ItemsAreNumberedInHexThenLettersGToK)
{
    const auto menu = tavro::BuildRecentMenu(Full(), {});
    // Accelerators run 1 to 9, then A to F as in hex, then on past F: item 9 shows &A, item 15
    // shows &G and item 19 shows &K. Each caption is the accelerator, two spaces, then the path.
    const std::pair<int, const char *> cases[] = {
        {0, "&1  /docs/f1.htm"},   {8, "&9  /docs/f9.htm"},   {9, "&A  /docs/f10.htm"},
        {14, "&F  /docs/f15.htm"}, {15, "&G  /docs/f16.htm"}, {19, "&K  /docs/f20.htm"},
    };
    for (const auto &[i, caption] : cases) {
        EXPECT_TRUE(menu.items[i].visible);
        EXPECT_EQ(menu.items[i].caption, caption);
        // A .htm path gets the same image number as .HTML in ImagesByExtension below.
        EXPECT_EQ(menu.items[i].image, 52);
    }
}

TEST(RecentMenu, NameOnlyAndShortPathChangeWhatIsShown)
{
    // With default options, the backslash in the second path is shown as a forward slash.
    const auto list = ListOf({"/home/u/web/page.htm", "/home/u/a\\b.txt"});
    tavro::RecentMenuOptions options;
    EXPECT_EQ(tavro::BuildRecentMenu(list, options).items[1].caption, "&2  /home/u/a/b.txt");

    // nameOnly keeps only the last path component.
    options.nameOnly = true;
    EXPECT_EQ(tavro::BuildRecentMenu(list, options).items[0].caption, "&1  page.htm");

    options.nameOnly = false;
    // shortNames replaces a leading home directory with ~.
    options.shortNames = true;
    options.home = "/home/u";
    EXPECT_EQ(tavro::BuildRecentMenu(list, options).items[0].caption, "&1  ~/web/page.htm");
}

TEST(RecentMenu, EmptyListShowsOnlyVacant)
{
    tavro::RecentMenuOptions options;
    options.documentOnDisk = true;
    // With no entries, every item is hidden with an empty caption and only the vacant entry shows.
    // Even with a document on disk, Remove from List stays hidden, so it needs a non-empty list as
    // well.
    const auto menu = tavro::BuildRecentMenu(ListOf({}), options);
    for (const auto &item : menu.items) {
        EXPECT_FALSE(item.visible);
        EXPECT_TRUE(item.caption.empty());
    }
    EXPECT_TRUE(menu.vacantVisible);
    EXPECT_FALSE(menu.separatorVisible || menu.listCommandsVisible || menu.removeFromListVisible || menu.n32Visible);
}

TEST(RecentMenu, OnlyEntriesWithAPathGetAnItem)
{
    // Three paths fill items 0 to 2 only, and item 3 stays hidden. A non-empty list shows the
    // separator, the list commands and n32, and hides the vacant entry.
    const auto list = ListOf({"/a.txt", "/b.txt", "/c.txt"});
    const auto menu = tavro::BuildRecentMenu(list, {});
    EXPECT_EQ(menu.items[2].caption, "&3  /c.txt");
    EXPECT_FALSE(menu.items[3].visible);
    EXPECT_TRUE(menu.separatorVisible && menu.listCommandsVisible && menu.n32Visible);
    EXPECT_FALSE(menu.vacantVisible);
    // "Re&move from List" is offered only for a document that is a file on disk.
    EXPECT_FALSE(menu.removeFromListVisible);
    tavro::RecentMenuOptions onDisk;
    onDisk.documentOnDisk = true;
    EXPECT_TRUE(tavro::BuildRecentMenu(list, onDisk).removeFromListVisible);
}

TEST(RecentMenu, ImagesByExtension)
{
    // The extension match ignores case (.HTML), .php4 and .ini share an image, and .cc or no
    // extension give -1 while .cxx has its own.
    const std::pair<const char *, int> cases[] = {
        {"/a.HTML", 52}, {"/a.rtf", 53}, {"/a.cxx", 54}, {"/a.hpp", 55}, {"/a.css", 56}, {"/a.java", 58},
        {"/a.php4", 57}, {"/a.ini", 57}, {"/a.cc", -1},  {"/readme", -1},
    };
    for (const auto &[path, image] : cases)
        EXPECT_EQ(tavro::RecentFileImage(path), image) << path;
    EXPECT_EQ(tavro::CannotOpenRecentText("/a.txt"), "Cannot open the file:\n\n\"/a.txt\"");
}

TEST(ReloadCommand, ReloadForADocumentOnDiskElseQuickOpen)
{
    const RecentFiles empty = ListOf({});
    const RecentFiles some = ListOf({"/docs/last.htm"});

    // On disk, reload mode uses one image for button and menu. Without a file, quick open sets
    // only a button image, and its hint depends on whether the list has entries.
    const auto reload = tavro::ReloadCommandFor(true, some);
    EXPECT_TRUE(reload.reloadMode);
    EXPECT_EQ(reload.buttonImage, 14);
    EXPECT_EQ(reload.menuImage, 14);
    EXPECT_EQ(reload.caption, "&Reload");
    EXPECT_EQ(reload.hint, "Reload|Reload current file");

    const auto quickEmpty = tavro::ReloadCommandFor(false, empty);
    EXPECT_FALSE(quickEmpty.reloadMode);
    EXPECT_EQ(quickEmpty.buttonImage, 22);
    EXPECT_FALSE(quickEmpty.menuImage.has_value());
    EXPECT_EQ(quickEmpty.caption, "&Quick Open");
    EXPECT_EQ(quickEmpty.hint, "Quick Open|Unavailable - MRU Files List is empty!");
    EXPECT_EQ(tavro::ReloadCommandFor(false, some).hint, "Quick Open|Open the most recently accessed file");
}

TEST(ReloadCommand, ButtonHints)
{
    const RecentFiles some = ListOf({"/docs/a\\b/last.htm"});
    EXPECT_EQ(tavro::ReloadButtonHint(true, some, false), "(Reload (F4)|Reload current file");
    EXPECT_EQ(tavro::ReloadButtonHint(false, ListOf({}), true),
              "Quick Open (F4) - [Unavailable]|MRU Files List is empty!");
    // The third argument picks the full path, backslashes turned into slashes, over just the file
    // name inside the brackets. With an empty list the brackets say Unavailable.
    EXPECT_EQ(tavro::ReloadButtonHint(false, some, true),
              "Quick Open (F4) - [/docs/a/b/last.htm]|Open the most recently accessed file");
    EXPECT_EQ(tavro::ReloadButtonHint(false, some, false),
              "Quick Open (F4) - [last.htm]|Open the most recently accessed file");
}
