/*
 * Checks the table of setting keys and the code built on it: the save and load orders that point
 * into the table, the type and default each key declares, and how IniFile values flow into a
 * Settings struct and back. All IniFile objects live in memory, so no file on disk is read or
 * written. Ids are compared as "Section/Key" in the table's own spelling, while findSettingKey and
 * IniFile lookups ignore case.
 */
#include "core/logic/settingskeys.h"

#include "core/logic/inifile.h"
#include "core/logic/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace tavro;

namespace {

std::string id(const SettingKey &k)
{
    return std::string(k.section) + "/" + std::string(k.key);
}

// A null entry in an order shows as "(unresolved)", which matches no key, so a set comparison
// fails with a readable entry instead of dereferencing null.
std::vector<std::string> ids(std::span<const SettingKey *const> order)
{
    std::vector<std::string> out;
    for (const SettingKey *k : order)
        out.push_back(k ? id(*k) : "(unresolved)");
    return out;
}

// The window keys are every table key outside the Browsers and FileAssoc sections. Comparing the
// order's size with the set's size catches a key listed twice, which the set comparison alone
// would hide.
TEST(SettingsKeys, OrdersCoverEveryWindowKeyOnce)
{
    std::set<std::string> windowKeys;
    for (const auto &k : settingKeys())
        if (k.section != "Browsers" && k.section != "FileAssoc")
            windowKeys.insert(id(k));

    auto save = ids(settingsSaveOrder());
    EXPECT_EQ(std::set<std::string>(save.begin(), save.end()), windowKeys);
    EXPECT_EQ(save.size(), windowKeys.size()) << "a key is written twice";

    // LoadSettings reads the same keys plus the designated browser.
    auto load = ids(settingsLoadOrder());
    ASSERT_NE(std::find(load.begin(), load.end(), "Browsers/Desig"), load.end());
    // erase removes one occurrence only, so the size check below also proves that Browsers/Desig
    // appears once.
    load.erase(std::find(load.begin(), load.end(), "Browsers/Desig"));
    EXPECT_EQ(std::set<std::string>(load.begin(), load.end()), windowKeys);
    EXPECT_EQ(load.size(), windowKeys.size());

    // Our own keys come after all of the seed's in both passes, so its file reads as before.
    const std::vector<std::string> ours = {"Tavro/SyntaxColouring", "Tavro/LineNumbers"};
    // Each pass must end with the two keys. They are then cut off, so the checks below index what
    // comes before them.
    for (auto *pass : {&save, &load}) {
        ASSERT_GE(pass->size(), ours.size());
        EXPECT_EQ(std::vector<std::string>(pass->end() - static_cast<long>(ours.size()), pass->end()), ours);
        pass->resize(pass->size() - ours.size());
    }
    // With Desig erased and two keys cut, load.size() is the full order's size minus three. This
    // places Browsers/Desig straight after the recent files and before the two keys.
    EXPECT_EQ(ids(settingsLoadOrder())[load.size()], "Browsers/Desig");

    // Recent files come in key order 1..20 at the end of both passes.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(save[save.size() - 20 + static_cast<size_t>(i)], "MRUI/" + std::to_string(i + 1));
        EXPECT_EQ(load[load.size() - 20 + static_cast<size_t>(i)], "MRUI/" + std::to_string(i + 1));
    }
}

// Each non-text default must come back unchanged from a text write and an int read, so it has to
// be plain decimal: "07" would read back as "7".
TEST(SettingsKeys, DefaultsAreReadableAsTheirType)
{
    std::set<std::string> seen;
    for (const auto &k : settingKeys()) {
        EXPECT_TRUE(seen.insert(id(k)).second) << "declared twice: " << id(k);
        if (k.defaultText.empty() || k.type == SettingType::Text)
            continue;
        IniFile probe;
        probe.writeString("S", "k", k.defaultText);
        EXPECT_EQ(std::to_string(probe.readInt("S", "k", 12345)), k.defaultText) << id(k);
        if (k.type == SettingType::Bool) {
            EXPECT_TRUE(k.defaultText == "0" || k.defaultText == "1") << id(k);
        }
    }
    // Lookup ignores case in both section and key, and an unknown key gives nullptr.
    EXPECT_EQ(findSettingKey("menu", "CRLF"), findSettingKey("Menu", "crlf"));
    EXPECT_EQ(findSettingKey("Menu", "FullPath")->field.flag, &Settings::fullPath);
    EXPECT_EQ(findSettingKey("Main", "nosuchkey"), nullptr);
}

