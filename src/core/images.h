#pragma once
// The program's pictures: theme icons where the desktop has them, our own drawings otherwise.
#include <QIcon>
#include <QString>

#include <functional>

namespace tavro {

// Icon of a command, by its object name (falls back to the image index).
QIcon commandIcon(const QString &name, int image);
// An SVG picture from the resources, drawn in the theme's button text colour (currentColor) and
// highlight colour (accentColor), rendered at the size it is shown; null when there is none.
QIcon svgIcon(const QString &resource);
// One of our own drawings under :/core/icons/, in the theme's colours; null when there is none.
QIcon drawnIcon(const QString &drawing);
// An icon made only when it is first drawn: start-up pays nothing for the pictures of hidden
// bars and closed menus.
QIcon lazyIcon(std::function<QIcon()> make);

} // namespace tavro
