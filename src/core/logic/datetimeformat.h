#pragma once
// Date/time patterns of the Insert Date/Time command, formatted without any clock or locale inside.
#include <array>
#include <string>

namespace tavro {

struct DateTimeParts {
    int year = 2000, month = 1, day = 1; // month 1-12
    int weekday = 0;                     // 0 Sunday .. 6 Saturday
    int hour = 0, minute = 0, second = 0;
};

// What the desktop's locale contributes: its own time/date forms and names.
struct DateTimeLocale {
    std::string longTime;  // the moment in the long time format, e.g. "14:05:09"
    std::string shortTime; // e.g. "14:05"
    std::string shortDate; // e.g. "13/12/2026"
    std::array<std::string, 12> monthNames;
    std::array<std::string, 7> dayNames; // from Sunday
};

// The patterns of the "Date/Time Format" items by position; position 3 is the separator ("").
inline constexpr std::array<const char *, 7> kDateTimePatterns = {
    "tt mmmmm dd, dddd, yyyy.", "mmmm dd, dddd, yyyy.", "ddddd.", "", "tt ddddd.", "tt", "t"};
inline constexpr int kDefaultDateTimeFormat = 4;

// "tt" long time, "t" short time, "ddddd" short date, "dddd" weekday, "dd" two-digit day,
// runs of three or more "m" the month name, "yyyy" the year; every other character is copied.
std::string FormatDateTime(const std::string &pattern, const DateTimeParts &when, const DateTimeLocale &locale);

} // namespace tavro
