#pragma once
// Ids of the document layer's commands, menus and views: files, recent files, reload.
// Each value is the object name of the view; code names views and commands only by these.

#include "core/coreids.h"

namespace tavro::ids {

inline constexpr char New[] = "New";
inline constexpr char Open[] = "Open";
inline constexpr char mnuReOpen[] = "mnuReOpen";
inline constexpr char mnuRL[] = "mnuRL";
inline constexpr char N40[] = "N40";
inline constexpr char MRUSeparator[] = "MRUSeparator";
inline constexpr char mnuEmpty[] = "mnuEmpty";
inline constexpr char mnuNO[] = "mnuNO";
inline constexpr char N32[] = "N32";
inline constexpr char mnuRFl[] = "mnuRFl";
inline constexpr char mnuShortName[] = "mnuShortName";
inline constexpr char mnuRAll[] = "mnuRAll";
inline constexpr char Save[] = "Save";
inline constexpr char SaveAs[] = "SaveAs";
inline constexpr char mnuSaveCopyAs[] = "mnuSaveCopyAs";
inline constexpr char mnuSaveSelAs[] = "mnuSaveSelAs";
inline constexpr char mnuMVF[] = "mnuMVF";
inline constexpr char N_Export[] = "N_Export";
inline constexpr char mnuExport[] = "mnuExport";
inline constexpr char mnuExpCr[] = "mnuExpCr";
inline constexpr char mnuExpLf[] = "mnuExpLf";
inline constexpr char mnuInsertf[] = "mnuInsertf";
inline constexpr char mnuDelf[] = "mnuDelf";
inline constexpr char mnuReload[] = "mnuReload";
inline constexpr char mnuCPNn[] = "mnuCPNn";
inline constexpr char mnpReload[] = "mnpReload";
inline constexpr char mnpCPNn[] = "mnpCPNn";
inline constexpr char mnpSaveSelAs[] = "mnpSaveSelAs";
inline constexpr char mnpInsertf[] = "mnpInsertf";

} // namespace tavro::ids
