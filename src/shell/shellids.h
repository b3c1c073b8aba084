#pragma once
// Ids of the shell layer's commands, menus and views: printing, shortcuts, help.
// Each value is the object name of the view; code names views and commands only by these.

namespace tavro::ids {

inline constexpr char Print2[] = "Print2";
inline constexpr char PrintSetup1[] = "PrintSetup1";
inline constexpr char mnuSC[] = "mnuSC";
inline constexpr char mnuDTop[] = "mnuDTop";
inline constexpr char mnuSM[] = "mnuSM";
inline constexpr char mnuSendTo[] = "mnuSendTo";
inline constexpr char mnuTopics[] = "mnuTopics";
inline constexpr char mnuUseHelp[] = "mnuUseHelp";
inline constexpr char mnuSplash[] = "mnuSplash";
inline constexpr char mnuAbout[] = "mnuAbout";

} // namespace tavro::ids
