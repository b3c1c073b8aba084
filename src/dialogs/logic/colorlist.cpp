/*
 * Maps a colour list item, first clamped into the list, to its attribute text, its caption and its
 * paint colours; "None" and "Custom..." are handled apart, and every later item by its position
 * among the basic colours.
 */
#include "dialogs/logic/colorlist.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace tavro {

namespace {

// A list index from a control, kept inside the list.
int clampItem(int item)
{
    // An index below 0 becomes "None" and one past the end becomes "Aqua", the last item.
    return std::clamp(item, 0, static_cast<int>(kColorListItems.size()) - 1);
}

// The basic colours follow "None" and "Custom..." in the menu's order.
const BasicColor &basicColor(int item)
{
    // Item 2 ("Black") reads kBasicColors[0]; the only caller passes items from 2 up, once "None"
    // and "Custom..." are ruled out.
    return kBasicColors[static_cast<std::size_t>(item - 2)];
}

} // namespace

std::string ColorListValue(const ColorChoice &choice)
{
    const int item = clampItem(choice.item);
    if (item == kColorListNone)
        return {};
    if (item == kColorListCustom)
        return choice.custom ? HtmlHex(*choice.custom) : std::string();
    return kColorListItems[static_cast<std::size_t>(item)];
}

std::string ColorListItemText(int item, std::optional<ColorCode> custom)
{
    item = clampItem(item);
    if (item == kColorListCustom && custom)
        return HtmlHex(*custom);
    return kColorListItems[static_cast<std::size_t>(item)];
}

ColorSwatch ColorListSwatch(int item)
{
    item = clampItem(item);
    if (item == kColorListNone)
        return {kSysWindow, kSysWindowText};
    if (item == kColorListCustom)
        return {RgbCode(0xFF, 0xF0, 0xDF), RgbCode(0xFF, 0, 0)};
    const ColorCode background = basicColor(item).code;
    // Black text only on the light colours.
    static constexpr const char *light[] = {"White", "Silver", "Fuchsia", "Lime", "Yellow", "Aqua"};
    const bool isLight = std::any_of(std::begin(light), std::end(light), [&](const char *name) {
        return std::string_view(name) == kColorListItems[static_cast<std::size_t>(item)];
    });
    return {background, isLight ? kBlack : kWhite};
}

} // namespace tavro
