/*
 * Logic of the options dialog's General and HTML pages, with no widgets. The General switches
 * reach Settings through pointers to bool members, so one table both fills the page and applies it
 * back; applying then writes the listed keys from Settings to the settings file. The browser list
 * is edited in memory. It tracks a selection, a snapshot of the last applied selection and a
 * changed flag, until ApplyHtmlPage writes the list and resets them.
 */
#include "shell/logic/options.h"

#include "core/logic/inifile.h"
#include "core/logic/settings.h"
#include "core/logic/settingskeys.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace tavro {

namespace {

// clang-format off
constexpr GeneralSwitch kSwitches[] = {
    {"chkAcr", "Auto-convert RTF", "Toggle whether to convert rtf-formatted files to RTF Format ones or not|", &Settings::autoConvertRtf},
    {"chkAvh", "Auto-show(hide) HTML Bar", "Toggle automatically showing or hiding the HTML Bar|", &Settings::autoShowHtmlBar},
    {"chkIE", "Add to Internet Explorer", "Toggle whether to add tavro to the Internet Explorer's 'Edit with' menu or not|", &Settings::addToIE},
    {"chkKfdo", "Keep find dialog box open", "Do not close find dialog box after its initial search|", &Settings::keepFind},
    {"chkDnr", "Do NOT use Recycle Bin", "If checked, deleted files are not sent to the recycle bin. They are deleted forever|", &Settings::noRecycleBin},
    {"chkRae", "Replace All covers entire scope", "Replace all the matching word(s) in the whole document with the user-specified one|", &Settings::replaceAllPos},
    {"chkCpe", "Confirm program exit", "Display a dialog box confirming exit when terminating Tavro|", &Settings::confirmExit},
    {"chkBak", "Create backup", "Create a backup copy (*.bak) of the current file before saving it|", &Settings::createBackup},
};
// clang-format on
static_assert(std::size(kSwitches) == std::tuple_size_v<decltype(GeneralPage::switches)>);

constexpr const char *kExtensions[] = {"txt", "htm", "css", "cpp", "hpp", "js", "pl", "h"};

// The General page's keys in the order they are written.
constexpr std::pair<const char *, const char *> kGeneralKeys[] = {
    {"Bools", "avHBar"}, {"Bools", "Keepfind"}, {"Bools", "ReplaceAllPos"}, {"Bools", "AdRTF"}, {"Bools", "RExit"},
    {"Bools", "OneC"},   {"Bools", "Nbin"},     {"Bools", "BUP"},           {"Bools", "IIE"},   {"Main", "DXT"},
};

// Compares bytes through unsigned char, as std::tolower needs; strings of different lengths never
// match.
bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

std::span<const GeneralSwitch> generalSwitches() { return kSwitches; }
std::span<const char *const> defaultExtensionItems() { return kExtensions; }

GeneralPage GeneralPageFrom(const Settings &s)
{
    GeneralPage page;
    // Page switch i holds kSwitches[i]'s member, and the static_assert keeps the two arrays the
    // same length.
    for (std::size_t i = 0; i < std::size(kSwitches); ++i)
        page.switches[i] = s.*kSwitches[i].option;
    page.extension = s.defaultExtension;
    return page;
}

void ApplyGeneralPage(const GeneralPage &page, Settings &s, IniFile &ini)
{
    for (std::size_t i = 0; i < std::size(kSwitches); ++i)
        s.*kSwitches[i].option = page.switches[i];
    s.defaultExtension = page.extension;
    // Settings are updated first, so each key below writes the value just applied.
    for (const auto &[section, key] : kGeneralKeys) {
        // Each key's field is the one the key table names, as the settings file's walks use it.
        const SettingField &f = findSettingKey(section, key)->field;
        if (f.kind == SettingField::Kind::Flag)
            ini.writeBool(section, key, s.*f.flag);
        else
            ini.writeString(section, key, s.*f.text);
    }
}

// Reads keys "1" to kMaxBrowsers and skips empty ones, so gaps close up. It selects the first
// entry equal to designated, ignoring case; with no match the selection stays as BrowserList
// starts it.
BrowserList ReadBrowserList(const IniFile &ini, std::string_view designated)
{
    BrowserList list;
    for (int k = 1; k <= kMaxBrowsers; ++k) {
        const std::string v = ini.readString("Browsers", std::to_string(k), "");
        if (!v.empty())
            list.entries.push_back(v);
    }
    for (std::size_t i = 0; i < list.entries.size(); ++i)
        if (sameIgnoringCase(list.entries[i], designated)) {
            list.selected = int(i);
            break;
        }
    list.snapshot = list.selected;
    return list;
}

// Entry 0 stays where it is. The program goes in at index 1, an exact duplicate after 0 is taken
// out first, and the list is cut to kMaxBrowsers + 1 entries by dropping its last one. For [d, A,
// B], adding "B" gives [d, B, A].
void AddBrowser(BrowserList &list, const std::string &program)
{
    auto &e = list.entries;
    const auto same = std::find(e.begin() + 1, e.end(), program);
    if (same != e.end())
        e.erase(same);
    e.insert(e.begin() + 1, program);
    if (e.size() > std::size_t(kMaxBrowsers) + 1)
        e.erase(e.begin() + kMaxBrowsers + 1);
    list.selected = 1;
    // The insert at index 1 shifts later entries down one, so a snapshot past 0 moves with them.
    if (list.snapshot != 0)
        ++list.snapshot;
    list.changed = true;
}

void RemoveBrowser(BrowserList &list)
{
    if (!RemoveEnabled(list))
        return;
    const int at = list.selected;
    list.entries.erase(list.entries.begin() + at);
    // The selection stays at the same index or moves to the new last entry: [d, A, B] with 2
    // selected becomes [d, A] with 1.
    list.selected = std::min(at, int(list.entries.size()) - 1);
    // A snapshot after the removed entry stays on the same entry; a snapshot on the removed entry
    // moves to the one before it.
    if (list.snapshot >= at)
        --list.snapshot;
    // A removal is a change of the list even when the same position ends up selected.
    list.changed = true;
}

bool RemoveEnabled(const BrowserList &list) { return list.selected > 0 && list.selected < int(list.entries.size()); }

bool HtmlApplyEnabled(const BrowserList &list) { return list.changed || list.selected != list.snapshot; }

void ApplyHtmlPage(BrowserList &list, Settings &s, IniFile &ini)
{
    // Expects a selection within the list; the entry is read without a range check.
    const std::string chosen = list.entries[std::size_t(list.selected)];
    s.designatedBrowser = chosen;
    for (int k = 1; k <= kMaxBrowsers; ++k) {
        const std::string value = k < int(list.entries.size()) ? list.entries[std::size_t(k)] : std::string();
        // Key k gets entry k. A key past the end of the list is blanked only if it already exists,
        // so no empty keys are added.
        if (!value.empty() || ini.get("Browsers", std::to_string(k)))
            ini.writeString("Browsers", std::to_string(k), value);
    }
    ini.writeString("Browsers", "Desig", chosen);
    // The snapshot now matches what was written, so HtmlApplyEnabled turns false.
    list.snapshot = list.selected;
    list.changed = false;
}

} // namespace tavro
