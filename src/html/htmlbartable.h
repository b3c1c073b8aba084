#pragma once
// The HTML bar as data: its buttons in order with their hints, icons, drop-down menus and
// right-button commands, and the rows of its drop-down menus.
#include <string>
#include <vector>

namespace tavro {

struct HtmlBarButton {
    const char *name;  // object name; "-" for a separator
    const char *hint;  // "short|long"; nullptr: the tag command or quick element of the same name gives it
    const char *icon;  // resource name under :/html/icons/, without ".svg"
    const char *menu;  // drop-down menu opened by the left button, nullptr for none
    const char *right; // command a right-button press runs (or the skeleton of that name), nullptr for none
    const char *left;  // main-menu command the left button runs, nullptr: the button's own command
};

extern const std::vector<HtmlBarButton> kHtmlBar;

// A row of a drop-down menu; a row's parent appears before it.
struct HtmlMenuRow {
    std::string parent;  // the drop-down menu or submenu it belongs to
    std::string name;    // object name; empty for an unnamed separator
    std::string caption; // with '&' accelerators
    std::string hint;
    enum Kind { Item, Submenu, Separator } kind = Item;
    int list = -1;  // counted list items: index into kListMenus
    int count = 0;  // their fixed count, 0 for "I &decide..."
};

// The drop-down menus' rows: mnpHeading, mnpFnt, mnpLists, mnpFrmele and mnpSchrs.
const std::vector<HtmlMenuRow> &HtmlMenuRows();

// The names of the drop-down menus in the order the bar shows them (mnpClrs stays empty here).
inline constexpr const char *kHtmlMenus[] = {"mnpHeading", "mnpFnt", "mnpClrs", "mnpLists", "mnpSchrs", "mnpFrmele"};

// Caption of a fixed-count list item: the count, its accelerator and the element.
std::string CountCaption(int count, const char *element);

} // namespace tavro
