/*
 * Pure string rules for .LOG stamps, inserted file text and export line breaks; each function
 * works only on its arguments.
 */
#include "document/logic/documenttext.h"

namespace tavro {

std::optional<std::string> LogStamp(std::string_view documentText, std::string_view dateTime)
{
    if (!documentText.starts_with(".LOG"))
        return std::nullopt;
    std::string stamp = "\r\n";
    stamp += dateTime;
    stamp += "\r\n";
    return stamp;
}

std::string_view InsertableText(std::string_view fileText)
{
    // When there is no zero byte, find gives npos and substr clamps the count, so the whole text
    // is returned.
    return fileText.substr(0, fileText.find('\0'));
}

std::string ConvertLineBreaks(std::string_view text, ExportBreak target)
{
    const char brk = target == ExportBreak::Cr ? '\r' : '\n';
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            // A CR followed by LF is one break, so "a\r\nb" gives "a", brk, "b" and not two
            // breaks.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += brk;
        } else if (c == '\n') {
            out += brk;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace tavro
