#pragma once
// The date/time stamp of the chosen format, in the desktop's locale.
#include <string>

namespace tavro {

class CommandRegistry;

// What Insert Date/Time inserts now for the format item checked in the Date/Time Format
// submenu, without a line break; empty when none or the separator is checked.
std::string DateTimeStampText(const CommandRegistry &commands);
// What the format at `position` gives now ("-" for the separator).
std::string DateTimeStampFor(int position);
// Position of the checked format item (the separator counts), -1 when none.
int CheckedDateTimeFormat(const CommandRegistry &commands);

} // namespace tavro
