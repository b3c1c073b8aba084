#include "document/logic/rtfmodel.h"

#include <algorithm>
#include <utility>

namespace tavro {

void AppendRun(RtfParagraph &paragraph, std::string text, const RtfCharFormat &format)
{
    if (text.empty())
        return;
    if (!paragraph.runs.empty() && paragraph.runs.back().format == format)
        paragraph.runs.back().text += text;
    else
        paragraph.runs.push_back(RtfRun{std::move(text), format});
}

std::string CutFontName(std::string_view name)
{
    if (name.size() <= kRtfMaxFontName)
        return std::string(name);
    std::size_t n = kRtfMaxFontName;
    while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80)
        --n; // never half a character
    return std::string(name.substr(0, n));
}

int FontIndex(RtfDocument &doc, std::string_view name)
{
    // The reader drops the spaces around a name, so a name kept with them would not read back.
    while (!name.empty() && name.front() == ' ')
        name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    const std::string cut = CutFontName(name);
    if (cut.empty())
        return -1;
    for (std::size_t i = 0; i < doc.fonts.size(); ++i)
        if (doc.fonts[i] == cut)
            return static_cast<int>(i);
    doc.fonts.push_back(cut);
    return static_cast<int>(doc.fonts.size()) - 1;
}

RtfParagraphExtent LongestParagraph(const RtfDocument &doc)
{
    RtfParagraphExtent longest;
    for (const RtfParagraph &p : doc.paragraphs) {
        std::size_t characters = 0, unbroken = 0;
        for (const RtfRun &r : p.runs)
            for (const char c : r.text) {
                if ((static_cast<unsigned char>(c) & 0xC0) == 0x80)
                    continue; // a UTF-8 continuation byte: the same character
                ++characters;
                unbroken = c == ' ' || c == '\t' || c == '\n' ? 0 : unbroken + 1;
                longest.unbroken = std::max(longest.unbroken, unbroken);
            }
        longest.characters = std::max(longest.characters, characters);
    }
    return longest;
}

} // namespace tavro
