#include "document/logic/rtfplain.h"

#include "document/logic/utf8.h"

#include <cstdint>

namespace tavro {

std::string PlainTextToRtf(std::string_view text, std::string_view fontName, int pointSize)
{
    const bool utf8 = isValidUtf8(text.data(), text.size());
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern ";
    out += fontName;
    out += ";}}\n\\f0\\fs" + std::to_string(pointSize > 0 ? pointSize * 2 : 20) + " ";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += "\\par\n";
        } else if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (!utf8) {
            static const char hex[] = "0123456789abcdef";
            out += "\\'";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            // One UTF-8 sequence becomes one \uN (with a '?' for readers without Unicode).
            std::uint32_t cp;
            std::size_t extra;
            if (c >= 0xF0) { cp = c & 0x07; extra = 3; }
            else if (c >= 0xE0) { cp = c & 0x0F; extra = 2; }
            else { cp = c & 0x1F; extra = 1; }
            for (std::size_t k = 0; k < extra && i + 1 < text.size(); ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F);
            auto emit = [&out](std::uint32_t unit) {
                out += "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + "?";
            };
            if (cp >= 0x10000) {
                cp -= 0x10000;
                emit(0xD800 + (cp >> 10));
                emit(0xDC00 + (cp & 0x3FF));
            } else {
                emit(cp);
            }
        }
    }
    out += "}\n";
    return out;
}

} // namespace tavro
