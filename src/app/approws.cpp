/*
 * The main window's rows for its menu bar, one editor context-menu item and the main toolbar, as a
 * constant table handed out by appRows. Each PlacedRow pairs a group from core/menugroups with a
 * row giving parent id, own id, caption with "&" before its mnemonic, shortcut text, hint,
 * rowflags bits, image index (-1 when none), radio group and, last, a command id. Top-level menus
 * have an empty parent, and the menus defined here come before their items. Toolbar buttons and
 * the context-menu Exit name in the last field the menu command they run, so btnWordWrap runs
 * WordWrap1 and btnExit runs Exit1.
 */
#include "app/approws.h"

#include "core/menugroups.h"
#include "app/appids.h"
#include "core/coreids.h"

namespace tavro {

namespace {

using namespace rowflags;

// clang-format off
const PlacedRow kRows[] = {
    // group, {parent, name, caption, key, hint, flags, image, radio group, command}
    // The main menu bar.
    {groups::FileMenu, {"", ids::File2, "&File", "", "", Sub, -1, ""}},
    {groups::FileMenu, {ids::File2, ids::mnuClone, "&Clone", "Ctrl+W", "Clone|Create another instance of Tavro", 0, -1, ""}},
    {groups::FileMA, {ids::File2, ids::mnuMA, "Minimi&ze All", "Ctrl+Alt+A", "Minimize all opened applications", 0, -1, ""}},
    {groups::FileMA, {ids::File2, ids::Exit1, "E&xit", "Alt+F4", "Exit|Close Tavro", 0, -1, ""}},
    {groups::EditMenu, {"", ids::Edit2, "&Edit", "", "", Sub, -1, ""}},
    {groups::EditWordWrap1, {ids::Edit2, ids::WordWrap1, "&Word Wrap", "", "Toggle Word Wrap|Set word wrap on/off", On, -1, ""}},
    {groups::EditSetColor, {ids::Edit2, ids::mnuSetColor, "&Set Color...", "", "", Hid, -1, ""}},
    {groups::EditSetColor, {ids::Edit2, ids::ReverseBackColor, "Reverse Colo&rs", "", "Reverse Colors|Exchange text/background colors", Chk, -1, ""}},
    {groups::SearchMenu, {"", ids::Search1, "&Search", "", "", Sub, -1, ""}},
    {groups::ViewMenu, {"", ids::View1, "&View", "", "", Sub, -1, ""}},
    {groups::ViewMenu, {ids::View1, ids::ToolBar2, "&Toolbar", "", "", Sub, -1, ""}},
    {groups::ViewMenu, {ids::ToolBar2, ids::mnuViewCap, "&Button Text", "", "Toggle showing the Tool Button Text", Chk, -1, ""}},
    {groups::ViewMenu, {ids::ToolBar2, ids::N_ViewCap, "", "", "", Sep, -1, ""}},
    {groups::ViewMenu, {ids::ToolBar2, ids::mnuToolBarAll, "&Frame", "", "Show Tool Bar or not|Toggle showing the Tool Bar itself", On, -1, ""}},
    {groups::ViewStatusBar2, {ids::View1, ids::StatusBar2, "&Status Bar", "", "Show Status Bar or not|Toggle showing the Status Bar", On, -1, ""}},
    {groups::ViewSyntaxColouring, {ids::View1, ids::mnuSyntaxColouring, "S&yntax Colouring", "", "Syntax Colouring|Colour HTML, CSS, JavaScript and XML by their syntax", On, -1, ""}},
    {groups::ViewSyntaxColouring, {ids::View1, ids::mnuLineNumbers, "&Line Numbers", "", "Line Numbers|Show the line numbers beside the text", Chk, -1, ""}},
    {groups::ViewSyntaxColouring, {ids::View1, ids::mnuFont, "&Font", "", "", Sub, -1, ""}},
    {groups::ViewSyntaxColouring, {ids::mnuFont, ids::mnuSetFont, "&Set Font...", "", "Select Font|Select font for the editor", 0, -1, ""}},
    {groups::ViewSyntaxColouring, {ids::mnuFont, ids::mnuDefaultFont, "&Use Default", "", "Default Font|Use default font (Fixedsys)", 0, -1, ""}},
    {groups::OptionsMenu, {"", ids::mnuOptions, "&Options", "", "", Sub, -1, ""}},
    // Shown only while "Save Settings on Exit" is unchecked, which it is not at first.
    {groups::OptionsMenu, {ids::mnuOptions, ids::mnuSaveSettingsNow, "Save Settings &Now", "", "Save settings immediately", Hid, -1, ""}},
    {groups::OptionsMenu, {ids::mnuOptions, ids::mnuSaveSettings, "Save Settings on &Exit", "", "Toggle whether to save settings or not when terminating", On, -1, ""}},
    {groups::OptionsMenu, {ids::mnuOptions, ids::mnuOntop, "Always on &Top", "", "Let Tavro stay on top of other applications or windows", Chk, -1, ""}},
    {groups::OptionsFullPath, {ids::mnuOptions, ids::mnuFullPath, "Full &Path on the Title Bar", "", "Toggle showing full name of current file including its path or just the file name", Chk, -1, ""}},
    {groups::HtmlMenu, {"", ids::mnuHtml, "H&tml", "", "", Sub, -1, ""}},
    {groups::HelpMenu, {"", ids::Help2, "&Help", "", "", Sub, -1, ""}},
    // The editor's context menu.
    {groups::PopupExit, {ids::PopupMenu1, ids::mnpExit, "E&xit", "", "Exit|Close Tavro", 0, -1, "", ids::Exit1}},
    // The main toolbar.
    {groups::BarWordWrap, {ids::ToolBar1, ids::btnWordWrap, "Wrap..", "", "Toggle Word Wrap|Set word wrap on/off", Chk, 15, "", ids::WordWrap1}},
    {groups::BarWordWrap, {ids::ToolBar1, ids::btnReverseColors, "Reverse", "", "Reverse Colors|Exchange text/background colors", 0, 17, "", ids::ReverseBackColor}},
    {groups::BarOntop, {ids::ToolBar1, ids::btnOntop, "On Top", "", "Always on Top|Let Tavro stay on top of other applications or windows", Chk, 21, "", ids::mnuOntop}},
    {groups::BarOntop, {ids::ToolBar1, "", "", "", "", Sep}},
    {groups::BarExit, {ids::ToolBar1, ids::btnExit, "Exit", "", "Exit (Alt+F4)|Close Tavro", 0, 25, "", ids::Exit1}},
};
// clang-format on

} // namespace

// Hands out the whole table in declaration order. The span points at storage with static lifetime,
// so callers may keep it for the program's life without copying. A row whose trailing fields are
// left out, such as the toolbar separator with an empty name, gets them value-initialized.
std::span<const PlacedRow> appRows() { return kRows; }

} // namespace tavro
