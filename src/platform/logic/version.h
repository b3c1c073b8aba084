#pragma once
// The program's name and version texts, all made from the one project version CMake sets.
#include "tavroversion.h"

#define TAVRO_APP_TITLE "Tavro " TAVRO_VERSION_SHORT

namespace tavro {

// What captions, shortcuts and generated pages name: "1.22" and "Tavro 1.22".
inline constexpr char kVersionText[] = TAVRO_VERSION_SHORT;
inline constexpr const char *kAppTitle = TAVRO_APP_TITLE;
// The splash screen's release ("Version 1.22.13") and the About box's build ("Version 1.22.13.26").
inline constexpr const char *kReleaseVersionText = "Version " TAVRO_VERSION_RELEASE;
inline constexpr const char *kBuildVersionText = "Version " TAVRO_VERSION_FULL;

} // namespace tavro
