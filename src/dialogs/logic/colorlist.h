#pragma once
// The colour list of the generator dialogs: "None", "Custom..." and the sixteen basic colours.
#include "html/logic/colors.h"

#include <array>
#include <optional>
#include <string>

namespace tavro {

inline constexpr std::array<const char *, 18> kColorListItems = {
    "None", "Custom...", "Black", "White", "Gray",    "Maroon", "Purple", "Olive", "Navy",
    "Green", "Teal",     "Silver", "Red", "Fuchsia", "Lime",   "Yellow", "Blue",  "Aqua"};
inline constexpr int kColorListNone = 0;
inline constexpr int kColorListCustom = 1;

// The item a colour list shows and the colour picked for its "Custom..." item, if any.
struct ColorChoice {
    int item = kColorListNone;
    std::optional<ColorCode> custom;
};

// What the list writes into an attribute: empty for "None" and for an unpicked "Custom...",
// the name as listed for a colour, "#RRGGBB" once a custom colour was picked.
std::string ColorListValue(const ColorChoice &choice);

// The caption of an item: "Custom..." turns into the picked colour's "#RRGGBB".
std::string ColorListItemText(int item, std::optional<ColorCode> custom);

// How an enabled list paints an item: its background and its text colour
// ("None" in the window colours, "Custom..." red on cream, a colour on itself).
struct ColorSwatch {
    ColorCode background;
    ColorCode text;
};
ColorSwatch ColorListSwatch(int item);

} // namespace tavro
