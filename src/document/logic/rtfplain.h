#pragma once
// Plain text written as an RTF document in one font and size (paragraphs, escaped characters).
#include <string>
#include <string_view>

namespace tavro {

// text is UTF-8 (or code page 1252 when not valid UTF-8); "\r\n", "\n" and "\r" end paragraphs.
std::string PlainTextToRtf(std::string_view text, std::string_view fontName, int pointSize);

} // namespace tavro
