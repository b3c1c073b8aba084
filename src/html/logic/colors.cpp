/*
 * Covers the colour commands' data and text. A table of sixteen basic colours feeds the captions
 * and checks of the colour menus, and a table of named colours maps names to codes and codes back
 * to names. From these come the preset and the inserted text for the Other colour dialog. Below
 * them sit the cell colours and labels of the 216-colour palette, and the table skeleton with its
 * caret offset that the table-size picker inserts. Every function here is pure and keeps no state
 * between calls.
 */
#include "html/logic/colors.h"

#include <algorithm>
#include <cctype>

namespace tavro {

namespace {
// Builds a ColorCode from a 0xRRGGBB literal, passing it shifted right by 16, 8 and 0 bits as red,
// green and blue, so the tables below read like HTML codes.
constexpr ColorCode hex(unsigned rrggbb)
{
    return RgbCode(static_cast<int>(rrggbb >> 16), static_cast<int>(rrggbb >> 8), static_cast<int>(rrggbb));
}

// The cast to unsigned char keeps std::tolower defined for bytes above 0x7F. Only ASCII letters
// change in the default locale.
std::string lower(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Turns "\r\n" text into LF-only text by removing every '\r', including any that stands alone.
std::string dropCarriageReturns(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}
} // namespace

// An entry's index is the index ColorMenuFor writes its caption to and reports as checkedColor.
const std::array<BasicColor, 16> kBasicColors = {{
    {"Black1", hex(0x000000), "black", "blac&k", "Blac&k"},
    {"White1", hex(0xFFFFFF), "white", "&white", "&White"},
    {"Gray1", hex(0x808080), "gray", "gra&y", "Gra&y"},
    {"Maroon1", hex(0x800000), "maroon", "&maroon", "&Maroon"},
    {"Purple1", hex(0x800080), "purple", "&purple", "&Purple"},
    {"Olive1", hex(0x808000), "olive", "oliv&e", "Oliv&e"},
    {"Navy1", hex(0x000080), "navy", "&navy", "&Navy"},
    {"Green1", hex(0x008000), "green", "&green", "&Green"},
    {"Teal1", hex(0x008080), "teal", "&teal", "&Teal"},
    {"Silver1", hex(0xC0C0C0), "silver", "&silver", "&Silver"},
    {"Red1", hex(0xFF0000), "red", "&red", "&Red"},
    {"Fuchsia1", hex(0xFF00FF), "fuchsia", "&fuchsia", "&Fuchsia"},
    {"Lime1", hex(0x00FF00), "lime", "&lime", "&Lime"},
    {"Yellow1", hex(0xFFFF00), "yellow", "&yellow", "&Yellow"},
    {"Blue1", hex(0x0000FF), "blue", "&blue", "&Blue"},
    {"Aqua1", hex(0x00FFFF), "aqua", "&aqua", "&Aqua"},
}};

// The background menu always shows its own caption. The insert menu shows the HTML code, such as
// "#800000" for Maroon1, only when codes is set.
std::string BasicColorCaption(const BasicColor &color, ColorTarget target, bool codes)
{
    if (target == ColorTarget::Background)
        return color.bgCaption;
    return codes ? HtmlHex(color.code) : std::string(color.insertCaption);
}

// Only the first '&' is removed, so "blac&k" becomes "black", while a caption holding two
// ampersands keeps its second one.
std::string CaptionToInsertText(std::string caption)
{
    const auto amp = caption.find('&');
    if (amp != std::string::npos)
        caption.erase(amp, 1);
    return caption;
}

ColorMenuState ColorMenuFor(ColorTarget target, bool codeChecked, bool plainMode, const EditorColors &editor,
                            const EditorColors &system)
{
    ColorMenuState s;
    // Codes replace names only in the insert menu, and only with the code item checked in plain
    // mode; showCode follows plainMode alone.
    const bool codes = target == ColorTarget::Insert && codeChecked && plainMode;
    for (std::size_t i = 0; i < kBasicColors.size(); ++i)
        s.captions[i] = BasicColorCaption(kBasicColors[i], target, codes);
    if (target == ColorTarget::Background) {
        s.otherCaption = kOtherBackgroundCaption;
        // The search stops at the first match, so checkedColor is the lowest index whose code
        // equals the editor's background.
        for (std::size_t i = 0; i < kBasicColors.size() && s.checkedColor < 0; ++i)
            if (kBasicColors[i].code == editor.background)
                s.checkedColor = static_cast<int>(i);
        // When no basic colour matches the background, Other is the checked item instead.
        s.otherChecked = s.checkedColor < 0;
        s.showDefaultAndSystem = true;
        // Both the background and the text colour must match for Default or System to show as
        // checked, so both can be checked at once when the system colours equal the defaults.
        s.defaultChecked = editor.background == kDefaultColors.background && editor.text == kDefaultColors.text;
        s.systemChecked = editor.background == system.background && editor.text == system.text;
        s.showCode = false;
    } else {
        s.otherCaption = kOtherInsertCaption;
        s.showCode = plainMode;
    }
    return s;
}

const std::array<NamedColor, 147> kNamedColors = {{
    // The sixteen basic names first, so a value finds its basic name before any alias.
    {"white", hex(0xFFFFFF)}, {"black", hex(0x000000)}, {"gray", hex(0x808080)}, {"grey", hex(0x808080)},
    {"maroon", hex(0x800000)}, {"purple", hex(0x800080)}, {"olive", hex(0x808000)}, {"navy", hex(0x000080)},
    {"green", hex(0x008000)}, {"teal", hex(0x008080)}, {"silver", hex(0xC0C0C0)}, {"red", hex(0xFF0000)},
    {"fuchsia", hex(0xFF00FF)}, {"lime", hex(0x00FF00)}, {"yellow", hex(0xFFFF00)}, {"blue", hex(0x0000FF)},
    {"aqua", hex(0x00FFFF)},
    {"aliceblue", hex(0xF0F8FF)}, {"antiquewhite", hex(0xFAEBD7)}, {"aquamarine", hex(0x7FFFD4)},
    {"azure", hex(0xF0FFFF)}, {"beige", hex(0xF5F5DC)}, {"bisque", hex(0xFFE4C4)},
    {"blanchedalmond", hex(0xFFEBCD)}, {"blueviolet", hex(0x8A2BE2)}, {"brown", hex(0xA52A2A)},
    {"burlywood", hex(0xDEB887)}, {"cadetblue", hex(0x5F9EA0)}, {"chartreuse", hex(0x7FFF00)},
    {"chocolate", hex(0xD2691E)}, {"coral", hex(0xFF7F50)}, {"cornflowerblue", hex(0x6495ED)},
    {"cornsilk", hex(0xFFF8DC)}, {"crimson", hex(0xDC143C)}, {"cyan", hex(0x00FFFF)},
    {"darkblue", hex(0x00008B)}, {"darkcyan", hex(0x008B8B)}, {"darkgoldenrod", hex(0xB8860B)},
    {"darkgray", hex(0xA9A9A9)}, {"darkgrey", hex(0xA9A9A9)}, {"darkgreen", hex(0x006400)},
    {"darkkhaki", hex(0xBDB76B)}, {"darkmagenta", hex(0x8B008B)}, {"darkolivegreen", hex(0x556B2F)},
    {"darkorange", hex(0xFF8C00)}, {"darkorchid", hex(0x9932CC)}, {"darkred", hex(0x8B0000)},
    {"darksalmon", hex(0xE9967A)}, {"darkseagreen", hex(0x8FBC8F)}, {"darkslateblue", hex(0x483D8B)},
    {"darkslategray", hex(0x2F4F4F)}, {"darkslategrey", hex(0x2F4F4F)}, {"darkturquoise", hex(0x00CED1)},
    {"darkviolet", hex(0x9400D3)}, {"deeppink", hex(0xFF1493)}, {"deepskyblue", hex(0x00BFFF)},
    {"dimgray", hex(0x696969)}, {"dimgrey", hex(0x696969)}, {"dodgerblue", hex(0x1E90FF)},
    {"firebrick", hex(0xB22222)}, {"floralwhite", hex(0xFFFAF0)}, {"forestgreen", hex(0x228B22)},
    {"gainsboro", hex(0xDCDCDC)}, {"ghostwhite", hex(0xF8F8FF)}, {"gold", hex(0xFFD700)},
    {"goldenrod", hex(0xDAA520)}, {"greenyellow", hex(0xADFF2F)}, {"honeydew", hex(0xF0FFF0)},
    {"hotpink", hex(0xFF69B4)}, {"indianred", hex(0xCD5C5C)}, {"indigo", hex(0x4B0082)},
    {"ivory", hex(0xFFFFF0)}, {"khaki", hex(0xF0E68C)}, {"lavender", hex(0xE6E6FA)},
    {"lavenderblush", hex(0xFFF0F5)}, {"lawngreen", hex(0x7CFC00)}, {"lemonchiffon", hex(0xFFFACD)},
    {"lightblue", hex(0xADD8E6)}, {"lightcoral", hex(0xF08080)}, {"lightcyan", hex(0xE0FFFF)},
    {"lightgoldenrodyellow", hex(0xFAFAD2)}, {"lightgray", hex(0xD3D3D3)}, {"lightgrey", hex(0xD3D3D3)},
    {"lightgreen", hex(0x90EE90)}, {"lightpink", hex(0xFFB6C1)}, {"lightsalmon", hex(0xFFA07A)},
    {"lightseagreen", hex(0x20B2AA)}, {"lightskyblue", hex(0x87CEFA)}, {"lightslategray", hex(0x778899)},
    {"lightslategrey", hex(0x778899)}, {"lightsteelblue", hex(0xB0C4DE)}, {"lightyellow", hex(0xFFFFE0)},
    {"limegreen", hex(0x32CD32)}, {"linen", hex(0xFAF0E6)}, {"magenta", hex(0xFF00FF)},
    {"mediumaquamarine", hex(0x66CDAA)}, {"mediumblue", hex(0x0000CD)}, {"mediumorchid", hex(0xBA55D3)},
    {"mediumpurple", hex(0x9370DB)}, {"mediumseagreen", hex(0x3CB371)}, {"mediumslateblue", hex(0x7B68EE)},
    {"mediumspringgreen", hex(0x00FA9A)}, {"mediumturquoise", hex(0x48D1CC)},
    {"mediumvioletred", hex(0xC71585)}, {"midnightblue", hex(0x191970)}, {"mintcream", hex(0xF5FFFA)},
    {"mistyrose", hex(0xFFE4E1)}, {"moccasin", hex(0xFFE4B5)}, {"navajowhite", hex(0xFFDEAD)},
    {"oldlace", hex(0xFDF5E6)}, {"olivedrab", hex(0x6B8E23)}, {"orange", hex(0xFFA500)},
    {"orangered", hex(0xFF4500)}, {"orchid", hex(0xDA70D6)}, {"palegoldenrod", hex(0xEEE8AA)},
    {"palegreen", hex(0x98FB98)}, {"paleturquoise", hex(0xAFEEEE)}, {"palevioletred", hex(0xDB7093)},
    {"papayawhip", hex(0xFFEFD5)}, {"peachpuff", hex(0xFFDAB9)}, {"peru", hex(0xCD853F)},
    {"pink", hex(0xFFC0CB)}, {"plum", hex(0xDDA0DD)}, {"powderblue", hex(0xB0E0E6)},
    {"rosybrown", hex(0xBC8F8F)}, {"royalblue", hex(0x4169E1)}, {"saddlebrown", hex(0x8B4513)},
    {"salmon", hex(0xFA8072)}, {"sandybrown", hex(0xF4A460)}, {"seagreen", hex(0x2E8B57)},
    {"seashell", hex(0xFFF5EE)}, {"sienna", hex(0xA0522D)}, {"skyblue", hex(0x87CEEB)},
    {"slateblue", hex(0x6A5ACD)}, {"slategray", hex(0x708090)}, {"slategrey", hex(0x708090)},
    {"snow", hex(0xFFFAFA)}, {"springgreen", hex(0x00FF7F)}, {"steelblue", hex(0x4682B4)},
    {"tan", hex(0xD2B48C)}, {"thistle", hex(0xD8BFD8)}, {"tomato", hex(0xFF6347)},
    {"turquoise", hex(0x40E0D0)}, {"violet", hex(0xEE82EE)}, {"wheat", hex(0xF5DEB3)},
    {"whitesmoke", hex(0xF5F5F5)}, {"yellowgreen", hex(0x9ACD32)},
}};

std::optional<ColorCode> ColorByName(std::string_view name)
{
    // Matching ignores case through lower, so "Navy" and "NAVY" both find navy; entry names are
    // stored in lower case.
    const std::string key = lower(name);
    for (const auto &entry : kNamedColors)
        if (key == entry.name)
            return entry.code;
    return std::nullopt;
}

// The first entry with that code wins. For example 0xFF00FF gives "fuchsia", not "magenta", and
// 0x808080 gives "gray", not "grey".
std::optional<std::string> NameOfColor(ColorCode code)
{
    for (const auto &entry : kNamedColors)
        if (entry.code == code)
            return std::string(entry.name);
    return std::nullopt;
}

OtherPreset PresetFromSelection(std::string_view selection)
{
    OtherPreset p;
    // Empty text or text longer than 20 characters gives a preset with no colour and notAName left
    // false.
    if (selection.empty() || selection.size() > 20)
        return p;
    p.color = ColorByName(selection);
    if (p.color)
        return p;
    p.notAName = true;
    // Only six characters, or seven starting with '#', are tried as a code. "FF8000" and "#ff8000"
    // are tried; "F80" is not.
    const bool codeShape = selection.size() == 6 || (selection.size() == 7 && selection.front() == '#');
    // A six-letter word that is not hex simply gives no preset; it must not stop the dialog.
    if (codeShape)
        p.color = ParseHtmlHex(selection);
    return p;
}

std::string OtherInsertText(ColorCode chosen, bool codeChecked, std::string_view selection, const OtherPreset &preset)
{
    if (!codeChecked)
        if (auto name = NameOfColor(chosen))
            return *name;
    std::string code = HtmlHex(chosen);
    // The '#' that HtmlHex puts first is kept unless the selection was a bare code without it. For
    // example, selecting "FF0000" and choosing red gives "FF0000" when the code item is checked.
    const bool hash = selection.empty() || selection.front() == '#' || !preset.notAName;
    return hash ? code : code.substr(1);
}

ColorCode PaletteColor(int row, int column)
{
    // Each channel takes one of six levels. A row picks the red level from row / 2; row % 2 and
    // column / 6 together pick green, and column % 6 picks blue. Row 3, column 7 gives levels 1, 4
    // and 1, that is #CC33CC.
    static constexpr int levels[6] = {0xFF, 0xCC, 0x99, 0x66, 0x33, 0x00};
    row = std::clamp(row, 0, kPaletteRows - 1);
    column = std::clamp(column, 0, kPaletteColumns - 1);
    // Clamping keeps out-of-range cells on the nearest edge. Indexes stay within levels only while
    // kPaletteRows is at most 12 and kPaletteColumns at most 18.
    return RgbCode(levels[row / 2], levels[3 * (row % 2) + column / 6], levels[column % 6]);
}

std::string PaletteLabel(int row, int column, bool useNames)
{
    const std::string code = HtmlHex(PaletteColor(row, column));
    if (useNames) {
        // Only these seven carry a name on the palette; #00FF00 keeps its code.
        static constexpr std::pair<const char *, const char *> named[] = {
            {"#FFFFFF", "white"}, {"#000000", "black"}, {"#FF0000", "red"},     {"#FFFF00", "yellow"},
            {"#0000FF", "blue"},  {"#00FFFF", "cyan"},  {"#FF00FF", "magenta"},
        };
        // Matching compares the code's text exactly, so it relies on HtmlHex writing upper-case
        // digits after '#'.
        for (const auto &[c, name] : named)
            if (code == c)
                return name;
    }
    return code;
}

bool PaletteLabelTextIsWhite(int row, int column)
{
    row = std::clamp(row, 0, kPaletteRows - 1);
    // Only row is clamped; column is used as given. For example, row 1 is always white text, and
    // row 2 is white text from column 12 on.
    return row % 2 == 1 || (row >= 2 && column >= 12);
}

std::string TableSizeLabel(int rows, int columns)
{
    // For example, 3 and 4 give "3 x 4".
    return std::to_string(rows) + " x " + std::to_string(columns);
}

namespace {
constexpr std::string_view kTableStart = "<TABLE border=\"1\" align=\"center\" width=\"100%\">\r\n";
constexpr std::string_view kRowStart = " <TR>\r\n";
constexpr std::string_view kCell = "  <TD></TD>\r\n";
constexpr std::string_view kRowEnd = " </TR>\r\n";
constexpr std::string_view kTableEnd = "</TABLE>\r\n";
} // namespace

// Builds the table in its "\r\n" form, one row line per row with one cell line per column. Zero
// rows leaves only the TABLE tags.
std::string TableSizeText(int rows, int columns, bool crlf)
{
    std::string text(kTableStart);
    for (int r = 0; r < rows; ++r) {
        text += kRowStart;
        for (int c = 0; c < columns; ++c)
            text += kCell;
        text += kRowEnd;
    }
    text += kTableEnd;
    // The text is built with "\r\n" and stripped afterwards, so the constants above serve both
    // line-break modes.
    return crlf ? text : dropCarriageReturns(std::move(text));
}

std::size_t TableSizeCaretOffset(bool crlf, std::size_t indent)
{
    const std::size_t breaks = crlf ? 0 : 2; // the two line breaks lose their carriage returns
    // The caret goes inside the first cell, after "  <TD>". With "\r\n" the offset is 48 + 7 + 6 =
    // 61; without it the two earlier breaks lose a byte each, giving 59. Each of the two lines
    // after those breaks also gains indent once, which adds 2 * indent.
    return kTableStart.size() + kRowStart.size() + std::string_view("  <TD>").size() - breaks + 2 * indent;
}

} // namespace tavro
