/*
 * Builds the INPUT tag from InputOptions and keeps the dialog's boxes in step with the chosen
 * type. BuildInput writes the type, then the class row when cis is set, then each ticked row of
 * kRows in table order, then disabled and the flag. Numeric rows pass through the same filters the
 * edits use. ChooseInputType and DisableAllInput both start from clearRows, and InputTypeBoxes
 * supplies the per-type presets that ChooseInputType ticks afterwards.
 */
#include "dialogs/logic/input.h"

#include "dialogs/logic/fields.h"

#include <algorithm>

namespace tavro {

namespace {

// The attribute rows after the class row, in output order.
constexpr InputRow kRows[] = {
    {&InputOptions::name, "name="},           {&InputOptions::value, "value="},
    {&InputOptions::tabindex, "tabindex="},   {&InputOptions::src, "src="},
    {&InputOptions::alt, "alt="},             {&InputOptions::align, "align="},
    {&InputOptions::accesskey, "accesskey="}, {&InputOptions::accept, "accept="},
    {&InputOptions::maxlength, "maxlength="}, {&InputOptions::size, "size="},
    {&InputOptions::onfocus, "onfocus="},     {&InputOptions::onblur, "onblur="},
    {&InputOptions::onselect, "onselect="},   {&InputOptions::onchange, "onchange="},
    {&InputOptions::onclick, "onclick="},     {&InputOptions::usemap, "usemap="},
    {&InputOptions::title, "title="},         {&InputOptions::lang, "lang="},
    {&InputOptions::dir, "dir="},
};

// Pins any type index, negative ones included, to 0..9 so kInputTypes is indexed inside the table;
// 12 gives 9 ("file") and -1 gives 0 ("text").
int clampType(int type)
{
    return std::clamp(type, 0, static_cast<int>(kInputTypes.size()) - 1);
}

// Only the row boxes and disabled and flag are cleared; the field texts, cis and vertical keep
// their values.
void clearRows(InputOptions &o)
{
    for (const InputRow &row : kRows)
        (o.*row.field).ticked = false;
    o.disabled = o.flag = false;
}

} // namespace

std::span<const InputRow> InputRows() { return kRows; }

std::string BuildInput(const InputOptions &o)
{
    // The separator before each attribute: with vertical every attribute starts a new line
    // indented four spaces, e.g. "<INPUT\r\n    type=\"text\"\r\n    name=\"\"", otherwise a
    // single space.
    const std::string in = o.vertical ? "\r\n    " : " ";
    std::string tag = o.vertical ? "<INPUT\r\n    type=\"" : "<INPUT type=\"";
    tag += kInputTypes[static_cast<std::size_t>(clampType(o.type))];
    tag += "\"";
    auto add = [&](const std::string &caption, const std::string &value) {
        tag += in + caption + "\"" + value + "\"";
    };
    if (o.cis) {
        // cisItem is clamped too, so any index still writes one of "class=", "id=" or "style=".
        const int cis = std::clamp(o.cisItem, 0, static_cast<int>(kInputCisItems.size()) - 1);
        add(kInputCisItems[static_cast<std::size_t>(cis)], o.cisValue);
    }
    for (const InputRow &row : kRows) {
        const InputField &f = o.*row.field;
        if (!f.ticked)
            continue;
        // Rows are told apart by member pointer: tabindex keeps at most four digits, and maxlength
        // and size drop leading zeros, so the written value matches what those edits show after a
        // change.
        if (row.field == &InputOptions::tabindex)
            add(row.caption, TabindexText(f.value));
        else if (row.field == &InputOptions::maxlength || row.field == &InputOptions::size)
            add(row.caption, InputNumberText(f.value));
        else
            add(row.caption, f.value);
    }
    if (o.disabled)
        tag += in + "disabled";
    if (o.flag)
        tag += in + InputFlagCaption(o.type);
    // With vertical the tag ends with a line break, so the caret that stays after the tag lands on
    // the next line.
    tag += o.vertical ? ">\r\n" : ">";
    return tag;
}

const char *InputFlagCaption(int type)
{
    // The clamped type is used so the caption follows the same type name that BuildInput writes.
    const std::string_view t = kInputTypes[static_cast<std::size_t>(clampType(type))];
    return t == "checkbox" || t == "radio" ? "checked" : "readonly";
}

std::span<InputField InputOptions::*const> InputTypeBoxes(int type)
{
    using O = InputOptions;
    // The arrays are static so the returned spans stay valid after the call returns.
    static constexpr InputField O::*text[] = {&O::align, &O::tabindex, &O::maxlength, &O::size, &O::name};
    static constexpr InputField O::*check[] = {&O::value, &O::align, &O::tabindex, &O::name};
    static constexpr InputField O::*submit[] = {&O::align, &O::tabindex, &O::name};
    static constexpr InputField O::*image[] = {&O::name, &O::align, &O::tabindex, &O::src};
    static constexpr InputField O::*button[] = {&O::value, &O::align, &O::tabindex, &O::name, &O::onclick};
    static constexpr InputField O::*hidden[] = {&O::value, &O::name};
    static constexpr InputField O::*file[] = {&O::name, &O::align, &O::tabindex, &O::size, &O::maxlength, &O::accept};
    switch (clampType(type)) {
    case 0: // text
    case 1: // password
        return text;
    case 2: // checkbox
    case 3: // radio
        return check;
    case 4: // submit
        return submit;
    case 5: // image
        return image;
    case 6: // reset
        // reset ticks nothing: the empty span leaves every row as ChooseInputType cleared it.
        return {};
    case 7: // button
        return button;
    case 8: // hidden
        return hidden;
    // After clamping only 9 reaches this branch.
    default: // file
        return file;
    }
}

void ChooseInputType(InputOptions &o, int type, bool disableAll)
{
    o.type = clampType(type);
    // Clearing first keeps the previous type's boxes from carrying over, so only the new type's
    // presets end up ticked.
    clearRows(o);
    if (disableAll)
        return;
    for (auto field : InputTypeBoxes(o.type))
        (o.*field).ticked = true;
}

void DisableAllInput(InputOptions &o)
{
    clearRows(o);
    o.cis = false;
    o.vertical = false;
}

std::string InputNumberText(std::string_view text)
{
    // Unlike TabindexText, digits are taken from the whole text and the cut to ten comes after the
    // zeros are dropped, so "000012" keeps "12" instead of losing digits to the zeros.
    return DropLeadingZeros(KeepDigits(text, text.size())).substr(0, kInputNumberMaxLength);
}

std::string TabindexText(std::string_view text)
{
    return KeepDigits(text, kTabindexMaxLength);
}

} // namespace tavro
