// The options dialog's rules: the browser list's limits, Apply's enabling and what each page
// writes to the settings file.
#include "core/logic/inifile.h"
#include "core/logic/settings.h"
#include "shell/logic/options.h"

#include <gtest/gtest.h>

using namespace tavro;

namespace {

// Tests the options dialog's logic without a window. A BrowserList keeps the kNoBrowser
// placeholder at entries[0], and its selected index counts that placeholder. ReadBrowserList fills
// the list from an IniFile's [Browsers] section, AddBrowser and RemoveBrowser edit it, and each
// Apply function copies a page into both Settings and the IniFile. HtmlApplyEnabled is off right
// after reading or applying and on once the list has changed. listed returns the entries after the
// placeholder.
std::vector<std::string> listed(const BrowserList &l) { return {l.entries.begin() + 1, l.entries.end()}; }

} // namespace

TEST(OptionsBrowsers, ReadSelectsTheDesignatedOneWhateverItsCase)
{
    // Slot 2 is empty and skipped; Desig differs from slot 3 only in case.
    const IniFile ini = IniFile::parse("[Browsers]\n1=/usr/bin/firefox\n2=\n3=/opt/Opera/opera\nDesig=/OPT/opera/OPERA\n");
    const BrowserList l = ReadBrowserList(ini, "/OPT/opera/OPERA");
    EXPECT_EQ(l.entries, (std::vector<std::string>{kNoBrowser, "/usr/bin/firefox", "/opt/Opera/opera"}));
    EXPECT_EQ(l.selected, 2);
    EXPECT_FALSE(HtmlApplyEnabled(l));

    const BrowserList none = ReadBrowserList(IniFile::parse(""), "");
    EXPECT_EQ(none.entries, std::vector<std::string>{kNoBrowser});
    EXPECT_EQ(none.selected, 0);
    // With only the placeholder there is nothing to remove.
    EXPECT_FALSE(RemoveEnabled(none));
    EXPECT_FALSE(HtmlApplyEnabled(none));
}

TEST(OptionsBrowsers, AtMostFiveNewestFirstNoDuplicates)
{
    BrowserList l;
    for (const char *b : {"/b1", "/b2", "/b3", "/b4", "/b5"})
        AddBrowser(l, b);
    EXPECT_EQ(listed(l), (std::vector<std::string>{"/b5", "/b4", "/b3", "/b2", "/b1"}));
    AddBrowser(l, "/b6"); // the oldest falls off
    EXPECT_EQ(listed(l), (std::vector<std::string>{"/b6", "/b5", "/b4", "/b3", "/b2"}));
    AddBrowser(l, "/b3"); // moves to the top
    EXPECT_EQ(listed(l), (std::vector<std::string>{"/b3", "/b6", "/b5", "/b4", "/b2"}));
    // The added browser becomes the selection, at index 1 behind the placeholder.
    EXPECT_EQ(l.selected, 1);
    EXPECT_TRUE(HtmlApplyEnabled(l));
}

TEST(OptionsBrowsers, RemoveSelectsTheNextOrThePreviousAndSticksAfterApply)
{
    IniFile ini = IniFile::parse("[Browsers]\n1=/a\n2=/b\n3=/c\nDesig=/c\n");
    BrowserList l = ReadBrowserList(ini, "/c");
    ASSERT_EQ(l.selected, 3);
    RemoveBrowser(l); // the last: the one before it is selected
    EXPECT_EQ(listed(l), (std::vector<std::string>{"/a", "/b"}));
    EXPECT_EQ(l.selected, 2);
    EXPECT_TRUE(HtmlApplyEnabled(l));
    l.selected = 0;
    RemoveBrowser(l); // never the "none" entry
    EXPECT_EQ(l.entries.size(), 3u);

    Settings s;
    l.selected = 1;
    // Apply rewrites slots 1 to 3, emptying slot 3 so the removed /c is not read back, and stores
    // the selection as Desig.
    ApplyHtmlPage(l, s, ini);
    EXPECT_EQ(s.designatedBrowser, "/a");
    // The applied list is now the reference, so Apply turns off.
    EXPECT_FALSE(HtmlApplyEnabled(l));
    EXPECT_EQ(ini.serialize(), "[Browsers]\n1=/a\n2=/b\n3=\nDesig=/a\n");
    EXPECT_EQ(listed(ReadBrowserList(ini, s.designatedBrowser)), (std::vector<std::string>{"/a", "/b"}));

    // Selecting the placeholder designates kNoBrowser in both Settings and the file.
    l.selected = 0;
    ApplyHtmlPage(l, s, ini);
    EXPECT_EQ(s.designatedBrowser, kNoBrowser);
    EXPECT_EQ(ini.get("Browsers", "Desig"), kNoBrowser);
}

TEST(OptionsGeneral, PageWritesItsTenKeysFromTheOptions)
{
    Settings s;
    // oneClick is not among the eight switches, yet it is written as OneC from the settings: the
    // ninth [Bools] key, and the tenth key counting DXT.
    s.oneClick = true;
    GeneralPage page = GeneralPageFrom(s);
    EXPECT_EQ(page.extension, "txt");
    page.switches = {true, false, false, true, true, false, true, true};
    page.extension = "htm";
    // The existing Max key stays; DXT joins [Main] and a [Bools] section is added after it.
    IniFile ini = IniFile::parse("[Main]\nMax=1\n");
    ApplyGeneralPage(page, s, ini);
    EXPECT_TRUE(s.autoConvertRtf && s.keepFind && s.noRecycleBin && s.confirmExit && s.createBackup);
    EXPECT_FALSE(s.autoShowHtmlBar || s.addToIE || s.replaceAllPos);
    EXPECT_EQ(s.defaultExtension, "htm");
    EXPECT_EQ(ini.serialize(), "[Main]\nMax=1\nDXT=htm\n[Bools]\navHBar=0\nKeepfind=1\nReplaceAllPos=0\nAdRTF=1\n"
                               "RExit=1\nOneC=1\nNbin=1\nBUP=1\nIIE=0\n");
    // Rebuilding the page from the updated settings gives the same page back.
    EXPECT_EQ(GeneralPageFrom(s), page);
}
