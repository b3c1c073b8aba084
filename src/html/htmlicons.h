#pragma once
// The HTML bar's pictures: our own SVG drawings, coloured with the theme's button text colour
// so they read on light and dark themes alike.
#include <QIcon>
#include <QString>

namespace tavro {

// The icon of that name under :/html/icons/; a null icon when there is none.
QIcon htmlIcon(const QString &name);

} // namespace tavro
