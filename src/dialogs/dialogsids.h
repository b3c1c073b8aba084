#pragma once
// Ids of the generator dialogs' own commands and views.
// Each value is the object name of the view; code names views and commands only by these.

#include "core/coreids.h"

namespace tavro::ids {

inline constexpr char mnuOutlineMe[] = "mnuOutlineMe";
inline constexpr char mnuPageMe[] = "mnuPageMe";

} // namespace tavro::ids
