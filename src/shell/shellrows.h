#pragma once
// The shell layer's rows in the window's menus: printing, shortcuts, options, help.
#include "core/menuplace.h"

#include <span>

namespace tavro {

std::span<const PlacedRow> shellRows();

} // namespace tavro
