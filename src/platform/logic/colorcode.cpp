/*
 * Converts colour codes to and from "#RRGGBB" text: HtmlHex writes the red, green and blue bytes
 * of a 0x00BBGGRR code in that order, and ParseHtmlHex builds a code back from six hex digits.
 */
#include "platform/logic/colorcode.h"

namespace tavro {

std::string HtmlHex(ColorCode c)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out = "#";
    for (int v : {RedOf(c), GreenOf(c), BlueOf(c)}) {
        out += digits[v >> 4];
        out += digits[v & 15];
    }
    return out;
}

std::optional<ColorCode> ParseHtmlHex(std::string_view text)
{
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 6)
        return std::nullopt;
    int v[6];
    for (int i = 0; i < 6; ++i) {
        const char ch = text[static_cast<std::size_t>(i)];
        if (ch >= '0' && ch <= '9')
            v[i] = ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            v[i] = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F')
            v[i] = ch - 'A' + 10;
        else
            return std::nullopt;
    }
    // Digits pair up as bytes, high digit first: "#0A80FF" gives red 10, green 128 and blue 255.
    return RgbCode(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]);
}

} // namespace tavro
