#pragma once
// The window's menus and main toolbar, composed from the rows each layer contributes in the
// order of the groups listed here; the window builds its QActions and QMenus from them, with
// each object name as given in the rows.
#include "core/viewrow.h"

#include <span>

namespace tavro {

// Rows of the main menu bar in order; a row's parent appears before it. The default keys of
// the commands are on each command's own row.
std::span<const ViewRow> mainMenuRows();
// Rows of the editor's context menu `PopupMenu1` (parent "PopupMenu1" for its top level);
// its items show the keys of the commands they offer.
std::span<const ViewRow> popupMenuRows();
// The main toolbar `ToolBar1`, left to right.
std::span<const ViewRow> mainToolBarRows();

} // namespace tavro
