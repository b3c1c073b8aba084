/*
 * Checks FormatDateTime on each pattern of kDateTimePatterns, using one fixed locale and moment,
 * against expected texts listed in the same order.
 */
#include "core/logic/datetimeformat.h"

#include <gtest/gtest.h>

using namespace tavro;

TEST(DateTimeFormat, EveryPatternOfTheFormatMenu)
{
    DateTimeLocale loc;
    loc.longTime = "09:05:03";
    loc.shortTime = "09:05";
    loc.shortDate = "13/12/2026";
    loc.monthNames = {"January", "February", "March", "April", "May", "June",
                      "July", "August", "September", "October", "November", "December"};
    loc.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // The fields are positional. The expected texts read 2026, December, day 03, Thursday (entry 4
    // of dayNames, counted from Sunday) and 09:05:03.
    DateTimeParts when{2026, 12, 3, 4, 9, 5, 3};
    // The fourth pattern formats to an empty text.
    const char *expected[] = {"09:05:03 December 03, Thursday, 2026.", "December 03, Thursday, 2026.",
                              "13/12/2026.", "", "09:05:03 13/12/2026.", "09:05:03", "09:05"};
    for (std::size_t i = 0; i < kDateTimePatterns.size(); ++i)
        EXPECT_EQ(FormatDateTime(kDateTimePatterns[i], when, loc), expected[i]) << i;
}
