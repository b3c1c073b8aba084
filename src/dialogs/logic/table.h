#pragma once
// The table generator's text and the rules of its numeric, width and height fields.
#include "dialogs/logic/colorlist.h"
#include "dialogs/logic/fields.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

inline constexpr const char *kTableTitle = "Table Generator";
inline constexpr int kTableHelpContext = 93;
inline constexpr std::array<const char *, 4> kTableAligns = {"(None)", "Left", "Right", "Center"};
inline constexpr std::array<const char *, 2> kTableUnits = {"Percent", "Pixels"};
inline constexpr int kPercent = 0;
inline constexpr int kPixels = 1;
inline constexpr std::array<const char *, 5> kValignItems = {"(None)", "baseline", "bottom", "middle", "top"};
inline constexpr std::array<const char *, 4> kCellAlignItems = {"(None)", "center", "left", "right"};
inline constexpr int kMaxTableWidth = 2000;
inline constexpr int kMaxTableHeight = 640;
inline constexpr const char *kNbspCaption = "use <TD>&&nbsp;</TD>";

// The width list: "640", "620", ... "20"; the height list: "20", "40", ... "620".
std::vector<std::string> TableWidthItems();
std::vector<std::string> TableHeightItems();

// The three optional attributes of the <TR> group or of the <TD> group.
struct CellAttributes {
    bool valign = false; // chkTrvalign / chkValign
    int valignItem = 0;  // index into kValignItems
    bool align = false;  // chkTralign / chkAlign
    int alignItem = 0;   // index into kCellAlignItems
    bool bgcolor = false; // chkTrbgcolor / chkTdbg
    ColorChoice color;
};

struct TableOptions {
    bool border = true;    // chkBorder
    int borderValue = 1;   // edtBorder, 0 to 100
    bool width = true;     // cbWidth
    std::string widthText = "100"; // cbWd
    int widthUnit = kPercent;      // cb1; -1 while nothing is selected
    bool height = false;   // cbHeight
    std::string heightText;        // cbHt
    int heightUnit = -1;           // cb15
    bool bgcolor = false;  // chkBgcolor
    ColorChoice bgcolorColor;      // cbBgcolor
    int align = 3;         // cb2, index into kTableAligns: "Center"
    bool nbsp = false;     // chkTd
    int rows = 2;          // edtRows, 1 to 100
    int columns = 2;       // edtCols, 1 to 100
    bool spacing = false;  // chkCS
    int spacingValue = 5;  // edtCS (empty while clear, "5" once ticked)
    bool padding = false;  // chkCP
    int paddingValue = 5;  // edtCP
    CellAttributes row;    // group <TR>
    CellAttributes cell;   // group <TD>
};

struct TableText {
    std::string text;  // "\r\n" form; PrepareInsertion gives the mode's form
    std::size_t caret; // offset in text of the first cell's "</TD>"
};

// Numbers outside their field's range are brought into it.
TableText BuildTable(const TableOptions &options);

// The five numeric fields.
enum class TableField { Border, Rows, Columns, Spacing, Padding };
struct FieldRange {
    int min;
    int max;
};
FieldRange TableFieldRange(TableField field);
// The field after a change. Border, Spacing and Padding are checked only while enabled;
// an empty field gets its floor ("1" for Border, Rows and Columns, "0" otherwise) and the focus.
FieldCheck CheckTableField(TableField field, std::string_view text, bool enabled);
// One step of the Up/Down keys or of a held "+"/"-" button, the caps included.
std::string StepTableField(TableField field, std::string_view text, bool up);
// The value a checked field holds.
int TableFieldValue(TableField field, std::string_view text);

// The width and height fields after a change; empty is left alone.
FieldCheck CheckTableWidth(std::string_view text, int unit);
FieldCheck CheckTableHeight(std::string_view text);
// Choosing a width unit sets the width; choosing either height unit sets the height.
std::string TableWidthForUnit(int unit);
inline constexpr const char *kTableHeightOnUnit = "20";

} // namespace tavro
