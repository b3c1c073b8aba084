/*
 * Writes the new page outline and keeps the colour edits to six upper-case hexadecimal digits.
 * HexColorText settles any text, HexColorRgb and HexColorOf convert between that text and red,
 * green and blue, and TypeHexDigit models overtyping in a colour edit.
 */
#include "dialogs/logic/newpage.h"

#include "dialogs/logic/link.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace tavro {

std::string ContentTypeItem(std::size_t charset)
{
    return std::string(kContentTypePrefix) + kCharsets[charset];
}

std::string BuildNewPage(const NewPageOptions &o, HtmlSpec spec)
{
    std::string s = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML ";
    // Any spec other than Html32 writes the 4.0 Transitional doctype.
    s += spec == HtmlSpec::Html32 ? "3.2 Final" : "4.0 Transitional";
    s += "//EN\">\r\n<HTML>\r\n\r\n<HEAD>\r\n    <TITLE>";
    s += o.title + "</TITLE>\r\n";
    if (o.contentType)
        s += "    <META http-equiv=\"Content-Type\" CONTENT=\"" + o.contentTypeText + "\">\r\n";
    s += std::string("    <META name=\"Generator\" CONTENT=\"Tavro ") + kVersionText + "\">\r\n";
    if (o.author)
        s += "    <META name=\"Author\" CONTENT=\"" + o.authorText + "\">\r\n";
    if (o.keywords)
        s += "    <META name=\"KeyWords\" CONTENT=\"" + o.keywordsText + "\">\r\n";
    if (o.description)
        s += "    <META name=\"Description\" CONTENT=\"" + o.descriptionText + "\">\r\n";
    s += "</HEAD>\r\n\r\n<BODY ";
    if (o.backImage)
        s += "background=\"" + o.backImageText + "\" ";
    // Colours go out in attribute order bgcolor, text, link, alink, vlink, so kActive is written
    // before kVisited although the swatch order has them the other way round.
    s += "bgcolor=\"#" + o.colors[kBack] + "\" text=\"#" + o.colors[kText] + "\" link=\"#" + o.colors[kLink]
         + "\" alink=\"#" + o.colors[kActive] + "\" vlink=\"#" + o.colors[kVisited] + "\">";
    s += "\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n";
    return s;
}

std::string HexColorText(std::string_view text)
{
    std::string t(text);
    // A text longer than six characters is rejected outright rather than cut; a short one such as
    // "ab" becomes "AB0000" after the padding below.
    if (t.size() > 6)
        return "000000";
    for (char &c : t) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return "000000";
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    t.resize(6, '0');
    return t;
}

Rgb HexColorRgb(std::string_view settled)
{
    const std::string t = HexColorText(settled);
    // HexColorText guarantees six hex digits, so each two-digit piece parses; "FF8000" gives 255,
    // 128 and 0.
    auto byte = [&t](std::size_t at) { return std::stoi(t.substr(at, 2), nullptr, 16); };
    return {byte(0), byte(2), byte(4)};
}

std::string HexColorOf(int red, int green, int blue)
{
    char buf[8];
    // Each component is masked to its low byte, so 256 is written as "00" and the result is always
    // six digits plus the terminator in the eight-byte buffer.
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", red & 0xFF, green & 0xFF, blue & 0xFF);
    return buf;
}

HexEdit TypeHexDigit(std::string_view text, std::size_t caret, char key)
{
    HexEdit e{std::string(text), std::min(caret, text.size())};
    if (!std::isxdigit(static_cast<unsigned char>(key)))
        return e;
    // With the caret at 6 the digit is dropped and only the caret moves to 0, so the next digit
    // overwrites the first.
    if (e.caret >= 6) {
        e.caret = 0;
        return e;
    }
    const char digit = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
    // A text shorter than the caret position grows by one character instead, e.g. "AB" with caret
    // 2 and 'c' gives "ABC" with caret 3.
    if (e.caret < e.text.size())
        e.text[e.caret] = digit;
    else
        e.text += digit;
    ++e.caret;
    return e;
}

bool PageColorsAreDefault(const std::array<std::string, 5> &colors)
{
    // Texts are compared exactly, so a colour counts as default only when it matches the
    // upper-case default string.
    for (std::size_t i = 0; i < colors.size(); ++i)
        if (colors[i] != kDefaultPageColors[i])
            return false;
    return true;
}

} // namespace tavro
