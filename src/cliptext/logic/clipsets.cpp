/*
 * Builds the built-in clip sets and the per-group file names, list captions and load-failure
 * messages, all chosen by HTML version and CSS level. BuildDefaultSet clears a collection and
 * hands it to one builder per group; each builder sets a description and adds title and body pairs
 * through Tags200::Add. Element bodies come from elementBody, which prefers a hand-written body
 * from kSpecialBodies and otherwise wraps the name in start and end tags with the caret marker
 * "^|" between them. Deprecated HTML 4.0 titles carry the kDeprecated prefix, and nameOf strips it
 * wherever the bare name is needed.
 */
#include "cliptext/logic/clipsets.h"

#include "core/logic/fontfamilies.h"

#include <algorithm>
#include <string_view>

namespace tavro {

namespace {

// Ends in a blank, so nameOf reads past it: "-  |  FONT" names "FONT".
constexpr std::string_view kDeprecated = "-  |  ";

// HTML 3.2 element titles in list order. The first two are matched whole by elementBody, not by
// name.
const char *const kElements32[] = {
    "!DOCTYPE", "<!--  -->", "A", "ADDRESS", "APPLET", "AREA", "B", "BASE", "BASEFONT", "BIG",
    "BLOCKQUOTE", "BODY", "BR", "CAPTION", "CENTER", "CITE", "CODE", "DD", "DFN", "DIR", "DIV",
    "DL", "DT", "EM", "FONT", "FORM", "H1", "H2", "H3", "H4", "H5", "H6", "HEAD", "HR", "HTML",
    "I", "IMG", "INPUT", "ISINDEX", "KBD", "LI", "LINK", "MAP", "MENU", "META", "OL", "OPTION",
    "P", "PRE", "SAMP", "SCRIPT", "SELECT", "SMALL", "STRIKE", "STRONG", "STYLE", "SUB", "SUP",
    "TABLE", "TD", "TEXTAREA", "TH", "TITLE", "TR", "TT", "U", "UL", "VAR"};

// HTML 4.0 titles, with deprecated elements carrying the kDeprecated prefix. Their bodies are
// still found by the bare name, so "-  |  CENTER" gets the generic "<CENTER>^|</CENTER>".
const char *const kElements40[] = {
    "!DOCTYPE", "<!--  -->", "-  |  APPLET", "-  |  BASEFONT", "-  |  CENTER", "-  |  DIR",
    "-  |  FONT", "-  |  ISINDEX", "-  |  MENU", "-  |  S", "-  |  STRIKE", "-  |  U", "A", "ABBR",
    "ACRONYM", "ADDRESS", "AREA", "B", "BASE", "BDO", "BIG", "BLOCKQUOTE", "BODY", "BR", "BUTTON",
    "CAPTION", "CITE", "CODE", "COL", "COLGROUP", "DD", "DEL", "DFN", "DIV", "DL", "DT", "EM",
    "FIELDSET", "FRAME", "FRAMESET", "FORM", "H1", "H2", "H3", "H4", "H5", "H6", "HEAD", "HR",
    "HTML", "I", "IFRAME", "IMG", "INPUT", "INS", "KBD", "LABEL", "LEGEND", "LI", "LINK", "MAP",
    "META", "NOFRAMES", "NOSCRIPT", "OBJECT", "OL", "OPTGROUP", "OPTION", "P", "PARAM", "PRE", "Q",
    "SAMP", "SCRIPT", "SELECT", "SMALL", "SPAN", "STRONG", "STYLE", "SUB", "SUP", "TABLE", "TBODY",
    "TD", "TEXTAREA", "TFOOT", "TH", "THEAD", "TITLE", "TR", "TT", "UL", "VAR"};

// A name is matched exactly, case included, against nameOf(title). A body may hold CR LF line
// breaks and at most one caret marker.
struct SpecialBody {
    const char *name;
    const char *body;
};

// Elements whose clip is more than an empty start and end tag, by element name.
const SpecialBody kSpecialBodies[] = {
    {"A", "<A href=\"\" target=\"_top\">^|</A>"},
    {"APPLET", "<APPLET code=\"^|\" width=\"\" height=\"\">\r\n\r\n</APPLET>"},
    {"AREA", "<AREA name=\"^|\" coords=\"\" href=\"\">"},
    {"BASE", "<BASE href=\"^|\">"},
    {"BASEFONT", "<BASEFONT face=\"^|\" size=\"\" lang=\"\">"},
    {"BDO", "<BDO dir=\"\">^|</BDO>"},
    {"BODY", "<BODY bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" alink=\"#FF0000\" "
             "vlink=\"#000080\">\r\n^|\r\n</BODY>"},
    {"BR", "<BR>"},
    {"CAPTION", "<CAPTION align=\"\" valign=\"\">^|</CAPTION>"},
    {"COL", "<COL align=\"\" span=\"\">^|</COL>"},
    {"COLGROUP", "<COLGROUP align=\"\" span=\"\">^|</COLGROUP>"},
    {"DD", "<DD>"},
    {"DIV", "<DIV id=\"\" style=\"\">^|</DIV>"},
    {"DL", "<DL>\r\n  <DT> ^|\r\n    <DD>\r\n    <DD>\r\n</DL>"},
    {"DT", "<DT>"},
    {"FIELDSET", "<FIELDSET>\r\n    <LEGEND>^|</LEGEND>\r\n</FIELDSET>"},
    {"FONT", "<FONT size=\"\">^|</FONT>"},
    {"FORM", "<FORM action=\"\" method=\"POST\">\r\n^|\r\n</FORM>\r\n"},
    {"FRAME", "<FRAME src=\"^|\" name=\"\" id=\"\">"},
    {"FRAMESET", "<FRAMESET rows=\"^|,\" cols=\",\">\r\n    <FRAME src=\"\" name=\"\">\r\n    <FRAME src=\"\" "
                 "name=\"\">\r\n\r\n    <NOFRAMES>\r\n        <P>Your browser does not support frames.\r\n    "
                 "</NOFRAMES>\r\n</FRAMESET>\r\n"},
    {"HEAD", "<HEAD>\r\n^|\r\n</HEAD>"},
    {"HR", "<HR width=\"100%\" size=\"^|\" color=\"\" noshade>"},
    {"HTML", "<HTML>\r\n^|\r\n</HTML>"},
    // An inline frame, in the manner of FRAME and OBJECT: empty attributes, content at the caret.
    {"IFRAME", "<IFRAME src=\"\" name=\"\" width=\"\" height=\"\">^|</IFRAME>"},
    {"IMG", "<IMG border=\"0\" src=\"^|\" alt=\"\">"},
    {"INPUT", "<INPUT type=\"text\" name=\"^|\" value=\"\">"},
    {"ISINDEX", "<ISINDEX prompt=\"^|\">"},
    {"LEGEND", "<LEGEND align=\"\">^|</LEGEND>"},
    {"LI", "<LI>"},
    {"LINK", "<LINK rel=\"^|\" href=\"\" type=\"\">"},
    {"MAP", "<MAP name=\"^|\">\r\n</MAP>"},
    {"META", "<META name=\"^|\" content=\"\">"},
    {"OBJECT", "<OBJECT id=\"\" width=\"\" height=\"\" classid=\"\">\r\n^|\r\n</OBJECT>"},
    {"OL", "<OL>\r\n    <LI> ^|\r\n    <LI>\r\n</OL>"},
    {"OPTGROUP", "<OPTGROUP label=\"\">\r\n^|\r\n</OPTGROUP>"},
    {"OPTION", "<OPTION value=\"\">^|</OPTION>"},
    {"P", "<P>\r\n^|\r\n</P>"},
    {"PARAM", "<PARAM name=\"^|\" value=\"\">"},
    {"PRE", "\r\n<PRE>\r\n^|\r\n</PRE>\r\n"},
    {"SCRIPT", "<SCRIPT language=\"JavaScript\" src=\"^|\">\r\n</SCRIPT>"},
    {"SELECT", "<SELECT name=\"\">^|</SELECT>"},
    {"SPAN", "<SPAN id=\"\" style=\"\">^|</SPAN>"},
    {"STYLE", "<STYLE type=\"text/css\" title=\"\">\r\n<!--\r\n^|\r\n// -->\r\n</STYLE>"},
    {"TABLE", "<TABLE border=\"1\" align=\"center\" width=\"100%\">\r\n^|\r\n</TABLE>"},
    {"TBODY", "<TBODY align=\"\" bgcolor=\"\" id=\"\" valign=\"\">^|</TBODY>"},
    {"TEXTAREA", "<TEXTAREA name=\"\">^|</TEXTAREA>"},
    {"TFOOT", "<TFOOT align=\"\" valign=\"\">^|</TFOOT>"},
    {"TH", "<TH align=\"\" rowspan=\"\" valign=\"\">^|</TH>"},
    {"THEAD", "<THEAD align=\"\" valign=\"\">^|</THEAD>"},
    {"TR", "<TR>\r\n^|\r\n</TR>"},
    {"UL", "<UL>\r\n    <LI> ^|\r\n    <LI>\r\n</UL>"},
};

// A trailing '=' marks an attribute that takes a value, which attributeBody quotes. Entries
// without it, such as "CHECKED", are inserted bare.
const char *const kAttributesCommon[] = {
    "ABBR=", "ACCEPT-CHARSET=", "ACCEPT=", "ACCESSKEY=", "ACTION=", "ALIGN=", "ALT=", "ARCHIVE=",
    "AXIS=", "BORDER=", "CELLPADDING=", "CELLSPACING=", "CHAR=", "CHAROFF=", "CHARSET=", "CHECKED",
    "CITE=", "CLASS=", "CLASSID=", "CODEBASE=", "CODETYPE=", "COLS=", "COLSPAN=", "CONTENT=",
    "COORDS=", "DATA=", "DATETIME=", "DECLARE", "DEFER", "DIR=", "DISABLED", "ENCTYPE=", "FOR=",
    "FRAME=", "FRAMEBORDER=", "HEADERS=", "HEIGHT=", "HIDDEN=", "HREF=", "HREFLANG=", "HTTP-EQUIV=",
    "ID=", "ISMAP", "LABEL=", "LANG=", "LONGDESC=", "MARGINHEIGHT=", "MARGINWIDTH=", "MAXLENGTH=",
    "MEDIA=", "METHOD=", "MULTIPLE", "NOHREF", "NORESIZE=", "ONBLUR=", "ONCHANGE=", "ONCLICK=",
    "ONDBLCLICK=", "ONFOCUS=", "ONKEYDOWN=", "ONKEYPRESS=", "ONKEYUP=", "ONLOAD=", "ONMOUSEDOWN=",
    "ONMOUSEMOVE=", "ONMOUSEOUT=", "ONMOUSEOVER=", "ONMOUSEUP=", "ONRESET=", "ONSELECT=",
    "ONSUBMIT=", "ONUNLOAD=", "PROFILE=", "READONLY", "REL=", "REV=", "ROWS=", "ROWSPAN=", "RULES=",
    "SCHEME=", "SCOPE=", "SCROLLING=", "SELECTED", "SHAPE=", "SIZE=", "SPAN=", "SRC=", "STANDBY=",
    "STYLE=", "SUMMARY=", "TABINDEX=", "TARGET=", "TITLE=", "USEMAP=", "VALIGN=", "VALUETYPE=",
    "WIDTH="};

// Added in both versions, but prefixed with kDeprecated only in HTML 4.0.
const char *const kAttributesDeprecated[] = {
    "ALINK=", "BACKGROUND=", "BGCOLOR=", "CLEAR=", "CODE=", "COLOR=", "COMPACT", "FACE=",
    "HSPACE=", "LANGUAGE=", "LINK=", "NAME=", "NOSHADE", "NOWRAP", "OBJECT=", "PROMPT=", "START=",
    "TEXT=", "TYPE=", "VALUE=", "VERSION=", "VLINK=", "VSPACE="};

// Every title ends in ": ". Level 2 sets also hold these, added before the kCss2 titles.
const char *const kCss1[] = {
    "background: ", "background-attachment: ", "background-color: ", "background-image: ",
    "background-position: ", "background-repeat: ", "border: ", "border-bottom: ",
    "border-bottom-width: ", "border-color: ", "border-left: ", "border-left-width: ",
    "border-right: ", "border-right-width: ", "border-style: ", "border-top: ", "border-top-width: ",
    "border-width: ", "clear: ", "color: ", "display: ", "float: ", "font: ", "font-family: ",
    "font-size: ", "font-style: ", "font-variant: ", "font-weight: ", "height: ", "letter-spacing: ",
    "line-height: ", "list-style: ", "list-style-image: ", "list-style-position: ",
    "list-style-type: ", "margin: ", "margin-bottom: ", "margin-left: ", "margin-right: ",
    "margin-top: ", "padding: ", "padding-bottom: ", "padding-left: ", "padding-right: ",
    "padding-top: ", "text-align: ", "text-decoration: ", "text-indent: ", "text-transform: ",
    "vertical-align: ", "white-space: ", "width: ", "word-spacing: "};

// Besides properties, the list ends with at-rule, pseudo-class and "!important" titles. Of these
// only "@font-face" is treated apart in BuildCssProperties; the rest get the usual leading blank.
const char *const kCss2[] = {
    "azimuth: ", "border-bottom-color: ", "border-bottom-style: ", "border-collapse: ",
    "border-left-color: ", "border-left-style: ", "border-right-color: ", "border-right-style: ",
    "border-spacing: ", "border-top-color: ", "border-top-style: ", "bottom: ", "caption-side: ",
    "clip: ", "content: ", "counter-increment: ", "counter-reset: ", "cue: ", "cue-after: ",
    "cue-before: ", "cursor: ", "direction: ", "elevation: ", "empty-cells: ", "font-size-adjust: ",
    "font-stretch: ", "left: ", "marker-offset: ", "marks: ", "max-height: ", "max-width: ",
    "min-height: ", "min-width: ", "orphans: ", "outline: ", "outline-color: ", "outline-style: ",
    "outline-width: ", "overflow: ", "page: ", "page-break-after: ", "page-break-before: ",
    "page-break-inside: ", "pause: ", "pause-after: ", "pause-before: ", "pitch: ", "pitch-range: ",
    "play-during: ", "position: ", "quotes: ", "richness: ", "right: ", "size: ", "speak: ",
    "speak-header: ", "speak-numeral: ", "speak-punctuation: ", "speech-rate: ", "stress: ",
    "table-layout: ", "text-shadow: ", "top: ", "unicode-bidi: ", "visibility: ", "voice-family: ",
    "volume: ", "widows: ", "z-index: ", "@font-face", ":link", ":visited", ":active",
    "!important: "};

// HTML 4.0's names for the ISO 8859-1 characters 160 to 255, in code order.
const char *const kLatin1Entities[] = {
    "nbsp", "iexcl", "cent", "pound", "curren", "yen", "brvbar", "sect", "uml", "copy", "ordf",
    "laquo", "not", "shy", "reg", "macr", "deg", "plusmn", "sup2", "sup3", "acute", "micro", "para",
    "middot", "cedil", "sup1", "ordm", "raquo", "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc", "Atilde", "Auml", "Aring", "AElig", "Ccedil", "Egrave", "Eacute", "Ecirc",
    "Euml", "Igrave", "Iacute", "Icirc", "Iuml", "ETH", "Ntilde", "Ograve", "Oacute", "Ocirc",
    "Otilde", "Ouml", "times", "Oslash", "Ugrave", "Uacute", "Ucirc", "Uuml", "Yacute", "THORN",
    "szlig", "agrave", "aacute", "acirc", "atilde", "auml", "aring", "aelig", "ccedil", "egrave",
    "eacute", "ecirc", "euml", "igrave", "iacute", "icirc", "iuml", "eth", "ntilde", "ograve",
    "oacute", "ocirc", "otilde", "ouml", "divide", "oslash", "ugrave", "uacute", "ucirc", "uuml",
    "yacute", "thorn", "yuml"};
// Ties the table to the 96 codes from 160 to 255, one name each.
static_assert(std::size(kLatin1Entities) == 96);

// The name a title stands for: what follows its last blank.
std::string_view nameOf(std::string_view title)
{
    // A title with no blank is its own name. "<!--  -->" would yield "-->", which is why
    // elementBody matches that title before calling this.
    const std::size_t blank = title.rfind(' ');
    return blank == std::string_view::npos ? title : title.substr(blank + 1);
}

std::string elementBody(std::string_view title, HtmlVersion html)
{
    // The comment and doctype titles are checked whole first. The doctype text follows the HTML
    // version.
    if (title == "<!--  -->")
        return "<!-- ^| -->";
    if (title == "!DOCTYPE")
        return html == HtmlVersion::Html32 ? "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">"
                                        : "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">";
    const std::string_view name = nameOf(title);
    // A linear scan where the first exact name match wins. Any name not listed gets the generic
    // wrap, so "B" gives "<B>^|</B>".
    for (const SpecialBody &special : kSpecialBodies)
        if (name == special.name)
            return special.body;
    const std::string n(name);
    return "<" + n + ">^|</" + n + ">";
}

std::string attributeBody(std::string_view title)
{
    const std::string_view name = nameOf(title);
    // A value attribute gets a leading blank and an empty quoted value holding the caret: "ALIGN="
    // gives " ALIGN=\"^|\"", and "-  |  BGCOLOR=" gives " BGCOLOR=\"^|\"". A boolean one such as
    // "NOSHADE" is returned with no blank.
    if (!name.empty() && name.back() == '=')
        return " " + std::string(name) + "\"^|\"";
    return std::string(name);
}

bool lessNoCase(const std::string &a, const std::string &b)
{
    // Folds ASCII letters to lower case and compares as unsigned char, so bytes above 127 sort
    // after ASCII. A blank (32) sorts before every letter, which is how padded generic families
    // come first.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto fold = [](char c) { return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
        return fold(x) < fold(y);
    });
}

