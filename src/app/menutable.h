#pragma once
// Declarative tables of the main window's menus and main toolbar; the window builds
// its QActions and QMenus from them, with each object name as given here.
#include "core/viewrow.h"

namespace tavro {

// Rows of the main menu bar in order; a row's parent appears before it. The default keys of
// the commands are here, on each command's own row.
extern const ViewRow kMainMenu[];
extern const int kMainMenuCount;
// Rows of the editor's context menu `PopupMenu1` (parent "PopupMenu1" for its top level);
// its items show the keys of the commands they offer.
extern const ViewRow kPopupMenu[];
extern const int kPopupMenuCount;
// The main toolbar `ToolBar1`, left to right.
extern const ViewRow kMainToolBar[];
extern const int kMainToolBarCount;

} // namespace tavro
