/*
 * Turns an RtfDocument into RTF text in two passes over its runs. The first pass builds the font
 * and colour tables in order of first use. The second writes the header and both tables, then each
 * paragraph as \pard with its shape controls and one group per run. appendText escapes run text
 * and font names, and shares lineStart with WriteRtf so that output lines break near kLineLength.
 * The body pass reads indexes that only the first pass fills in, so the two passes must keep this
 * order.
 */
#include "document/logic/rtfwriter.h"

#include "document/logic/rtfcodepages.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace tavro {

namespace {

const char kHex[] = "0123456789abcdef";

void appendHexByte(std::string &out, unsigned char b)
{
    out += "\\'";
    out += kHex[b >> 4];
    out += kHex[b & 15];
}

void appendUnicode(std::string &out, char32_t cp)
{
    auto unit = [&out](std::uint32_t u) {
        out += "\\u" + std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(u))) + "?";
    };
    if (cp >= 0x10000) {
        cp -= 0x10000;
        unit(0xD800 + (cp >> 10));
        unit(0xDC00 + (cp & 0x3FF));
    } else {
        unit(cp);
    }
}

// Longer text lines are broken after a whole character; readers ignore the line breaks.
constexpr std::size_t kLineLength = 200;

// Escapes UTF-8 text; inFontName also protects ';', which would end the table entry.
void appendText(std::string &out, std::string_view text, bool inFontName, std::size_t &lineStart)
{
    std::size_t i = 0;
    while (i < text.size()) {
        // The check runs before each character, so a break never splits a UTF-8 sequence or an
        // escape. Font names are not broken here; WriteRtf breaks before their entry instead.
        if (!inFontName && out.size() - lineStart >= kLineLength) {
            out += '\n';
            lineStart = out.size();
        }
        const char32_t cp = NextUtf8(text, i);
        if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp == ';' && inFontName) {
            // Written as \'3b so that the semicolon does not close the font table entry.
            appendHexByte(out, ';');
        } else if (cp == '\t') {
            if (!inFontName)
                out += "\\tab ";
        } else if (cp == '\n') {
            if (!inFontName)
                out += "\\line ";
        } else if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) {
            // control characters have no place in the text
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (const auto b = EncodeCp1252(cp)) {
            appendHexByte(out, *b);
        } else {
            appendUnicode(out, cp);
        }
    }
}

ColorCode rgbOnly(ColorCode c) { return RgbCode(RedOf(c), GreenOf(c), BlueOf(c)); }

int clampIndent(int v) { return std::clamp(v, -kRtfMaxIndent, kRtfMaxIndent); }

} // namespace

std::string WriteRtf(const RtfDocument &doc)
{
    // Tables in order of first use, so a document read back has the same font list.
    std::vector<int> tablePos(doc.fonts.size() + 1, -1); // by font index + 1 (-1: default font)
    // fonts lists model font indexes in table order, and tablePos is its inverse. Runs using fonts
    // 3, -1, 3 give fonts {3, -1}, tablePos[4] = 0 and tablePos[0] = 1.
    std::vector<int> fonts;
    std::map<ColorCode, int> colorIndex;
    std::vector<ColorCode> colors;
    auto validFont = [&doc](int f) { return f >= 0 && static_cast<std::size_t>(f) < doc.fonts.size() ? f : -1; };
    for (std::size_t i = 0; i < doc.paragraphCount(); ++i)
        doc.forEachRun(i, [&](std::string_view, const RtfCharFormat &format) {
            const int f = validFont(format.font);
            if (tablePos[static_cast<std::size_t>(f + 1)] < 0) {
                tablePos[static_cast<std::size_t>(f + 1)] = static_cast<int>(fonts.size());
                fonts.push_back(f);
            }
            // Text colour and background share one table. emplace adds only a colour not seen
            // before, and numbering starts at 1 because entry 0 of \colortbl is the empty
            // automatic entry.
            for (const auto &c : {format.color, format.background})
                if (c && colorIndex.emplace(rgbOnly(*c), static_cast<int>(colors.size()) + 1).second)
                    colors.push_back(rgbOnly(*c));
        });

    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    std::size_t lineStart = 0;
    // A document with no runs still gets one font entry, so \deff0 names an existing font.
    if (fonts.empty())
        out += "{\\f0\\fnil\\fcharset0 ;}";
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        if (out.size() - lineStart >= kLineLength) {
            out += '\n';
            lineStart = out.size();
        }
        out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 ";
        // The default font is an entry without a name; an empty name reads back as it.
        if (fonts[i] >= 0)
            appendText(out, CutFontName(doc.fonts[static_cast<std::size_t>(fonts[i])]), true, lineStart);
        out += ";}";
    }
    out += "}\n{\\colortbl;";
    for (ColorCode c : colors)
        out += "\\red" + std::to_string(RedOf(c)) + "\\green" + std::to_string(GreenOf(c)) + "\\blue" +
               std::to_string(BlueOf(c)) + ";";
    out += "}\n";
    lineStart = out.size();

    for (std::size_t i = 0; i < doc.paragraphCount(); ++i) {
        const RtfParagraphShape &p = doc.shape(i);
        // \pard resets the paragraph properties, so each paragraph states its own. Left alignment
        // and zero indents are the defaults and are left out.
        out += "\\pard";
        switch (p.align) {
        case RtfAlign::Left: break;
        case RtfAlign::Center: out += "\\qc"; break;
        case RtfAlign::Right: out += "\\qr"; break;
        case RtfAlign::Justify: out += "\\qj"; break;
        }
        if (p.leftIndent)
            out += "\\li" + std::to_string(clampIndent(p.leftIndent));
        if (p.rightIndent)
            out += "\\ri" + std::to_string(clampIndent(p.rightIndent));
        if (p.firstIndent)
            out += "\\fi" + std::to_string(clampIndent(p.firstIndent));
        // Tab stops are clamped, sorted and deduplicated, then cut to kRtfMaxTabs, keeping the
        // smallest. {500, -20, 500} becomes \tx0\tx500.
        std::vector<int> tabs;
        for (int t : p.tabs)
            tabs.push_back(std::clamp(t, 0, kRtfMaxIndent));
        std::sort(tabs.begin(), tabs.end());
        tabs.erase(std::unique(tabs.begin(), tabs.end()), tabs.end());
        if (tabs.size() > static_cast<std::size_t>(kRtfMaxTabs))
            tabs.resize(kRtfMaxTabs);
        for (int t : tabs)
            out += "\\tx" + std::to_string(t);
        doc.forEachRun(i, [&](std::string_view text, const RtfCharFormat &f) {
            out += "{\\f" + std::to_string(tablePos[static_cast<std::size_t>(validFont(f.font) + 1)]);
            out += "\\fs" + std::to_string(std::clamp(f.halfPoints, kRtfMinHalfPoints, kRtfMaxHalfPoints));
            if (f.bold) out += "\\b";
            if (f.italic) out += "\\i";
            if (f.underline) out += "\\ul";
            if (f.strikeOut) out += "\\strike";
            if (f.color)
                out += "\\cf" + std::to_string(colorIndex[rgbOnly(*f.color)]);
            if (f.background)
                out += "\\highlight" + std::to_string(colorIndex[rgbOnly(*f.background)]);
            out += ' ';
            appendText(out, text, false, lineStart);
            out += '}';
        });
        out += "\\par\n";
        lineStart = out.size();
    }
    out += "}\n";
    return out;
}

} // namespace tavro