bool sameNoCase(const std::string &a, const std::string &b)
{
    // True when neither string sorts before the other: same length and equal after ASCII case
    // folding.
    return !lessNoCase(a, b) && !lessNoCase(b, a);
}

} // namespace

const char *ItemFileName(int group, HtmlVersion html, CssLevel css)
{
    const bool v32 = html == HtmlVersion::Html32;
    // Font faces, special characters, brackets and my clips use one file for every version and
    // level. Any other group number gives null, which groupPath turns into an empty path.
    switch (group) {
    case kGroupElements: return v32 ? "htm32.itm" : "htm40.itm";
    case kGroupAttributes: return v32 ? "hattr32.itm" : "hattr40.itm";
    case kGroupCss: return css == CssLevel::Level1 ? "css1.itm" : "css2.itm";
    case kGroupFontFaces: return "faces.itm";
    case kGroupSpecialChars: return "chars.itm";
    case kGroupBrackets: return "brackets.itm";
    case kGroupMyClips: return "myclips.itm";
    default: return nullptr;
    }
}

std::vector<std::string> GroupNames(HtmlVersion html, CssLevel css)
{
    const bool v32 = html == HtmlVersion::Html32;
    // The element, attribute and CSS captions follow the version and level; the other four never
    // change.
    return {v32 ? "HTML 3.2 Elements" : "HTML 4.0 Elements",
            v32 ? "HTML 3.2 Attributes" : "HTML 4.0 Attributes",
            css == CssLevel::Level1 ? "CSS Level 1" : "CSS Level 2",
            "Font Faces",
            "Special Characters",
            "Quotes and Brackets",
            "My Clips"};
}

