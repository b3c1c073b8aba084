#pragma once
// The HTML layer's rows in the window's menus and main toolbar, with the generator commands its menu offers.
#include "core/menuplace.h"

#include <span>

namespace tavro {

std::span<const PlacedRow> htmlRows();

} // namespace tavro
