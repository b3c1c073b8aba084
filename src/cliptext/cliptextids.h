#pragma once
// Ids of the cliptext layer's commands and views.
// Each value is the object name of the view; code names views and commands only by these.

namespace tavro::ids {

inline constexpr char mnuCtxt[] = "mnuCtxt";
inline constexpr char btnCtxt[] = "btnCtxt";

} // namespace tavro::ids
