/*
 * Turns a command's texts into a finished edit. In LF mode the carriage returns are stripped, with
 * Auto-indent the line's leading blanks are copied after each line feed, and a selection is
 * wrapped or unwrapped by a tag pair. PrepareInsertion keeps the "\r\n" form, the LF flag and the
 * indent width beside the result, so MapOffset can move a caret offset given in the "\r\n" form
 * into the final text. PlanInsertion prepares start and end, builds the plan by InsertKind, then
 * places any requested caret.
 */
#include "html/logic/insertion.h"

#include <algorithm>

namespace tavro {

std::string StripChar(char ch, std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ch), text.end());
    return text;
}

std::string_view LeadingBlanks(std::string_view linePrefix)
{
    std::size_t n = 0;
    while (n < linePrefix.size() && (linePrefix[n] == ' ' || linePrefix[n] == '\t'))
        ++n;
    return linePrefix.substr(0, n);
}

std::size_t LeadingBlankCount(std::string_view linePrefix)
{
    return LeadingBlanks(linePrefix).size();
}

std::string IndentBlock(std::string_view text, std::string_view linePrefix)
{
    const std::string_view p = LeadingBlanks(linePrefix);
    // With no line feed there is nothing to indent, so the text is returned unchanged.
    const auto feeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    if (p.empty() || feeds == 0)
        return std::string(text);
    std::string out;
    // Each "\n" gains exactly p.size() characters, so this reserves the final length.
    out.reserve(text.size() + feeds * p.size());
    for (char c : text) {
        out += c;
        if (c == '\n')
            out += p;
    }
    return out;
}

std::size_t Prepared::MapOffset(std::size_t k) const
{
    // An offset past the end of the "\r\n" form maps to the end of the text.
    k = std::min(k, crlf_.size());
    std::size_t mapped = k;
    // Example: "a\r\nb" in LF mode with indent 2 becomes "a\n  b"; k = 3 gives 3 - 1 + 2 = 4, just
    // before "b", and k = 2 gives 1, just before the "\n".
    for (std::size_t i = 0; i < k; ++i) {
        if (crlf_[i] == '\r' && lf_)
            --mapped;
        else if (crlf_[i] == '\n')
            mapped += indent_;
    }
    return mapped;
}

Prepared PrepareInsertion(std::string_view crlfText, bool lf, std::string_view indentPrefix)
{
    Prepared p;
    p.crlf_ = std::string(crlfText);
    p.lf_ = lf;
    p.indent_ = LeadingBlankCount(indentPrefix);
    // The carriage returns are stripped before indenting, which matches MapOffset: one fewer
    // character per "\r" and indent_ more per "\n".
    std::string text = lf ? StripChar('\r', p.crlf_) : p.crlf_;
    p.text = IndentBlock(text, indentPrefix);
    return p;
}

namespace {

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lower(x) == lower(y);
           });
}

} // namespace

bool CarriesTags(std::string_view selected, std::string_view start, std::string_view end)
{
    // This size check keeps the two tags from overlapping and keeps both substr calls within the
    // selection.
    if (selected.size() < start.size() + end.size())
        return false;
    return sameIgnoringCase(selected.substr(0, start.size()), start) &&
           sameIgnoringCase(selected.substr(selected.size() - end.size()), end);
}

WrapResult WrapSelection(std::string_view selected, std::string_view start, std::string_view end)
{
    WrapResult r;
    r.unwraps = CarriesTags(selected, start, end);
    if (r.unwraps)
        r.text = std::string(selected.substr(start.size(), selected.size() - start.size() - end.size()));
    else
        r.text = std::string(start) + std::string(selected) + std::string(end);
    return r;
}

EditPlan TagButtonRule(std::string_view selected, std::string_view start, std::string_view end)
{
    // An empty selection gets both tags, with the caret between them.
    if (selected.empty())
        return {std::string(start) + std::string(end), start.size(), 0};
    WrapResult w = WrapSelection(selected, start, end);
    const std::size_t n = w.text.size();
    return {std::move(w.text), 0, n};
}

EditPlan PlanInsertion(const TagTexts &texts, std::string_view selected, bool lf, std::string_view indentPrefix)
{
    // A command with indents off ignores Auto-indent.
    const std::string_view prefix = texts.indents ? indentPrefix : std::string_view();
    const Prepared start = PrepareInsertion(texts.start, lf, prefix);
    const Prepared end = PrepareInsertion(texts.end, lf, prefix);

    EditPlan plan;
    switch (texts.kind) {
    case InsertKind::Replace:
        plan = {start.text, start.text.size(), 0};
        break;
    case InsertKind::TagPair:
        plan = {start.text + end.text, start.text.size(), 0};
        break;
    case InsertKind::TagButton:
        plan = TagButtonRule(selected, start.text, end.text);
        break;
    }
    const bool wrapped = texts.kind == InsertKind::TagButton && !selected.empty();
    // A wrapped or unwrapped selection stays selected, so the caret setting only applies when no
    // selection remains.
    if (texts.caret && !wrapped) {
        // Offsets past start are mapped through start + end as one text.
        const Prepared whole = PrepareInsertion(texts.start + texts.end, lf, prefix);
        plan.selStart = std::min(whole.MapOffset(*texts.caret), plan.text.size());
    }
    return plan;
}

} // namespace tavro
