#pragma once
// Ids of the main window's own commands, menus and views.
// Each value is the object name of the view; code names views and commands only by these.

#include "core/coreids.h"

namespace tavro::ids {

inline constexpr char mnuClone[] = "mnuClone";
inline constexpr char mnuMA[] = "mnuMA";
inline constexpr char Exit1[] = "Exit1";
inline constexpr char mnuSetColor[] = "mnuSetColor";
inline constexpr char ReverseBackColor[] = "ReverseBackColor";
inline constexpr char ToolBar2[] = "ToolBar2";
inline constexpr char mnuViewCap[] = "mnuViewCap";
inline constexpr char N_ViewCap[] = "N_ViewCap";
inline constexpr char mnuToolBarAll[] = "mnuToolBarAll";
inline constexpr char StatusBar2[] = "StatusBar2";
inline constexpr char mnuSyntaxColouring[] = "mnuSyntaxColouring";
inline constexpr char mnuLineNumbers[] = "mnuLineNumbers";
inline constexpr char mnuFont[] = "mnuFont";
inline constexpr char mnuDefaultFont[] = "mnuDefaultFont";
inline constexpr char mnuSaveSettingsNow[] = "mnuSaveSettingsNow";
inline constexpr char mnuSaveSettings[] = "mnuSaveSettings";
inline constexpr char mnuOntop[] = "mnuOntop";
inline constexpr char mnuFullPath[] = "mnuFullPath";
inline constexpr char mnpExit[] = "mnpExit";

} // namespace tavro::ids
