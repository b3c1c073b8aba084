/*
 * Holds one table of every settings key, with its section, type, default and the Settings member
 * it maps to, plus two name lists that give the order keys are read and the order they are
 * written. resolve turns each name pair into a pointer into that table through findSettingKey, and
 * expands the "MRUI" placeholder into the twenty numbered keys. The two orders are built on first
 * use and cached in function-local statics, so the spans handed out stay valid. Section and key
 * lookups ignore ASCII case. The recent-file and extension helpers read and write the ini file
 * directly rather than through the table.
 */
#include "core/logic/settingskeys.h"

#include "core/logic/inifile.h"
#include "core/logic/settings.h"

#include <string>
#include <utility>

namespace tavro {

namespace {

using T = SettingType;
// These fill the defaultIsCurrent column: with Current, a missing key leaves the window's present
// value in place; with Fixed, it takes defaultText.
constexpr bool Current = true;
constexpr bool Fixed = false;

using Omit = SettingField::Omit;
// The overloads choose Kind from the member pointer's type, so F(name) builds a Flag, Number or
// Text field without naming the kind, and only the pointer matching that kind is set. A bool
// member has no omit rule and is always written.
constexpr SettingField field(bool Settings::*p)
{
    return {SettingField::Kind::Flag, p, nullptr, nullptr, Omit::Never};
}
constexpr SettingField field(int Settings::*p, Omit omit = Omit::Never)
{
    return {SettingField::Kind::Number, nullptr, p, nullptr, omit};
}
constexpr SettingField field(std::string Settings::*p, Omit omit = Omit::Never)
{
    return {SettingField::Kind::Text, nullptr, nullptr, p, omit};
}
// F gives a field that is never omitted; rows that need an omit rule call field directly. The
// macro is undefined right after the table.
#define F(name) field(&Settings::name)
// R marks the twenty MRUI rows, whose values feed the recent-file list rather than a member; N
// (Kind::None) marks keys that map to no member here.
constexpr SettingField R{SettingField::Kind::Recent};
constexpr SettingField N{};

// Lookup scans this array and returns the first match, so a repeated section/key pair would hide
// the later row. The table's order is not the read or write order; those come from kLoadNames and
// kSaveNames. An empty default, as for Width and Height, leaves the starting value to the window.
constexpr SettingKey kKeys[] = {
    {"Main", "ABracket", T::Bool, "0", Fixed, F(autoBracket)},
    {"Main", "Max", T::Int, "0", Fixed, F(maximized)},
    {"Main", "Top", T::Int, "81", Current, F(top)},
    {"Main", "Left", T::Int, "27", Current, F(left)},
    {"Main", "Width", T::Int, "", Current, F(width)},
    {"Main", "Height", T::Int, "", Current, F(height)},
    {"Main", "LstDir", T::Text, "", Fixed, field(&Settings::lastFolder, Omit::Empty)},
    {"Main", "LstDirFile", T::Text, "", Fixed, field(&Settings::sideFile, Omit::Empty)},
    {"Main", "fTEXT", T::Text, "", Fixed, F(searchText)},
    {"Main", "ClipTextW_w", T::Int, "150", Current, F(clipTextWidth)},
    {"Main", "ClipItm", T::Int, "0", Fixed, F(clipItem)},
    {"Main", "DXT", T::Text, "txt", Fixed, F(defaultExtension)},

    {"Bars", "ToolBarBasic", T::Bool, "1", Current, F(toolBar)},
    {"Bars", "ToolBtm", T::Bool, "0", Fixed, F(htmlBarAtBottom)},
    {"Bars", "StatusBar", T::Bool, "1", Current, F(statusBar)},
    {"Bars", "Button Text", T::Bool, "0", Current, F(buttonText)},

    {"Menu", "SaveSetOnExit", T::Bool, "1", Current, F(saveOnExit)},
    {"Menu", "UsSclr", T::Bool, "0", Current, F(systemColours)},
    {"Menu", "FullPath", T::Bool, "0", Current, F(fullPath)},
    {"Menu", "WRap", T::Bool, "1", Current, F(wordWrap)},
    {"Menu", "ATop", T::Bool, "0", Current, F(onTop)},
    {"Menu", "AIndent", T::Bool, "1", Current, F(autoIndent)},
    {"Menu", "ABR", T::Bool, "0", Current, F(autoBreak)},
    {"Menu", "H_Visible", T::Bool, "0", Current, F(htmlBarVisible)},
    {"Menu", "H_Wrap", T::Bool, "0", Current, F(htmlBarWrap)},
    {"Menu", "DateTime", T::Int, "4", Fixed, field(&Settings::dateTimeFormat, Omit::Negative)},
    {"Menu", "NO", T::Bool, "0", Current, F(nameOnly)},
    {"Menu", "ClrCode", T::Bool, "0", Current, F(colourByCode)},
    {"Menu", "ClipTextW_v", T::Bool, "0", Current, F(clipTextVisible)},
    {"Menu", "HSpec", T::Bool, "0", Current, F(html32)},
    {"Menu", "CssSpec", T::Bool, "0", Current, F(css1)},
    {"Menu", "crlf", T::Bool, "1", Current, F(crlf)},
    {"Menu", "SNM", T::Bool, "0", Current, F(shortNames)},

    {"Rich", "FntBld", T::Bool, "0", Fixed, F(fontBold)},
    {"Rich", "FntItal", T::Bool, "0", Fixed, F(fontItalic)},
    {"Rich", "Fnt", T::Text, "Fixedsys", Current, F(fontName)},
    {"Rich", "FntSz", T::Int, "8", Current, field(&Settings::fontSize, Omit::NotPositive)},
    {"Rich", "UBclr", T::Colour, "-2147483643", Current, F(plainBack)},
    {"Rich", "UFclr", T::Colour, "0", Current, F(plainText)},

    {"Bools", "OneC", T::Bool, "0", Fixed, F(oneClick)},
    {"Bools", "IIE", T::Bool, "0", Fixed, F(addToIE)},
    {"Bools", "AdRTF", T::Bool, "0", Fixed, F(autoConvertRtf)},
    {"Bools", "RExit", T::Bool, "0", Fixed, F(confirmExit)},
    {"Bools", "avHBar", T::Bool, "0", Fixed, F(autoShowHtmlBar)},
    {"Bools", "ReplaceAllPos", T::Bool, "0", Fixed, F(replaceAllPos)},
    {"Bools", "Nbin", T::Bool, "0", Fixed, F(noRecycleBin)},
    {"Bools", "Keepfind", T::Bool, "0", Fixed, F(keepFind)},
    {"Bools", "BUP", T::Bool, "0", Fixed, F(createBackup)},
    {"Bools", "Quotes", T::Bool, "1", Fixed, F(quotes)},

    {"MRUI", "1", T::Text, "", Fixed, R},
    {"MRUI", "2", T::Text, "", Fixed, R},
    {"MRUI", "3", T::Text, "", Fixed, R},
    {"MRUI", "4", T::Text, "", Fixed, R},
    {"MRUI", "5", T::Text, "", Fixed, R},
    {"MRUI", "6", T::Text, "", Fixed, R},
    {"MRUI", "7", T::Text, "", Fixed, R},
    {"MRUI", "8", T::Text, "", Fixed, R},
    {"MRUI", "9", T::Text, "", Fixed, R},
    {"MRUI", "10", T::Text, "", Fixed, R},
    {"MRUI", "11", T::Text, "", Fixed, R},
    {"MRUI", "12", T::Text, "", Fixed, R},
    {"MRUI", "13", T::Text, "", Fixed, R},
    {"MRUI", "14", T::Text, "", Fixed, R},
    {"MRUI", "15", T::Text, "", Fixed, R},
    {"MRUI", "16", T::Text, "", Fixed, R},
    {"MRUI", "17", T::Text, "", Fixed, R},
    {"MRUI", "18", T::Text, "", Fixed, R},
    {"MRUI", "19", T::Text, "", Fixed, R},
    {"MRUI", "20", T::Text, "", Fixed, R},

    {"Browsers", "1", T::Text, "", Fixed, N},
    {"Browsers", "2", T::Text, "", Fixed, N},
    {"Browsers", "3", T::Text, "", Fixed, N},
    {"Browsers", "4", T::Text, "", Fixed, N},
    {"Browsers", "5", T::Text, "", Fixed, N},
    {"Browsers", "Desig", T::Text, "", Fixed, F(designatedBrowser)},

    {"FileAssoc", "sTXT", T::Text, "", Fixed, N},
    {"FileAssoc", "sRTF", T::Text, "", Fixed, N},
    {"FileAssoc", "sH", T::Text, "", Fixed, N},
    {"FileAssoc", "sHPP", T::Text, "", Fixed, N},
    {"FileAssoc", "sASM", T::Text, "", Fixed, N},
    {"FileAssoc", "sHTM", T::Text, "", Fixed, N},
    {"FileAssoc", "sHTML", T::Text, "", Fixed, N},
    {"FileAssoc", "sSHTM", T::Text, "", Fixed, N},
    {"FileAssoc", "sSHTML", T::Text, "", Fixed, N},
    {"FileAssoc", "sCSS", T::Text, "", Fixed, N},

    {"Tavro", "SyntaxColouring", T::Bool, "1", Fixed, F(syntaxColouring)},
    {"Tavro", "LineNumbers", T::Bool, "0", Fixed, F(lineNumbers)},
};

#undef F

using Name = std::pair<std::string_view, std::string_view>;

// The order keys are applied when loading. Any pair missing from kKeys resolves to a null pointer,
// which stays in the order. {"MRUI", ""} expands to "1".."20" in place.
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
    {"Tavro", "SyntaxColouring"}, {"Tavro", "LineNumbers"},
};

// The order keys are written when saving. It has no "Browsers" or "FileAssoc" entries, so those
// keys are never written through this order.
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
    {"Tavro", "SyntaxColouring"}, {"Tavro", "LineNumbers"},
};

