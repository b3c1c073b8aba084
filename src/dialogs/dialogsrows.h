#pragma once
// The generator dialogs' rows in the window's menus and main toolbar.
#include "core/menuplace.h"

#include <span>

namespace tavro {

std::span<const PlacedRow> dialogsRows();

} // namespace tavro