const char *LoadFailureMessage(int group)
{
    // Null for any group number outside the seven cases.
    switch (group) {
    case kGroupElements: return "Error loading HTML elements!\nLoading default values.";
    case kGroupAttributes: return "Error loading HTML attributes!\nLoading default values.";
    case kGroupCss: return "Error loading CSS elements!\nLoading default values.";
    case kGroupFontFaces: return "Failed getting Font Faces!\nLoading default ones.";
    case kGroupSpecialChars:
        return "Failed getting a special character map for the cliptext!\nLoading default values.";
    case kGroupBrackets: return "Failed getting Quotes and Brackets for the cliptext!\nLoading default values.";
    case kGroupMyClips: return "Failed getting My Clip items!\nLoading default values.";
    default: return nullptr;
    }
}

const char *ClearAllDescription(int group, HtmlVersion html, CssLevel css)
{
    const bool v32 = html == HtmlVersion::Html32;
    // These texts differ in places from GroupNames ("CSS Level1", "Quotes and brackets"). They do
    // match the descriptions set by BuildHtmlElements, BuildHtmlAttributes and BuildCssProperties.
    switch (group) {
    case kGroupElements: return v32 ? "HTML 3.2 Elements" : "HTML 4.0 Elements";
    case kGroupAttributes: return v32 ? "HTML 3.2 Attributes" : "HTML 4.0 Attributes";
    case kGroupCss: return css == CssLevel::Level1 ? "CSS Level1" : "CSS Level2";
    case kGroupFontFaces: return "Font Faces";
    case kGroupSpecialChars: return "Special Characters";
    case kGroupBrackets: return "Quotes and brackets";
    case kGroupMyClips: return "My Clips";
    default: return nullptr;
    }
}

