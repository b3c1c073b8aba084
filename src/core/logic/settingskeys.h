// Every key of the settings file, declared once, with the orders in which the main
// window reads and writes them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

class IniFile;
struct Settings;

enum class SettingType { Bool, Int, Text, Colour };

// Where a key's value lives in the settings struct.
struct SettingField {
    enum class Kind { None, Flag, Number, Text, Recent };
    Kind kind = Kind::None;
    bool Settings::*flag = nullptr;
    int Settings::*number = nullptr;
    std::string Settings::*text = nullptr;
    // Values that leave the key unwritten: an empty text, a negative or a non-positive number.
    enum class Omit { Never, Empty, Negative, NotPositive };
    Omit omit = Omit::Never;
};

struct SettingKey {
    std::string_view section;
    std::string_view key;
    SettingType type;
    // Bool as "1"/"0", Int and Colour as signed decimal. When defaultIsCurrent is set the
    // value read for a missing key is whatever the window holds at that moment, and
    // defaultText is only the value the window starts with ("" when the window decides).
    std::string_view defaultText;
    bool defaultIsCurrent;
    // The settings struct's field ("None" for keys read by the pages that own them; "Recent"
    // for MRUI, whose key is the entry's number).
    SettingField field;
};

std::span<const SettingKey> settingKeys();
// Section and key compared without regard to ASCII case; nullptr when not declared.
const SettingKey *findSettingKey(std::string_view section, std::string_view key);

// Keys in the order LoadSettings applies them. Includes "MRUI" "1".."20" (use
// recentFilesFromIni when the first of them comes up) and "Browsers" "Desig"; the other
// "Browsers" keys and "FileAssoc" are read by the pages that own them, not here.
std::span<const SettingKey *const> settingsLoadOrder();
// Keys in the order SaveSettings writes them; never "Browsers" or "FileAssoc". "LstDir",
// "LstDirFile" and "DateTime" are written only under their conditions, which the caller
// checks.
std::span<const SettingKey *const> settingsSaveOrder();

// Recent files as LoadSettings builds them: the non-empty values of "MRUI" "1".."20" in
// order, then one more empty entry than there were empty keys (always 21 entries).
std::vector<std::string> recentFilesFromIni(const IniFile &ini);
// "MRUI" "1".."20" from entries 0..19; missing entries are written empty.
void writeRecentFiles(IniFile &ini, const std::vector<std::string> &recentFiles);
// "DXT", with a missing or empty value taken as "txt".
std::string defaultExtensionFromIni(const IniFile &ini);

} // namespace tavro
