#pragma once
// The program's pictures: theme icons where the desktop has them, Qt's own otherwise.
#include <QIcon>
#include <QString>

#include <functional>

namespace tavro {

// Icon of a command, by its object name (falls back to the image index).
QIcon commandIcon(const QString &name, int image);
// An icon made only when it is first drawn: start-up pays nothing for the pictures of hidden
// bars and closed menus.
QIcon lazyIcon(std::function<QIcon()> make);

} // namespace tavro
