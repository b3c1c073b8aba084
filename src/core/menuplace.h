#pragma once
// A row a layer contributes to the window's menus or main toolbar, with the group it goes in;
// the app's table orders the groups, and composeRows lays the rows out in that order.
#include "core/viewrow.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace tavro {

struct PlacedRow {
    const char *place; // a group of core/menugroups.h
    ViewRow row;
};

// Flag shorthands, so that each row stays on one line.
namespace rowflags {
inline constexpr unsigned Sub = MF_Submenu;
inline constexpr unsigned Sep = MF_Separator;
inline constexpr unsigned Chk = MF_Checkable;
inline constexpr unsigned On = MF_Checkable | MF_Checked;
inline constexpr unsigned Hid = MF_Hidden;
inline constexpr unsigned Rad = MF_Checkable | MF_Radio;
inline constexpr unsigned Off = MF_Disabled;
} // namespace rowflags

// The rows of `groups`, group by group in that order; within a group, the tables in the order
// given and each table's rows in its own order.
std::vector<ViewRow> composeRows(std::span<const char *const> groups,
                                 std::initializer_list<std::span<const PlacedRow>> tables);

} // namespace tavro
