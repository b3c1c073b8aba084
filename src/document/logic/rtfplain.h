#pragma once
// Plain text written as a minimal RTF document (one font, paragraphs, escaped characters).
#include <string>
#include <string_view>

namespace tavro {

// text is UTF-8 (or single-byte when not valid UTF-8); "\r\n", "\n" and "\r" end paragraphs.
std::string PlainTextToRtf(std::string_view text, std::string_view fontName, int pointSize);

} // namespace tavro
