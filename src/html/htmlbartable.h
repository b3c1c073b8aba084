#pragma once
// The HTML bar as data: its buttons in order with their hints, icons, drop-down menus and
// right-button commands, and the rows of its drop-down menus.
#include "core/viewrow.h"

#include <string>
#include <vector>

namespace tavro {

// The bar's buttons and separators, left to right (parent "tbrHtml"; a button's text is its name).
const std::vector<ViewRow> &HtmlBarRows();

// What a right-button press on a button runs: a command, or the skeleton of that name.
struct RightPress {
    const char *button;
    const char *command;
};
extern const std::vector<RightPress> kHtmlBarRightPress;

// The drop-down menus' rows: mnpHeading, mnpFnt, mnpLists, mnpFrmele and mnpSchrs; a row's
// parent appears before it.
const std::vector<ViewRow> &HtmlMenuRows();

// The counted list items of those menus: which list they make, and their fixed count (0 for
// "I &decide...", which asks for it).
struct CountItem {
    std::string name;
    int list = -1; // index into kListMenus
    int count = 0;
};
const std::vector<CountItem> &HtmlCountItems();

// The names of the drop-down menus in the order the bar shows them (mnpClrs stays empty here).
inline constexpr const char *kHtmlMenus[] = {"mnpHeading", "mnpFnt", "mnpClrs", "mnpLists", "mnpSchrs", "mnpFrmele"};

// Caption of a fixed-count list item: the count, its accelerator and the element.
std::string CountCaption(int count, const char *element);

} // namespace tavro