void BuildHtmlElements(Tags200 &tags, HtmlVersion html)
{
    tags.SetDescription(html == HtmlVersion::Html32 ? "HTML 3.2 Elements" : "HTML 4.0 Elements");
    auto add = [&](const auto &titles) {
        for (const char *title : titles)
            tags.Add(title, elementBody(title, html));
    };
    // The version picks the whole title list. Each title's body is built against the same version,
    // which affects only the doctype clip.
    if (html == HtmlVersion::Html32)
        add(kElements32);
    else
        add(kElements40);
}

void BuildHtmlAttributes(Tags200 &tags, HtmlVersion html)
{
    tags.SetDescription(html == HtmlVersion::Html32 ? "HTML 3.2 Attributes" : "HTML 4.0 Attributes");
    // Common attributes come first, then the deprecated ones, each body made from its own title.
    for (const char *title : kAttributesCommon)
        tags.Add(title, attributeBody(title));
    for (const char *name : kAttributesDeprecated) {
        const std::string title = (html == HtmlVersion::Html40 ? std::string(kDeprecated) : std::string()) + name;
        tags.Add(title, attributeBody(title));
    }
}

void BuildCssProperties(Tags200 &tags, CssLevel level)
{
    tags.SetDescription(level == CssLevel::Level1 ? "CSS Level1" : "CSS Level2");
    auto add = [&](const auto &titles) {
        for (const std::string_view title : titles) {
            // "counter-increment: " gets a body with no trailing blank, " counter-increment:", and
            // "@font-face" inserts as written. Every other title gets a leading blank, so "color:
            // " gives " color: ".
            if (title == "counter-increment: ")
                tags.Add(title, " counter-increment:");
            else if (title == "@font-face")
                tags.Add(title, title);
            else
                tags.Add(title, " " + std::string(title));
        }
    };
    add(kCss1);
    // A Level 2 set is the whole Level 1 list followed by kCss2.
    if (level == CssLevel::Level2)
        add(kCss2);
}

