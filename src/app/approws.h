#pragma once
// The main window's own rows in its menus and main toolbar, the top-level menus among them.
#include "core/menuplace.h"

#include <span>

namespace tavro {

std::span<const PlacedRow> appRows();

} // namespace tavro
