/*
 * Builds the fixed HTML texts for the page templates and the Insert DTD menu. Every literal is
 * written with CRLF breaks, and forBreaks strips the carriage returns when the document uses LF,
 * so both line-break styles share one source. PageOutline yields a start half and an end half,
 * which NewWebPage joins while reporting the start's length as the caret position.
 * CustomizedOutlineCaret searches near the caret for the closing body tag. DtdMenu and DtdLine
 * agree on which item names exist: the items DtdMenu hides for a version are exactly those for
 * which DtdLine returns nothing.
 */
#include "html/logic/templates.h"

#include <algorithm>
#include <cctype>

namespace tavro {

namespace {
std::string forBreaks(std::string text, bool crlf)
{
    // Only '\r' is removed, so with crlf false each "\r\n" becomes "\n"; any '\r' inside the
    // author text is dropped as well.
    if (!crlf)
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

std::string lower(std::string_view text)
{
    std::string out(text);
    // The cast to unsigned char keeps bytes above 127 from reaching std::tolower as negative
    // values, which it does not accept.
    for (char &c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
} // namespace

OutlineText PageOutline(HtmlSpec spec, OutlineStyle style, std::string_view author, bool crlf)
{
    std::string start = "<!DOCTYPE HTML PUBLIC \"";
    // Any spec other than Html32 gets the 4.0 Transitional public identifier.
    start += spec == HtmlSpec::Html32 ? "-//W3C//DTD HTML 3.2 Final//EN" : "-//W3C//DTD HTML 4.0 Transitional//EN";
    start += "\">\r\n<HTML>\r\n\r\n<HEAD>\r\n    <TITLE>New Web Page</TITLE>\r\n    <META name=\"Generator\" "
             "CONTENT=\"Tavro ";
    start += kVersionText;
    start += "\">\r\n    <META http-equiv=\"Content-Type\" CONTENT=\"text/html\">\r\n    <META name=\"Author\" "
             "CONTENT=\"";
    start += author;
    start += "\">\r\n    <META name=\"KeyWords\" CONTENT=\"\">\r\n    <META name=\"Description\" CONTENT=\"\">\r\n"
             "</HEAD>\r\n\r\n";
    start += style == OutlineStyle::Normal
                 ? "<BODY bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" alink=\"#FF0000\" "
                   "vlink=\"#000080\">\r\n\r\n"
                 : "<BODY bgcolor=\"#000000\" text=\"#FFFFFF\" link=\"#C6C6FF\" alink=\"#FF0000\" "
                   "vlink=\"#9393FF\">\r\n\r\n";
    // The end half goes through the same conversion, so both halves agree on line breaks.
    return {forBreaks(std::move(start), crlf), forBreaks("\r\n\r\n</BODY>\r\n</HTML>\r\n", crlf)};
}

NewPageText NewWebPage(HtmlSpec spec, OutlineStyle style, std::string_view author, bool crlf)
{
    OutlineText outline = PageOutline(spec, style, author, crlf);
    // The caret is placed right after the start half, between its trailing breaks and the end's
    // leading ones, on an empty line inside the body.
    return {outline.start + outline.end, outline.start.size()};
}

std::size_t CustomizedOutlineCaret(std::string_view text, std::size_t caret, std::size_t insertStart,
                                   std::size_t indent, bool autoIndent, bool crlf)
{
    std::size_t from, length;
    // With auto-indent the window starts where the insertion began and covers the caret plus the
    // indentation plus 20. Otherwise it starts 20 before the caret. For example, caret 100
    // searches from 80 over up to 120 characters, and substr trims the length at the text's end.
    if (autoIndent) {
        from = insertStart;
        length = caret + indent + 20;
    } else {
        from = caret >= 20 ? caret - 20 : 0;
        length = caret + 20;
    }
    // from is clamped so that substr cannot throw when caret or insertStart lies past the end; a
    // from equal to the size gives an empty range.
    from = std::min(from, text.size());
    // Lower-casing lets the search find </BODY> written in any case.
    const std::string range = lower(text.substr(from, length));
    const auto found = range.find("</body>");
    if (found == std::string::npos)
        return std::min(caret + 20, text.size());
    const std::size_t at = from + found;
    // Steps back over two line breaks (4 bytes as CRLF, 2 as LF) and, with auto-indent, two
    // indentations. Example: crlf, indent 4 and the tag at 300 give 300 - (4 + 8) = 288.
    const std::size_t back = (crlf ? 4 : 2) + (autoIndent ? 2 * indent : 0);
    // Clamped at 0 so that a tag near the start cannot wrap the unsigned result.
    return at >= back ? at - back : 0;
}

std::vector<DtdItem> DtdMenu(HtmlSpec spec)
{
    // Under 3.2 only d1 is shown; the other items keep empty captions and stay hidden.
    if (spec == HtmlSpec::Html32)
        return {{"d1", "3.2 Final", true},      {"d2", "", false},
                {"d3", "", false},              {"e1", "HTMLlat1.ent", false},
                {"e2", "HTMLspecial.ent", false}, {"e3", "HTMLsymbol.ent", false}};
    return {{"d1", "4.0 loose.dtd", true},   {"d2", "4.0 frameset.dtd", true},
            {"d3", "4.0 strict.dtd", true},  {"e1", "HTMLlat1.ent", true},
            {"e2", "HTMLspecial.ent", true}, {"e3", "HTMLsymbol.ent", true}};
}

std::optional<std::string> DtdLine(std::string_view item, HtmlSpec spec, bool crlf)
{
    // Only the first two characters are checked, so a longer name starting with a valid pair is
    // treated as that pair.
    if (item.size() < 2 || (item[0] != 'd' && item[0] != 'e') || item[1] < '1' || item[1] > '3')
        return std::nullopt;
    const bool entity = item[0] == 'e';
    const int n = item[1] - '0';
    // Under 3.2 only d1 produces a line, which matches the items DtdMenu shows.
    if (spec == HtmlSpec::Html32 && (entity || n != 1))
        return std::nullopt;
    std::string tail;
    if (spec == HtmlSpec::Html32)
        tail = "DTD HTML 3.2 Final//EN\">";
    else if (!entity)
        tail = std::string("DTD HTML 4.0") + (n == 1 ? " Transitional//EN\">" : n == 2 ? " Frameset//EN\">" : "//EN\">");
    else
        tail = n == 1 ? "ENTITIES Latin1//EN//HTML\">" : n == 2 ? "ENTITIES Special//EN//HTML\">"
                                                             : "ENTITIES Symbols//EN//HTML\">";
    // Example: d2 under 4.0 with crlf false gives the Frameset DOCTYPE followed by "\n".
    return "<!DOCTYPE HTML PUBLIC \"-//W3C//" + tail + (crlf ? "\r\n" : "\n");
}

} // namespace tavro
