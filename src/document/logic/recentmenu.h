#pragma once
// What the "&ReOpen" submenu and the Reload/Quick Open command show, computed from the
// recent-files list and the display options; the window only renders the result.
#include "document/logic/recentfiles.h"

#include <array>
#include <optional>
#include <string>

namespace tavro {

struct RecentMenuOptions {
    bool nameOnly = false;   // "&Name Only" checked
    bool shortNames = false; // "&Short Path/Name" checked
    bool documentOnDisk = false; // the document is an existing file (offers "Re&move from List")
    std::string home;            // with shortNames, paths under it are shown from "~"
};

struct RecentMenuItem {
    bool visible = false;
    std::string caption; // "&1  /path/file.txt"; empty for a hidden item
    int image = -1;      // main image list index, -1 for none
};

struct RecentMenu {
    std::array<RecentMenuItem, RecentFiles::kCapacity> items; // MRU1 .. MRU20
    bool separatorVisible = false;     // MRUSeparator: some entry is shown
    bool vacantVisible = true;         // mnuEmpty "Vacant": nothing is shown
    bool listCommandsVisible = false;  // mnuRL, N40, mnuNO, mnuShortName, mnuRAll
    bool removeFromListVisible = false; // mnuRFl
    bool n32Visible = false;           // N32, above the remove commands
};

// The submenu for the list: one item per non-empty entry among the first twenty, captioned
// "&1  " .. "&F  " then "&G  " .. "&K  " followed by the shown path (or only its name).
RecentMenu BuildRecentMenu(const RecentFiles &list, const RecentMenuOptions &options);

// The recent-file item image for a path's extension, -1 when it has none.
int RecentFileImage(const std::string &path);

// The failure message of opening recent file path from the menu (error icon).
inline constexpr char kRecentFileCaption[] = "MRU File - Tavro";
std::string CannotOpenRecentText(const std::string &path);

// How Reload (F4) presents itself: Reload for a document on disk, else Quick Open of entry 0.
struct ReloadCommandView {
    bool reloadMode = false;
    int buttonImage = 22;          // btnReload
    std::optional<int> menuImage;  // mnuReload and mnpReload; nullopt leaves it as it is
    std::string caption;           // mnuReload and mnpReload
    std::string hint;              // mnuReload and mnpReload
};
ReloadCommandView ReloadCommandFor(bool documentOnDisk, const RecentFiles &list);

// btnReload's hint, computed when the mouse moves over it; fullPathOnTitle: "Full &Path on the
// Title Bar" checked (entry 0 shown whole with forward slashes, else its name part).
std::string ReloadButtonHint(bool reloadMode, const RecentFiles &list, bool fullPathOnTitle);
// btnOpen's hint, set when the mouse moves over it (mnuReOpen's hint is then emptied).
inline constexpr char kOpenButtonHint[] = "Open (Ctrl+O)...|Open an existing document";

} // namespace tavro
