/*
 * Holds the read-only table of one-click elements and turns its entries, or a requested list size,
 * into the TagTexts the insertion code uses. FindQuickElement maps a control name or menu caption
 * to an entry, and ToTagTexts copies that entry's start, end and kind. QuickListTexts builds
 * counted lists on demand instead of storing them. Pointers returned into the table stay valid for
 * the whole run, since the table has static storage.
 */
#include "html/logic/quickelements.h"

#include <string>

namespace tavro {

namespace {

// Aliases for the three insertion kinds used by the table rows below.
constexpr InsertKind kButton = InsertKind::TagButton;
constexpr InsertKind kPair = InsertKind::TagPair;
constexpr InsertKind kReplace = InsertKind::Replace;

} // namespace

// Special characters insert their caption without its first character (the doubled ampersand).
const std::array<QuickElement, 50> kQuickElements = {{
    {"mnpH1", "H&1", "Insert heading tags or promote selected portion to heading 1", "<H1>", "</H1>", kButton},
    {"mnpH2", "H&2", "Insert heading tags or promote selected portion to heading 2", "<H2>", "</H2>", kButton},
    {"mnpH3", "H&3", "Insert heading tags or promote selected portion to heading 3", "<H3>", "</H3>", kButton},
    {"mnpH4", "H&4", "Insert heading tags or promote selected portion to heading 4", "<H4>", "</H4>", kButton},
    {"mnpH5", "H&5", "Insert heading tags or promote selected portion to heading 5", "<H5>", "</H5>", kButton},
    {"mnpH6", "H&6", "Insert heading tags or promote selected portion to heading 6", "<H6>", "</H6>", kButton},

    {"mnuP1", "+ &1", nullptr, "<FONT size=\"+1\">", "</FONT>", kButton},
    {"mnuP2", "+ &2", nullptr, "<FONT size=\"+2\">", "</FONT>", kButton},
    {"mnuP3", "+ &3", nullptr, "<FONT size=\"+3\">", "</FONT>", kButton},
    {"mnuP4", "+ &4", nullptr, "<FONT size=\"+4\">", "</FONT>", kButton},
    {"mnuP5", "+ &5", nullptr, "<FONT size=\"+5\">", "</FONT>", kButton},
    {"mnuP6", "+ &6", nullptr, "<FONT size=\"+6\">", "</FONT>", kButton},
    {"mnuM1", "- &1", nullptr, "<FONT size=\"-1\">", "</FONT>", kButton},
    {"mnuM2", "- &2", nullptr, "<FONT size=\"-2\">", "</FONT>", kButton},
    {"mnuM3", "- &3", nullptr, "<FONT size=\"-3\">", "</FONT>", kButton},
    {"mnuM4", "- &4", nullptr, "<FONT size=\"-4\">", "</FONT>", kButton},
    {"mnuM5", "- &5", nullptr, "<FONT size=\"-5\">", "</FONT>", kButton},
    {"mnuM6", "- &6", nullptr, "<FONT size=\"-6\">", "</FONT>", kButton},

    {nullptr, "T&ext Box", "Insert a text box for text input",
     "<INPUT type=\"text\" name=\"", "\" value=\"\">", kPair},
    {nullptr, "Text Box (&Hidden)", "Insert a hidden text box",
     "<INPUT type=\"hidden\" name=\"", "\" value=\"\">", kPair},
    {nullptr, "&Text Area", "Insert a text box which accommodates multi-lined text",
     "<TEXTAREA name=\"\">", "</TEXTAREA>", kButton},
    {nullptr, "&Password Box", "Insert an input box masking the input", "<INPUT type=\"password\">", "", kReplace},
    {nullptr, "&Check Box", "Insert a check box", "<INPUT type=\"checkbox\" name=\"", "\">", kPair},
    {nullptr, "&Radio Button", "Insert a radio button", "<INPUT type=\"radio\" name=\"", "\">", kPair},
    {nullptr, "&Button", "Insert tags for a button",
     "<INPUT name=\"\" type=\"button\" value=\"", "\" onClick=\"\">", kButton},
    {nullptr, "Rese&t Button", "Insert tags representing a reset button", "<INPUT type=\"reset\">", "", kReplace},
    {nullptr, "&Submit Button", "Insert tags representing a submit button", "<INPUT type=\"submit\">", "", kReplace},

    {nullptr, "&&copy;", nullptr, "&copy;", "", kReplace},
    {nullptr, "&&reg;", nullptr, "&reg;", "", kReplace},
    {nullptr, "&&trade;", nullptr, "&trade;", "", kReplace},
    {nullptr, "&&amp;", nullptr, "&amp;", "", kReplace},
    {nullptr, "&&#39;", nullptr, "&#39;", "", kReplace},
    {nullptr, "&&quot;", nullptr, "&quot;", "", kReplace},
    {nullptr, "&&lt;", nullptr, "&lt;", "", kReplace},
    {nullptr, "&&gt;", nullptr, "&gt;", "", kReplace},
    {nullptr, "&&cent;", nullptr, "&cent;", "", kReplace},
    {nullptr, "&&pound;", nullptr, "&pound;", "", kReplace},
    {nullptr, "&&yen;", nullptr, "&yen;", "", kReplace},
    {nullptr, "&&middot;", nullptr, "&middot;", "", kReplace},
    {nullptr, "&&plusmn;", nullptr, "&plusmn;", "", kReplace},
    {nullptr, "&&divide;", nullptr, "&divide;", "", kReplace},
    {nullptr, "&&frac14;", nullptr, "&frac14;", "", kReplace},
    {nullptr, "&&frac12;", nullptr, "&frac12;", "", kReplace},
    // Without a semicolon: the legacy entity still renders, and the menu has always shown it so.
    {nullptr, "&&frac34", nullptr, "&frac34", "", kReplace},

    {"tbhFrame", nullptr, nullptr, "<FRAMESET rows=\"",
     ",\" cols=\",\">\r\n    <FRAME src=\"\" name=\"\">\r\n    <FRAME src=\"\" name=\"\">\r\n\r\n"
     "    <NOFRAMES>\r\n        <P>Your browser does not support frames.\r\n    </NOFRAMES>\r\n</FRAMESET>\r\n",
     kPair},
    {"tbhFrm", nullptr, nullptr, "<FORM action=\"\" method=\"POST\">\r\n", "\r\n</FORM>\r\n", kButton},
    {"tbhImgMap", nullptr, "Image Map|Insert tags for mapped images", "<MAP name=\"", "\">\r\n</MAP>", kButton},
    {"bthJApp", nullptr, "Applet|Insert tags for an applet",
     "<APPLET code=\"", "\" width=\"\" height=\"\">\r\n\r\n</APPLET>\r\n", kButton},
    {"bthCss", nullptr, nullptr, "<STYLE type=\"text/css\" title=\"\">\r\n<!--\r\n  ", "\r\n// -->\r\n</STYLE>", kButton},
    {"bthJava", nullptr, nullptr, "<SCRIPT language=\"JavaScript\">\r\n<!--\r\n    ", "\r\n// -->\r\n</SCRIPT>",
     kButton},
}};

// Linear search in table order; the first entry whose name or caption matches exactly wins, with
// case and '&' marks counted. Null fields are skipped, so a caption-only entry never matches by
// name. A special character is found only by its doubled caption, such as "&&copy;".
const QuickElement *FindQuickElement(std::string_view nameOrCaption)
{
    for (const QuickElement &e : kQuickElements)
        if ((e.name && nameOrCaption == e.name) || (e.caption && nameOrCaption == e.caption))
            return &e;
    return nullptr;
}

// Only start, end and kind come from the entry; caret and the other TagTexts fields keep their
// initial values.
TagTexts ToTagTexts(const QuickElement &element)
{
    TagTexts t;
    t.start = element.start;
    t.end = element.end;
    t.kind = element.kind;
    return t;
}

std::optional<TagTexts> QuickListTexts(ListKind kind, int n)
{
    // A count of zero or less gives nullopt, so the caller inserts nothing.
    if (n <= 0)
        return std::nullopt;
    TagTexts t;
    switch (kind) {
    case ListKind::Ordered:
    case ListKind::Unordered: {
        const bool ol = kind == ListKind::Ordered;
        t.start = ol ? "<OL type=\"1\">" : "<UL type=\"square\">";
        // The first entry goes here and the loop adds n-1 more, so n=2 gives end = "\r\n    <LI>
        // \r\n    <LI> \r\n" plus the closing tag.
        t.end = "\r\n    <LI> \r\n";
        for (int i = 1; i < n; ++i)
            t.end += "    <LI> \r\n";
        t.end += ol ? "</OL>" : "</UL>";
        t.kind = InsertKind::TagButton;
        // 11 is the length of "\r\n    <LI> " (2+4+4+1). For OL the start is 13 bytes, so the
        // caret is 24; for UL it is 18+11 = 29.
        t.caret = t.start.size() + 11; // after the first "<LI> "
        break;
    }
    case ListKind::Definition:
        t.start = "<DL>\r\n";
        // Each entry is one term with two definitions, all in end; the start is just the opening
        // tag, and kind is TagPair.
        for (int i = 0; i < n; ++i)
            t.end += "  <DT> \r\n    <DD>\r\n    <DD>\r\n";
        t.end += "</DL>";
        t.kind = InsertKind::TagPair;
        // "<DL>\r\n" is 6 bytes and "  <DT> " 7, giving 13.
        t.caret = 13; // after the first "<DT> "
        break;
    case ListKind::Select:
        t.start = "<SELECT name=\"\">\r\n";
        // Unlike the other lists, the options go into start, and end holds only the closing tag.
        for (int i = 0; i < n; ++i)
            t.start += "    <OPTION value=\"\"></OPTION>\r\n";
        t.end = "</SELECT>";
        t.kind = InsertKind::TagPair;
        // 18 bytes of "<SELECT name=\"\">\r\n" plus 21 of "    <OPTION value=\"\">" give 39, just
        // before the first "</OPTION>".
        t.caret = 39; // between the first OPTION's tags
        break;
    }
    return t;
}

} // namespace tavro
