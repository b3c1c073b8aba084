#pragma once
// The program's pictures: theme icons where the desktop has them, Qt's own otherwise.
#include <QIcon>
#include <QString>

namespace tavro {

// Icon of a command, by its object name (falls back to the image index).
QIcon commandIcon(const QString &name, int image);

} // namespace tavro
