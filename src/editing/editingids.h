/*
 * Names every command, menu and view of the editing layer as a string constant whose value equals
 * its identifier. Rows, the command registry and code all refer to items only through these.
 * Main-menu items and their context-menu twins have separate ids, such as Undo1 and Undo2, because
 * each view needs its own object name.
 */
#pragma once
// Ids of the editing layer's commands, menus and views: clipboard, find and replace, transforms, typing aids.
// Each value is the object name of the view; code names views and commands only by these.

#include "core/coreids.h"

namespace tavro::ids {

// Main Edit menu: undo and the clipboard. Paste1 is the view whose icon applyAutoClip swaps.
inline constexpr char Undo1[] = "Undo1";
inline constexpr char Cut1[] = "Cut1";
inline constexpr char Copy1[] = "Copy1";
inline constexpr char Paste1[] = "Paste1";
inline constexpr char mnuCopyAll[] = "mnuCopyAll";
inline constexpr char mnuPasterich[] = "mnuPasterich";
// Delete2 is the main-menu delete. Delete1 further down is the context-menu one.
inline constexpr char Delete2[] = "Delete2";
inline constexpr char mnuClear[] = "mnuClear";
// N_ ids name separators, which carry no command.
inline constexpr char N_Trim[] = "N_Trim";
inline constexpr char mnuTrim[] = "mnuTrim";
inline constexpr char mnuTrail[] = "mnuTrail";
inline constexpr char mnuLead[] = "mnuLead";
inline constexpr char mnuTrimBoth[] = "mnuTrimBoth";
inline constexpr char mnuChars[] = "mnuChars";
inline constexpr char mnuUpperCase[] = "mnuUpperCase";
inline constexpr char mnuLowerCase[] = "mnuLowerCase";
inline constexpr char mnuCap[] = "mnuCap";
inline constexpr char mnuCapInv[] = "mnuCapInv";
// A1 is Select All, which the context menu and the toolbar also use.
inline constexpr char A1[] = "A1";
inline constexpr char mnuDateTime[] = "mnuDateTime";
inline constexpr char N_Fix[] = "N_Fix";
// Each of Prefix and Suffix has a plus and a minus item.
inline constexpr char mnuPrefix[] = "mnuPrefix";
inline constexpr char mnuPBlankLines1[] = "mnuPBlankLines1";
inline constexpr char mnuPBlankLines2[] = "mnuPBlankLines2";
inline constexpr char mnuSuffix[] = "mnuSuffix";
inline constexpr char mnuSBlankLines1[] = "mnuSBlankLines1";
inline constexpr char mnuSBlankLines2[] = "mnuSBlankLines2";
// Search menu. mnuG2 is the Goto submenu that holds mnuGoto, mnuTop and mnuBottom.
inline constexpr char Find1[] = "Find1";
inline constexpr char mnuFindAgain[] = "mnuFindAgain";
inline constexpr char Replace1[] = "Replace1";
inline constexpr char mnuG2[] = "mnuG2";
inline constexpr char mnuGoto[] = "mnuGoto";
inline constexpr char mnuTop[] = "mnuTop";
inline constexpr char mnuBottom[] = "mnuBottom";
inline constexpr char mnuBytesWords[] = "mnuBytesWords";
// Options menu entries, from auto-indent to the date/time format.
inline constexpr char mnuIndent[] = "mnuIndent";
inline constexpr char mnuAutobracket[] = "mnuAutobracket";
inline constexpr char mnuLinebreaker[] = "mnuLinebreaker";
// A two-way choice bound to the crlf setting. mnuCrlf is checked when crlf is true.
inline constexpr char mnuCrlf[] = "mnuCrlf";
inline constexpr char mnuLf[] = "mnuLf";
inline constexpr char mnuAuto[] = "mnuAuto";
// The Auto-copy and Auto-paste pair. At most one of them is checked.
inline constexpr char mnuAC[] = "mnuAC";
inline constexpr char mnuAP[] = "mnuAP";
inline constexpr char mnuDformat[] = "mnuDformat";
// Date formats are numbered by position. mnuDT3 does not exist because position 3 is the separator
// N_DTFormat.
inline constexpr char mnuDT0[] = "mnuDT0";
inline constexpr char mnuDT1[] = "mnuDT1";
inline constexpr char mnuDT2[] = "mnuDT2";
inline constexpr char N_DTFormat[] = "N_DTFormat";
inline constexpr char mnuDT4[] = "mnuDT4";
inline constexpr char mnuDT5[] = "mnuDT5";
inline constexpr char mnuDT6[] = "mnuDT6";
inline constexpr char mnuStriph[] = "mnuStriph";
// Context-menu views, each standing for a main-menu command.
inline constexpr char Undo2[] = "Undo2";
inline constexpr char Cut2[] = "Cut2";
inline constexpr char Copy2[] = "Copy2";
inline constexpr char Paste2[] = "Paste2";
inline constexpr char SelectAll2[] = "SelectAll2";
inline constexpr char mnpCopyAll[] = "mnpCopyAll";
inline constexpr char Delete1[] = "Delete1";
inline constexpr char mnpClr[] = "mnpClr";
inline constexpr char N_PTrim[] = "N_PTrim";
inline constexpr char mnpTrim[] = "mnpTrim";
inline constexpr char mnpTrail[] = "mnpTrail";
inline constexpr char mnpLead[] = "mnpLead";
inline constexpr char mnpTrimBoth[] = "mnpTrimBoth";
inline constexpr char mnpChars[] = "mnpChars";
inline constexpr char mnpUpper[] = "mnpUpper";
inline constexpr char mnpLower[] = "mnpLower";
inline constexpr char mnpCap[] = "mnpCap";
inline constexpr char mnpCapInv[] = "mnpCapInv";
inline constexpr char mnpFix[] = "mnpFix";
inline constexpr char mnpPrefix1[] = "mnpPrefix1";
inline constexpr char mnpPrefix2[] = "mnpPrefix2";
inline constexpr char mnpSuffix1[] = "mnpSuffix1";
inline constexpr char mnpSuffix2[] = "mnpSuffix2";
inline constexpr char mnpStriph[] = "mnpStriph";
inline constexpr char mnpBytesWords[] = "mnpBytesWords";
inline constexpr char mnpReplace[] = "mnpReplace";

// The date/time format items by the number each stands for; 3 has none (the separator holds its place).
inline constexpr const char *dateFormatItems[] = {mnuDT0, mnuDT1, mnuDT2, nullptr, mnuDT4, mnuDT5, mnuDT6};

} // namespace tavro::ids
