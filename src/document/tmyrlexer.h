#pragma once
// The HTML lexer with the CSS inside <style> elements coloured by the CSS lexer. Part of the
// editor facade: only TmyR uses it.
#include "document/logic/colouring.h"

namespace Scintilla {
class ILexer5;
}

namespace tavro {

// Embedded CSS is styled with the CSS lexer's styles moved up by this much (the HTML lexer's
// own styles, PHP's included, stay below).
inline constexpr int kEmbeddedCssStyles = 160;

// A new lexer instance; the component releases it.
Scintilla::ILexer5 *HypertextWithCss();
// The role of a CSS lexer style.
SyntaxRole cssRole(int style);

} // namespace tavro
