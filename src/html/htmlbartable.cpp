/*
 * Holds the static tables behind the HTML bar: its buttons, their right-press alternatives and the
 * generated rows of its drop-down menus. buildRows assembles the menus in one pass: heading items,
 * font-size submenus and style items, the three list submenus, the form controls with a Select
 * submenu, and special characters. It returns the view rows together with a CountItem for each
 * count item. menuRows caches the result in a function-local static, so HtmlMenuRows and
 * HtmlCountItems share one build; HtmlBarRows caches the buttons the same way, after filling in
 * captions and missing hints.
 */
#include "html/htmlbartable.h"

#include "html/htmlids.h"
#include "html/logic/quickelements.h"
#include "html/logic/tagcommands.h"

#include <span>

namespace tavro {

namespace {

constexpr unsigned Sep = MF_Separator;
constexpr unsigned Chk = MF_Checkable;

} // namespace

// clang-format off
// A button with no hint here takes the hint of the tag command or quick element of its name.
const ViewRow kButtons[] = {
    // parent, name, text (its name), key, hint, flags, image, group, command, icon, drop-down
    {"tbrHtml", "bthBrowser", "", "", "", 0, -1, "", ids::mnuSBNDefault, "browser"},
    {"tbrHtml", "", "", "", "", Sep},
    {"tbrHtml", "bthFont", "", "", "", 0, -1, "", "", "font"},
    {"tbrHtml", "bthBold", "", "", "", 0, -1, "", "", "bold"},
    {"tbrHtml", "bthItalic", "", "", "", 0, -1, "", "", "italic"},
    {"tbrHtml", "bthULine", "", "", "", 0, -1, "", "", "underline"},
    {"tbrHtml", "bthHeading", "", "", kHeadingHint, 0, -1, "", "", "heading", "mnpHeading"},
    {"tbrHtml", "tbhFnt", "", "", kFontPopupHint, 0, -1, "", "", "fontrelated", "mnpFnt"},
    {"tbrHtml", "", "", "", "", Sep},
    {"tbrHtml", "tbhColors", "", "", "(R) Color...|Insert color name or value", 0, -1, "", "", "colors", "mnpClrs"},
    {"tbrHtml", "tbhPara", "", "", "", 0, -1, "", "", "paragraph"},
    {"tbrHtml", "tbhBreak", "", "", kBreakHintOff, Chk, -1, "", "", "break"},
    {"tbrHtml", "tbhNbsp", "", "", "", 0, -1, "", "", "nbsp"},
    {"tbrHtml", "", "", "", "", Sep},
    {"tbrHtml", "bthTbl", "", "", "(R) Table...|Generate a table", 0, -1, "", "", "table"},
    {"tbrHtml", "tbhFrame", "", "", "(R) FrameSet...|Generate a set of frames", 0, -1, "", "", "frameset"},
    {"tbrHtml", "bthCenter", "", "", "", 0, -1, "", "", "center"},
    {"tbrHtml", "bthRight", "", "", "", 0, -1, "", "", "right"},
    {"tbrHtml", "bthList", "", "", "(R) List...|Insert tags for a list of aligned lines", 0, -1, "", "", "list", "mnpLists"},
    {"tbrHtml", "", "", "", "", Sep},
    {"tbrHtml", "bthHR", "", "", "", 0, -1, "", "", "ruler"},
    {"tbrHtml", "bthRem", "", "", "", 0, -1, "", "", "comment"},
    {"tbrHtml", "bthSChr", "", "", kSpecialCharsHint, 0, -1, "", "", "specialchars", "mnpSchrs"},
    {"tbrHtml", "", "", "", "", Sep},
    {"tbrHtml", "bthAnchor", "", "", "", 0, -1, "", "", "anchor"},
    {"tbrHtml", "bthImg", "", "", "Image...|Insert an image", 0, -1, "", ids::mnuInsImg, "image"},
    {"tbrHtml", "tbhLoc", "", "", "Insert Location ( Src )...|Insert a file name with its relative full path", 0, -1, "", ids::mnuInsLoc, "location"},
    {"tbrHtml", "bthCss", "", "", "(R) External Style Sheet...|Create link to an external Style Sheet ( Right click inserts just the element )",
     0, -1, "", ids::mnuInsCss, "css"},
    {"tbrHtml", "bthJava", "", "", "(R) JavaScript...|Insert an external java script file ( Right-click inserts tags for Java Script )",
     0, -1, "", ids::mnuInsJs, "javascript"},
    {"tbrHtml", "", "", "", "", Sep},
    {"tbrHtml", "tbhFrm", "", "", "(R) Form...|Generate a form or insert form element", 0, -1, "", "", "form"},
    {"tbrHtml", "tbsFrmEle", "", "", "(R) Controls...|Insert tags representing controls on a form", 0, -1, "", "", "controls", "mnpFrmele"},
    {"tbrHtml", "bthJApp", "", "", "", 0, -1, "", "", "applet"},
    {"tbrHtml", "tbhImgMap", "", "", "", 0, -1, "", "", "imagemap"},
    {"tbrHtml", "", "", "", "", Sep},
    {"tbrHtml", "btnDiv", "", "", "", 0, -1, "", "", "div"},
    {"tbrHtml", "btnSpan", "", "", "", 0, -1, "", "", "span"},
    {"tbrHtml", "btnPhp", "", "", "", 0, -1, "", "", "php"},
};

// Each entry pairs a button with the command its right press runs; bthCss and bthJava name
// themselves, and the bar's event filter resolves them as quick elements.
const std::vector<RightPress> kHtmlBarRightPress = {
    {"bthBrowser", ids::mnuSBNExternal},
    {"bthFont", ids::mnuCusFont},
    {"tbhColors", ids::mnu216},
    {"tbhBreak", ids::mnuAutobr},
    {"bthTbl", ids::mnuCusTable},
    {"tbhFrame", ids::mnuCusFrameset},
    {"bthList", ids::mnuCusLists},
    {"bthAnchor", ids::mnuCusAnchor},
    {"bthCss", "bthCss"},
    {"bthJava", "bthJava"},
    {"tbhFrm", ids::mnuCusForm},
    {"tbsFrmEle", ids::mnuCusInput},
};
// clang-format on

std::string CountCaption(int count, const char *element)
{
    const std::string n = std::to_string(count);
    const std::string el = element;
    // A count below 10 uses its own digit as the accelerator; for example, 3 with "<LI>" gives "&3
    // <LI>".
    if (count < 10)
        return "&" + n + " " + el;
    // Two-digit counts take the letter that stands for them as a base-36 digit (10 is A, 18 is I).
    const std::string gap = el == "OPTIONs" ? "  " : " ";
    if (count < 36)
        return n + gap + "(&" + std::string(1, static_cast<char>('A' + count - 10)) + ") " + el;
    return n + gap + el;
}

namespace {

// Menu rows together with the count items made alongside them.
struct MenuRows {
    std::vector<ViewRow> rows;
    std::vector<CountItem> counts;
};

void addItem(MenuRows &m, const std::string &parent, const std::string &name, const std::string &caption,
             const std::string &hint = {}, const std::string &command = {})
{
    m.rows.push_back({parent, name, caption, "", hint, 0, -1, "", command});
}

void addSubmenu(MenuRows &m, const std::string &parent, const std::string &name, const std::string &caption,
                const std::string &hint = {})
{
    m.rows.push_back({parent, name, caption, "", hint, MF_Submenu});
}

void addSeparator(MenuRows &m, const std::string &parent, const std::string &name = {})
{
    m.rows.push_back({parent, name, "", "", "", MF_Separator});
}

// Each count menu starts with the "decide" item, recorded with count 0, then a separator and one
// item per count, named prefix plus number. For example, prefix mnpOL and count 5 gives item
// mnpOL5, recorded with count 5.
void addCounts(MenuRows &m, const std::string &parent, const std::string &prefix, int list,
               std::span<const int> counts, const char *element)
{
    // list indexes kListMenus directly, so it must be within that table's range.
    const ListMenu &menu = kListMenus[static_cast<std::size_t>(list)];
    addItem(m, parent, menu.decideName, kDecideCaption);
    m.counts.push_back({menu.decideName, list, 0});
    addSeparator(m, parent);
    for (int n : counts) {
        addItem(m, parent, prefix + std::to_string(n), CountCaption(n, element));
        m.counts.push_back({prefix + std::to_string(n), list, n});
    }
}

MenuRows buildRows()
{
    MenuRows m;
    // Quick elements named mnpH… become the heading menu's items.
    for (const QuickElement &e : kQuickElements)
        if (e.name && std::string_view(e.name).starts_with("mnpH"))
            addItem(m, "mnpHeading", e.name, e.caption, e.hint);

    addSubmenu(m, "mnpFnt", "mnpFntPlus", kFontSizePlusCaption, kFontSizePlusHint);
    addSubmenu(m, "mnpFnt", "mnpFntMinus", kFontSizeMinusCaption, kFontSizeMinusHint);
    // Font-size elements go to the plus or minus submenu by their name prefix.
    for (const QuickElement &e : kQuickElements) {
        const std::string_view name = e.name ? e.name : "";
        if (name.starts_with("mnuP") || name.starts_with("mnuM"))
            addItem(m, name.starts_with("mnuP") ? "mnpFntPlus" : "mnpFntMinus", e.name, e.caption);
    }
    addSeparator(m, "mnpFnt", "N_Fnt");
    // Bold, italic and underline in this menu are the bar buttons' commands.
    const std::pair<const char *, const char *> buttonCommands[] = {{"B1", "bthBold"}, {"I1", "bthItalic"}, {"U1", "bthULine"}};
    for (const char *item : {"PRE1", "B1", "BIG1", "Emphasis1", "I1", "Strong1", "STRIKE1", "STRIKE2", "SMALL1", "TT1", "U1"}) {
        // The result is dereferenced, so each listed name must exist in the tag-command table.
        const TagCommand *c = FindTagCommand(item);
        std::string command;
        // B1, I1 and U1 carry the bar buttons' command ids, so each menu item and its button share
        // one command; the other items get an empty command.
        for (const auto &[view, id] : buttonCommands)
            if (std::string_view(item) == view)
                command = id;
        addItem(m, "mnpFnt", item, c->caption, c->itemHint, command);
    }

    const char *listNames[] = {"mnpOL", "mnpUL", "mnpDL"};
    // The first three kListMenus entries feed the OL, UL and DL submenus; a Definition kind gets
    // the DT counts, the others the LI counts.
    for (int i = 0; i < 3; ++i) {
        const ListMenu &menu = kListMenus[static_cast<std::size_t>(i)];
        addSubmenu(m, "mnpLists", listNames[i], menu.caption, menu.hint ? menu.hint : "");
        if (menu.kind == ListKind::Definition)
            addCounts(m, listNames[i], listNames[i], i, kDtCounts, "<DT>");
        else
            addCounts(m, listNames[i], listNames[i], i, kLiCounts, "<LI>");
    }

    // The form-control menu: its items by caption, with the Select submenu and separators between groups.
    const char *controls[][2] = {
        {"mnpTextBox", "T&ext Box"}, {"mnpHiddenBox", "Text Box (&Hidden)"}, {"mnpTextArea", "&Text Area"},
        {"mnpPasswordBox", "&Password Box"}, {"-", nullptr}, {"mnpSelect", nullptr}, {"-", nullptr},
        {"mnpCheckBox", "&Check Box"}, {"mnpRadioButton", "&Radio Button"}, {"-", nullptr},
        {"mnpButton", "&Button"}, {"mnpResetButton", "Rese&t Button"}, {"mnpSubmitButton", "&Submit Button"},
    };
    // A "-" row becomes a separator and a null caption marks the Select submenu, which uses
    // kListMenus[3] and option items named mnpOpt…; every other row looks up its hint by caption
    // and needs a matching quick element.
    for (const auto &[name, caption] : controls) {
        if (std::string_view(name) == "-") {
            addSeparator(m, "mnpFrmele");
        } else if (!caption) {
            addSubmenu(m, "mnpFrmele", name, kListMenus[3].caption);
            addCounts(m, name, "mnpOpt", 3, kOptionCounts, "OPTIONs");
        } else {
            addItem(m, "mnpFrmele", name, caption, FindQuickElement(caption)->hint);
        }
    }

    // Unnamed quick elements whose caption starts with "&&" become special-character items,
    // numbered mnpSchr1, mnpSchr2 and on in table order.
    int schr = 0;
    for (const QuickElement &e : kQuickElements)
        if (!e.name && e.caption && std::string_view(e.caption).starts_with("&&"))
            addItem(m, "mnpSchrs", "mnpSchr" + std::to_string(++schr), e.caption);
    return m;
}

const MenuRows &menuRows()
{
    // Built on first use only; later calls return the same rows.
    static const MenuRows rows = buildRows();
    return rows;
}

std::vector<ViewRow> buildButtons()
{
    std::vector<ViewRow> rows(std::begin(kButtons), std::end(kButtons));
    for (ViewRow &row : rows) {
        if (row.flags & MF_Separator)
            continue;
        // A button's caption is its name. A hint set in the table is kept; otherwise the tag
        // command's button hint is used, then the quick element's hint, and if neither exists the
        // hint stays empty.
        row.caption = row.name;
        if (!row.hint.empty())
            continue;
        if (const TagCommand *t = FindTagCommand(row.name))
            row.hint = t->buttonHint ? t->buttonHint : "";
        if (row.hint.empty())
            if (const QuickElement *e = FindQuickElement(row.name))
                row.hint = e->hint ? e->hint : "";
    }
    return rows;
}

} // namespace

const std::vector<ViewRow> &HtmlMenuRows() { return menuRows().rows; }

const std::vector<CountItem> &HtmlCountItems() { return menuRows().counts; }

const std::vector<ViewRow> &HtmlBarRows()
{
    static const std::vector<ViewRow> rows = buildButtons();
    return rows;
}

} // namespace tavro
