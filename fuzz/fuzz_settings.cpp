// Settings file: any bytes must parse, survive a byte-exact round trip, and keep reading
// back what was written to them.
#include "core/logic/inifile.h"
#include "core/logic/settings.h"
#include "core/logic/settingskeys.h"
#include "fuzzcheck.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

using tavro::IniFile;

namespace {

std::string_view trim(std::string_view v)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    while (!v.empty() && blank(v.front()))
        v.remove_prefix(1);
    while (!v.empty() && blank(v.back()))
        v.remove_suffix(1);
    return v;
}

bool sameName(std::string_view a, std::string_view b)
{
    a = trim(a);
    b = trim(b);
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// What get() must return after set(value): cut at a line break, trimmed, one quote pair off.
std::string readBack(std::string_view v)
{
    v = trim(v.substr(0, v.find_first_of("\r\n")));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

// Writes one key, then checks it reads back, here and after a reparse, and that other keys kept their values.
void setAndCheck(IniFile &ini, const std::string &section, const std::string &key, const std::string &value)
{
    std::optional<std::string> other;
    std::string otherSection, otherKey;
    auto sections = ini.sections();
    if (!sections.empty()) {
        otherSection = sections.front();
        auto keys = ini.keys(otherSection);
        if (!keys.empty()) {
            otherKey = keys.back();
            other = ini.get(otherSection, otherKey);
        }
    }
    if (!ini.set(section, key, value))
        return;
    const std::string expected = readBack(value);
    check(ini.get(section, key) == expected);
    IniFile again = IniFile::parse(ini.serialize());
    check(again.serialize() == ini.serialize());
    check(again.get(section, key) == expected);
    if (other && !(sameName(otherSection, section) && sameName(otherKey, key)))
        check(again.get(otherSection, otherKey) == other);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    IniFile ini = IniFile::parse(input);
    check(ini.serialize() == input);

    for (const auto &section : ini.sections())
        for (const auto &key : ini.keys(section)) {
            check(ini.get(section, key).has_value());
            (void)ini.readInt(section, key, 0);
            (void)ini.readBool(section, key, true);
        }
    (void)tavro::recentFilesFromIni(ini);
    (void)tavro::defaultExtensionFromIni(ini);
    // Whatever the file holds, the settings it gives settle after one write: writing and
    // reading them again changes nothing (quotes and blanks around a text go on the first read).
    tavro::Settings read;
    tavro::ReadSettings(ini, read);
    IniFile written;
    tavro::WriteSettings(written, read);
    tavro::Settings again;
    tavro::ReadSettings(written, again);
    IniFile rewritten;
    tavro::WriteSettings(rewritten, again);
    tavro::Settings settled;
    tavro::ReadSettings(rewritten, settled);
    check(settled == again);

    // Names and a value carved from the input itself, so odd bytes reach set().
    const size_t third = size / 3;
    setAndCheck(ini, input.substr(0, third % 16), input.substr(third, third % 8 + 1), input.substr(2 * third, 24));
    setAndCheck(ini, "Main", "DXT", "htm");
    setAndCheck(ini, "Rich", "UBclr", std::to_string(tavro::kSysWindow));
    check(ini.readInt("Rich", "UBclr", 0) == -2147483643);
    tavro::writeRecentFiles(ini, {"/a", "", input.substr(0, 8)});

    const std::string once = ini.serialize();
    check(IniFile::parse(once).serialize() == once);
    return 0;
}