// Reads a hand-written file the way LoadSettings does: each key of the load order with
// its declared default.
TEST(SettingsKeys, LoadWalkReadsHandWrittenValues)
{
    // The section is written in lower case as [main], yet ABRACKET is read as Main/ABracket,
    // because IniFile matches names without regard to case.
    IniFile ini = IniFile::parse("[main]\r\nABRACKET=7\r\nDXT=\r\n[Menu]\r\ncrlf=0\r\n"
                                 "[Rich]\r\nUBclr=-2147483643\r\n[MRUI]\r\n1=a\r\n");
    std::map<std::string, std::string> read;
    for (const SettingKey *k : settingsLoadOrder()) {
        // The load walk's rule: a Bool default of "1" gives true and anything else gives false; an
        // Int or Colour with no default reads 0 when the file lacks it; a Text key keeps its
        // default text.
        std::string def(k->defaultText);
        switch (k->type) {
        case SettingType::Bool:
            read[id(*k)] = ini.readBool(k->section, k->key, def == "1") ? "true" : "false";
            break;
        case SettingType::Int:
        case SettingType::Colour:
            read[id(*k)] = std::to_string(ini.readInt(k->section, k->key, def.empty() ? 0 : std::stoi(def)));
            break;
        case SettingType::Text:
            read[id(*k)] = ini.readString(k->section, k->key, def);
            break;
        }
    }
    EXPECT_EQ(read["Main/ABracket"], "true");   // another number than 1 still reads true
    EXPECT_EQ(read["Menu/crlf"], "false");
    EXPECT_EQ(read["Menu/AIndent"], "true");    // missing: the window's start value
    EXPECT_EQ(read["Menu/DateTime"], "4");
    EXPECT_EQ(read["Main/DXT"], "");            // present but empty ...
    EXPECT_EQ(defaultExtensionFromIni(ini), "txt"); // ... which the load rule turns into "txt"
    // The negative value in the file reads back as kSysWindow unchanged.
    EXPECT_EQ(std::stoi(read["Rich/UBclr"]), kSysWindow);
}

TEST(SettingsKeys, DefaultExtension)
{
    EXPECT_EQ(defaultExtensionFromIni(IniFile()), "txt");
    EXPECT_EQ(defaultExtensionFromIni(IniFile::parse("[Main]\nDXT=  \n")), "txt");
    EXPECT_EQ(defaultExtensionFromIni(IniFile::parse("[Main]\nDXT=htm\n")), "htm");
}

// When a key is missing, a fixed-default key is reset to its default, while the other fields keep
// what the struct already held.
TEST(SettingsStruct, ReadTakesFileValuesAndTheTableDefaults)
{
    Settings s;
    s.width = 700;           // what the window holds when the file says nothing
    s.autoIndent = false;
    s.searchText = "kept?";  // a fixed-default key: a missing key resets it
    const IniFile ini = IniFile::parse("[Main]\r\nTop=5\r\nDXT=\r\n[Menu]\r\ncrlf=0\r\n"
                                       "[Rich]\r\nUBclr=-2147483643\r\nUFclr=16744512\r\n"
                                       "[MRUI]\r\n2=/b.txt\r\n[Browsers]\r\nDesig=/usr/bin/x\r\n");
    ReadSettings(ini, s);
    EXPECT_EQ(s.top, 5);
    EXPECT_EQ(s.width, 700);
    EXPECT_FALSE(s.autoIndent);
    EXPECT_EQ(s.searchText, "");
    EXPECT_EQ(s.defaultExtension, "txt"); // present but empty
    EXPECT_FALSE(s.crlf);
    EXPECT_EQ(s.plainBack, kSysWindow);
    // 16744512 is 0xFF8040, which RgbCode builds with its first argument, 0x40, in the low byte
    // and its third, 0xFF, in the high byte.
    EXPECT_EQ(s.plainText, RgbCode(0x40, 0x80, 0xFF));
    // Recent file n lands at index n−1: MRUI/2 fills recentFiles[1], and the missing MRUI/1 leaves
    // [0] empty.
    EXPECT_EQ(s.recentFiles[0], "");
    EXPECT_EQ(s.recentFiles[1], "/b.txt");
    EXPECT_EQ(s.designatedBrowser, "/usr/bin/x");

    // A maximised window keeps its bounds.
    Settings m;
    // With Max=1 the file's Top and Left of 5 and 6 are not taken; top and left stay at 81 and 27.
    ReadSettings(IniFile::parse("[Main]\nMax=1\nTop=5\nLeft=6\n"), m);
    EXPECT_TRUE(m.maximized);
    EXPECT_EQ(m.top, 81);
    EXPECT_EQ(m.left, 27);
}

