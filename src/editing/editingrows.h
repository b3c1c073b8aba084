#pragma once
// The editing layer's rows in the window's menus and main toolbar: clipboard, find and replace, transforms, typing aids.
#include "core/menuplace.h"

#include <span>

namespace tavro {

std::span<const PlacedRow> editingRows();

} // namespace tavro