// This must match the count of numbered MRUI rows in kKeys; a higher value would resolve the extra
// numbers to null.
constexpr int kRecentKeys = 20;

// Only ASCII letters are folded, and other bytes are compared as they are. Because sizes are
// checked first, a prefix never matches; "mrui" equals "MRUI", but "MRU" does not.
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

// Builds a pointer list in the exact order of names, one entry per pair except the MRUI
// placeholder, which yields twenty.
template <size_t N>
std::vector<const SettingKey *> resolve(const Name (&names)[N])
{
    std::vector<const SettingKey *> order;
    for (const auto &[section, key] : names) {
        // An empty key under MRUI is the placeholder. The numbered keys are pushed as 1..20, so
        // the first of them is "1".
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

// The span views a static array and stays valid for the whole run.
std::span<const SettingKey> settingKeys()
{
    return kKeys;
}

// This is a linear scan over the whole table on every call; the cached orders pay this cost only
// once.
const SettingKey *findSettingKey(std::string_view section, std::string_view key)
{
    for (const auto &k : kKeys)
        if (sameName(k.section, section) && sameName(k.key, key))
            return &k;
    return nullptr;
}

std::span<const SettingKey *const> settingsLoadOrder()
{
    // The static is built once, on the first call; the returned span views it and does not copy
    // it.
    static const std::vector<const SettingKey *> order = resolve(kLoadNames);
    return order;
}

std::span<const SettingKey *const> settingsSaveOrder()
{
    static const std::vector<const SettingKey *> order = resolve(kSaveNames);
    return order;
}

// Empty keys are skipped, so gaps close up: values in "1" and "5" become entries 0 and 1. The
// padding then adds one empty entry per empty key plus one more. For example, 2 filled keys and 18
// empty give 2 + 18 + 1 = 21 entries; since filled plus empty is always 20, the result always has
// 21 entries.
std::vector<std::string> recentFilesFromIni(const IniFile &ini)
{
    std::vector<std::string> files;
    int empty = 0;
    for (int i = 1; i <= kRecentKeys; ++i) {
        std::string path = ini.readString("MRUI", std::to_string(i), "");
        if (path.empty())
            ++empty;
        else
            files.push_back(std::move(path));
    }
    // resize pads with empty strings after the collected paths.
    files.resize(files.size() + static_cast<size_t>(empty) + 1);
    return files;
}

// Exactly twenty keys are written. Entries past index 19 are ignored, so the 21st entry from
// recentFilesFromIni is dropped, and a shorter list clears the remaining keys.
void writeRecentFiles(IniFile &ini, const std::vector<std::string> &recentFiles)
{
    for (int i = 0; i < kRecentKeys; ++i)
        ini.writeString("MRUI", std::to_string(i + 1),
                        static_cast<size_t>(i) < recentFiles.size() ? recentFiles[static_cast<size_t>(i)] : "");
}

// The readString default covers a missing key; the empty check covers a key that is present but
// blank.
std::string defaultExtensionFromIni(const IniFile &ini)
{
    std::string ext = ini.readString("Main", "DXT", "txt");
    return ext.empty() ? "txt" : ext;
}

} // namespace tavro
