#pragma once
// Colour names and tables of the colour menu, the "Other" lookup, the 216-colour palette
// and the table-size diagram, all over the one colour type ColorCode.
#include "platform/logic/colorcode.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tavro {

// One of the sixteen basic colours, in the colour menu's order.
struct BasicColor {
    const char *item;          // menu item name, "Black1"
    ColorCode code;
    const char *name;          // lower-case name, "black"
    const char *insertCaption; // caption for the insert target with names, "blac&k"
    const char *bgCaption;     // caption for the background target, "Blac&k"
};
extern const std::array<BasicColor, 16> kBasicColors;

// Who the colour menu and "Other" act on: text at the caret, or the editor's background.
enum class ColorTarget { Insert, Background };

// The caption of a basic colour item: capitalised for the background target, the code when
// codes are wanted (the "Code" check in plain-text mode), else the lower-case name.
std::string BasicColorCaption(const BasicColor &color, ColorTarget target, bool codes);
// What clicking an insert-target item inserts: its caption without the first "&".
std::string CaptionToInsertText(std::string caption);

// The editor's colours as the menu compares them (system colours as kSysWindow/kSysWindowText).
struct EditorColors {
    ColorCode background = kWhite;
    ColorCode text = kBlack;
};
// "De&fault (bg/fg)": navy-dark background, pale violet text.
inline constexpr EditorColors kDefaultColors{RgbCode(0x00, 0x00, 0x5F), RgbCode(0xCF, 0xC8, 0xFF)};
inline constexpr EditorColors kSystemColors{kSysWindow, kSysWindowText};

// Captions, checks and visibility of the colour menu when it opens.
struct ColorMenuState {
    std::string otherCaption;                  // "Other(&H)..." or "More(&H)..."
    bool otherChecked = false;
    std::array<std::string, 16> captions;      // in kBasicColors order
    int checkedColor = -1;                     // index into kBasicColors, -1 for none
    bool showDefaultAndSystem = false;         // with their separator
    bool defaultChecked = false;
    bool systemChecked = false;
    bool showCode = false;                     // "&Code" and its separator
};
ColorMenuState ColorMenuFor(ColorTarget target, bool codeChecked, bool plainMode, const EditorColors &editor,
                            const EditorColors &system = kSystemColors);

inline constexpr char kOtherCaption[] = "Ot&her...";
inline constexpr char kOtherBackgroundCaption[] = "Other(&H)...";
inline constexpr char kOtherInsertCaption[] = "More(&H)...";

// The named-colour table: the 147 colour keywords in lookup order.
struct NamedColor {
    const char *name;
    ColorCode code;
};
extern const std::array<NamedColor, 147> kNamedColors;
// A name (any case, either grey spelling) to its colour.
std::optional<ColorCode> ColorByName(std::string_view name);
// A colour to the first name that has it: #00FFFF is "aqua", greys are spelt "gray".
std::optional<std::string> NameOfColor(ColorCode code);

// What "Other" does with the selection before the colour dialog opens (plain-text insert target).
struct OtherPreset {
    std::optional<ColorCode> color; // the dialog's starting colour, when the selection names one
    bool notAName = false;          // the selection is short and not a colour name
};
OtherPreset PresetFromSelection(std::string_view selection);
// The text that replaces the selection once the dialog chose a colour.
std::string OtherInsertText(ColorCode chosen, bool codeChecked, std::string_view selection, const OtherPreset &preset);

// The 216-colour palette: 12 rows by 18 columns.
inline constexpr int kPaletteRows = 12;
inline constexpr int kPaletteColumns = 18;
// The colour of a cell; row and column are clamped into the grid.
ColorCode PaletteColor(int row, int column);
// The label under the palette: the code, or one of seven names with "Use name if named".
std::string PaletteLabel(int row, int column, bool useNames);
// Whether the label's text is white (on the dark cells) rather than black.
bool PaletteLabelTextIsWhite(int row, int column);

// The table-size diagram.
// "rows x columns", as the diagram's label shows it.
std::string TableSizeLabel(int rows, int columns);
// The table the diagram inserts, in its "\r\n" form (crlf false drops the carriage returns).
std::string TableSizeText(int rows, int columns, bool crlf = true);
// Caret offset from the start of the inserted table to the inside of the first cell;
// indent is the line's leading blank count with Auto-indent, else 0.
std::size_t TableSizeCaretOffset(bool crlf, std::size_t indent = 0);

} // namespace tavro
