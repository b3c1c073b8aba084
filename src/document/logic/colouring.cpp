/*
 * Derives the editor's syntax colours from its text and background colours. Each role keeps a
 * fixed hue and saturation, and its lightness is searched outward from the middle until the WCAG
 * contrast on the background reaches 4.5 : 1. Comments and margin text are the text colour blended
 * towards the background for as long as 3 : 1 holds. ContrastRatio is the measure every one of
 * these searches uses.
 */
#include "document/logic/colouring.h"

#include <algorithm>
#include <cmath>

namespace tavro {

Colouring ColouringOf(FileKind kind)
{
    switch (kind) {
    case FileKind::Html:
    case FileKind::Php:
    case FileKind::Asp: return Colouring::Html;
    case FileKind::Xml: return Colouring::Xml;
    case FileKind::Css: return Colouring::Css;
    case FileKind::JavaScript: return Colouring::JavaScript;
    default: return Colouring::None;
    }
}

namespace {

// Converts one sRGB channel to linear light: small values scale linearly, larger ones follow the
// 2.4 power curve.
double channel(int v)
{
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(ColorCode c)
{
    return 0.2126 * channel(RedOf(c)) + 0.7152 * channel(GreenOf(c)) + 0.0722 * channel(BlueOf(c));
}

// HSL to RGB: the hue in degrees picks one of six sectors, c is the chroma, and m shifts every
// channel to the wanted lightness before each is rounded and clamped to 0–255.
ColorCode fromHsl(double h, double s, double l)
{
    const double c = (1 - std::fabs(2 * l - 1)) * s;
    const double hp = std::fmod(h / 60.0, 6.0);
    const double x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (hp < 1) { r = c; g = x; }
    else if (hp < 2) { r = x; g = c; }
    else if (hp < 3) { g = c; b = x; }
    else if (hp < 4) { g = x; b = c; }
    else if (hp < 5) { r = x; b = c; }
    else { r = c; b = x; }
    const double m = l - c / 2;
    auto byte = [m](double v) { return std::clamp(static_cast<int>(std::lround((v + m) * 255)), 0, 255); };
    return RgbCode(byte(r), byte(g), byte(b));
}

ColorCode mix(ColorCode a, ColorCode b, double t) // t of b, the rest a
{
    // Each channel is rounded on its own, so 0 and 255 at t = 0.5 give 128.
    auto one = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return RgbCode(one(RedOf(a), RedOf(b)), one(GreenOf(a), GreenOf(b)), one(BlueOf(a), BlueOf(b)));
}

// The hue at the lightness nearest the middle that still reads on `back`; the text colour when
// no lightness does (a mid-grey background).
ColorCode readableHue(double hue, double saturation, ColorCode text, ColorCode back)
{
    // A dark background (luminance below 0.18) searches lightness upward from 0.55 to 0.55 + 50 ×
    // 0.009 = 1.0, and a light one downward from 0.45 to 0. The first step that reaches 4.5 : 1 is
    // returned.
    const bool darkBack = luminance(back) < 0.18;
    for (int step = 0; step <= 50; ++step) {
        const double l = darkBack ? 0.55 + step * 0.009 : 0.45 - step * 0.009;
        const ColorCode c = fromHsl(hue, saturation, l);
        if (ContrastRatio(c, back) >= 4.5)
            return c;
    }
    return text;
}

} // namespace

double ContrastRatio(ColorCode a, ColorCode b)
{
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 terms keep black from dividing by zero: black on white gives 1.05 / 0.05 = 21, and
    // equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ColorCode ReadableTextColor(ColorCode text, ColorCode back, ColorCode desktop)
{
    ColorCode best = text;
    // The first candidate that reaches 4.5 : 1 wins. Otherwise best keeps the highest ratio met,
    // with earlier candidates winning ties, so the result never reads worse than text.
    for (const ColorCode c : {text, desktop, kBlack, kWhite}) {
        if (ContrastRatio(c, back) >= 4.5)
            return c;
        if (ContrastRatio(c, back) > ContrastRatio(best, back))
            best = c;
    }
    return best;
}

SyntaxPalette SyntaxPaletteFor(ColorCode text, ColorCode back)
{
    SyntaxPalette p{};
    auto set = [&p](SyntaxRole r, ColorCode c) { p[static_cast<int>(r)] = c; };
    set(SyntaxRole::Text, text);
    set(SyntaxRole::Tag, readableHue(220, 0.75, text, back));
    set(SyntaxRole::Attribute, readableHue(25, 0.80, text, back));
    set(SyntaxRole::Value, readableHue(130, 0.65, text, back));
    set(SyntaxRole::Entity, readableHue(185, 0.80, text, back));
    set(SyntaxRole::Keyword, readableHue(280, 0.65, text, back));
    set(SyntaxRole::Number, readableHue(350, 0.75, text, back));
    set(SyntaxRole::Special, readableHue(320, 0.60, text, back));
    // Comments recede: the text colour moved towards the background as far as stays readable.
    ColorCode comment = text;
    // Stepping from t = 0.5 down by 0.05, the first blend that reaches 3 : 1 is the furthest one
    // that still reads.
    for (double t = 0.5; t > 0.0; t -= 0.05) {
        const ColorCode c = mix(text, back, t);
        if (ContrastRatio(c, back) >= 3.0) {
            comment = c;
            break;
        }
    }
    set(SyntaxRole::Comment, comment);
    return p;
}

ColorCode MarginBackFor(ColorCode text, ColorCode back) { return mix(back, text, 0.08); }

ColorCode MarginTextFor(ColorCode text, ColorCode back)
{
    const ColorCode margin = MarginBackFor(text, back);
    for (double t = 0.45; t > 0.0; t -= 0.05) {
        const ColorCode c = mix(text, back, t);
        if (ContrastRatio(c, margin) >= 3.0)
            return c;
    }
    return text;
}

// A count of zero or less takes one digit: 999 lines give 4 and 12345 give 5.
int LineNumberDigits(std::int64_t lineCount)
{
    int digits = 1;
    for (std::int64_t n = std::max<std::int64_t>(lineCount, 1); n >= 10; n /= 10)
        ++digits;
    return std::max(digits, 4);
}

} // namespace tavro
