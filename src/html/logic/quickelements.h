#pragma once
// One-click HTML elements: headings, font sizes, form controls, special characters, skeletons and counted lists.
#include "html/logic/insertion.h"

#include <array>
#include <optional>
#include <string_view>

namespace tavro {

struct QuickElement {
    const char *name;    // control name; nullptr for menu items known only by their caption
    const char *caption; // menu caption, nullptr for a button
    const char *hint;    // nullptr where another owner sets it
    const char *start;   // "\r\n" form
    const char *end;
    InsertKind kind;
};

// Headings (mnpH1..mnpH6), font sizes (mnuP1..mnuP6, mnuM1..mnuM6), the form-control menu,
// the special characters and the skeletons. Skeletons and every other multi-line text pass
// through IndentBlock when Auto-indent is on; the caret lands directly after start.
// The skeletons of bthCss and bthJava are their right-button commands.
extern const std::array<QuickElement, 50> kQuickElements;

// By control name or by caption; nullptr when unknown.
const QuickElement *FindQuickElement(std::string_view nameOrCaption);

TagTexts ToTagTexts(const QuickElement &element);

// The two font-size submenus of mnpFnt and their hints.
inline constexpr const char *kFontSizePlusCaption = "&Font Size +";
inline constexpr const char *kFontSizePlusHint = "Insert relatively bigger font size tags or render selected text as such";
inline constexpr const char *kFontSizeMinusCaption = "F&ont Size -";
inline constexpr const char *kFontSizeMinusHint = "Font Size --|Insert relatively smaller font size tags or render selected text as such";

// Lists and selection boxes with a count of entries.
enum class ListKind { Ordered, Unordered, Definition, Select };

// The texts for n entries, with the caret after the first entry's marker when nothing is wrapped.
// nullopt for n <= 0: a count of 0 inserts nothing.
std::optional<TagTexts> QuickListTexts(ListKind kind, int n);

inline constexpr std::array<int, 18> kLiCounts = {2, 4, 6, 8, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100};
inline constexpr std::array<int, 16> kDtCounts = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 50};
inline constexpr std::array<int, 18> kOptionCounts = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 35, 40, 50};

// Menu group indexes that tell the OL and UL items apart.
inline constexpr int kOrderedListGroup = 5;
inline constexpr int kUnorderedListGroup = 6;

struct ListMenu {
    ListKind kind;
    const char *caption;       // the submenu of mnpLists, or the Select item of mnpFrmele
    const char *hint;          // nullptr where none is given
    const char *decideName;    // its "I &decide..." item
    const char *promptLabel;   // the count prompt's label for it
};
inline constexpr std::array<ListMenu, 4> kListMenus = {{
    {ListKind::Ordered, "&OL (Ordered List)", "Insert tags for ordered list", "mnuIdecide2", "<LI>s :"},
    {ListKind::Unordered, "&UL (Unordered List)", "Insert tags for unordered list", "mnuIdecide3", "<LI>s :"},
    {ListKind::Definition, "&DL (Definition List)", "Insert tags for definition list", "mnuIdecide4", "<DT>s for <DL>:"},
    {ListKind::Select, "Select (Comb&o Box)", nullptr, "mnuIdecide1", "<OPTION>s for <SELECT> :"},
}};
inline constexpr const char *kDecideCaption = "I &decide...";

inline constexpr const char *kHeadingHint = "Heading..|Insert heading tags or render selected portion as heading";
inline constexpr const char *kSpecialCharsHint = "Special Characters..|Insert special characters";

} // namespace tavro
