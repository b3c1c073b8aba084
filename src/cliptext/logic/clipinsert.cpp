/*
 * Turns a clip's title and body into what an insertion puts into the document, and the caret or
 * selection left after it. ClipInsertionFor chooses the rule by group: a font face is built from
 * the title, quoted when it holds a blank. With a tag box checked, an element clip becomes a bare
 * upper-cased tag. Every other clip uses its body, indented when an indent is given. Every result
 * except the font face passes through SplitAtCaretMarker, and ApplyClipInsertion then lays the
 * insertion over the current selection; all case folding here is ASCII only.
 */
#include "cliptext/logic/clipinsert.h"

#include "cliptext/logic/clipsets.h"

#include <algorithm>
#include <array>

namespace tavro {

namespace {

char foldLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char foldUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string lowerAscii(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), foldLower);
    return out;
}

bool equalNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return foldLower(x) == foldLower(y); });
}

// The caret line's indentation after every line feed, the last one included.
std::string indented(std::string_view text, const std::string &indent)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '\n')
            out += indent;
    }
    return out;
}

// Elements that take no end tag.
bool isEmptyElement(std::string_view name)
{
    static constexpr std::array<std::string_view, 13> kEmpty = {
        "area", "base", "basefont", "br", "col", "frame", "hr", "img", "input", "isindex", "link", "meta", "param"};
    const std::string lower = lowerAscii(name);
    return std::find(kEmpty.begin(), kEmpty.end(), lower) != kEmpty.end();
}

std::string_view tagName(std::string_view title)
{
    const std::size_t blank = title.rfind(' ');
    return blank == std::string_view::npos ? title : title.substr(blank + 1);
}

} // namespace

ClipInsertion SplitAtCaretMarker(std::string_view text)
{
    // The search starts at index 1, so a text opening with "^|" (say "^|x") stays whole with
    // marker false, and texts of zero or one character never hold a marker.
    const std::size_t at = text.size() > 1 ? text.find("^|", 1) : std::string_view::npos;
    if (at == std::string_view::npos)
        return ClipInsertion{false, std::string(text), {}};
    return ClipInsertion{true, std::string(text.substr(0, at)), std::string(text.substr(at + 2))};
}

std::string ElementTagText(std::string_view title, bool startTag, bool endTag)
{
    const std::string name(tagName(title));
    // The name, not the whole title, decides: a deprecated "-  |  BASEFONT" is as
    // empty as "BASEFONT" and must not get an end tag.
    const bool empty = isEmptyElement(name);
    // Empty elements get only their start tag whatever is checked, so "BR" with only "</End>"
    // still gives "<BR>". Otherwise both boxes give "<B>^|</B>" and only "</End>" gives "</B>".
    if (empty || (startTag && !endTag))
        return "<" + name + ">";
    if (startTag)
        return "<" + name + ">^|</" + name + ">";
    return "</" + name + ">";
}

std::optional<ClipInsertion> ClipInsertionFor(int group, std::string_view title, std::string_view body,
                                              const ClipInsertOptions &options)
{
    if (group < 0 || group >= kClipGroupCount)
        return std::nullopt;

    // Leading blanks are dropped, so a padded "    serif" inserts "serif". A name with an inner
    // blank is quoted, single quotes winning when both options are on: "Times New Roman" becomes
    // "'Times New Roman'". An all-blank title inserts nothing.
    if (group == kGroupFontFaces) {
        const std::size_t first = title.find_first_not_of(' ');
        if (first == std::string_view::npos)
            return std::nullopt;
        const std::string face(title.substr(first));
        const bool blank = face.find(' ') != std::string::npos;
        if (blank && options.singleQuotes)
            return ClipInsertion{false, "'" + face + "'", {}};
        if (blank && options.doubleQuotes)
            return ClipInsertion{false, "\"" + face + "\"", {}};
        return ClipInsertion{false, face, {}};
    }

    if (body.empty())
        return std::nullopt;
    if (group == kGroupElements && (options.startTag || options.endTag)) {
        // The doctype and comment clips keep their bodies even with a tag box checked, since they
        // have no tag name to build from.
        if (lowerAscii(title) == "!doctype" || title == "<!--  -->")
            return SplitAtCaretMarker(body);
        std::string tag = ElementTagText(title, options.startTag, options.endTag);
        // The tag is upper-cased after it is built, so a title "a" gives "<A>^|</A>".
        std::transform(tag.begin(), tag.end(), tag.begin(), foldUpper);
        return SplitAtCaretMarker(tag);
    }
    return SplitAtCaretMarker(options.indent.empty() ? std::string(body) : indented(body, options.indent));
}

ClipEdit ApplyClipInsertion(const ClipInsertion &insertion, std::string_view selected)
{
    // Without a marker the text replaces the selection and the caret lands at its end with nothing
    // selected.
    if (!insertion.marker)
        return ClipEdit{insertion.start, insertion.start.size(), 0};
    if (selected.empty())
        return ClipEdit{insertion.text(), insertion.start.size(), 0};
    const std::string_view start = insertion.start, end = insertion.end;
    std::string result;
    // A selection that already begins with start and ends with end, ignoring case, is unwrapped;
    // any other selection is wrapped. The size check keeps the two ends from overlapping. For
    // example, with "<B>" and "</B>", "<b>hi</b>" gives "hi", and "hi" gives "<B>hi</B>"; either
    // way the whole result is left selected.
    if (selected.size() >= start.size() + end.size() && equalNoCase(selected.substr(0, start.size()), start) &&
        equalNoCase(selected.substr(selected.size() - end.size()), end))
        result = std::string(selected.substr(start.size(), selected.size() - start.size() - end.size()));
    else
        result = insertion.start + std::string(selected) + insertion.end;
    const std::size_t length = result.size();
    return ClipEdit{std::move(result), 0, length};
}

} // namespace tavro
