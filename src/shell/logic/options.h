#pragma once
// The options dialog's rules without its widgets: the General page's switches, the browser
// list, when Apply has something to apply, and the keys each page writes.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

class IniFile;
struct Settings;

inline constexpr char kOptionsCaption[] = "More Options";
// Help contexts of the General, HTML and File Association pages.
inline constexpr int kOptionsHelpContexts[] = {75, 77, 79};

// A check box of the General page and the option it shows.
struct GeneralSwitch {
    const char *box;
    const char *caption;
    const char *hint;
    bool Settings::*option;
};
// The eight switches in page order.
std::span<const GeneralSwitch> generalSwitches();
// The default extension box's items.
std::span<const char *const> defaultExtensionItems();
inline constexpr int kDefaultExtensionMaxLength = 4;

// What the General page shows; its snapshot decides Apply.
struct GeneralPage {
    std::array<bool, 8> switches{};
    std::string extension;
    bool operator==(const GeneralPage &) const = default;
};
GeneralPage GeneralPageFrom(const Settings &s);
// The page into the options, and its keys into the file: "avHBar", "Keepfind",
// "ReplaceAllPos", "AdRTF", "RExit", "OneC", "Nbin", "BUP", "IIE" and "DXT".
void ApplyGeneralPage(const GeneralPage &page, Settings &s, IniFile &ini);

inline constexpr char kNoBrowser[] = "( none : default )";
inline constexpr int kMaxBrowsers = 5;
inline constexpr char kSelectBrowserCaption[] = "Select a browser";
// Programs here have no extension: "All Files" matches every file, and the dialog opens on it.
inline constexpr char kBrowserFilter[] = "Executables (*.exe)|*.exe|All Files (*.*)|*";
inline constexpr int kBrowserFilterIndex = 2;

// The HTML page's list: "( none : default )" first, then at most five browsers.
struct BrowserList {
    std::vector<std::string> entries{kNoBrowser};
    int selected = 0;
    int snapshot = 0;     // the position selected when the page was last applied
    bool changed = false; // an entry was added or removed since
};
// From keys "1" to "5" of section "Browsers", the designated browser selected (its case aside).
BrowserList ReadBrowserList(const IniFile &ini, std::string_view designated);
// The browser first after "( none : default )" and selected; one listed already moves there,
// and the sixth falls off.
void AddBrowser(BrowserList &list, const std::string &program);
// Removes the selected browser (never the first entry).
void RemoveBrowser(BrowserList &list);
bool RemoveEnabled(const BrowserList &list);
bool HtmlApplyEnabled(const BrowserList &list);
// The selected entry becomes the designated browser; the list goes to keys "1" to "5" (keys past
// its end emptied, so a removed browser stays removed) and the selection to "Desig".
void ApplyHtmlPage(BrowserList &list, Settings &s, IniFile &ini);

} // namespace tavro
