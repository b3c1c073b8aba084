#pragma once
// The neutral document the RTF reader produces and the writer takes: paragraphs of formatted runs.
#include "platform/logic/colorcode.h"

#include <cstdint>
#include <map>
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

// A paragraph's layout: indents and tab stops in twips (1/1440 inch).
struct RtfParagraphShape {
    RtfAlign align = RtfAlign::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    std::vector<int> tabs; // ascending, no duplicates
    bool operator==(const RtfParagraphShape &) const = default;
};

// One paragraph as the reader builds it and the view and the writer take it, one at a time.
struct RtfParagraph : RtfParagraphShape {
    std::vector<RtfRun> runs;
    bool operator==(const RtfParagraph &) const = default;
};

// The paragraphs are held packed: all text in one string, each run a slot naming its end and
// its format, formats and shapes stored once each. A page of one-word paragraphs thus costs a
// few times its file, where a paragraph object each would cost dozens.
class RtfDocument {
public:
    // Face names the runs use: distinct, not empty, without spaces at either end. The reader lists
    // them in order of first use; the writer writes its font table in that order.
    std::vector<std::string> fonts;

    std::size_t paragraphCount() const { return paragraphs_.size(); }
    // Bytes of UTF-8 text in all runs.
    std::size_t textBytes() const { return text_.size(); }
    RtfParagraph paragraph(std::size_t i) const;
    void append(const RtfParagraph &paragraph);
    // Calls f(text, format) for each run of paragraph i, without copying the text.
    template <class F>
    void forEachRun(std::size_t i, F &&f) const
    {
        const std::size_t last = i + 1 < paragraphs_.size() ? paragraphs_[i + 1].firstRun : runs_.size();
        for (std::size_t r = paragraphs_[i].firstRun; r < last; ++r)
            f(std::string_view(text_).substr(runStart(r), runs_[r].end - runStart(r)), formats_[runs_[r].format]);
    }
    const RtfParagraphShape &shape(std::size_t i) const { return shapes_[paragraphs_[i].shape]; }
    // Lets the packed arrays go of the room they grew into.
    void shrinkToFit();
    bool operator==(const RtfDocument &) const;

private:
    struct RunSlot {
        std::uint64_t end;
        std::uint32_t format;
    };
    struct ParagraphSlot {
        std::uint32_t firstRun;
        std::uint32_t shape;
    };
    std::uint64_t runStart(std::size_t r) const { return r == 0 ? 0 : runs_[r - 1].end; }
    std::uint32_t formatIndex(const RtfCharFormat &format);
    std::uint32_t shapeIndex(const RtfParagraphShape &shape);

    std::string text_;
    std::vector<RunSlot> runs_;
    std::vector<ParagraphSlot> paragraphs_;
    std::vector<RtfCharFormat> formats_;
    std::vector<RtfParagraphShape> shapes_;
    std::map<std::vector<std::int64_t>, std::uint32_t> formatIndex_, shapeIndex_;
    std::uint32_t lastFormat_ = 0, lastShape_ = 0;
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

// Memory the RTF view takes for a document: QTextDocument holds about 150 bytes per paragraph
// (measured with one-word paragraphs) and its text in UTF-16 with fragments around it.
inline constexpr std::uint64_t kRichViewBytesPerParagraph = 160;
inline constexpr std::uint64_t kRichViewBytesPerTextByte = 4;
inline std::uint64_t RichViewMemoryNeed(const RtfDocument &doc)
{
    return doc.paragraphCount() * kRichViewBytesPerParagraph + doc.textBytes() * kRichViewBytesPerTextByte;
}

} // namespace tavro
