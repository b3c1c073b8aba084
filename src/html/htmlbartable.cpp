#include "html/htmlbartable.h"

#include "html/logic/quickelements.h"
#include "html/logic/tagcommands.h"

#include <span>

namespace tavro {

// clang-format off
const std::vector<HtmlBarButton> kHtmlBar = {
    // name, hint, icon, drop-down, right button, left button
    {"bthBrowser", nullptr, "browser", nullptr, "mnuSBNExternal", nullptr},
    {"-", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"bthFont", nullptr, "font", nullptr, "mnuCusFont", nullptr},
    {"bthBold", nullptr, "bold", nullptr, nullptr, nullptr},
    {"bthItalic", nullptr, "italic", nullptr, nullptr, nullptr},
    {"bthULine", nullptr, "underline", nullptr, nullptr, nullptr},
    {"bthHeading", kHeadingHint, "heading", "mnpHeading", nullptr, nullptr},
    {"tbhFnt", kFontPopupHint, "fontrelated", "mnpFnt", nullptr, nullptr},
    {"-", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tbhColors", "(R) Color...|Insert color name or value", "colors", "mnpClrs", "mnu216", nullptr},
    {"tbhPara", nullptr, "paragraph", nullptr, nullptr, nullptr},
    {"tbhBreak", kBreakHintOff, "break", nullptr, "mnuAutobr", nullptr},
    {"tbhNbsp", nullptr, "nbsp", nullptr, nullptr, nullptr},
    {"-", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"bthTbl", "(R) Table...|Generate a table", "table", nullptr, "mnuCusTable", nullptr},
    {"tbhFrame", "(R) FrameSet...|Generate a set of frames", "frameset", nullptr, "mnuCusFrameset", nullptr},
    {"bthCenter", nullptr, "center", nullptr, nullptr, nullptr},
    {"bthRight", nullptr, "right", nullptr, nullptr, nullptr},
    {"bthList", "(R) List...|Insert tags for a list of aligned lines", "list", "mnpLists", "mnuCusLists", nullptr},
    {"-", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"bthHR", nullptr, "ruler", nullptr, nullptr, nullptr},
    {"bthRem", nullptr, "comment", nullptr, nullptr, nullptr},
    {"bthSChr", kSpecialCharsHint, "specialchars", "mnpSchrs", nullptr, nullptr},
    {"-", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"bthAnchor", nullptr, "anchor", nullptr, "mnuCusAnchor", nullptr},
    {"bthImg", "Image...|Insert an image", "image", nullptr, nullptr, nullptr},
    {"tbhLoc", "Insert Location ( Src )...|Insert a file name with its relative full path", "location", nullptr, nullptr, nullptr},
    {"bthCss", "(R) External Style Sheet...|Create link to an external Style Sheet ( Right click inserts just the element )",
     "css", nullptr, "bthCss", "mnuInsCss"},
    {"bthJava", "(R) JavaScript...|Insert an external java script file ( Right-click inserts tags for Java Script )",
     "javascript", nullptr, "bthJava", "mnuInsJs"},
    {"-", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"tbhFrm", "(R) Form...|Generate a form or insert form element", "form", nullptr, "mnuCusForm", nullptr},
    {"tbsFrmEle", "(R) Controls...|Insert tags representing controls on a form", "controls", "mnpFrmele", "mnuCusInput", nullptr},
    {"bthJApp", nullptr, "applet", nullptr, nullptr, nullptr},
    {"tbhImgMap", nullptr, "imagemap", nullptr, nullptr, nullptr},
    {"-", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"btnDiv", nullptr, "div", nullptr, nullptr, nullptr},
    {"btnSpan", nullptr, "span", nullptr, nullptr, nullptr},
    {"btnPhp", nullptr, "php", nullptr, nullptr, nullptr},
};
// clang-format on

std::string CountCaption(int count, const char *element)
{
    const std::string n = std::to_string(count);
    const std::string el = element;
    if (count < 10)
        return "&" + n + " " + el;
    // Two-digit counts take the letter that stands for them as a base-36 digit (10 is A, 18 is I).
    const std::string gap = el == "OPTIONs" ? "  " : " ";
    if (count < 36)
        return n + gap + "(&" + std::string(1, static_cast<char>('A' + count - 10)) + ") " + el;
    return n + gap + el;
}

namespace {

void addCounts(std::vector<HtmlMenuRow> &rows, const std::string &parent, const std::string &prefix, int list,
               std::span<const int> counts, const char *element)
{
    const ListMenu &m = kListMenus[static_cast<std::size_t>(list)];
    rows.push_back({parent, m.decideName, kDecideCaption, "", HtmlMenuRow::Item, list, 0});
    rows.push_back({parent, "", "", "", HtmlMenuRow::Separator});
    for (int n : counts)
        rows.push_back({parent, prefix + std::to_string(n), CountCaption(n, element), "", HtmlMenuRow::Item, list, n});
}

std::vector<HtmlMenuRow> buildRows()
{
    std::vector<HtmlMenuRow> rows;
    using R = HtmlMenuRow;
    for (const QuickElement &e : kQuickElements)
        if (e.name && std::string_view(e.name).starts_with("mnpH"))
            rows.push_back({"mnpHeading", e.name, e.caption, e.hint, R::Item});

    rows.push_back({"mnpFnt", "mnpFntPlus", kFontSizePlusCaption, kFontSizePlusHint, R::Submenu});
    rows.push_back({"mnpFnt", "mnpFntMinus", kFontSizeMinusCaption, kFontSizeMinusHint, R::Submenu});
    for (const QuickElement &e : kQuickElements) {
        const std::string_view name = e.name ? e.name : "";
        if (name.starts_with("mnuP") || name.starts_with("mnuM"))
            rows.push_back({name.starts_with("mnuP") ? "mnpFntPlus" : "mnpFntMinus", e.name, e.caption, "", R::Item});
    }
    rows.push_back({"mnpFnt", "N_Fnt", "", "", R::Separator});
    for (const char *item : {"PRE1", "B1", "BIG1", "Emphasis1", "I1", "Strong1", "STRIKE1", "STRIKE2", "SMALL1", "TT1", "U1"}) {
        const TagCommand *c = FindTagCommand(item);
        rows.push_back({"mnpFnt", item, c->caption, c->itemHint, R::Item});
    }

    const char *listNames[] = {"mnpOL", "mnpUL", "mnpDL"};
    for (int i = 0; i < 3; ++i) {
        const ListMenu &m = kListMenus[static_cast<std::size_t>(i)];
        rows.push_back({"mnpLists", listNames[i], m.caption, m.hint ? m.hint : "", R::Submenu});
        if (m.kind == ListKind::Definition)
            addCounts(rows, listNames[i], listNames[i], i, kDtCounts, "<DT>");
        else
            addCounts(rows, listNames[i], listNames[i], i, kLiCounts, "<LI>");
    }

    // The form-control menu: its items by caption, with the Select submenu and separators between groups.
    const char *controls[][2] = {
        {"mnpTextBox", "T&ext Box"}, {"mnpHiddenBox", "Text Box (&Hidden)"}, {"mnpTextArea", "&Text Area"},
        {"mnpPasswordBox", "&Password Box"}, {"-", nullptr}, {"mnpSelect", nullptr}, {"-", nullptr},
        {"mnpCheckBox", "&Check Box"}, {"mnpRadioButton", "&Radio Button"}, {"-", nullptr},
        {"mnpButton", "&Button"}, {"mnpResetButton", "Rese&t Button"}, {"mnpSubmitButton", "&Submit Button"},
    };
    for (const auto &[name, caption] : controls) {
        if (std::string_view(name) == "-") {
            rows.push_back({"mnpFrmele", "", "", "", R::Separator});
        } else if (!caption) {
            rows.push_back({"mnpFrmele", name, kListMenus[3].caption, "", R::Submenu});
            addCounts(rows, name, "mnpOpt", 3, kOptionCounts, "OPTIONs");
        } else {
            rows.push_back({"mnpFrmele", name, caption, FindQuickElement(caption)->hint, R::Item});
        }
    }

    int schr = 0;
    for (const QuickElement &e : kQuickElements)
        if (!e.name && e.caption && std::string_view(e.caption).starts_with("&&"))
            rows.push_back({"mnpSchrs", "mnpSchr" + std::to_string(++schr), e.caption, "", R::Item});
    return rows;
}

} // namespace

const std::vector<HtmlMenuRow> &HtmlMenuRows()
{
    static const std::vector<HtmlMenuRow> rows = buildRows();
    return rows;
}

} // namespace tavro
