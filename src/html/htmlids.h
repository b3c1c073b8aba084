/*
 * Each id is an inline constexpr char array whose text is the identifier itself, so one definition
 * serves every translation unit that includes it. A view found by its object name then matches the
 * constant that names it, with no second spelling to keep in step.
 */
#pragma once
// Ids of the HTML layer's commands, menus and views, and of the generator commands its bar offers.
// Each value is the object name of the view; code names views and commands only by these.

#include "core/coreids.h"

namespace tavro::ids {

// The View menu's HTML Bar submenu and its items, as htmlRows places them; N_HBtm is the separator
// row among them.
inline constexpr char mnuHTMLBar[] = "mnuHTMLBar";
inline constexpr char mnuHBtm[] = "mnuHBtm";
inline constexpr char mnuWrapHtmlb[] = "mnuWrapHtmlb";
inline constexpr char N_HBtm[] = "N_HBtm";
inline constexpr char mnuHFrame[] = "mnuHFrame";
inline constexpr char mnuAutobr[] = "mnuAutobr";
// The HTML Specification submenu under Options with its two radio items, then the CSS Level
// submenu with its two.
inline constexpr char HTMLSpecification1[] = "HTMLSpecification1";
inline constexpr char mnuSpec1[] = "mnuSpec1";
inline constexpr char mnuSpec2[] = "mnuSpec2";
inline constexpr char mnuCSSLevel[] = "mnuCSSLevel";
inline constexpr char mnuCssLevel1[] = "mnuCssLevel1";
inline constexpr char mnuCssLevel2[] = "mnuCssLevel2";
// Insert DTD: d1 to d3 are the DTD items, N39 the separator, e1 to e3 the entity-file items.
inline constexpr char DTDs1[] = "DTDs1";
inline constexpr char d1[] = "d1";
inline constexpr char d2[] = "d2";
inline constexpr char d3[] = "d3";
inline constexpr char N39[] = "N39";
inline constexpr char e1[] = "e1";
inline constexpr char e2[] = "e2";
inline constexpr char e3[] = "e3";
// Insert External and its four items.
inline constexpr char mnuInsExt[] = "mnuInsExt";
inline constexpr char mnuInsImg[] = "mnuInsImg";
inline constexpr char mnuInsLoc[] = "mnuInsLoc";
inline constexpr char mnuInsCss[] = "mnuInsCss";
inline constexpr char mnuInsJs[] = "mnuInsJs";
// Customizers and its items; mnu216 is the 216 Color Palette item.
inline constexpr char mnuCustomizers[] = "mnuCustomizers";
inline constexpr char mnuCusAnchor[] = "mnuCusAnchor";
inline constexpr char mnuCusColor[] = "mnuCusColor";
inline constexpr char mnu216[] = "mnu216";
inline constexpr char mnuCusFont[] = "mnuCusFont";
inline constexpr char mnuCusForm[] = "mnuCusForm";
inline constexpr char mnuCusFrameset[] = "mnuCusFrameset";
inline constexpr char mnuCusLists[] = "mnuCusLists";
inline constexpr char mnuCusTable[] = "mnuCusTable";
inline constexpr char mnuCusInput[] = "mnuCusInput";
// Tidy's two commands, then the New Outline submenu with its Normal and Inverted frameworks.
inline constexpr char mnuTidy[] = "mnuTidy";
inline constexpr char mnuTidyMessages[] = "mnuTidyMessages";
inline constexpr char mnuOutline[] = "mnuOutline";
inline constexpr char mnuNorm2[] = "mnuNorm2";
inline constexpr char mnuBkBkgnd2[] = "mnuBkBkgnd2";
// New Web Page with its Normal and Inverted items, then View in Browser with its two choices.
inline constexpr char mnuNewWeb[] = "mnuNewWeb";
inline constexpr char mnuNorm[] = "mnuNorm";
inline constexpr char mnuBkBkgnd[] = "mnuBkBkgnd";
inline constexpr char mnuSBN[] = "mnuSBN";
inline constexpr char mnuSBNDefault[] = "mnuSBNDefault";
inline constexpr char mnuSBNExternal[] = "mnuSBNExternal";

} // namespace tavro::ids
