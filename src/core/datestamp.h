#pragma once
// The date/time stamp of the chosen format, in the desktop's locale.
#include <string>

namespace tavro {

// What Insert Date/Time inserts now for the format at `position` of the Date/Time Format
// submenu, without a line break; empty for none (-1) or the separator.
std::string DateTimeStampText(int position);
// What the format at `position` gives now ("-" for the separator).
std::string DateTimeStampFor(int position);

} // namespace tavro