TEST(SettingsStruct, WriteThenReadGivesTheSameSettings)
{
    Settings s;
    s.top = 12;
    s.lastFolder = "/home/u/docs/";
    s.searchText = "needle";
    s.crlf = false;
    s.plainBack = RgbCode(1, 2, 3);
    s.fontName = "Mono";
    s.recentFiles[0] = "/a.htm";
    s.recentFiles[19] = "/z.txt";
    s.confirmExit = true;
    IniFile ini;
    WriteSettings(ini, s);
    Settings back;
    ReadSettings(ini, back);
    // operator== compares the whole struct, so any field whose write and read disagree fails here.
    EXPECT_TRUE(back == s);

    // Values that mean "nothing to store" leave their keys out.
    Settings empty;
    // -1 and 0 are the values that mean nothing to store. A default Settings also leaves both
    // folder keys out, but the font name is still written.
    empty.dateTimeFormat = -1;
    empty.fontSize = 0;
    IniFile none;
    WriteSettings(none, empty);
    EXPECT_FALSE(none.get("Main", "LstDir").has_value());
    EXPECT_FALSE(none.get("Main", "LstDirFile").has_value());
    EXPECT_FALSE(none.get("Menu", "DateTime").has_value());
    EXPECT_FALSE(none.get("Rich", "FntSz").has_value());
    EXPECT_TRUE(none.get("Rich", "Fnt").has_value());
}

TEST(SettingsKeys, RecentFilesLoadRule)
{
    struct Case {
        std::string file;
        std::vector<std::string> head; // non-empty entries; the rest must be empty
    };
    std::string all;
    std::vector<std::string> allPaths;
    for (int i = 1; i <= 20; ++i) {
        all += std::to_string(i) + "=/p" + std::to_string(i) + "\n";
        allPaths.push_back("/p" + std::to_string(i));
    }
    // Key order in the file does not matter, gaps close up, and a blank value such as "3=  " is
    // dropped. The result always has 21 entries, so with all twenty keys filled the last entry
    // stays empty.
    const Case cases[] = {
        {"[MRUI]\n1=/a\n2=/b\n5=/e\n", {"/a", "/b", "/e"}},
        {"[mrui]\n5=/e\n3=  \n1=/a\n", {"/a", "/e"}},
        {"", {}},
        {"[MRUI]\n" + all, allPaths},
    };
    for (const auto &c : cases) {
        auto files = recentFilesFromIni(IniFile::parse(c.file));
        ASSERT_EQ(files.size(), 21u) << c.file;
        for (size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(files[i], i < c.head.size() ? c.head[i] : "") << c.file << " entry " << i;
    }
}

TEST(SettingsKeys, RecentFilesWriteAllTwentyKeys)
{
    // All twenty keys are written. Entries past the three given are written empty, which clears
    // the old 7=/stale, and an empty entry still gets its key with an empty value.
    IniFile ini = IniFile::parse("[MRUI]\n1=/old\n7=/stale\n");
    writeRecentFiles(ini, {"/new", "", "/x"});
    EXPECT_EQ(ini.get("MRUI", "1"), "/new");
    EXPECT_EQ(ini.get("MRUI", "2"), "");
    EXPECT_EQ(ini.get("MRUI", "3"), "/x");
    EXPECT_EQ(ini.get("MRUI", "7"), "");
    EXPECT_EQ(ini.get("MRUI", "20"), "");
    EXPECT_EQ(ini.keys("MRUI").size(), 20u);
}

} // namespace
