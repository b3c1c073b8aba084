/*
 * Packs paragraphs into one text string and two slot arrays, and unpacks them on demand. Each run
 * keeps where its text ends and a format index; each paragraph keeps its first run and a shape
 * index. Formats and shapes are stored once each and found again through a map keyed by their
 * fields. Free helpers join runs, trim and cut font names, and measure the longest paragraph.
 */
#include "document/logic/rtfmodel.h"

#include <algorithm>
#include <utility>

namespace tavro {

// Empty text adds nothing, so no run is ever empty. Text in the last run's format is joined to it,
// so appending "ab" and then "c" in one format leaves the single run "abc".
void AppendRun(RtfParagraph &paragraph, std::string text, const RtfCharFormat &format)
{
    if (text.empty())
        return;
    if (!paragraph.runs.empty() && paragraph.runs.back().format == format)
        paragraph.runs.back().text += text;
    else
        paragraph.runs.push_back(RtfRun{std::move(text), format});
}

namespace {

// A key that orders formats and shapes, for finding the one already stored.
std::vector<std::int64_t> keyOf(const RtfCharFormat &f)
{
    // Each optional gives a presence flag before its value, so no colour (0, 0) and a colour whose
    // code is 0 (1, 0) keep different keys.
    return {f.font,     f.halfPoints, f.bold,          f.italic, f.underline, f.strikeOut, f.color.has_value(),
            f.color.value_or(0), f.background.has_value(), f.background.value_or(0)};
}

std::vector<std::int64_t> keyOf(const RtfParagraphShape &s)
{
    std::vector<std::int64_t> key{static_cast<std::int64_t>(s.align), s.leftIndent, s.rightIndent, s.firstIndent};
    key.insert(key.end(), s.tabs.begin(), s.tabs.end());
    return key;
}

// index maps each stored item's key to its position. last holds the previous answer, so a repeat
// of the last item skips the map lookup.
template <class T>
std::uint32_t indexIn(std::vector<T> &stored, std::map<std::vector<std::int64_t>, std::uint32_t> &index,
                      std::uint32_t &last, const T &item)
{
    // Most runs and paragraphs look like the one before.
    if (last < stored.size() && stored[last] == item)
        return last;
    // A new key is given the position the item is then pushed to, e.g. 3 for the fourth distinct
    // format. A known key keeps its old position and nothing is pushed.
    const auto [at, added] = index.try_emplace(keyOf(item), static_cast<std::uint32_t>(stored.size()));
    if (added)
        stored.push_back(item);
    return last = at->second;
}

} // namespace

std::uint32_t RtfDocument::formatIndex(const RtfCharFormat &format) { return indexIn(formats_, formatIndex_, lastFormat_, format); }

std::uint32_t RtfDocument::shapeIndex(const RtfParagraphShape &shape) { return indexIn(shapes_, shapeIndex_, lastShape_, shape); }

// A paragraph's runs go from its firstRun up to the next paragraph's firstRun. A run's text starts
// where the previous run's ends, so runs "ab" and "c" appended to an empty document end at 2 and
// 3.
void RtfDocument::append(const RtfParagraph &paragraph)
{
    paragraphs_.push_back({static_cast<std::uint32_t>(runs_.size()), shapeIndex(paragraph)});
    for (const RtfRun &r : paragraph.runs) {
        text_ += r.text;
        runs_.push_back({text_.size(), formatIndex(r.format)});
    }
}

RtfParagraph RtfDocument::paragraph(std::size_t i) const
{
    RtfParagraph p;
    static_cast<RtfParagraphShape &>(p) = shape(i);
    forEachRun(i, [&p](std::string_view text, const RtfCharFormat &format) {
        p.runs.push_back(RtfRun{std::string(text), format});
    });
    return p;
}

void RtfDocument::shrinkToFit()
{
    text_.shrink_to_fit();
    runs_.shrink_to_fit();
    paragraphs_.shrink_to_fit();
}

// Paragraphs are compared unpacked, because equal documents can number their formats and shapes
// differently, depending on the order they first met them.
bool RtfDocument::operator==(const RtfDocument &other) const
{
    if (fonts != other.fonts || paragraphCount() != other.paragraphCount())
        return false;
    for (std::size_t i = 0; i < paragraphCount(); ++i)
        if (paragraph(i) != other.paragraph(i))
            return false;
    return true;
}

std::string CutFontName(std::string_view name)
{
    if (name.size() <= kRtfMaxFontName)
        return std::string(name);
    std::size_t n = kRtfMaxFontName;
    // If byte 64 continues a character that began at byte 63, n falls to 63 and that character is
    // left out whole.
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
    for (std::size_t i = 0; i < doc.paragraphCount(); ++i) {
        // unbroken carries across a paragraph's runs and falls to 0 at a space, tab or line break,
        // so "ab cde" gives 6 characters and an unbroken stretch of 3.
        std::size_t characters = 0, unbroken = 0;
        doc.forEachRun(i, [&](std::string_view text, const RtfCharFormat &) {
            for (const char c : text) {
                if ((static_cast<unsigned char>(c) & 0xC0) == 0x80)
                    continue; // a UTF-8 continuation byte: the same character
                ++characters;
                unbroken = c == ' ' || c == '\t' || c == '\n' ? 0 : unbroken + 1;
                longest.unbroken = std::max(longest.unbroken, unbroken);
            }
        });
        longest.characters = std::max(longest.characters, characters);
    }
    return longest;
}

} // namespace tavro
