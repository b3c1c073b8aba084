/*
 * Lists, in one constant table, every menu and main-toolbar row the HTML layer contributes, each
 * paired with the menu group that places it. Rows of one group sit next to each other, and each
 * submenu's own row comes before the rows whose parent it is. The radio rows share a group name
 * per choice, "htmlspec" and "csslevel", and in each group exactly one row starts checked through
 * MF_Checked. The HTML bar's placement and wrap items carry Hid, matching the bar's hidden start.
 * The toolbar toggle btnVhtb names ids::mnuHFrame as its command, which ties the button to the
 * View menu's Frame item.
 */
#include "html/htmlrows.h"

#include "core/menugroups.h"
#include "core/coreids.h"
#include "html/htmlids.h"

namespace tavro {

namespace {

using namespace rowflags;

// clang-format off
const PlacedRow kRows[] = {
    // group, {parent, name, caption, key, hint, flags, image, radio group, command}
    // The main menu bar.
    // The HTML bar starts hidden, so its placement and wrap items start hidden too.
    {groups::ViewHTMLBar, {ids::View1, ids::mnuHTMLBar, "&HTML Bar", "", "", Sub, -1, ""}},
    {groups::ViewHTMLBar, {ids::mnuHTMLBar, ids::mnuHBtm, "Move to the &Bottom", "", "Toggle moving the HTML toolbar to the top/bottom", Hid, -1, ""}},
    {groups::ViewHTMLBar, {ids::mnuHTMLBar, ids::mnuWrapHtmlb, "Wrap &HTML Bar", "", "", Chk | Hid, -1, ""}},
    {groups::ViewHTMLBar, {ids::mnuHTMLBar, ids::N_HBtm, "", "", "", Sep | Hid, -1, ""}},
    {groups::ViewHTMLBar, {ids::mnuHTMLBar, ids::mnuHFrame, "&Frame", "", "", Chk, -1, ""}},
    {groups::OptionsAutobr, {ids::mnuOptions, ids::mnuAutobr, "Auto-break ( <BR> + Return )", "", "Replace Carriage Return with <BR> + CR", Chk, -1, ""}},
    {groups::OptionsAutobr, {ids::mnuOptions, ids::HTMLSpecification1, "HTML Specification", "", "Choose HTML specification", Sub, -1, ""}},
    {groups::OptionsAutobr, {ids::HTMLSpecification1, ids::mnuSpec1, "HTML 3.2", "", "", Rad, -1, "htmlspec"}},
    {groups::OptionsAutobr, {ids::HTMLSpecification1, ids::mnuSpec2, "HTML 4.0", "", "", Rad | MF_Checked, -1, "htmlspec"}},
    {groups::OptionsAutobr, {ids::mnuOptions, ids::mnuCSSLevel, "CSS Level", "", "", Sub, -1, ""}},
    {groups::OptionsAutobr, {ids::mnuCSSLevel, ids::mnuCssLevel1, "Level 1", "", "", Rad, -1, "csslevel"}},
    {groups::OptionsAutobr, {ids::mnuCSSLevel, ids::mnuCssLevel2, "Level 2", "", "", Rad | MF_Checked, -1, "csslevel"}},
    // Captions for HTML 4.0, the checked specification; opening the menu adapts them.
    {groups::HtmlDTDs1, {ids::mnuHtml, ids::DTDs1, "Insert &DTD", "", "Insert Document Type Definition by w3c at the beginning of current document", Sub, -1, ""}},
    {groups::HtmlDTDs1, {ids::DTDs1, ids::d1, "4.0 loose.dtd", "", "", 0, -1, ""}},
    {groups::HtmlDTDs1, {ids::DTDs1, ids::d2, "4.0 frameset.dtd", "", "", 0, -1, ""}},
    {groups::HtmlDTDs1, {ids::DTDs1, ids::d3, "4.0 strict.dtd", "", "", 0, -1, ""}},
    {groups::HtmlDTDs1, {ids::DTDs1, ids::N39, "", "", "", Sep, -1, ""}},
    {groups::HtmlDTDs1, {ids::DTDs1, ids::e1, "HTMLlat1.ent", "", "", 0, -1, ""}},
    {groups::HtmlDTDs1, {ids::DTDs1, ids::e2, "HTMLspecial.ent", "", "", 0, -1, ""}},
    {groups::HtmlDTDs1, {ids::DTDs1, ids::e3, "HTMLsymbol.ent", "", "", 0, -1, ""}},
    {groups::HtmlDTDs1, {ids::mnuHtml, ids::mnuInsExt, "Insert &External...", "", "", Sub, -1, ""}},
    {groups::HtmlDTDs1, {ids::mnuInsExt, ids::mnuInsImg, "&Image...", "", "", 0, -1, ""}},
    {groups::HtmlDTDs1, {ids::mnuInsExt, ids::mnuInsLoc, "&Location ( src )...", "", "", 0, -1, ""}},
    {groups::HtmlDTDs1, {ids::mnuInsExt, ids::mnuInsCss, "&Style Sheet...", "", "Insert link to an external Style Sheet", 0, -1, ""}},
    {groups::HtmlDTDs1, {ids::mnuInsExt, ids::mnuInsJs, "&Java Script...", "", "Insert an external java script file ( Right-click inserts tags for Java Script )", 0, -1, ""}},
    {groups::HtmlDTDs1, {ids::mnuHtml, ids::mnuCustomizers, "&Customizers", "", "", Sub, -1, ""}},
    {groups::HtmlDTDs1, {ids::mnuCustomizers, ids::mnuCusAnchor, "&Anchor...", "", "", 0, -1, ""}},
    {groups::HtmlDTDs1, {ids::mnuCustomizers, ids::mnuCusColor, "&Color...", "F8", "", 0, -1, ""}},
    {groups::HtmlDTDs1, {ids::mnuCustomizers, ids::mnu216, "&216 Color Palette...", "F7", "", 0, -1, ""}},
    {groups::HtmlDTDs1, {ids::mnuCustomizers, ids::mnuCusFont, "Fon&t...", "", "", 0, -1, ""}},
    {groups::HtmlDTDs1, {ids::mnuCustomizers, ids::mnuCusForm, "F&orm...", "", "", 0, -1, ""}},
    {groups::HtmlDTDs1, {ids::mnuCustomizers, ids::mnuCusFrameset, "&Frameset...", "", "", 0, -1, ""}},
    {groups::HtmlDTDs1, {ids::mnuCustomizers, ids::mnuCusLists, "Lists...", "", "", 0, -1, ""}},
    {groups::HtmlDTDs1, {ids::mnuCustomizers, ids::mnuCusTable, "&Table...", "", "", 0, -1, ""}},
    {groups::HtmlDTDs1, {ids::mnuCustomizers, ids::mnuCusInput, "&INPUT...", "", "", 0, -1, ""}},
    {groups::HtmlTidy, {ids::mnuHtml, ids::mnuTidy, "Check with &Tidy", "", "Check with Tidy|List the warnings and errors HTML Tidy finds in the document, without changing it", 0, -1, ""}},
    {groups::HtmlTidy, {ids::mnuHtml, ids::mnuTidyMessages, "Tidy &Messages", "Ctrl+Shift+M", "Tidy Messages|Put the keyboard in the list of Tidy's warnings and errors; Return goes to the place", 0, -1, ""}},
    {groups::HtmlTidy, {ids::mnuHtml, ids::mnuOutline, "New &Outline", "", "Insert a new Hyper Text outline", Sub, -1, ""}},
    {groups::HtmlTidy, {ids::mnuOutline, ids::mnuNorm2, "&Normal", "", "Insert normal HTML framework into current cursor position", 0, -1, ""}},
    {groups::HtmlTidy, {ids::mnuOutline, ids::mnuBkBkgnd2, "&Inverted", "", "Insert inverted HTML framework into current cursor position", 0, -1, ""}},
    {groups::HtmlNewWeb, {ids::mnuHtml, ids::mnuNewWeb, "New &Web Page", "", "Create a new web page", Sub, -1, ""}},
    {groups::HtmlNewWeb, {ids::mnuNewWeb, ids::mnuNorm, "&Normal", "Ctrl+H", "Close current document and create a new web page for editing", 0, -1, ""}},
    {groups::HtmlNewWeb, {ids::mnuNewWeb, ids::mnuBkBkgnd, "&Inverted", "Ctrl+J", "Close current document and create a new web page with black background for editing", 0, -1, ""}},
    {groups::HtmlSBN, {ids::mnuHtml, ids::mnuSBN, "View in &Browser", "", "", Sub, -1, ""}},
    {groups::HtmlSBN, {ids::mnuSBN, ids::mnuSBNDefault, "&Default", "F9", "View current document with a default web browser", 0, -1, ""}},
    {groups::HtmlSBN, {ids::mnuSBN, ids::mnuSBNExternal, "&External", "F10", "View current document with an external web browser", 0, -1, ""}},
    // The main toolbar.
    {groups::BarSetColor, {ids::ToolBar1, ids::btnSetColor, "Color..", "", "Set Background Color..|Select Color for Background", Sub, 18}},
    {groups::BarSetColor, {ids::ToolBar1, "", "", "", "", Sep}},
    {groups::BarVhtb, {ids::ToolBar1, ids::btnVhtb, "HTML..", "", "HTML Bar|Toggle showing the HTML Bar", Chk, 20, "", ids::mnuHFrame}},
};
// clang-format on

} // namespace

// Returns a view of the whole static table in declaration order. The array lives for the whole
// run, so the span never outlives what it points to, and callers see the rows exactly as listed,
// with group runs and parent-before-child order intact. The span takes its length from the array,
// so adding a row needs no count kept anywhere else.
std::span<const PlacedRow> htmlRows() { return kRows; }

} // namespace tavro
