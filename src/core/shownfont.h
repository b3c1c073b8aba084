#pragma once
// The family a font name stands for on this machine.
#include <QFont>

namespace tavro {

// The classic editor font "Fixedsys" is rarely installed here: it stands for the system's
// fixed-width font. Any other family is asked for by its name.
QFont shownFont(const QFont &font);

} // namespace tavro
