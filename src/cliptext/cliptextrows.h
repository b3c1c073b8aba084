#pragma once
// The cliptext layer's rows in the window's menus and main toolbar.
#include "core/menuplace.h"

#include <span>

namespace tavro {

std::span<const PlacedRow> cliptextRows();

} // namespace tavro
