#pragma once
// Declarative tables of the main window's menus and main toolbar; the window builds
// its QActions and QMenus from them, with each object name as given here.

namespace tavro {

enum MenuFlag : unsigned {
    MF_None = 0,
    MF_Submenu = 1u << 0,   // this row opens a submenu; its items name it as parent
    MF_Separator = 1u << 1, // a separator; name may be empty or a name used to hide it
    MF_Checkable = 1u << 2,
    MF_Checked = 1u << 3,   // checked at start
    MF_Hidden = 1u << 4,    // not visible at start
    MF_Radio = 1u << 5,     // radio item: one of the group named in `group` is checked
    MF_Disabled = 1u << 6,  // disabled until its command says otherwise
};

struct MenuItemDef {
    const char *parent;   // object name of the parent menu; "" for the top-level menus of the bar
    const char *name;     // object name
    const char *caption;  // with '&' accelerators, exactly as shown
    const char *shortcut; // QKeySequence portable text ("Ctrl+W", "F12"), "" for none
    const char *hint;     // "short|long" hint, "" for none
    unsigned flags;
    int image;            // image index in the main image list, -1 for none
    const char *group;    // radio group name, "" for none
};

struct ToolButtonDef {
    const char *name;     // object name ("btnNew"); "-" for a separator
    const char *hint;     // "short|long"
    const char *text;     // text in button-text view
    int image;            // image index
    unsigned flags;       // MF_Checkable for toggle buttons, MF_Disabled when starting disabled, MF_Submenu for a drop-down
};

// Rows of the main menu bar in order; a row's parent appears before it.
extern const MenuItemDef kMainMenu[];
extern const int kMainMenuCount;
// Rows of the editor's context menu `PopupMenu1` (parent "PopupMenu1" for its top level).
extern const MenuItemDef kPopupMenu[];
extern const int kPopupMenuCount;
// The main toolbar `ToolBar1`, left to right.
extern const ToolButtonDef kMainToolBar[];
extern const int kMainToolBarCount;

// Views that offer another command than the one of their own name: a toolbar button or a
// context-menu item that does what a main-menu item does.
struct SharedViewDef {
    const char *view;    // object name of the button or item
    const char *command; // the command it shows (a main-menu item's name)
};
extern const SharedViewDef kSharedViews[];
extern const int kSharedViewCount;

} // namespace tavro
