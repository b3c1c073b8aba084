/*
 * Turns the table generator's options into HTML text and keeps its numeric, width and height
 * fields in range. BuildTable writes the <TABLE> tag with each ticked attribute, builds one <TR>
 * row of <TD> cells once and repeats it, and returns the text with the caret offset of the first
 * cell's closing tag. The Check functions settle an edited field's text, while TableFieldValue and
 * StepTableField read a field and step it. All numeric clamping goes through TableFieldRange, so
 * changing a range there changes both the dialog's fields and the generated numbers.
 */
#include "dialogs/logic/table.h"

#include <algorithm>

namespace tavro {

namespace {

// Out-of-range indices are clamped rather than rejected: with N = 4, index -1 picks entry 0 and
// index 9 picks entry 3. N must be at least 1.
template <std::size_t N>
const char *item(const std::array<const char *, N> &list, int index)
{
    return list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(N) - 1))];
}

std::string attribute(const char *name, const std::string &value)
{
    // The leading space lets each result be appended straight after the tag name, e.g. ("border",
    // "1") gives ` border="1"`.
    return std::string(" ") + name + "=\"" + value + "\"";
}

// A "(None)" item still writes the attribute, empty, for the user to fill.
template <std::size_t N>
std::string listAttribute(const char *name, const std::array<const char *, N> &list, int index)
{
    // Index 0 is the "(None)" entry. The same clamp as item() applies, so a negative index also
    // writes an empty value.
    const std::string value = std::clamp(index, 0, static_cast<int>(N) - 1) == 0 ? "" : item(list, index);
    return attribute(name, value);
}

// Shared by the <TR> and <TD> groups. Attributes come out in the order align, valign, bgcolor, and
// a group with nothing ticked gives an empty string, leaving a bare tag.
std::string cellAttributes(const CellAttributes &a)
{
    std::string out;
    if (a.align)
        out += listAttribute("align", kCellAlignItems, a.alignItem);
    if (a.valign)
        out += listAttribute("valign", kValignItems, a.valignItem);
    if (a.bgcolor)
        out += attribute("bgcolor", ColorListValue(a.color));
    return out;
}

// Lowercases ASCII letters only, turning alignment captions such as "Center" into attribute values
// such as "center".
std::string lower(std::string text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Takes a long long so that parsed text too large for int is clamped before it is narrowed.
int clampTo(TableField field, long long value)
{
    const FieldRange r = TableFieldRange(field);
    return static_cast<int>(std::clamp<long long>(value, r.min, r.max));
}

// Used for every number BuildTable writes, so an option such as borderValue 250 is written as 100.
std::string number(TableField field, int value)
{
    return std::to_string(clampTo(field, value));
}

} // namespace

// Steps down by 20 from 640, giving 32 entries that end at "20".
std::vector<std::string> TableWidthItems()
{
    std::vector<std::string> items;
    for (int w = 640; w >= 20; w -= 20)
        items.push_back(std::to_string(w));
    return items;
}

// Steps up by 20 from 20, giving 31 entries that end at "620".
std::vector<std::string> TableHeightItems()
{
    std::vector<std::string> items;
    for (int h = 20; h <= 620; h += 20)
        items.push_back(std::to_string(h));
    return items;
}

TableText BuildTable(const TableOptions &o)
{
    std::string text = "<TABLE";
    if (o.bgcolor)
        text += attribute("bgcolor", ColorListValue(o.bgcolorColor));
    if (o.border)
        text += attribute("border", number(TableField::Border, o.borderValue));
    // Align index 0 is "(None)" and writes nothing here, unlike the cell lists, which write an
    // empty attribute for it.
    if (std::clamp(o.align, 0, static_cast<int>(kTableAligns.size()) - 1) != 0)
        text += attribute("align", lower(item(kTableAligns, o.align)));
    // The width text goes through CheckTableWidth, so an unparsable entry becomes the unit's
    // default and a number is capped at 2000. Only the percent unit adds "%", so pixels and the
    // unselected -1 add nothing.
    if (o.width)
        text += attribute("width", CheckTableWidth(o.widthText, o.widthUnit).text + (o.widthUnit == kPercent ? "%" : ""));
    // Height uses its own unit only for the "%" suffix; CheckTableHeight ignores the unit when it
    // settles the text.
    if (o.height)
        text += attribute("height", CheckTableHeight(o.heightText).text + (o.heightUnit == kPercent ? "%" : ""));
    if (o.spacing)
        text += attribute("cellspacing", number(TableField::Spacing, o.spacingValue));
    if (o.padding)
        text += attribute("cellpadding", number(TableField::Padding, o.paddingValue));
    text += ">\r\n";

    // Every cell is the same string, so the row is built once and copied. The &nbsp; option puts
    // the entity inside each cell.
    const std::string cellOpen = "  <TD" + cellAttributes(o.cell) + ">" + (o.nbsp ? "&nbsp;" : "");
    const std::string cellLine = cellOpen + "</TD>\r\n";
    const std::string rowOpen = " <TR" + cellAttributes(o.row) + ">\r\n";
    // The caret lands after the first cell's opening tag (and its &nbsp; if present), that is, on
    // its "</TD>". With no table attributes and plain groups this is 9 for "<TABLE>\r\n", plus 7
    // for " <TR>\r\n", plus 6 for "  <TD>", giving 22.
    const std::size_t caret = text.size() + rowOpen.size() + cellOpen.size();

    std::string row = rowOpen;
    // Rows and columns are clamped to 1..100, so the table always has at least one cell.
    const int columns = clampTo(TableField::Columns, o.columns);
    for (int c = 0; c < columns; ++c)
        row += cellLine;
    row += " </TR>\r\n";
    const int rows = clampTo(TableField::Rows, o.rows);
    // Reserves the whole result up front; the extra 10 covers the closing "</TABLE>\r\n".
    text.reserve(text.size() + row.size() * static_cast<std::size_t>(rows) + 10);
    for (int r = 0; r < rows; ++r)
        text += row;
    text += "</TABLE>\r\n";
    return {std::move(text), caret};
}

