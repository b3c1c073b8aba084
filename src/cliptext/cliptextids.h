#pragma once
// Ids of the cliptext layer's commands and views.
// Each value is the object name of the view; code names views and commands only by these.

#include "core/coreids.h"

namespace tavro::ids {

inline constexpr char mnuCtxt[] = "mnuCtxt";

} // namespace tavro::ids
