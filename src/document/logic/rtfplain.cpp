/*
 * Turns plain text into RTF by building a model document whose runs all share one format and
 * handing it to WriteRtf. Each line break ends a paragraph.
 */
#include "document/logic/rtfplain.h"

#include "document/logic/rtfcodepages.h"
#include "document/logic/rtfwriter.h"
#include "document/logic/utf8.h"

#include <algorithm>

namespace tavro {

std::string PlainTextToRtf(std::string_view text, std::string_view fontName, int pointSize)
{
    std::string utf8;
    if (isValidUtf8(text.data(), text.size())) {
        utf8.assign(text);
    } else {
        // Single-byte text is taken as code page 1252.
        utf8.reserve(text.size() + text.size() / 4);
        for (char c : text)
            AppendUtf8(utf8, DecodeCodePageByte(1252, static_cast<unsigned char>(c)));
    }

    RtfDocument doc;
    RtfCharFormat format;
    format.font = FontIndex(doc, fontName);
    // 12 points gives 24 half points and 2000 is clamped to 3276. Zero or less gives 20.
    format.halfPoints = pointSize > 0 ? std::clamp(pointSize * 2, kRtfMinHalfPoints, kRtfMaxHalfPoints) : 20;

    RtfParagraph paragraph;
    std::size_t start = 0;
    // The loop goes one past the end so the last line is appended too. Text ending in a break
    // therefore gets an empty last paragraph, and empty text gets one empty paragraph.
    for (std::size_t i = 0; i <= utf8.size(); ++i) {
        if (i < utf8.size() && utf8[i] != '\r' && utf8[i] != '\n')
            continue;
        AppendRun(paragraph, utf8.substr(start, i - start), format);
        if (i == utf8.size())
            break;
        if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')
            ++i;
        start = i + 1;
        doc.append(paragraph);
        paragraph = RtfParagraph{};
    }
    doc.append(paragraph);
    return WriteRtf(doc);
}

} // namespace tavro
