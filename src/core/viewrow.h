#pragma once
// One row of a menu, a popup menu or a button bar: the view of a command as data. Every menu
// and bar of the window is a table of these rows, built by ViewBuilder.
#include <string>

namespace tavro {

enum MenuFlag : unsigned {
    MF_None = 0,
    MF_Submenu = 1u << 0,   // this row opens a submenu; its items name it as parent (a button: it drops down a menu)
    MF_Separator = 1u << 1, // a separator; name may be empty or a name used to hide it
    MF_Checkable = 1u << 2,
    MF_Checked = 1u << 3,   // checked at start
    MF_Hidden = 1u << 4,    // not visible at start
    MF_Radio = 1u << 5,     // radio item: one of the group named in `group` is checked
    MF_Disabled = 1u << 6,  // disabled until its command says otherwise
};

struct ViewRow {
    std::string parent = {};     // object name of the menu or bar it goes in; "" for a top-level menu of the menu bar
    std::string name = {};       // object name; "" for an unnamed separator
    std::string caption = {};    // with '&' accelerators, exactly as shown; a button's text
    std::string key = {};        // the default key of its command (portable text, "Ctrl+W"); only on the command's own row
    std::string hint = {};       // "short|long" hint, "" for none
    unsigned flags = 0;          //
    int image = -1;              // image index in the main image list, -1 for none
    std::string group = {};      // radio group name, "" for none
    std::string command = {};    // the command it shows; "" for the command of its own name
    std::string icon = {};       // name of a drawn icon (the HTML bar's), "" for none
    std::string dropDown = {};   // the menu a button drops down, "" for none
};

} // namespace tavro
