#include "shell/help.h"

namespace tavro {

// The help window arrives separately; until then a help request shows nothing.
void showHelpContext(QWidget *, int) {}

} // namespace tavro
