/*
 * Swaps a Fixedsys request for the system's fixed-width family when no installed family has that
 * name; other fonts pass through unchanged.
 */
#include "core/shownfont.h"

#include <QFontDatabase>
#include <QStringList>

namespace tavro {

QFont shownFont(const QFont &font)
{
    QFont f = font;
    if (font.family().compare(QLatin1String("Fixedsys"), Qt::CaseInsensitive) == 0
        && !QFontDatabase::families().contains(font.family(), Qt::CaseInsensitive))
        f.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    return f;
}

} // namespace tavro
