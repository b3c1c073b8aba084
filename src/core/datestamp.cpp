/*
 * Builds a date/time stamp for a format position: it reads the current moment, gathers the system
 * locale's time, date, month and day names, and passes them with the pattern at that position to
 * FormatDateTime.
 */
#include "core/datestamp.h"

#include "core/logic/datetimeformat.h"

#include <QDateTime>
#include <QLocale>

namespace tavro {

std::string DateTimeStampText(int position)
{
    // Out-of-range positions and empty patterns give an empty string, not the "-" of
    // DateTimeStampFor.
    if (position < 0 || position >= int(kDateTimePatterns.size()) || !*kDateTimePatterns[std::size_t(position)])
        return {};
    return DateTimeStampFor(position);
}

std::string DateTimeStampFor(int position)
{
    if (position < 0 || position >= int(kDateTimePatterns.size()))
        return {};
    if (!*kDateTimePatterns[std::size_t(position)])
        return "-";
    // The clock is read once, so the date, the time and every formatted part describe the same
    // moment.
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale loc = QLocale::system();
    DateTimeLocale l;
    QString longFormat = loc.timeFormat(QLocale::LongFormat);
    // Our long time leaves out the zone name.
    longFormat.remove(QLatin1Char('t')).replace(QLatin1String("  "), QLatin1String(" "));
    // For example "HH:mm:ss t" loses its "t" to become "HH:mm:ss ", then "HH:mm:ss" once trimmed.
    l.longTime = loc.toString(now.time(), longFormat.trimmed()).toStdString();
    l.shortTime = loc.toString(now.time(), QLocale::ShortFormat).toStdString();
    l.shortDate = loc.toString(now.date(), QLocale::ShortFormat).toStdString();
    for (int m = 1; m <= 12; ++m)
        l.monthNames[std::size_t(m - 1)] = loc.monthName(m, QLocale::LongFormat).toStdString();
    for (int d = 0; d < 7; ++d)
        l.dayNames[std::size_t(d)] = loc.dayName(d == 0 ? 7 : d, QLocale::LongFormat).toStdString();
    const QDate date = now.date();
    const QTime time = now.time();
    DateTimeParts when{date.year(), date.month(), date.day(), date.dayOfWeek() % 7,
                       time.hour(), time.minute(), time.second()};
    return FormatDateTime(kDateTimePatterns[std::size_t(position)], when, l);
}

} // namespace tavro
