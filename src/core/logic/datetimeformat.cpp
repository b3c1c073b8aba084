/*
 * Expands a date/time pattern from left to right. At each position it measures the run of the same
 * letter and picks a token by that letter and run length, then appends either one of the locale's
 * ready-made strings or a field of `when`. Characters that match no token are copied one at a
 * time. No clock or system locale is read; every value comes from the two structs passed in.
 */
#include "core/logic/datetimeformat.h"

#include <cstdio>

namespace tavro {

namespace {
// Counts the copies of c that start at `at`. The caller always passes c == s[at], so the result
// there is at least 1.
std::size_t runOf(const std::string &s, std::size_t at, char c)
{
    std::size_t n = 0;
    while (at + n < s.size() && s[at + n] == c)
        ++n;
    return n;
}
} // namespace

std::string FormatDateTime(const std::string &pattern, const DateTimeParts &when, const DateTimeLocale &locale)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        const std::size_t n = runOf(pattern, i, c);
        // "tt" consumes only two letters, so "ttt" gives longTime followed by shortTime.
        if (c == 't') {
            out += n >= 2 ? locale.longTime : locale.shortTime;
            i += n >= 2 ? 2 : 1;
        } else if (c == 'd' && n >= 5) {
            out += locale.shortDate;
            i += 5;
        } else if (c == 'd' && n == 4) {
            out += locale.dayNames[static_cast<std::size_t>(when.weekday % 7)];
            i += 4;
        } else if (c == 'd' && n >= 2) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "%02d", when.day);
            out += buf;
            i += 2;
        } else if (c == 'm' && n >= 3) {
            // Maps month 1..12 to index 0..11 (1 → 0, 12 → 11) and consumes the whole run, so
            // "mmmmm" yields one name while "mm" is copied as text.
            out += locale.monthNames[static_cast<std::size_t>((when.month + 11) % 12)];
            i += n;
        } else if (c == 'y' && n >= 4) {
            out += std::to_string(when.year);
            i += 4;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace tavro
