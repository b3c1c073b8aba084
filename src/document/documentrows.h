#pragma once
// The document layer's rows in the window's menus and main toolbar: files, recent files, reload.
#include "core/menuplace.h"

#include <span>

namespace tavro {

std::span<const PlacedRow> documentRows();

} // namespace tavro
