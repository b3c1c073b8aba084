/*
 * Describes the document layer's main-menu, context-menu and toolbar rows as one static table that
 * documentRows hands out. Each row gives its menu group, then the parent view, its id, caption,
 * shortcut, hint, flags, image index and radio group, and optionally the id of the command whose
 * action it shares. Context-menu and toolbar rows name main-menu ids such as mnuReload, so one
 * command drives every view of it. Rows flagged Off start disabled, Hid start hidden, Sep are
 * separators, Sub open submenus and Chk are check items.
 */
#include "document/documentrows.h"

#include "core/menugroups.h"
#include "core/coreids.h"
#include "document/documentids.h"

namespace tavro {

namespace {

using namespace rowflags;

// Images the window also swaps at run time.
constexpr int kImgDeleteFile = 23;
// Used by the ReOpen submenu row.
constexpr int kImgRecent = 34;
// Shared by the three Reload rows, in the Edit menu, the context menu and the toolbar, so all of
// them show the same image.
constexpr int kImgReload = 14;

// clang-format off
const PlacedRow kRows[] = {
    // group, {parent, name, caption, key, hint, flags, image, radio group, command}
    // The main menu bar.
    {groups::FileNew, {ids::File2, ids::New, "&New", "Ctrl+N", "New|Create a new document", 0, -1, ""}},
    {groups::FileNew, {ids::File2, ids::Open, "&Open...", "Ctrl+O", "Open|Open an existing document", 0, -1, ""}},
    {groups::FileNew, {ids::File2, ids::mnuReOpen, "&ReOpen", "", "Most recently used files", Sub, kImgRecent, ""}},
    // The recent-file items MRU1..MRU20 are inserted after N40 at run time.
    {groups::FileNew, {ids::mnuReOpen, ids::mnuRL, "Refresh &List", "", "Remove items representing any non-existing file from the list and re-align the list", 0, -1, ""}},
    {groups::FileNew, {ids::mnuReOpen, ids::N40, "", "", "", Sep, -1, ""}},
    {groups::FileNew, {ids::mnuReOpen, ids::MRUSeparator, "", "", "", Sep | Hid, -1, ""}},
    {groups::FileNew, {ids::mnuReOpen, ids::mnuEmpty, "Vacant", "", "", Off | Hid, -1, ""}},
    {groups::FileNew, {ids::mnuReOpen, ids::mnuNO, "&Name Only", "", "Displays the file names only without the paths", Chk, -1, ""}},
    {groups::FileNew, {ids::mnuReOpen, ids::N32, "", "", "", Sep | Hid, -1, ""}},
    {groups::FileNew, {ids::mnuReOpen, ids::mnuRFl, "Re&move from List", "", "Remove the MRU item of current file from the list", 0, -1, ""}},
    {groups::FileNew, {ids::mnuReOpen, ids::mnuShortName, "&Short Path/Name", "", "Toggle showing the file path and names in short format", Chk, -1, ""}},
    {groups::FileNew, {ids::mnuReOpen, ids::mnuRAll, "&Remove All", "", "Remove all the items listed", 0, -1, ""}},
    {groups::FileNew, {ids::File2, ids::Save, "&Save", "Ctrl+S", "Save|Save current document", 0, -1, ""}},
    {groups::FileNew, {ids::File2, ids::SaveAs, "Save &As...", "F12", "Save current document with user-specified name", 0, -1, ""}},
    // Copy As and Move need a file on disk; the window starts with an untitled document.
    {groups::FileNew, {ids::File2, ids::mnuSaveCopyAs, "Save Copy As...", "", "Save a copy of current document into a user-specified folder", Off, -1, ""}},
    {groups::FileNew, {ids::File2, ids::mnuSaveSelAs, "Save S&election As...", "", "Save selected text as a new file", 0, -1, ""}},
    {groups::FileNew, {ids::File2, ids::mnuMVF, "&Move (Rename)...", "Ctrl+M", "Rename current file or move current file into the folder of user's choice", Off, -1, ""}},
    {groups::FileNew, {ids::File2, ids::N_Export, "", "", "", Sep | Hid, -1, ""}},
    {groups::FileNew, {ids::File2, ids::mnuExport, "&Export", "", "", Sub | Hid, -1, ""}},
    {groups::FileNew, {ids::mnuExport, ids::mnuExpCr, "CR ( Mac. )", "", "", 0, -1, ""}},
    {groups::FileNew, {ids::mnuExport, ids::mnuExpLf, "LF  ( Unix )", "", "", 0, -1, ""}},
    {groups::FileInsertf, {ids::File2, ids::mnuInsertf, "&Insert File...", "Ctrl+I", "Insert the whole content of another document specified by the user into the current cursor position", 0, -1, ""}},
    {groups::FileInsertf, {ids::File2, ids::mnuDelf, "&Delete File...", "Ctrl+D", "Delete|Delete current file", Off, kImgDeleteFile, ""}},
    {groups::EditReload, {ids::Edit2, ids::mnuReload, "&Reload", "F4", "Reload|Reload current file", 0, kImgReload, ""}},
    {groups::EditCPNn, {ids::Edit2, ids::mnuCPNn, "Copy Path/&Name", "", "Copy current file name along with its path to the Clipboard", 0, -1, ""}},
    // The editor's context menu.
    {groups::PopupReload, {ids::PopupMenu1, ids::mnpReload, "&Reload", "", "Reload|Reload current file", 0, kImgReload, "", ids::mnuReload}},
    {groups::PopupCPNn, {ids::PopupMenu1, ids::mnpCPNn, "Copy Path/&Name", "", "Copy current file name along with its path to the Clipboard", 0, -1, "", ids::mnuCPNn}},
    {groups::PopupCPNn, {ids::PopupMenu1, ids::mnpSaveSelAs, "Save Selection As...", "", "Save selected text as a new file", 0, -1, "", ids::mnuSaveSelAs}},
    {groups::PopupCPNn, {ids::PopupMenu1, ids::mnpInsertf, "Insert File...", "", "Insert the whole content of another document specified by the user into the current cursor position", 0, -1, "", ids::mnuInsertf}},
    // The main toolbar.
    {groups::BarNew, {ids::ToolBar1, ids::btnNew, "New", "", "New (Ctrl+N)|Create a new document", 0, 0, "", ids::New}},
    {groups::BarOpen, {ids::ToolBar1, ids::btnOpen, "Open", "", "Open (Ctrl+O)...|Open an existing document", Sub, 2, "", ids::Open}},
    {groups::BarOpen, {ids::ToolBar1, ids::btnSave, "Save", "", "Save (Ctrl+S)|Save current file", Off, 3, "", ids::Save}},
    {groups::BarOpen, {ids::ToolBar1, "", "", "", "", Sep}},
    {groups::BarReload, {ids::ToolBar1, ids::btnReload, "Reload", "", "Reload (F4)|Reload current file", 0, kImgReload, "", ids::mnuReload}},
    {groups::BarDelf, {ids::ToolBar1, ids::btnDelf, "Del..File", "", "Delete File (Ctrl+D)...|Delete current file", 0, kImgDeleteFile, "", ids::mnuDelf}},
};
// clang-format on

} // namespace

// The span covers every row in declaration order and refers to the static array, so it stays valid
// for the whole program.
std::span<const PlacedRow> documentRows() { return kRows; }

} // namespace tavro