FieldRange TableFieldRange(TableField field)
{
    // Rows and Columns start at 1 so a table is never empty; Border, Spacing and Padding may be 0.
    switch (field) {
    case TableField::Rows:
    case TableField::Columns:
        return {1, 100};
    default:
        return {0, 100};
    }
}

FieldCheck CheckTableField(TableField field, std::string_view text, bool enabled)
{
    // Row and column counts are always range-checked, whatever enabled says.
    const bool counts = field == TableField::Rows || field == TableField::Columns;
    if (!enabled && !counts)
        return {DropLeadingZeros(std::string(text))};
    const FieldRange range = TableFieldRange(field);
    // Border's floor is "1" though it may hold 0: an empty border is meant to show one.
    const std::string floor = field == TableField::Border ? "1" : std::to_string(range.min);
    // Empty text yields the floor with one flag set. For example, "" gives "0" for Spacing and "1"
    // for Rows.
    if (text.empty())
        return {floor, true};
    const std::optional<long long> v = ParseWholeNumber(text);
    // Unparsable text also yields the floor, with a further flag set.
    if (!v)
        return {floor, true, true};
    // A number is clamped into range: Rows "250" gives "100" and Columns "0" gives "1".
    return {std::to_string(std::clamp<long long>(*v, range.min, range.max))};
}

std::string StepTableField(TableField field, std::string_view text, bool up)
{
    // Unparsable text counts as the field's minimum, so stepping it up gives min + 1.
    const int value = TableFieldValue(field, text);
    // The result is rechecked as enabled so the caps apply. Rows "100" stepped up gives 101, which
    // comes back as "100"; Border "0" stepped down gives -1, which comes back as "0".
    return CheckTableField(field, std::to_string(up ? value + 1 : value - 1), true).text;
}

int TableFieldValue(TableField field, std::string_view text)
{
    const std::optional<long long> v = ParseWholeNumber(text);
    const FieldRange range = TableFieldRange(field);
    // Border "abc" reads as 0 and Rows "abc" as 1. A parsed number is clamped, so Rows "500" reads
    // as 100.
    return v ? clampTo(field, *v) : range.min;
}

FieldCheck CheckTableWidth(std::string_view text, int unit)
{
    if (text.empty())
        return {};
    const std::optional<long long> v = ParseWholeNumber(text);
    // Unparsable text is replaced by the unit's default width ("100" for percent, "600" otherwise)
    // with two flags set.
    if (!v)
        return {TableWidthForUnit(unit), true, true};
    // Clamped to 0..2000 whatever the unit, so a percent width of 500 passes unchanged.
    return {std::to_string(std::clamp<long long>(*v, 0, kMaxTableWidth))};
}

FieldCheck CheckTableHeight(std::string_view text)
{
    if (text.empty())
        return {};
    const std::optional<long long> v = ParseWholeNumber(text);
    // An unparsable height becomes "20", the same text that choosing a height unit puts in the
    // field.
    if (!v)
        return {kTableHeightOnUnit, true, true};
    // Clamped to 0..640 whatever the unit.
    return {std::to_string(std::clamp<long long>(*v, 0, kMaxTableHeight))};
}

std::string TableWidthForUnit(int unit)
{
    // Any unit other than percent, including -1 for no selection, gives the pixel default.
    return unit == kPercent ? "100" : "600";
}

} // namespace tavro
