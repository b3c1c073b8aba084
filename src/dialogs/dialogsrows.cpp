#include "dialogs/dialogsrows.h"

#include "core/menugroups.h"
#include "core/coreids.h"
#include "dialogs/dialogsids.h"
#include "html/htmlids.h"

namespace tavro {

namespace {

using namespace rowflags;

// clang-format off
const PlacedRow kRows[] = {
    // group, {parent, name, caption, key, hint, flags, image, radio group, command}
    // The main menu bar.
    {groups::HtmlOutlineMe, {ids::mnuOutline, ids::mnuOutlineMe, "&Customized...", "", "Customize and preview page outline before the actual ceation", 0, -1, ""}},
    {groups::HtmlPageMe, {ids::mnuNewWeb, ids::mnuPageMe, "&Customized...", "Ctrl+K", "Create a new customized page", 0, -1, ""}},
    // The main toolbar.
    {groups::BarWdoc, {ids::ToolBar1, ids::btnWdoc, "Page", "", "(R) New Web Page (Ctrl+H)|Create a new web page", 0, 1, "", ids::mnuNorm}},
};
// clang-format on

} // namespace

std::span<const PlacedRow> dialogsRows() { return kRows; }

} // namespace tavro
