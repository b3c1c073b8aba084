#include "cliptext/cliptextrows.h"

#include "core/menugroups.h"
#include "cliptext/cliptextids.h"
#include "core/coreids.h"

namespace tavro {

namespace {

using namespace rowflags;

// clang-format off
const PlacedRow kRows[] = {
    // group, {parent, name, caption, key, hint, flags, image, radio group, command}
    // The main menu bar.
    {groups::ViewCtxt, {ids::View1, ids::mnuCtxt, "&Cliptext Window", "", "", Chk, -1, ""}},
    // The main toolbar.
    {groups::BarCtxt, {ids::ToolBar1, ids::btnCtxt, "Clip", "", "Cliptext Window|Toggle showing the Cliptext Window", Chk, 19, "", ids::mnuCtxt}},
};
// clang-format on

} // namespace

std::span<const PlacedRow> cliptextRows() { return kRows; }

} // namespace tavro