void BuildFontFaces(Tags200 &tags, const std::vector<std::string> &families)
{
    tags.SetDescription("Font Faces");
    // Four blanks sort the generic families before every font name.
    std::vector<std::string> names = {"    serif", "    sans-serif", "    cursive", "    fantasy",
                                      "    monospace"};
    // An installed family equal to a generic one, ignoring case, is skipped. A stable sort then
    // keeps the first-added spelling ahead among names that compare equal.
    for (const std::string &family : FamilyNames(families))
        if (std::none_of(names.begin(), names.end(), [&](const std::string &n) { return sameNoCase(n, family); }))
            names.push_back(family);
    std::stable_sort(names.begin(), names.end(), lessNoCase);
    // The first Add that fails ends the list, so every later name is dropped.
    for (const std::string &name : names)
        if (!tags.Add(name, ""))
            break;
}

void BuildSpecialCharacters(Tags200 &tags)
{
    tags.SetDescription("Special Characters");
    // Title and body are the same entity text. The four markup entities come first, then the 96
    // Latin-1 names in code order, then "&trade;".
    for (const char *entity : {"&quot;", "&amp;", "&lt;", "&gt;"})
        tags.Add(entity, entity);
    for (const char *name : kLatin1Entities) {
        const std::string entity = "&" + std::string(name) + ";";
        tags.Add(entity, entity);
    }
    tags.Add("&trade;", "&trade;");
}

