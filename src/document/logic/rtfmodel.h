#pragma once
// The neutral document the RTF reader produces and the writer takes: paragraphs of formatted runs.
#include "platform/logic/colorcode.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

struct RtfCharFormat {
    int font = -1;                  // index into RtfDocument::fonts; -1: the viewer's default font
    int halfPoints = 24;            // size in half points (RTF \fs)
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::optional<ColorCode> color;      // none: automatic
    std::optional<ColorCode> background; // none: no background
    bool operator==(const RtfCharFormat &) const = default;
};

// Text in UTF-8; '\t' is a tab and '\n' a line break inside the paragraph. No other control characters.
struct RtfRun {
    std::string text;
    RtfCharFormat format;
    bool operator==(const RtfRun &) const = default;
};

enum class RtfAlign { Left, Center, Right, Justify };

// Indents and tab stops in twips (1/1440 inch).
struct RtfParagraph {
    RtfAlign align = RtfAlign::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    std::vector<int> tabs; // ascending, no duplicates
    std::vector<RtfRun> runs;
    bool operator==(const RtfParagraph &) const = default;
};

struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;
    // Face names the runs use: distinct, not empty, without spaces at either end. The reader lists
    // them in order of first use; the writer writes its font table in that order.
    std::vector<std::string> fonts;
    bool operator==(const RtfDocument &) const = default;
};

// Limits the reader keeps to; the writer clamps to them too, so every model round-trips.
inline constexpr int kRtfMinHalfPoints = 2;
inline constexpr int kRtfMaxHalfPoints = 3276;
inline constexpr int kRtfMaxIndent = 1000000;
inline constexpr int kRtfMaxTabs = 64;
inline constexpr std::size_t kRtfMaxFontName = 64; // bytes of UTF-8; real face names are shorter

// Appends text in format to the paragraph, joining it to the last run when the formats agree.
void AppendRun(RtfParagraph &paragraph, std::string text, const RtfCharFormat &format);

// Index of a face name in doc.fonts, added when new (spaces at the ends dropped, cut to
// kRtfMaxFontName bytes); -1 for an empty name.
int FontIndex(RtfDocument &doc, std::string_view name);
// A face name cut to kRtfMaxFontName bytes at a character boundary.
std::string CutFontName(std::string_view name);

// The longest paragraph and the longest stretch without a space, tab or line break, in
// characters, over the whole document: what a view's layout time grows with.
struct RtfParagraphExtent {
    std::size_t characters = 0;
    std::size_t unbroken = 0;
    bool operator==(const RtfParagraphExtent &) const = default;
};
RtfParagraphExtent LongestParagraph(const RtfDocument &doc);

// What the RTF view (QTextDocument) lays out in about a second, at 800 pixels wide on this kind
// of machine: its time grows linearly with a paragraph's length but quadratically with a
// stretch it cannot break at a space.
inline constexpr std::size_t kRichViewMaxParagraph = 200000;
inline constexpr std::size_t kRichViewMaxUnbroken = 30000;
inline bool FitsRichView(const RtfParagraphExtent &e)
{
    return e.characters <= kRichViewMaxParagraph && e.unbroken <= kRichViewMaxUnbroken;
}

} // namespace tavro
