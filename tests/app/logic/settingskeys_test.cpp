/*
 * Checks the table of settings keys against the code that reads and writes the settings file. The
 * save and load orders must each cover every window key exactly once, leaving out the Browsers and
 * FileAssoc sections, and the load order adds Browsers/Desig at its very end. Both orders finish
 * with the twenty recent-file keys. Other tests parse hand-written ini text and check the rules
 * that turn raw values into a default extension, colours and the recent file list.
 */
#include "app/logic/settingskeys.h"

#include "app/logic/inifile.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace tavro;

namespace {

// Builds the "section/key" text used to compare keys in sets and in failure output.
std::string id(const SettingKey &k)
{
    return std::string(k.section) + "/" + std::string(k.key);
}

// A null entry becomes "(unresolved)" so a key missing from an order shows in the failure instead
// of crashing.
std::vector<std::string> ids(std::span<const SettingKey *const> order)
{
    std::vector<std::string> out;
    for (const SettingKey *k : order)
        out.push_back(k ? id(*k) : "(unresolved)");
    return out;
}

TEST(SettingsKeys, OrdersCoverEveryWindowKeyOnce)
{
    std::set<std::string> windowKeys;
    for (const auto &k : settingKeys())
        if (k.section != "Browsers" && k.section != "FileAssoc")
            windowKeys.insert(id(k));

    const auto save = ids(settingsSaveOrder());
    EXPECT_EQ(std::set<std::string>(save.begin(), save.end()), windowKeys);
    EXPECT_EQ(save.size(), windowKeys.size()) << "a key is written twice";

    // LoadSettings reads the same keys plus the designated browser.
    auto load = ids(settingsLoadOrder());
    // The designated browser is removed before the load order is compared with the window keys.
    EXPECT_EQ(load.back(), "Browsers/Desig");
    load.pop_back();
    EXPECT_EQ(std::set<std::string>(load.begin(), load.end()), windowKeys);
    EXPECT_EQ(load.size(), windowKeys.size());

    // Recent files come in key order 1..20 at the end of both passes.
    for (int i = 0; i < 20; ++i) {
        // For i = 0 the entry at size − 20 must be "MRUI/1", up to "MRUI/20" in the last place.
        EXPECT_EQ(save[save.size() - 20 + static_cast<size_t>(i)], "MRUI/" + std::to_string(i + 1));
        EXPECT_EQ(load[load.size() - 20 + static_cast<size_t>(i)], "MRUI/" + std::to_string(i + 1));
    }
}

TEST(SettingsKeys, DefaultsAreReadableAsTheirType)
{
    std::set<std::string> seen;
    for (const auto &k : settingKeys()) {
        EXPECT_TRUE(seen.insert(id(k)).second) << "declared twice: " << id(k);
        EXPECT_FALSE(k.binding.empty()) << id(k);
        if (k.defaultText.empty() || k.type == SettingType::Text)
            continue;
        IniFile probe;
        probe.writeString("S", "k", k.defaultText);
        // A default must read back as the same text: "4" gives 4, then "4"; an unreadable value
        // would give the 12345 fallback and fail.
        EXPECT_EQ(std::to_string(probe.readInt("S", "k", 12345)), k.defaultText) << id(k);
        if (k.type == SettingType::Bool) {
            EXPECT_TRUE(k.defaultText == "0" || k.defaultText == "1") << id(k);
        }
    }
    // Lookup ignores letter case in both the section and the key.
    EXPECT_EQ(findSettingKey("menu", "CRLF"), findSettingKey("Menu", "crlf"));
    EXPECT_EQ(findSettingKey("Menu", "FullPath")->binding, "mnuFullPath");
    EXPECT_EQ(findSettingKey("Main", "nosuchkey"), nullptr);
}

// Reads a hand-written file the way LoadSettings does: each key of the load order with
// its declared default.
TEST(SettingsKeys, LoadWalkReadsHandWrittenValues)
{
    // Section and key case differ from the table on purpose; ABRACKET=7 is not 0 or 1.
    IniFile ini = IniFile::parse("[main]\r\nABRACKET=7\r\nDXT=\r\n[Menu]\r\ncrlf=0\r\n"
                                 "[Rich]\r\nUBclr=-2147483643\r\n[MRUI]\r\n1=a\r\n");
    std::map<std::string, std::string> read;
    for (const SettingKey *k : settingsLoadOrder()) {
        std::string def(k->defaultText);
        switch (k->type) {
        case SettingType::Bool:
            read[id(*k)] = ini.readBool(k->section, k->key, def == "1") ? "true" : "false";
            break;
        case SettingType::Int:
        case SettingType::Colour:
            // An empty default counts as 0.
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
    // The stored integer maps to the system window colour, so the hand-written value round-trips
    // to the expected colour.
    EXPECT_EQ(colourFromSetting(std::stoi(read["Rich/UBclr"])), systemColour(kSysColourWindow));
}

TEST(SettingsKeys, DefaultExtension)
{
    EXPECT_EQ(defaultExtensionFromIni(IniFile()), "txt");
    EXPECT_EQ(defaultExtensionFromIni(IniFile::parse("[Main]\nDXT=  \n")), "txt");
    EXPECT_EQ(defaultExtensionFromIni(IniFile::parse("[Main]\nDXT=htm\n")), "htm");
}

TEST(SettingsKeys, ColourIntegers)
{
    struct Case {
        std::int32_t value;
        SettingsColour colour;
    };
    // Positive values keep red in the low byte: 0x00FF8040 gives red 0x40, green 0x80, blue 0xFF;
    // -1 becomes system colour 0x7FFFFFFF, its low 31 bits.
    const Case cases[] = {
        {-2147483643, systemColour(kSysColourWindow)},
        {-2147483640, systemColour(kSysColourWindowText)},
        {0, rgbColour(0, 0, 0)},
        {0x00FF8040, rgbColour(0x40, 0x80, 0xFF)},
        {0x00FFFFFF, rgbColour(0xFF, 0xFF, 0xFF)},
        {-1, systemColour(0x7FFFFFFF)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(colourFromSetting(c.value), c.colour) << c.value;
        EXPECT_EQ(colourToSetting(c.colour), c.value) << c.value;
    }
    // The top byte of an RGB value is dropped.
    EXPECT_EQ(colourFromSetting(0x02123456), rgbColour(0x56, 0x34, 0x12));

    IniFile ini;
    ini.writeInt("Rich", "UBclr", colourToSetting(systemColour(kSysColourWindow)));
    // A negative colour value is written as a signed decimal.
    EXPECT_EQ(ini.serialize(), "[Rich]\r\nUBclr=-2147483643\r\n");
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
    // Missing numbers and blank entries are skipped; filled entries follow key-number order, not
    // their order in the file, and the section name ignores case.
    const Case cases[] = {
        {"[MRUI]\n1=/a\n2=/b\n5=/e\n", {"/a", "/b", "/e"}},
        {"[mrui]\n5=/e\n3=  \n1=/a\n", {"/a", "/e"}},
        {"", {}},
        {"[MRUI]\n" + all, allPaths},
    };
    for (const auto &c : cases) {
        auto files = recentFilesFromIni(IniFile::parse(c.file));
        // The result always has 21 slots; the filled entries come first and the rest are empty.
        ASSERT_EQ(files.size(), 21u) << c.file;
        for (size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(files[i], i < c.head.size() ? c.head[i] : "") << c.file << " entry " << i;
    }
}

TEST(SettingsKeys, RecentFilesWriteAllTwentyKeys)
{
    IniFile ini = IniFile::parse("[MRUI]\n1=/old\n7=/stale\n");
    // The list is written as given without closing gaps, and every key up to 20 is rewritten, so
    // the stale key 7 is blanked.
    writeRecentFiles(ini, {"/new", "", "/x"});
    EXPECT_EQ(ini.get("MRUI", "1"), "/new");
    EXPECT_EQ(ini.get("MRUI", "2"), "");
    EXPECT_EQ(ini.get("MRUI", "3"), "/x");
    EXPECT_EQ(ini.get("MRUI", "7"), "");
    EXPECT_EQ(ini.get("MRUI", "20"), "");
    EXPECT_EQ(ini.keys("MRUI").size(), 20u);
}

} // namespace
