#include "dialogs/logic/font.h"

#include <cctype>

namespace tavro {

namespace {

// The name already ends in "=", so "face=" and "Arial" give ' face="Arial"'; in vertical mode the
// lead puts a line break and three spaces before that space.
void attribute(std::string &out, const char *lead, const char *name, const std::string &value)
{
    out += lead;
    out += ' ';
    out += name;
    out += '"';
    out += value;
    out += '"';
}

// "<x>" and, after it, "</x>", ASCII case ignored.
bool carries(std::string_view text, char letter)
{
    std::string lower(text);
    for (char &c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string open = std::string("<") + letter + ">";
    const std::string close = std::string("</") + letter + ">";
    // Only an end tag after the first start tag counts: "</b>x<b>" is false, "<B>x</b>" is true.
    const auto at = lower.find(open);
    return at != std::string::npos && lower.find(close, at + open.size()) != std::string::npos;
}

} // namespace

TagTexts BuildFont(const FontOptions &o)
{
    const char *lead = o.vertical ? "\r\n   " : "";
    std::string s = "<FONT";
    if (o.face)
        attribute(s, lead, "face=", o.faceText);
    if (o.size)
        attribute(s, lead, "size=", o.sizeText);
    if (o.color)
        attribute(s, lead, "color=", ColorListValue(o.colorChoice));
    // Item 0 is the list's placeholder; it writes nothing, and neither does an item out of range.
    if (o.eventItem > 0 && o.eventItem < static_cast<int>(kFontEvents.size()))
        attribute(s, lead, kFontEvents[static_cast<std::size_t>(o.eventItem)], o.eventScript);
    if (o.icsItem > 0 && o.icsItem < static_cast<int>(kFontIcsItems.size()))
        attribute(s, lead, kFontIcsItems[static_cast<std::size_t>(o.icsItem)], o.icsValue);
    if (o.dir)
        attribute(s, lead, "dir=", o.dirText);
    if (o.lang)
        attribute(s, lead, "lang=", o.langText);
    if (o.title)
        attribute(s, lead, "title=", o.titleText);
    s += '>';
    if (o.vertical)
        s += "\r\n";
    std::string e;
    if (o.underline)
        s += "<U>";
    if (o.italic)
        s += "<I>";
    if (o.bold) {
        s += "<B>";
        e += "</B>";
    }
    if (o.italic)
        e += "</I>";
    if (o.underline)
        e += "</U>";
    e += o.vertical ? "\r\n</FONT>" : "</FONT>";
    return TagTexts{s, e, InsertKind::TagButton, true, std::nullopt};
}

void EnableAllFont(FontOptions &o, bool ticked)
{
    o.dir = o.lang = o.title = ticked;
    o.eventItem = ticked ? 1 : 0;
    o.icsItem = ticked ? 1 : 0;
}

SelectionStyles StylesInSelection(std::string_view selection)
{
    return {carries(selection, 'b'), carries(selection, 'i'), carries(selection, 'u')};
}

SampleSize FontSampleSize(bool sizeTicked, std::string_view size)
{
    if (!sizeTicked)
        return {11, false};
    if (!size.empty() && (size.front() == '+' || size.front() == '-'))
        return {38, true};
    // Items "1" to "7" index this table, so "3" shows 12 points; any other text falls back to 11.
    static constexpr int kPoints[] = {7, 10, 12, 14, 18, 24, 36};
    if (size.size() == 1 && size[0] >= '1' && size[0] <= '7')
        return {kPoints[size[0] - '1'], false};
    return {11, false};
}

} // namespace tavro
