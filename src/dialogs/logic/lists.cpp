/*
 * Builds the OL or UL block for the lists generator and settles the count fields of the generator
 * and of the count prompt. BuildList writes the start tag, one "<LI> " row per item and the end
 * tag. The Normalize functions turn an edit's text into the text it shows and the number it stands
 * for, and give nullopt when ParseInteger rejects the text.
 */
#include "dialogs/logic/lists.h"

#include "editing/logic/typingaids.h"

#include <algorithm>

namespace tavro {

namespace {

// An index from a control, kept inside its list.
std::size_t pick(int index, std::size_t size)
{
    // size must be at least 1: a negative index gives 0 and a too large one the last item, e.g. 7
    // with the three unordered styles gives 2, "square".
    return index < 0 ? 0 : std::min(static_cast<std::size_t>(index), size - 1);
}

} // namespace

ListText BuildList(const ListOptions &options)
{
    std::string text;
    if (options.ordered) {
        const std::size_t i = pick(options.style, kOrderedStyles.size());
        // Only the first character of the ordered style's caption is written, e.g. "i" from "i,
        // ii, iii, ...", giving type="i".
        text = std::string("<OL type=\"") + kOrderedStyles[i][0] + "\"";
    } else {
        const std::size_t i = pick(options.style, kUnorderedStyles.size());
        text = std::string("<UL type=\"") + kUnorderedStyles[i] + "\"";
    }
    if (options.attribute) {
        const std::size_t i = pick(options.attributeKind, kListAttributes.size());
        text += std::string(" ") + kListAttributes[i] + "\"" + options.attributeValue + "\"";
    }
    text += ">";
    // 11 is the length of "\r\n    <LI> " (2 + 4 + 5), so the caret lands after the first row's
    // marker, before its text.
    const std::size_t caret = text.size() + 11; // "\r\n    <LI> "
    // With no items the loop still writes one empty row.
    const std::size_t rows = std::max<std::size_t>(options.items.size(), 1);
    for (std::size_t r = 0; r < rows; ++r) {
        text += "\r\n    <LI> ";
        if (r < options.items.size())
            text += options.items[r];
        if (options.blankLines)
            text += "\r\n    <BR>\r\n    <BR>";
    }
    text += options.ordered ? "\r\n</OL>\r\n" : "\r\n</UL>\r\n";
    return {std::move(text), caret};
}

std::optional<CountField> NormalizeListCount(std::string_view text)
{
    if (text.empty())
        return CountField{"1", 1};
    const std::optional<long long> v = ParseInteger(text);
    if (!v)
        return std::nullopt;
    if (*v > kMaxListItems)
        return CountField{std::to_string(kMaxListItems), kMaxListItems};
    if (*v <= 0)
        return CountField{"1", 1};
    std::string shown(text);
    // Only one leading zero is removed: "05" shows "5", but "007" shows "07".
    if (shown.size() >= 2 && shown[0] == '0')
        shown.erase(0, 1);
    return CountField{shown, static_cast<int>(*v)};
}

std::optional<CountField> NormalizeIdecideCount(std::string_view text)
{
    if (text.empty())
        return CountField{"1", 1};
    const std::optional<long long> v = ParseInteger(text);
    if (!v)
        return std::nullopt;
    if (*v > kMaxIdecideCount)
        return CountField{std::to_string(kMaxIdecideCount), kMaxIdecideCount};
    // Unlike NormalizeListCount, 0 is kept here and only negatives fall back to "1".
    if (*v < 0)
        return CountField{"1", 1};
    return CountField{std::string(text), static_cast<int>(*v)};
}

int IdecideStep(int value, bool up)
{
    if (up)
        return std::min(value + 1, kMaxIdecideCount);
    return value > 0 ? value - 1 : value;
}

std::optional<int> ReadIdecideCount(std::string_view text)
{
    const std::optional<long long> v = ParseInteger(text);
    if (!v)
        return std::nullopt;
    return static_cast<int>(std::clamp<long long>(*v, 0, kMaxIdecideCount));
}

} // namespace tavro
