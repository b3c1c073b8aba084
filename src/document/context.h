#pragma once
// The narrow context every controller is given instead of the window itself.
#include "core/windowframe.h"

namespace tavro {

class CommandRegistry;
class TmyR;
struct DocumentState;
struct Settings;

struct Context {
    TmyR &editor;
    DocumentState &doc;
    Settings &settings;
    CommandRegistry &commands;
    WindowFrame &frame;
};

} // namespace tavro
