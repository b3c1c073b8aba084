#pragma once
// The files that put Tavro on the desktop: its desktop entry with the running program's path,
// the shortcuts (desktop entries named "Tavro 1.22") and the file manager's script that opens
// the selected files, and where the user's desktop folder is.
#include "platform/logic/version.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavro {

inline constexpr char kShortcutName[] = TAVRO_APP_TITLE;

// The three shortcut items of Options > "Create/Remove Shortcut", in menu order: on the
// desktop, in the applications menu ("Start" menu) and in the file manager's scripts ("Send To").
struct ShortcutItem {
    const char *item;
    const char *hintWhenThere;
    const char *hintOtherwise;
    const char *notFound; // removing a shortcut that is not there
};
inline constexpr ShortcutItem kShortcutItems[] = {
    {"mnuDTop", "Remove previously created 'Desktop' shortcut", "Create shortcut on the 'Desktop'",
     "Desktop ShortCut not found.\nThere's nothing to do!"},
    {"mnuSM", "Remove previously created 'Start' menu shortcut", "Create shortcut over on the 'Start' menu",
     "Start Menu Icon not found.\nNothing to do!"},
    {"mnuSendTo", "Remove previously created 'Send To' shortcut", "Create Windows Explorer 'Send To' shortcut",
     "SendTo ShortCut not found.\nThere's nothing to do!"},
};
inline constexpr char kRemoveShortcutCaption[] = "Remove ShortCut - Tavro";

// The Exec value that starts program with the files it is given ("%F"): the path quoted only
// where the desktop entry rules need it (some readers take an unquoted first word literally),
// escaped for a key file. Nothing when the path cannot be written in a desktop entry (not
// UTF-8, or a control character other than a line break or tab).
std::optional<std::string> ExecValue(std::string_view program);

// The desktop entry with its Exec line starting program; every other line kept.
std::optional<std::string> UserDesktopEntry(std::string_view entry, std::string_view program);
// The entry associating writes for the user: starting program and kept out of the menus (the
// menu item is the shortcut's, made only when asked for).
std::optional<std::string> AssociationDesktopEntry(std::string_view entry, std::string_view program);
// A shortcut made from the desktop entry: named "Tavro 1.22", started in the program's folder,
// and claiming no file types (Tavro's own entry does that once).
std::optional<std::string> ShortcutDesktopEntry(std::string_view entry, std::string_view program);

// A shell script for the file manager's Scripts menu: the selected files, given to it as
// arguments, reach the program as they are, never split or interpreted.
std::string SendToScript(std::string_view program);

// A folder of user-dirs.dirs ("DESKTOP" for XDG_DESKTOP_DIR): "$HOME/..." or an absolute path in
// double quotes, with backslash escapes; nothing when the file does not set it usably.
std::optional<std::string> UserDirFromFile(std::string_view userDirs, std::string_view name, std::string_view home);

} // namespace tavro
