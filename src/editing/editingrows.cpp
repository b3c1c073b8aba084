/*
 * Lists every editing row, each as a menu group plus its parent, object name, caption, shortcut,
 * hint, flags, image and radio group. The rows cover the main menus, the editor's context menu and
 * the main toolbar. Context-menu and toolbar rows name, as their final field, the main-menu
 * command they stand for, so one definition in EditController serves several views; Paste1, Paste2
 * and btnPaste all act through Paste1. Rows sharing a radio-group string ("linebreak", "autoclip",
 * "dateformat") form one choice. Every Paste view uses kImgPaste, the image applyAutoClip
 * replaces. Each submenu row comes before the rows that name it as parent.
 */
#include "editing/editingrows.h"

#include "core/menugroups.h"
#include "core/coreids.h"
#include "editing/editingids.h"

namespace tavro {

namespace {

using namespace rowflags;

// Images the window also swaps at run time.
constexpr int kImgPaste = 4;

// clang-format off
const PlacedRow kRows[] = {
    // group, {parent, name, caption, key, hint, flags, image, radio group, command}
    // The main menu bar.
    {groups::EditUndo1, {ids::Edit2, ids::Undo1, "&Undo", "Ctrl+Z", "", Off, -1, ""}},
    {groups::EditUndo1, {ids::Edit2, ids::Cut1, "Cu&t", "Ctrl+X", "", 0, -1, ""}},
    {groups::EditUndo1, {ids::Edit2, ids::Copy1, "&Copy", "Ctrl+C", "", 0, -1, ""}},
    {groups::EditUndo1, {ids::Edit2, ids::Paste1, "&Paste", "Ctrl+V", "", Off, kImgPaste, ""}},
    {groups::EditUndo1, {ids::Edit2, ids::mnuCopyAll, "Cop&y All", "", "", 0, -1, ""}},
    {groups::EditPasterich, {ids::Edit2, ids::mnuPasterich, "Past with &Format", "Shift+Ins", "Paste without stripping off the Rich Text Format", Off, -1, ""}},
    {groups::EditPasterich, {ids::Edit2, ids::Delete2, "De&lete ( Del )", "", "", 0, -1, ""}},
    {groups::EditPasterich, {ids::Edit2, ids::mnuClear, "Cl&ear All", "Ctrl+E", "", 0, -1, ""}},
    {groups::EditPasterich, {ids::Edit2, ids::N_Trim, "", "", "", Sep, -1, ""}},
    {groups::EditPasterich, {ids::Edit2, ids::mnuTrim, "Trim", "", "", Sub, -1, ""}},
    {groups::EditPasterich, {ids::mnuTrim, ids::mnuTrail, "&Trailing Spaces", "Ctrl+T", "", 0, -1, ""}},
    {groups::EditPasterich, {ids::mnuTrim, ids::mnuLead, "&Leading Spaces", "Ctrl+G", "", 0, -1, ""}},
    {groups::EditPasterich, {ids::mnuTrim, ids::mnuTrimBoth, "&Both Sides", "Ctrl+B", "", 0, -1, ""}},
    {groups::EditPasterich, {ids::Edit2, ids::mnuChars, "Case", "", "", Sub, -1, ""}},
    {groups::EditPasterich, {ids::mnuChars, ids::mnuUpperCase, "to &Upper Case", "Ctrl+U", "", 0, -1, ""}},
    {groups::EditPasterich, {ids::mnuChars, ids::mnuLowerCase, "to &Lower Case", "Ctrl+L", "", 0, -1, ""}},
    {groups::EditPasterich, {ids::mnuChars, ids::mnuCap, "Capitali&zation", "", "", 0, -1, ""}},
    {groups::EditPasterich, {ids::mnuChars, ids::mnuCapInv, "&Inversion", "", "", 0, -1, ""}},
    {groups::EditA1, {ids::Edit2, ids::A1, "Select &All", "Ctrl+A", "", 0, -1, ""}},
    {groups::EditA1, {ids::Edit2, ids::mnuDateTime, "Insert &Date/Time", "F6", "", 0, -1, ""}},
    {groups::EditNFix, {ids::Edit2, ids::N_Fix, "", "", "", Sep, -1, ""}},
    {groups::EditNFix, {ids::Edit2, ids::mnuPrefix, "Pre&fix", "", "", Sub, -1, ""}},
    {groups::EditNFix, {ids::mnuPrefix, ids::mnuPBlankLines1, "+ Blank Lines...", "Ctrl+Shift+P", "", 0, -1, ""}},
    {groups::EditNFix, {ids::mnuPrefix, ids::mnuPBlankLines2, "- Blank Lines...", "", "", 0, -1, ""}},
    {groups::EditNFix, {ids::Edit2, ids::mnuSuffix, "Suffi&x", "", "", Sub, -1, ""}},
    {groups::EditNFix, {ids::mnuSuffix, ids::mnuSBlankLines1, "+ Blank Lines...", "Ctrl+Shift+B", "", 0, -1, ""}},
    {groups::EditNFix, {ids::mnuSuffix, ids::mnuSBlankLines2, "- Blank Lines...", "", "", 0, -1, ""}},
    {groups::SearchFind1, {ids::Search1, ids::Find1, "&Find...", "Ctrl+F", "Find|Search given string", Off, -1, ""}},
    {groups::SearchFind1, {ids::Search1, ids::mnuFindAgain, "Find &Again", "F3", "|Repeat searching the last word(s) ", Off, -1, ""}},
    {groups::SearchFind1, {ids::Search1, ids::Replace1, "&Replace...", "Ctrl+R", "Replace|Search given string and replace it with the other given by the user", Off, -1, ""}},
    // Alt+G, Alt+A and Alt+Z are caught by the window's own key handler, so these carry no shortcut.
    {groups::SearchFind1, {ids::Search1, ids::mnuG2, "&Goto", "", "", Sub, -1, ""}},
    {groups::SearchFind1, {ids::mnuG2, ids::mnuGoto, "Specified &Line...       ( Alt+G )", "", "", Off, -1, ""}},
    {groups::SearchFind1, {ids::mnuG2, ids::mnuTop, "the &Top Line            ( Alt+A )", "", "|Move cursor to the top of document", 0, -1, ""}},
    {groups::SearchFind1, {ids::mnuG2, ids::mnuBottom, "the &Bottom Line        ( Alt+Z)", "", "|Move cursor to the end of document", 0, -1, ""}},
    {groups::ViewBytesWords, {ids::View1, ids::mnuBytesWords, "&Byte/Word Count", "", "", 0, -1, ""}},
    {groups::OptionsIndent, {ids::mnuOptions, ids::mnuIndent, "Auto-&indent", "", "Enable or disable auto-indenting", On, -1, ""}},
    {groups::OptionsIndent, {ids::mnuOptions, ids::mnuAutobracket, "Auto-bracket", "", "Automatically insert a closing brace or quote as soon as an opening brace or quote is entered", Chk, -1, ""}},
    {groups::OptionsLinebreaker, {ids::mnuOptions, ids::mnuLinebreaker, "Line-breaker", "", "Applies only to newly inserted line-breakers", Sub | Hid, -1, ""}},
    {groups::OptionsLinebreaker, {ids::mnuLinebreaker, ids::mnuCrlf, "CR + LF ( Windows )", "", "", Rad | MF_Checked, -1, "linebreak"}},
    {groups::OptionsLinebreaker, {ids::mnuLinebreaker, ids::mnuLf, "LF         ( Unix )", "", "", Rad, -1, "linebreak"}},
    {groups::OptionsOne, {ids::mnuOptions, ids::mnuOne, "&One-click cliptext insertion", "", "", Chk, -1, ""}},
    // At most one of the two is checked; both may be off.
    {groups::OptionsOne, {ids::mnuOptions, ids::mnuAuto, "Toggle the Automatic..", "", "", Sub, -1, ""}},
    {groups::OptionsOne, {ids::mnuAuto, ids::mnuAC, "Auto-&copy", "", "As soon as the user selects part of text the copy operation is done automatically.", Rad, -1, "autoclip"}},
    {groups::OptionsOne, {ids::mnuAuto, ids::mnuAP, "Auto-&paste", "", "The text just copied from any other application is automatically pasted to current document in Tavro", Rad, -1, "autoclip"}},
    // Positions count the separator; the stored choice is the position. Captions become
    // the formatted current moment whenever the submenu opens.
    {groups::OptionsOne, {ids::mnuOptions, ids::mnuDformat, "Date/Time Format", "", "Set the date/time format which can be inserted quickly via 'F6'", Sub, -1, ""}},
    {groups::OptionsOne, {ids::mnuDformat, ids::mnuDT0, "tt mmmmm dd, dddd, yyyy.", "", "Press 'F6' or use 'Date/Time' menu item to insert it next time", Rad, -1, "dateformat"}},
    {groups::OptionsOne, {ids::mnuDformat, ids::mnuDT1, "mmmm dd, dddd, yyyy.", "", "Press 'F6' or use 'Date/Time' menu item to insert it next time", Rad, -1, "dateformat"}},
    {groups::OptionsOne, {ids::mnuDformat, ids::mnuDT2, "ddddd.", "", "Press 'F6' or use 'Date/Time' menu item to insert it next time", Rad, -1, "dateformat"}},
    {groups::OptionsOne, {ids::mnuDformat, ids::N_DTFormat, "", "", "", Sep, -1, ""}},
    {groups::OptionsOne, {ids::mnuDformat, ids::mnuDT4, "tt ddddd.", "", "Press 'F6' or use 'Date/Time' menu item to insert it next time", Rad | MF_Checked, -1, "dateformat"}},
    {groups::OptionsOne, {ids::mnuDformat, ids::mnuDT5, "tt", "", "Press 'F6' or use 'Date/Time' menu item to insert it next time", Rad, -1, "dateformat"}},
    {groups::OptionsOne, {ids::mnuDformat, ids::mnuDT6, "t", "", "Press 'F6' or use 'Date/Time' menu item to insert it next time", Rad, -1, "dateformat"}},
    {groups::HtmlStriph, {ids::mnuHtml, ids::mnuStriph, "&Strip HTML Tags", "Ctrl+F12", "", 0, -1, ""}},
    // The editor's context menu.
    {groups::PopupUndo2, {ids::PopupMenu1, ids::Undo2, "&Undo", "", "", Off, -1, "", ids::Undo1}},
    {groups::PopupUndo2, {ids::PopupMenu1, ids::Cut2, "Cu&t", "", "", 0, -1, "", ids::Cut1}},
    {groups::PopupUndo2, {ids::PopupMenu1, ids::Copy2, "&Copy", "", "", 0, -1, "", ids::Copy1}},
    {groups::PopupUndo2, {ids::PopupMenu1, ids::Paste2, "&Paste", "", "", Off, kImgPaste, "", ids::Paste1}},
    {groups::PopupUndo2, {ids::PopupMenu1, ids::SelectAll2, "Select &All", "", "", 0, -1, "", ids::A1}},
    {groups::PopupUndo2, {ids::PopupMenu1, ids::mnpCopyAll, "Cop&y All", "", "", 0, -1, "", ids::mnuCopyAll}},
    {groups::PopupUndo2, {ids::PopupMenu1, ids::Delete1, "&Delete ( Del )", "", "", 0, -1, "", ids::Delete2}},
    {groups::PopupUndo2, {ids::PopupMenu1, ids::mnpClr, "Cl&ear All", "", "", 0, -1, "", ids::mnuClear}},
    {groups::PopupUndo2, {ids::PopupMenu1, ids::N_PTrim, "", "", "", Sep, -1}},
    {groups::PopupUndo2, {ids::PopupMenu1, ids::mnpTrim, "Trim", "", "", Sub, -1}},
    {groups::PopupUndo2, {ids::mnpTrim, ids::mnpTrail, "&Trailing Spaces", "", "", 0, -1, "", ids::mnuTrail}},
    {groups::PopupUndo2, {ids::mnpTrim, ids::mnpLead, "&Leading Spaces", "", "", 0, -1, "", ids::mnuLead}},
    {groups::PopupUndo2, {ids::mnpTrim, ids::mnpTrimBoth, "&Both Sides", "", "", 0, -1, "", ids::mnuTrimBoth}},
    {groups::PopupUndo2, {ids::PopupMenu1, ids::mnpChars, "Case", "", "", Sub, -1}},
    {groups::PopupUndo2, {ids::mnpChars, ids::mnpUpper, "to &Upper Case", "", "", 0, -1, "", ids::mnuUpperCase}},
    {groups::PopupUndo2, {ids::mnpChars, ids::mnpLower, "to &Lower Case", "", "", 0, -1, "", ids::mnuLowerCase}},
    {groups::PopupUndo2, {ids::mnpChars, ids::mnpCap, "Capitali&zation", "", "", 0, -1, "", ids::mnuCap}},
    {groups::PopupUndo2, {ids::mnpChars, ids::mnpCapInv, "&Inversion", "", "", 0, -1, "", ids::mnuCapInv}},
    {groups::PopupUndo2, {ids::PopupMenu1, ids::mnpFix, "Prefix/suffix", "", "", Sub, -1}},
    {groups::PopupUndo2, {ids::mnpFix, ids::mnpPrefix1, "Prefix +...", "", "", 0, -1, "", ids::mnuPBlankLines1}},
    {groups::PopupUndo2, {ids::mnpFix, ids::mnpPrefix2, "Prefix -...", "", "", 0, -1, "", ids::mnuPBlankLines2}},
    {groups::PopupUndo2, {ids::mnpFix, ids::mnpSuffix1, "Suffix +...", "", "", 0, -1, "", ids::mnuSBlankLines1}},
    {groups::PopupUndo2, {ids::mnpFix, ids::mnpSuffix2, "Suffix -...", "", "", 0, -1, "", ids::mnuSBlankLines2}},
    {groups::PopupUndo2, {ids::PopupMenu1, ids::mnpStriph, "&Strip HTML Tags", "", "", 0, -1, "", ids::mnuStriph}},
    {groups::PopupUndo2, {ids::PopupMenu1, ids::mnpBytesWords, "&Byte/Word Count", "", "", 0, -1, "", ids::mnuBytesWords}},
    {groups::PopupReplace, {ids::PopupMenu1, ids::mnpReplace, "&Replace...", "", "Replace|Search given string and replace it with the other given by the user", 0, -1, "", ids::Replace1}},
    // The main toolbar.
    {groups::BarSA, {ids::ToolBar1, ids::btnSA, "...All", "", "Select All|Select whole text", 0, 5, "", ids::A1}},
    {groups::BarSA, {ids::ToolBar1, ids::btnCopy, "Copy", "", "Copy (Ctrl+C)|Copy selected portion to clipboard", 0, 6, "", ids::Copy1}},
    {groups::BarSA, {ids::ToolBar1, ids::btnPaste, "Paste", "", "Paste (Ctrl+V)|Paste Clipboard contents into current cursor position", Off, kImgPaste, "", ids::Paste1}},
    {groups::BarSA, {ids::ToolBar1, ids::btnCut, "Cut", "", "Cut (Ctrl+X)|Cut selected portion out to clipboard", 0, 7, "", ids::Cut1}},
    {groups::BarSA, {ids::ToolBar1, ids::btnDel, "Delete", "", "Delete ( Del )|Delete selected portion", 0, 8, "", ids::Delete2}},
    {groups::BarSA, {ids::ToolBar1, ids::btnUndo, "Undo", "", "Undo (Ctrl+Z)|Undo previous action", Off, 9, "", ids::Undo1}},
    {groups::BarSA, {ids::ToolBar1, "", "", "", "", Sep}},
    {groups::BarSA, {ids::ToolBar1, ids::btnFind, "Find", "", "(R) Find (Ctrl+F)...|Find given string", Off, 10, "", ids::Find1}},
    {groups::BarSA, {ids::ToolBar1, ids::btnReplace, "Replace", "", "(R) Replace (Ctrl+R)...|Find given string and replace it with another...", Off, 11, "", ids::Replace1}},
    {groups::BarSA, {ids::ToolBar1, ids::btnFagain, "Find Again", "", "(R) Find Again (F3)|Repeat searching the last word(s) ", Off, 12, "", ids::mnuFindAgain}},
    {groups::BarSA, {ids::ToolBar1, "", "", "", "", Sep}},
    {groups::BarSA, {ids::ToolBar1, ids::btnIndent, "Indent", "", "Auto-indent|Enable or disable auto-indenting", Chk, 13, "", ids::mnuIndent}},
};
// clang-format on

} // namespace

// The span covers the static table in its written order, which is also the order the items appear
// within each parent. The toolbar separators have empty names, so they cannot be looked up by id.
std::span<const PlacedRow> editingRows() { return kRows; }

} // namespace tavro