void BuildQuotesAndBrackets(Tags200 &tags)
{
    tags.SetDescription("Quotes and Brackets");
    for (const char *pair : {"''", "\"\"", "{}", "[]", "()", "<>"}) {
        const std::string open(1, pair[0]), close(1, pair[1]);
        // Title "  (   )" shows the pair; body "(^|)" puts the caret between.
        tags.Add("  " + open + "   " + close, open + "^|" + close);
    }
}

void BuildMyClips(Tags200 &tags)
{
    // The description differs from the "My Clips" caption of GroupNames.
    tags.SetDescription("My Personal Clips");
    tags.Add("if_01", "if (^|)\r\n{\r\n    \r\n}\r\n");
    tags.Add("if_02", "if (^|;;)\r\n{\r\n    \r\n}\r\n");
}

bool BuildDefaultSet(Tags200 &tags, int group, HtmlVersion html, CssLevel css,
                     const std::vector<std::string> &fontFamilies)
{
    // An out-of-range group returns false and leaves the collection untouched. Otherwise it is
    // cleared, and any in-range group not matched by an earlier case gets the my-clips set.
    if (group < 0 || group >= kClipGroupCount)
        return false;
    tags.Clear();
    switch (group) {
    case kGroupElements: BuildHtmlElements(tags, html); break;
    case kGroupAttributes: BuildHtmlAttributes(tags, html); break;
    case kGroupCss: BuildCssProperties(tags, css); break;
    case kGroupFontFaces: BuildFontFaces(tags, fontFamilies); break;
    case kGroupSpecialChars: BuildSpecialCharacters(tags); break;
    case kGroupBrackets: BuildQuotesAndBrackets(tags); break;
    default: BuildMyClips(tags); break;
    }
    return true;
}

} // namespace tavro
