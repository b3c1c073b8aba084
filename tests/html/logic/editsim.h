#pragma once
// A document with a selection, written with markers: "|" the caret, "{...}" a selection.
#include "html/logic/insertion.h"

#include <string>
#include <string_view>

namespace tavro::test {

struct Doc {
    std::string text;
    std::size_t selStart = 0;
    std::size_t selLength = 0;
};

inline Doc parseDoc(std::string_view marked)
{
    Doc d;
    for (char c : marked) {
        if (c == '|' || c == '{')
            d.selStart = d.text.size();
        else if (c == '}')
            d.selLength = d.text.size() - d.selStart;
        else
            d.text += c;
    }
    return d;
}

inline std::string show(const Doc &d)
{
    std::string s = d.text;
    if (d.selLength == 0)
        return s.insert(d.selStart, "|");
    s.insert(d.selStart + d.selLength, "}");
    return s.insert(d.selStart, "{");
}

inline std::string selected(const Doc &d)
{
    return d.text.substr(d.selStart, d.selLength);
}

// The caret's line up to the selection start, as the editor's text-range read gives it.
inline std::string lineBeforeCaret(const Doc &d)
{
    const std::size_t nl = d.text.find_last_of("\r\n", d.selStart == 0 ? std::string::npos : d.selStart - 1);
    const std::size_t from = (d.selStart == 0 || nl == std::string::npos) ? 0 : nl + 1;
    return d.text.substr(from, d.selStart - from);
}

// What the editor does with a plan: one replacement, then the plan's selection.
inline Doc apply(const Doc &d, const EditPlan &plan)
{
    Doc out = d;
    out.text.replace(d.selStart, d.selLength, plan.text);
    out.selStart = d.selStart + plan.selStart;
    out.selLength = plan.selLength;
    return out;
}

// A tag command as the Qt side runs it.
inline Doc run(const TagTexts &texts, const Doc &d, bool lf, bool autoIndent)
{
    return apply(d, PlanInsertion(texts, selected(d), lf, autoIndent ? lineBeforeCaret(d) : std::string()));
}

} // namespace tavro::test
