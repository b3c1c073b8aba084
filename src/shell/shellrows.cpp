#include "shell/shellrows.h"

#include "core/menugroups.h"
#include "core/coreids.h"
#include "shell/shellids.h"

namespace tavro {

namespace {

using namespace rowflags;

// clang-format off
const PlacedRow kRows[] = {
    // group, {parent, name, caption, key, hint, flags, image, radio group, command}
    // The main menu bar.
    {groups::FilePrint2, {ids::File2, ids::Print2, "&Print...", "Ctrl+P", "Print|Print current document", 0, -1, ""}},
    {groups::FilePrint2, {ids::File2, ids::PrintSetup1, "Prin&t Setup...", "", "Select printer for actual printing", 0, -1, ""}},
    {groups::OptionsSC, {ids::mnuOptions, ids::mnuSC, "Create/Remove Shortcut", "", "", Sub, -1, ""}},
    // Hints follow whether each shortcut exists; these are the "not there yet" texts.
    {groups::OptionsSC, {ids::mnuSC, ids::mnuDTop, "on the &Desktop", "", "Create shortcut on the 'Desktop'", Chk, -1, ""}},
    {groups::OptionsSC, {ids::mnuSC, ids::mnuSM, "over on the &Start menu", "", "Create shortcut over on the 'Start' menu", Chk, -1, ""}},
    {groups::OptionsSC, {ids::mnuSC, ids::mnuSendTo, "in the Send&To folder", "", "Create Windows Explorer 'Send To' shortcut", Chk, -1, ""}},
    {groups::OptionsMore, {ids::mnuOptions, ids::mnuMore, "&More...", "", "", 0, -1, ""}},
    {groups::HelpTopics, {ids::Help2, ids::mnuTopics, "&Topics", "F1", "Dispaly the 1st topic of Tavro Help", 0, -1, ""}},
    {groups::HelpTopics, {ids::Help2, ids::mnuUseHelp, "&Using Help", "", "Show instructions on using Help", 0, -1, ""}},
    {groups::HelpTopics, {ids::Help2, ids::mnuSplash, "View &Splash...", "", "Show splash bitmap", 0, -1, ""}},
    {groups::HelpTopics, {ids::Help2, ids::mnuAbout, "&About...", "", "Information About..|Show brief information about Tavro", 0, -1, ""}},
};
// clang-format on

} // namespace

std::span<const PlacedRow> shellRows() { return kRows; }

} // namespace tavro
