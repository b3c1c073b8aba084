#pragma once
// Syntax colouring decided without the component: which lexer a document kind gets, when a
// document is too costly to colour, and our colour scheme derived from the editor's colours.
#include "document/logic/filekinds.h"
#include "platform/logic/colorcode.h"

#include <array>
#include <cstdint>

namespace tavro {

enum class Colouring { None, Html, Xml, Css, JavaScript };

// HTML (with its scripts and PHP), XML, CSS and JavaScript are coloured; everything else not.
Colouring ColouringOf(FileKind kind);

// What a piece of text is, as the scheme colours it.
enum class SyntaxRole { Text, Tag, Attribute, Value, Comment, Entity, Keyword, Number, Special, Count };
using SyntaxPalette = std::array<ColorCode, static_cast<int>(SyntaxRole::Count)>;

// A colour for each role that stays readable on `back` (contrast 4.5 : 1, comments 3 : 1 where
// the text colour itself allows it); `text` is the editor's text colour. Plain RGB codes only.
SyntaxPalette SyntaxPaletteFor(ColorCode text, ColorCode back);
// The line-number margin: text and background a step away from the editor's.
ColorCode MarginBackFor(ColorCode text, ColorCode back);
ColorCode MarginTextFor(ColorCode text, ColorCode back);

// WCAG contrast ratio of two RGB codes, 1 to 21.
double ContrastRatio(ColorCode a, ColorCode b);
// The text colour shown on `back`: `text` where it reads (4.5 : 1), else the first of `desktop`
// (the palette's text colour), black and white that does, else whichever of them reads best.
ColorCode ReadableTextColor(ColorCode text, ColorCode back, ColorCode desktop);

// Lines longer than this are laid out and restyled whole on every key: the document is shown
// uncoloured so typing into it keeps its speed.
inline constexpr std::int64_t kColouringLineLimit = 256 * 1024;

// Digits the line-number margin is made wide for: the line count's, at least four, so the
// margin widens only when the count passes a power of ten.
int LineNumberDigits(std::int64_t lineCount);

} // namespace tavro
