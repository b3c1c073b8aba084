#include "dialogs/logic/input.h"

#include "dialogs/logic/fields.h"

#include <algorithm>
#include <initializer_list>

namespace tavro {

namespace {

struct Row {
    InputField InputOptions::*field;
    const char *caption;
};

// The attribute rows after the class row, in output order.
constexpr Row kRows[] = {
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

int clampType(int type)
{
    return std::clamp(type, 0, static_cast<int>(kInputTypes.size()) - 1);
}

void clearRows(InputOptions &o)
{
    for (const Row &row : kRows)
        (o.*row.field).ticked = false;
    o.disabled = o.flag = false;
}

void tick(InputOptions &o, std::initializer_list<InputField InputOptions::*> fields)
{
    for (auto field : fields)
        (o.*field).ticked = true;
}

} // namespace

std::string BuildInput(const InputOptions &o)
{
    const std::string in = o.vertical ? "\r\n    " : " ";
    std::string tag = o.vertical ? "<INPUT\r\n    type=\"" : "<INPUT type=\"";
    tag += kInputTypes[static_cast<std::size_t>(clampType(o.type))];
    tag += "\"";
    auto add = [&](const std::string &caption, const std::string &value) {
        tag += in + caption + "\"" + value + "\"";
    };
    if (o.cis) {
        const int cis = std::clamp(o.cisItem, 0, static_cast<int>(kInputCisItems.size()) - 1);
        add(kInputCisItems[static_cast<std::size_t>(cis)], o.cisValue);
    }
    for (const Row &row : kRows) {
        const InputField &f = o.*row.field;
        if (!f.ticked)
            continue;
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
    tag += o.vertical ? ">\r\n" : ">";
    return tag;
}

const char *InputFlagCaption(int type)
{
    const std::string_view t = kInputTypes[static_cast<std::size_t>(clampType(type))];
    return t == "checkbox" || t == "radio" ? "checked" : "readonly";
}

void ChooseInputType(InputOptions &o, int type, bool disableAll)
{
    o.type = clampType(type);
    clearRows(o);
    if (disableAll)
        return;
    using O = InputOptions;
    switch (o.type) {
    case 0: // text
    case 1: // password
        tick(o, {&O::align, &O::tabindex, &O::maxlength, &O::size, &O::name});
        break;
    case 2: // checkbox
    case 3: // radio
        tick(o, {&O::value, &O::align, &O::tabindex, &O::name});
        break;
    case 4: // submit
        tick(o, {&O::align, &O::tabindex, &O::name});
        break;
    case 5: // image
        tick(o, {&O::name, &O::align, &O::tabindex, &O::src});
        break;
    case 6: // reset
        break;
    case 7: // button
        tick(o, {&O::value, &O::align, &O::tabindex, &O::name, &O::onclick});
        break;
    case 8: // hidden
        tick(o, {&O::value, &O::name});
        break;
    default: // file
        tick(o, {&O::name, &O::align, &O::tabindex, &O::size, &O::maxlength, &O::accept});
        break;
    }
}

void DisableAllInput(InputOptions &o)
{
    clearRows(o);
    o.cis = false;
    o.vertical = false;
}

std::string InputNumberText(std::string_view text)
{
    return DropLeadingZeros(KeepDigits(text, text.size())).substr(0, kInputNumberMaxLength);
}

std::string TabindexText(std::string_view text)
{
    return KeepDigits(text, kTabindexMaxLength);
}

} // namespace tavro
