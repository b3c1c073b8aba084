#pragma once
// The lexers of each colouring: their keyword lists, the role each of their styles plays, and the HTML lexer with CSS inside <style>.
#include "document/logic/colouring.h"

#include <span>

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

// A new lexer for the colouring (the null lexer for none); the component releases it.
Scintilla::ILexer5 *LexerFor(Colouring mode);
// What the colouring's lexer is given once it is set: keyword lists by set number, properties.
struct LexerSetting {
    enum Kind { Keywords, Property } kind;
    int set;           // Keywords: the word list's number
    const char *name;  // Property: its name
    const char *value; // the words, or the property's value
};
std::span<const LexerSetting> LexerSettingsFor(Colouring mode);
// The role the colouring's lexer gives a style.
SyntaxRole RoleOf(Colouring mode, int style);

} // namespace tavro
