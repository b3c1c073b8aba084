/*
 * Holds the table of every settings key, with its section, key, type, default text, a true/false
 * flag and the name it maps to. findSettingKey looks keys up with an ASCII-only case fold. Two
 * name lists fix the order of loading and saving, and each is resolved into table pointers once,
 * on first use. Colour settings are 32-bit signed integers whose top bit marks a system colour
 * index. The recent-file helpers read and write the twenty MRUI keys, and the default extension
 * falls back to "txt".
 */
#include "app/logic/settingskeys.h"

#include "app/logic/inifile.h"

#include <string>
#include <utility>

namespace tavro {

namespace {

using T = SettingType;
// Names for the fifth SettingKey field, so each table row reads as Current or Fixed instead of a
// bare true or false.
constexpr bool Current = true;
constexpr bool Fixed = false;

// findSettingKey and the order lists return pointers into this array, so its entries must stay in
// static storage. As an example of a colour default, UBclr's "-2147483643" is bit pattern
// 0x80000005, which colourFromSetting reads as system colour 5. Each MRUI and Browsers number has
// its own row, and all rows of one group share one mapped name.
constexpr SettingKey kKeys[] = {
    {"Main", "ABracket", T::Bool, "0", Fixed, "mnuAutobracket"},
    {"Main", "Max", T::Int, "0", Fixed, "WindowMaximized"},
    {"Main", "Top", T::Int, "81", Current, "WindowTop"},
    {"Main", "Left", T::Int, "27", Current, "WindowLeft"},
    {"Main", "Width", T::Int, "", Current, "WindowWidth"},
    {"Main", "Height", T::Int, "", Current, "WindowHeight"},
    {"Main", "LstDir", T::Text, "", Fixed, "LastFolder"},
    {"Main", "LstDirFile", T::Text, "", Fixed, "SideFilePath"},
    {"Main", "fTEXT", T::Text, "", Fixed, "SearchText"},
    {"Main", "ClipTextW_w", T::Int, "150", Current, "ClipTextWidth"},
    {"Main", "ClipItm", T::Int, "0", Fixed, "ComboBox1"},
    {"Main", "DXT", T::Text, "txt", Fixed, "DefaultExtension"},

    {"Bars", "ToolBarBasic", T::Bool, "1", Current, "ToolBar1"},
    {"Bars", "ToolBtm", T::Bool, "0", Fixed, "HtmlBarAtBottom"},
    {"Bars", "StatusBar", T::Bool, "1", Current, "StatusBar1"},
    {"Bars", "Button Text", T::Bool, "0", Current, "mnuViewCap"},

    {"Menu", "SaveSetOnExit", T::Bool, "1", Current, "mnuSaveSettings"},
    {"Menu", "UsSclr", T::Bool, "0", Current, "mnpSysCol"},
    {"Menu", "FullPath", T::Bool, "0", Current, "mnuFullPath"},
    {"Menu", "WRap", T::Bool, "1", Current, "WordWrap1"},
    {"Menu", "ATop", T::Bool, "0", Current, "mnuOntop"},
    {"Menu", "AIndent", T::Bool, "1", Current, "mnuIndent"},
    {"Menu", "ABR", T::Bool, "0", Current, "mnuAutobr"},
    {"Menu", "H_Visible", T::Bool, "0", Current, "mnuHFrame"},
    {"Menu", "H_Wrap", T::Bool, "0", Current, "mnuWrapHtmlb"},
    {"Menu", "DateTime", T::Int, "4", Fixed, "mnuDformat"},
    {"Menu", "NO", T::Bool, "0", Current, "mnuNO"},
    {"Menu", "ClrCode", T::Bool, "0", Current, "mnpColorbycode"},
    {"Menu", "ClipTextW_v", T::Bool, "0", Current, "mnuCtxt"},
    {"Menu", "HSpec", T::Bool, "0", Current, "mnuSpec1"},
    {"Menu", "CssSpec", T::Bool, "0", Current, "mnuCssLevel1"},
    {"Menu", "crlf", T::Bool, "1", Current, "mnuCrlf"},
    {"Menu", "SNM", T::Bool, "0", Current, "mnuShortName"},

    {"Rich", "FntBld", T::Bool, "0", Fixed, "EditorFontBold"},
    {"Rich", "FntItal", T::Bool, "0", Fixed, "EditorFontItalic"},
    {"Rich", "Fnt", T::Text, "Fixedsys", Current, "EditorFontName"},
    {"Rich", "FntSz", T::Int, "8", Current, "EditorFontSize"},
    {"Rich", "UBclr", T::Colour, "-2147483643", Current, "PlainBackColour"},
    {"Rich", "UFclr", T::Colour, "0", Current, "PlainTextColour"},

    {"Bools", "OneC", T::Bool, "0", Fixed, "mnuOne"},
    {"Bools", "IIE", T::Bool, "0", Fixed, "AddToInternetExplorer"},
    {"Bools", "AdRTF", T::Bool, "0", Fixed, "AutoConvertRtf"},
    {"Bools", "RExit", T::Bool, "0", Fixed, "ConfirmExit"},
    {"Bools", "avHBar", T::Bool, "0", Fixed, "AutoShowHtmlBar"},
    {"Bools", "ReplaceAllPos", T::Bool, "0", Fixed, "ReplaceAllEntireScope"},
    {"Bools", "Nbin", T::Bool, "0", Fixed, "NoRecycleBin"},
    {"Bools", "Keepfind", T::Bool, "0", Fixed, "KeepFindOpen"},
    {"Bools", "BUP", T::Bool, "0", Fixed, "CreateBackup"},
    {"Bools", "Quotes", T::Bool, "1", Fixed, "chkQuotes"},

    {"MRUI", "1", T::Text, "", Fixed, "RecentFiles"},
    {"MRUI", "2", T::Text, "", Fixed, "RecentFiles"},
    {"MRUI", "3", T::Text, "", Fixed, "RecentFiles"},
    {"MRUI", "4", T::Text, "", Fixed, "RecentFiles"},
    {"MRUI", "5", T::Text, "", Fixed, "RecentFiles"},
    {"MRUI", "6", T::Text, "", Fixed, "RecentFiles"},
    {"MRUI", "7", T::Text, "", Fixed, "RecentFiles"},
    {"MRUI", "8", T::Text, "", Fixed, "RecentFiles"},
    {"MRUI", "9", T::Text, "", Fixed, "RecentFiles"},
    {"MRUI", "10", T::Text, "", Fixed, "RecentFiles"},
    {"MRUI", "11", T::Text, "", Fixed, "RecentFiles"},
    {"MRUI", "12", T::Text, "", Fixed, "RecentFiles"},
    {"MRUI", "13", T::Text, "", Fixed, "RecentFiles"},
    {"MRUI", "14", T::Text, "", Fixed, "RecentFiles"},
    {"MRUI", "15", T::Text, "", Fixed, "RecentFiles"},
    {"MRUI", "16", T::Text, "", Fixed, "RecentFiles"},
    {"MRUI", "17", T::Text, "", Fixed, "RecentFiles"},
    {"MRUI", "18", T::Text, "", Fixed, "RecentFiles"},
    {"MRUI", "19", T::Text, "", Fixed, "RecentFiles"},
    {"MRUI", "20", T::Text, "", Fixed, "RecentFiles"},

    {"Browsers", "1", T::Text, "", Fixed, "BrowserList"},
    {"Browsers", "2", T::Text, "", Fixed, "BrowserList"},
    {"Browsers", "3", T::Text, "", Fixed, "BrowserList"},
    {"Browsers", "4", T::Text, "", Fixed, "BrowserList"},
    {"Browsers", "5", T::Text, "", Fixed, "BrowserList"},
    {"Browsers", "Desig", T::Text, "", Fixed, "DesignatedBrowser"},

    {"FileAssoc", "sTXT", T::Text, "", Fixed, "FileAssoc"},
    {"FileAssoc", "sRTF", T::Text, "", Fixed, "FileAssoc"},
    {"FileAssoc", "sH", T::Text, "", Fixed, "FileAssoc"},
    {"FileAssoc", "sHPP", T::Text, "", Fixed, "FileAssoc"},
    {"FileAssoc", "sASM", T::Text, "", Fixed, "FileAssoc"},
    {"FileAssoc", "sHTM", T::Text, "", Fixed, "FileAssoc"},
    {"FileAssoc", "sHTML", T::Text, "", Fixed, "FileAssoc"},
    {"FileAssoc", "sSHTM", T::Text, "", Fixed, "FileAssoc"},
    {"FileAssoc", "sSHTML", T::Text, "", Fixed, "FileAssoc"},
    {"FileAssoc", "sCSS", T::Text, "", Fixed, "FileAssoc"},
};

using Name = std::pair<std::string_view, std::string_view>;

// Load order. The pair {"MRUI", ""} is expanded by resolve, and Browsers/Desig is loaded here but
// is not in the save order.
constexpr Name kLoadNames[] = {
    {"Main", "ABracket"}, {"Rich", "FntBld"}, {"Rich", "FntItal"},
    {"Main", "Max"}, {"Main", "Top"}, {"Main", "Left"}, {"Main", "Width"}, {"Main", "Height"},
    {"Bars", "ToolBarBasic"}, {"Bars", "ToolBtm"}, {"Bars", "StatusBar"}, {"Bars", "Button Text"},
    {"Menu", "SaveSetOnExit"}, {"Menu", "UsSclr"}, {"Menu", "FullPath"},
    {"Rich", "Fnt"}, {"Rich", "FntSz"},
    {"Main", "DXT"},
    {"Rich", "UBclr"}, {"Rich", "UFclr"},
    {"Menu", "ATop"}, {"Menu", "AIndent"}, {"Menu", "ABR"}, {"Menu", "H_Visible"}, {"Menu", "H_Wrap"},
    {"Menu", "DateTime"}, {"Menu", "NO"}, {"Menu", "ClrCode"}, {"Menu", "ClipTextW_v"}, {"Main", "ClipTextW_w"},
    {"Bools", "OneC"}, {"Bools", "IIE"}, {"Bools", "AdRTF"}, {"Bools", "RExit"}, {"Bools", "avHBar"},
    {"Bools", "ReplaceAllPos"}, {"Bools", "Nbin"}, {"Bools", "Keepfind"}, {"Bools", "BUP"}, {"Menu", "WRap"},
    {"Main", "LstDir"}, {"Main", "LstDirFile"}, {"Main", "fTEXT"},
    {"Menu", "HSpec"}, {"Menu", "CssSpec"}, {"Menu", "crlf"}, {"Menu", "SNM"},
    {"Main", "ClipItm"}, {"Bools", "Quotes"},
    {"MRUI", ""}, // stands for "1".."20"
    {"Browsers", "Desig"},
};

// Save order, resolved the same way as the load order. Any name with no matching table row ends up
// as a null pointer in the resolved order.
constexpr Name kSaveNames[] = {
    {"Main", "ABracket"},
    {"Main", "Top"}, {"Main", "Left"}, {"Main", "Width"}, {"Main", "Height"},
    {"Main", "LstDir"}, {"Main", "LstDirFile"},
    {"Main", "Max"},
    {"Bars", "ToolBarBasic"}, {"Bars", "StatusBar"}, {"Bars", "Button Text"}, {"Bars", "ToolBtm"},
    {"Menu", "WRap"},
    {"Rich", "UBclr"}, {"Rich", "UFclr"},
    {"Main", "ClipTextW_w"}, {"Main", "fTEXT"}, {"Main", "ClipItm"}, {"Main", "DXT"},
    {"Menu", "FullPath"}, {"Menu", "ATop"}, {"Menu", "AIndent"}, {"Menu", "ABR"}, {"Menu", "H_Visible"},
    {"Menu", "H_Wrap"}, {"Menu", "ClipTextW_v"}, {"Menu", "DateTime"}, {"Menu", "NO"}, {"Menu", "ClrCode"},
    {"Menu", "HSpec"}, {"Menu", "CssSpec"}, {"Menu", "SaveSetOnExit"}, {"Menu", "UsSclr"}, {"Menu", "crlf"},
    {"Menu", "SNM"},
    {"Rich", "Fnt"}, {"Rich", "FntSz"}, {"Rich", "FntBld"}, {"Rich", "FntItal"},
    {"Bools", "OneC"}, {"Bools", "IIE"}, {"Bools", "AdRTF"}, {"Bools", "RExit"}, {"Bools", "avHBar"},
    {"Bools", "ReplaceAllPos"}, {"Bools", "Nbin"}, {"Bools", "Keepfind"}, {"Bools", "BUP"}, {"Bools", "Quotes"},
    {"MRUI", ""},
};

// Recent files use the keys "1" to "20". The count must match the twenty MRUI rows in kKeys,
// because resolve, recentFilesFromIni and writeRecentFiles all loop up to it.
constexpr int kRecentKeys = 20;

// Only A-Z are lowered, and names are not trimmed, so bytes outside ASCII must match exactly. For
// example, "dxt" matches "DXT" but " DXT" does not.
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// Builds a vector of table pointers in the same order as the given name list, one per name except
// for the MRUI pair.
template <size_t N>
std::vector<const SettingKey *> resolve(const Name (&names)[N])
{
    std::vector<const SettingKey *> order;
    for (const auto &[section, key] : names) {
        // An empty MRUI key pushes the keys "1" through "20" in that order. Any other pair is
        // looked up as it stands.
        if (section == "MRUI" && key.empty()) {
            for (int i = 1; i <= kRecentKeys; ++i)
                order.push_back(findSettingKey("MRUI", std::to_string(i)));
        } else {
            order.push_back(findSettingKey(section, key));
        }
    }
    return order;
}

} // namespace

std::span<const SettingKey> settingKeys()
{
    return kKeys;
}

// Scans the table in order and returns the first row whose section and key both match without
// regard to case. Returns null when none matches, so ("main", "dxt") finds the DXT row.
const SettingKey *findSettingKey(std::string_view section, std::string_view key)
{
    for (const auto &k : kKeys)
        if (sameName(k.section, section) && sameName(k.key, key))
            return &k;
    return nullptr;
}

std::span<const SettingKey *const> settingsLoadOrder()
{
    // The function-local static is built once on the first call, and that initialization is
    // thread-safe in C++. Later calls return a span over the same vector.
    static const std::vector<const SettingKey *> order = resolve(kLoadNames);
    return order;
}

std::span<const SettingKey *const> settingsSaveOrder()
{
    static const std::vector<const SettingKey *> order = resolve(kSaveNames);
    return order;
}

// For example, -2147483643 has bits 0x80000005 and gives systemColour(5). The value 0x00FF8000
// gives r 0x00, g 0x80 and b 0xFF.
SettingsColour colourFromSetting(std::int32_t value)
{
    auto bits = static_cast<std::uint32_t>(value);
    // A set top bit makes the value a system colour, whose index is the low 31 bits.
    if (bits & 0x80000000u)
        return systemColour(static_cast<int>(bits & 0x7FFFFFFFu));
    // The top byte of an RGB value (palette flags on the old desktop) carries nothing here.
    return rgbColour(static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                     static_cast<std::uint8_t>(bits >> 16));
}

// Reverses colourFromSetting. A system index is cut to 31 bits under a set top bit, so the result
// is negative. RGB is packed with red in the low byte, which leaves the top byte zero. Reading
// then writing gives back any system value unchanged, but an RGB value loses bits 24 to 30.
std::int32_t colourToSetting(const SettingsColour &colour)
{
    std::uint32_t bits = colour.system
        ? 0x80000000u | (static_cast<std::uint32_t>(colour.index) & 0x7FFFFFFFu)
        : static_cast<std::uint32_t>(colour.r) | static_cast<std::uint32_t>(colour.g) << 8 |
            static_cast<std::uint32_t>(colour.b) << 16;
    return static_cast<std::int32_t>(bits);
}

// Zeroes the system index so that only the three channels carry meaning.
SettingsColour rgbColour(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return SettingsColour{false, 0, r, g, b};
}

// Zeroes the channels so that only the index carries meaning.
SettingsColour systemColour(int index)
{
    return SettingsColour{true, index, 0, 0, 0};
}

std::vector<std::string> recentFilesFromIni(const IniFile &ini)
{
    std::vector<std::string> files;
    // Counts the MRUI keys whose value is missing or empty. Those entries are not kept in place,
    // so the paths that are found close up at the front.
    int empty = 0;
    for (int i = 1; i <= kRecentKeys; ++i) {
        std::string path = ini.readString("MRUI", std::to_string(i), "");
        if (path.empty())
            ++empty;
        else
            files.push_back(std::move(path));
    }
    // Pads with one empty string per empty key plus one more, so the list always has 21 entries.
    // For example, with keys 1 and 3 set there are two paths, then 18 + 1 = 19 empty strings.
    files.resize(files.size() + static_cast<size_t>(empty) + 1);
    return files;
}

// Writes all twenty keys from the front of the vector. An empty string is written as an empty
// value rather than skipped, positions past the vector's end are written empty, and entries beyond
// the twentieth are dropped.
void writeRecentFiles(IniFile &ini, const std::vector<std::string> &recentFiles)
{
    for (int i = 0; i < kRecentKeys; ++i)
        ini.writeString("MRUI", std::to_string(i + 1),
                        static_cast<size_t>(i) < recentFiles.size() ? recentFiles[static_cast<size_t>(i)] : "");
}

std::string defaultExtensionFromIni(const IniFile &ini)
{
    std::string ext = ini.readString("Main", "DXT", "txt");
    // A key that is present but empty also gives "txt", so callers never get an empty extension.
    return ext.empty() ? "txt" : ext;
}

} // namespace tavro
