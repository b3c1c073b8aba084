/*
 * Checks the filter strings given to the open, save and selection dialogs, and the entry each
 * dialog preselects for a document. A filter alternates description and pattern list, separated by
 * '|'; Entries splits it into pairs and PatternsAt reads them by 1-based index.
 * ChooseSaveFilterIndex is called with true for the save list, which has an RTF entry, and with
 * the RTF mode for the selection list, which has that entry only in RTF mode.
 */
#include "document/logic/filefilters.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

// One dialog entry: the text shown and the semicolon-separated patterns it applies.
struct FilterEntry {
    std::string description;
    std::string patterns;
};

// Splits on every '|'. For the last piece find returns npos and substr takes the rest. An odd
// number of pieces fails the test, and the loop bound drops the unpaired last piece.
std::vector<FilterEntry> Entries(const std::string &filter)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    std::vector<FilterEntry> entries;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        entries.push_back({parts[i], parts[i + 1]});
    EXPECT_EQ(parts.size() % 2, 0u) << filter;
    return entries;
}

// The patterns of entry `index` (counted from 1) of filter.
std::string PatternsAt(const std::string &filter, int index)
{
    const auto entries = Entries(filter);
    // An index outside the list gives "<no entry>", which holds no "*." pattern, so the callers'
    // find checks fail instead of reading out of range.
    return index >= 1 && index <= int(entries.size()) ? entries[index - 1].patterns : "<no entry>";
}

} // namespace

TEST(FileFilters, EntriesAsTheDialogsShowThem)
{
    const auto open = Entries(tavro::OpenFilter());
    ASSERT_EQ(open.size(), 13u);
    // Descriptions are compared character for character with the text the dialogs show.
    EXPECT_EQ(open[0].description,
              "Supported (*.txt,rtf,ini,htm(l),shtm(l),css,js,vbs,wri,c,cpp,cxx,cc,h,hpp,pas,mak,bpr,dpr,bat)");
    EXPECT_EQ(open[0].patterns, "*.txt; *.rtf; *.ini; *.htm; *.html; *.shtm; *.shtml; *.css; *.js; *.vbs; *.wri; "
                                "*.c; *.h; *.hpp; *.cpp; *.cxx; *.cc; *.pas; *.mak; *.bpr; *.dpr; *.bat");
    EXPECT_EQ(open[6].description, "Java Files (*.js,*.java)");
    EXPECT_EQ(open[12].description, "All Files (*.*)");

    const auto save = Entries(tavro::SaveFilter());
    ASSERT_EQ(save.size(), 12u);
    EXPECT_EQ(save[4].description, "CSS Filess (*.css)");
    EXPECT_EQ(save[5].description, "Java Script (*.js)");
    // kSaveFilterRtfIndex counts from 1, as the dialogs do, hence the minus one.
    EXPECT_EQ(save[tavro::kSaveFilterRtfIndex - 1].description, "RTF Files (*.rtf)");

    const auto selection = Entries(tavro::SelectionFilter(true));
    const auto plainSelection = Entries(tavro::SelectionFilter(false));
    ASSERT_EQ(selection.size(), 12u);
    ASSERT_EQ(plainSelection.size(), 11u);
    EXPECT_EQ(selection[0].description, "Text Files(*.txt)");
    EXPECT_EQ(selection[1].patterns, "*.htm; *.html; *.shtm;*.shtml");
    EXPECT_EQ(selection[4].description, "CSS Files (*.css)");
    EXPECT_EQ(selection[7].description, "RTF Files (*.rtf)");
    // Without RTF mode, no selection entry is exactly "*.rtf".
    for (const auto &entry : plainSelection)
        EXPECT_NE(entry.patterns, "*.rtf");
}

// Each preselected index must land on the entry whose patterns hold the extension.
TEST(FileFilters, PreselectedEntriesMatchTheDocumentsExtension)
{
    const char *names[] = {"/d/a.txt", "/d/a.HTM",  "/d/a.shtml", "/d/a.cpp", "/d/a.c",  "/d/a.cxx",
                           "/d/a.h",   "/d/a.hpp",  "/d/a.css",   "/d/a.js",  "/d/a.vbs", "/d/a.php",
                           "/d/a.php4", "/d/a.pl",  "/d/a.cgi",   "/d/a.ini"};
    // The extension is lowercased, so "a.HTM" must still land on the entry listing "*.htm".
    for (const std::string name : names) {
        std::string ext = name.substr(name.rfind('.'));
        for (char &c : ext)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        const std::string pattern = "*" + ext;
        EXPECT_NE(PatternsAt(tavro::OpenFilter(), tavro::OpenFilterIndex(name, false)).find(pattern), std::string::npos)
            << name;
        for (const bool rtfMode : {false, true}) {
            EXPECT_NE(PatternsAt(tavro::SaveFilter(), tavro::ChooseSaveFilterIndex(name, true, rtfMode)).find(pattern),
                      std::string::npos)
                << name << " rtf mode " << rtfMode;
            EXPECT_NE(PatternsAt(tavro::SelectionFilter(rtfMode), tavro::ChooseSaveFilterIndex(name, rtfMode, rtfMode))
                          .find(pattern),
                      std::string::npos)
                << name << " selection, rtf mode " << rtfMode;
        }
    }
}

TEST(FileFilters, UnknownNamesAndRtfMode)
{
    struct Case {
        const char *name;
        bool rtfMode;
        int open, save, selection;
    };
    // Names without a listed extension go to the first open entry and to the last save entry (12)
    // or selection entry (11). In RTF mode every open here picks entry 9 and an untitled document
    // saves to entry 8, while named files keep their own extension's entry. "a.dhtml" gives 3, 2,
    // 2.
    const Case cases[] = {
        {"Untitled", false, 1, 12, 11},
        {"/d/a.rtf", false, 9, 12, 11},
        {"/d/a.dhtml", false, 3, 2, 2},
        {"/d/a.cc", false, 1, 12, 11},
        {"/d/my.dir/readme", false, 1, 12, 11},
        {"Untitled", true, 9, 8, 8},
        {"/d/a.txt", true, 9, 1, 1},
        {"/d/a.php", true, 9, 9, 9},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(tavro::OpenFilterIndex(c.name, c.rtfMode), c.open) << c.name;
        EXPECT_EQ(tavro::ChooseSaveFilterIndex(c.name, true, c.rtfMode), c.save) << c.name;
        EXPECT_EQ(tavro::ChooseSaveFilterIndex(c.name, c.rtfMode, c.rtfMode), c.selection) << c.name;
    }
    // The insert-file dialog's preselected entry offers only "*.txt".
    EXPECT_EQ(PatternsAt(tavro::OpenFilter(), tavro::kInsertFileFilterIndex), "*.txt");
    // Entry 8 is the RTF save entry, the one the untitled RTF-mode case picks, and the last entry
    // 12 does not write RTF.
    EXPECT_TRUE(tavro::SaveFilterWritesRtf(8));
    EXPECT_FALSE(tavro::SaveFilterWritesRtf(12));
}
