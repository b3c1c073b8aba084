/*
 * Builds the three tables the window turns into its menu bar, editor context menu and main
 * toolbar. Each list of group names is handed, with the rows of the seven layers, to composeRows,
 * which yields that table's rows. The tables are made once, on the first call to any of the three
 * accessors, and kept for the program's life. Their constructor checks that the three tables
 * together hold as many rows as the layers offer, and throws std::logic_error when they don't.
 */
#include "app/menutable.h"

#include "app/approws.h"
#include "cliptext/cliptextrows.h"
#include "core/menugroups.h"
#include "core/menuplace.h"
#include "dialogs/dialogsrows.h"
#include "document/documentrows.h"
#include "editing/editingrows.h"
#include "html/htmlrows.h"
#include "shell/shellrows.h"

#include <stdexcept>
#include <vector>

namespace tavro {

namespace {

// The menus of the menu bar, each a run of groups, in the order the user sees them.
const char *const kMainMenuGroups[] = {
    groups::FileMenu, groups::FileNew, groups::FilePrint2, groups::FileInsertf, groups::FileMA,
    groups::EditMenu, groups::EditReload, groups::EditUndo1, groups::EditCPNn, groups::EditPasterich,
    groups::EditWordWrap1, groups::EditA1, groups::EditSetColor, groups::EditNFix, groups::SearchMenu,
    groups::SearchFind1, groups::ViewMenu, groups::ViewHTMLBar, groups::ViewStatusBar2, groups::ViewCtxt,
    groups::ViewBytesWords, groups::ViewSyntaxColouring, groups::OptionsMenu, groups::OptionsIndent,
    groups::OptionsSC, groups::OptionsLinebreaker, groups::OptionsAutobr, groups::OptionsOne,
    groups::OptionsFullPath, groups::OptionsMore, groups::HtmlMenu, groups::HtmlDTDs1, groups::HtmlStriph,
    groups::HtmlTidy, groups::HtmlOutlineMe, groups::HtmlNewWeb, groups::HtmlPageMe, groups::HtmlSBN,
    groups::HelpMenu, groups::HelpTopics,
};

// Groups of the editor's context menu, composed the same way as the menu bar.
const char *const kPopupMenuGroups[] = {
    groups::PopupReload, groups::PopupUndo2, groups::PopupCPNn, groups::PopupReplace, groups::PopupExit,
};

// Groups of the main toolbar, in the left-to-right order its buttons take.
const char *const kMainToolBarGroups[] = {
    groups::BarNew, groups::BarWdoc, groups::BarOpen, groups::BarSA, groups::BarWordWrap, groups::BarSetColor,
    groups::BarReload, groups::BarCtxt, groups::BarVhtb, groups::BarOntop, groups::BarDelf, groups::BarExit,
};

// Every table is offered the same seven row sources in the same order; only the group list differs
// between calls.
std::vector<ViewRow> compose(std::span<const char *const> groups)
{
    return composeRows(groups, {appRows(), documentRows(), editingRows(), htmlRows(), dialogsRows(), cliptextRows(), shellRows()});
}

// Default member initialisers run before the constructor body, so the count below compares against
// finished tables. Example: layers offering 120 rows of which 118 are composed make the
// constructor throw.
struct Tables {
    std::vector<ViewRow> mainMenu = compose(kMainMenuGroups);
    std::vector<ViewRow> popupMenu = compose(kPopupMenuGroups);
    std::vector<ViewRow> toolBar = compose(kMainToolBarGroups);
    Tables()
    {
        // A row whose group no list names would be lost without a trace.
        std::size_t contributed = 0;
        for (auto rows : {appRows(), documentRows(), editingRows(), htmlRows(), dialogsRows(), cliptextRows(), shellRows()})
            contributed += rows.size();
        if (contributed != mainMenu.size() + popupMenu.size() + toolBar.size())
            throw std::logic_error("a menu or toolbar row names a group the window does not list");
    }
};

const Tables &tables()
{
    // A function-local static is built once, on first use; if its constructor throws, the
    // exception reaches the caller and the next call tries again.
    static const Tables t;
    return t;
}

} // namespace

// The spans point into the static tables and stay valid until the program ends.
std::span<const ViewRow> mainMenuRows() { return tables().mainMenu; }
std::span<const ViewRow> popupMenuRows() { return tables().popupMenu; }
std::span<const ViewRow> mainToolBarRows() { return tables().toolBar; }

} // namespace tavro
