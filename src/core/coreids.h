#pragma once
// Ids of the window's menus and the commands several layers name: the menus are the app's to order, each command the layer that defines it supplies.
// Each value is the object name of the view; code names views and commands only by these.

namespace tavro::ids {

inline constexpr char ToolBar1[] = "ToolBar1";
inline constexpr char PopupMenu1[] = "PopupMenu1";
inline constexpr char File2[] = "File2";
inline constexpr char Edit2[] = "Edit2";
inline constexpr char WordWrap1[] = "WordWrap1";
inline constexpr char Search1[] = "Search1";
inline constexpr char View1[] = "View1";
inline constexpr char mnuSetFont[] = "mnuSetFont";
inline constexpr char mnuOptions[] = "mnuOptions";
inline constexpr char mnuOne[] = "mnuOne";
inline constexpr char mnuMore[] = "mnuMore";
inline constexpr char mnuHtml[] = "mnuHtml";
inline constexpr char Help2[] = "Help2";

} // namespace tavro::ids
