/*
 * Records a file as just used in the desktop's shared recently-used XBEL list by editing the
 * list's text rather than rebuilding it. readShape scans the markup once and checks that it is
 * well formed enough to edit. It returns where the root ends and which direct bookmark children
 * already name the URI. RecordRecentlyUsed then copies the text around those bookmarks, leaving
 * them out, and inserts one fresh bookmark just before the root's end, so every other byte passes
 * through unchanged. A blank list is first replaced by a minimal empty one, and any scan failure
 * gives nullopt.
 */
#include "document/logic/recentlyused.h"

#include <string_view>
#include <vector>

namespace tavro {

namespace {

// Replaces the five characters that markup reserves with their named references, so a value can
// sit inside a double-quoted attribute; e.g. a&b becomes a&amp;b. Every other byte, including the
// bytes of non-ASCII UTF-8, is copied as is.
std::string escapeXml(const std::string &s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

// The list used when none exists yet: a root with no bookmarks, whose namespace declarations give
// meaning to the mime: and bookmark: prefixes that each new entry uses.
constexpr const char *kEmptyList = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<xbel version=\"1.0\"\n"
                                   "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
                                   "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
                                   ">\n</xbel>\n";

// Whitespace as markup counts it. blank is true for an empty view too, so an empty file and one
// holding only spaces or line ends both count as no list.
bool space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool blank(std::string_view s)
{
    for (const char c : s)
        if (!space(c))
            return false;
    return true;
}

// An attribute value with the markup's references undone, for comparing with a URI; a
// reference it does not know stays as written.
std::string unescapeXml(std::string_view v)
{
    // Only these five named references are undone; a numeric reference such as &#38; stays as
    // written, so an href spelled with one will not match uri.
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    for (std::size_t i = 0; i < v.size();) {
        bool done = false;
        if (v[i] == '&') {
            for (const auto &[name, ch] : kNamed) {
                if (v.substr(i, name.size()) == name) {
                    out += ch;
                    i += name.size();
                    done = true;
                    break;
                }
            }
        }
        if (!done)
            out += v[i++];
    }
    return out;
}

// Where the list's parts are: the root's end tag (or its "/>" when it has no content) and
// the bookmarks directly inside it that name uri.
struct ListShape {
    std::size_t rootEnd = 0;   // offset of "</xbel>", or of "/>" when selfClosed
    bool selfClosed = false;
    // The ranges come in document order and never overlap, since each is a whole direct child of
    // the root; RecordRecentlyUsed relies on this to copy the text in one forward pass.
    std::vector<std::pair<std::size_t, std::size_t>> ours; // [begin, end) of our bookmarks
};

// Reads the list as markup, in one pass with no recursion: a list that is not well formed
// enough to know where each element ends (an unclosed tag, comment or quote, mismatched or
// missing end tags, text outside the root) gives nothing.
std::optional<ListShape> readShape(std::string_view t, std::string_view uri)
{
    // open is a stack of element names: size 1 means only the root is open. childBegin and
    // childIsOurs remember the direct child being read, so that when its end tag brings the stack
    // back to size 1, its whole range can be recorded if its href matched.
    ListShape shape;
    std::vector<std::string_view> open; // names of the elements we are inside
    bool rootDone = false;
    std::size_t childBegin = 0;         // start of the root's child being read
    bool childIsOurs = false;
    std::size_t i = 0;
    if (t.substr(0, 3) == "\xEF\xBB\xBF")
        i = 3;
    // Moves i just past the next occurrence of end, or returns false when end never comes; the
    // callers treat that as an unclosed comment, section or instruction.
    const auto skipTo = [&](std::string_view end) {
        const std::size_t at = t.find(end, i);
        if (at == std::string_view::npos)
            return false;
        i = at + end.size();
        return true;
    };
    // Stops at whitespace, '>', '/', '=' or '<', so the name found may be empty; callers reject an
    // empty element or attribute name.
    const auto nameEnd = [&](std::size_t from) {
        while (from < t.size() && !space(t[from]) && t[from] != '>' && t[from] != '/' && t[from] != '='
               && t[from] != '<')
            ++from;
        return from;
    };
    while (i < t.size()) {
        // Character data: only whitespace may stand outside every element, before or after the
        // root; text inside the root is skipped without checks.
        if (t[i] != '<') {
            const std::size_t next = std::min(t.find('<', i), t.size());
            if (open.empty() && !blank(t.substr(i, next - i)))
                return std::nullopt;
            i = next;
            continue;
        }
        const std::string_view rest = t.substr(i);
        if (rest.starts_with("<!--")) {
            i += 4;
            if (!skipTo("-->"))
                return std::nullopt;
        } else if (rest.starts_with("<![CDATA[")) {
            // CDATA is allowed only inside an element; its content is skipped whole, so a '<' in
            // it is never read as a tag.
            if (open.empty())
                return std::nullopt;
            i += 9;
            if (!skipTo("]]>"))
                return std::nullopt;
        } else if (rest.starts_with("<?")) {
            i += 2;
            if (!skipTo("?>"))
                return std::nullopt;
        } else if (rest.starts_with("<!")) {
            // A document type declaration, before the root: its quotes and brackets may hold '>'.
            if (!open.empty() || rootDone)
                return std::nullopt;
            // depth counts the brackets of an internal subset and quote holds the quote that
            // opened a literal, so '>' ends the declaration only when neither is open.
            int depth = 0;
            char quote = 0;
            for (i += 2;; ++i) {
                if (i >= t.size())
                    return std::nullopt;
                const char c = t[i];
                if (quote) {
                    quote = c == quote ? 0 : quote;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '[') {
                    ++depth;
                } else if (c == ']') {
                    --depth;
                } else if (c == '>' && depth <= 0) {
                    ++i;
                    break;
                }
            }
        } else if (rest.starts_with("</")) {
            // An end tag must name the innermost open element and may have whitespace before its
            // '>'; e.g. </bookmark > closes <bookmark>. Closing the root records where its end tag
            // starts, which is where the new entry will go.
            const std::size_t tagAt = i;
            const std::size_t end = nameEnd(i + 2);
            const std::string_view name = t.substr(i + 2, end - i - 2);
            i = end;
            while (i < t.size() && space(t[i]))
                ++i;
            if (open.empty() || name != open.back() || i >= t.size() || t[i] != '>')
                return std::nullopt;
            ++i;
            open.pop_back();
            if (open.empty()) {
                shape.rootEnd = tagAt;
                rootDone = true;
            } else if (open.size() == 1 && childIsOurs) {
                shape.ours.emplace_back(childBegin, i);
            }
        } else {
            const std::size_t tagAt = i;
            const std::size_t end = nameEnd(i + 1);
            const std::string_view name = t.substr(i + 1, end - i - 1);
            // Only one root may appear, it must be named xbel, and no element may follow it.
            if (name.empty() || rootDone || (open.empty() && name != "xbel"))
                return std::nullopt;
            // A tag read while only the root is open is a direct child of the root; only such tags
            // can count as our bookmarks.
            const bool child = open.size() == 1;
            bool ours = false;
            i = end;
            // Attributes up to the tag's end; a quoted value may hold '>' or '/'.
            for (;;) {
                while (i < t.size() && space(t[i]))
                    ++i;
                if (i >= t.size())
                    return std::nullopt;
                if (t[i] == '>' || (t[i] == '/' && i + 1 < t.size() && t[i + 1] == '>'))
                    break;
                const std::size_t attrEnd = nameEnd(i);
                const std::string_view attr = t.substr(i, attrEnd - i);
                i = attrEnd;
                while (i < t.size() && space(t[i]))
                    ++i;
                if (attr.empty() || i >= t.size() || t[i] != '=')
                    return std::nullopt;
                ++i;
                while (i < t.size() && space(t[i]))
                    ++i;
                if (i >= t.size() || (t[i] != '"' && t[i] != '\''))
                    return std::nullopt;
                // A value runs to the next copy of its own quote, so the other quote, '>' and '/'
                // inside it are read as text.
                const std::size_t close = t.find(t[i], i + 1);
                if (close == std::string_view::npos)
                    return std::nullopt;
                // The decoded href is compared with uri exactly; when a tag has several href
                // attributes, the last one decides.
                if (child && name == "bookmark" && attr == "href")
                    ours = unescapeXml(t.substr(i + 1, close - i - 1)) == uri;
                i = close + 1;
            }
            // Self-closing: for the root, rootEnd is where '/>' starts, so the caller can replace
            // those two characters; a matching direct child is recorded from its '<' to past its
            // '>'.
            if (t[i] == '/') {
                i += 2;
                if (open.empty()) {
                    shape.rootEnd = i - 2;
                    shape.selfClosed = rootDone = true;
                } else if (child && ours) {
                    shape.ours.emplace_back(tagAt, i);
                }
            } else {
                // An opening tag pushes its name; for a direct child, its start and whether it
                // matched are kept until its end tag.
                ++i;
                open.push_back(name);
                if (child) {
                    childBegin = tagAt;
                    childIsOurs = ours;
                }
            }
        }
    }
    // Reaching the end of the text inside the root, or without any root, is failure: rootDone is
    // set only when the root closes.
    if (!rootDone)
        return std::nullopt;
    return shape;
}

} // namespace

std::optional<std::string> RecordRecentlyUsed(const std::string &existing, const std::string &uri,
                                              const std::string &mimeType, const std::string &isoTime,
                                              const std::string &appName, const std::string &appExec)
{
    // A blank existing list is read as the empty one, so the first use still produces a
    // well-formed file.
    const std::string_view list = blank(existing) ? std::string_view(kEmptyList) : std::string_view(existing);
    const auto shape = readShape(list, uri);
    if (!shape)
        return std::nullopt;
    // One escaped time serves as added, modified and visited, and as the application's modified
    // time. count is always 1, as any earlier entry for uri is removed rather than updated.
    const std::string t = escapeXml(isoTime);
    const std::string entry = "  <bookmark href=\"" + escapeXml(uri) + "\" added=\"" + t + "\" modified=\"" + t
        + "\" visited=\"" + t + "\">\n"
        "    <info>\n"
        "      <metadata owner=\"http://freedesktop.org\">\n"
        "        <mime:mime-type type=\"" + escapeXml(mimeType) + "\"/>\n"
        "        <bookmark:applications>\n"
        "          <bookmark:application name=\"" + escapeXml(appName) + "\" exec=\"" + escapeXml(appExec)
        + "\" modified=\"" + t + "\" count=\"1\"/>\n"
        "        </bookmark:applications>\n"
        "      </metadata>\n"
        "    </info>\n"
        "  </bookmark>\n";

    // Earlier entries for the same file go, each with its indent and line end; the new one
    // goes last, as the newest.
    std::string out;
    out.reserve(list.size() + entry.size() + 16);
    std::size_t copied = 0;
    // Each matching bookmark is cut along with the spaces or tabs before it on its line and one
    // line end after it. The cut never reaches back into text already copied. For example, "
    // <bookmark .../>\n" disappears whole and leaves no blank line.
    for (const auto &[begin, end] : shape->ours) {
        std::size_t from = begin, to = end;
        while (from > copied && (list[from - 1] == ' ' || list[from - 1] == '\t'))
            --from;
        if (to < list.size() && list[to] == '\n')
            ++to;
        out.append(list.substr(copied, from - copied));
        copied = to;
    }
    // A root written as <xbel .../> has no end tag. Everything up to its '/>' is copied, '>' then
    // opens the root, the entry and an end tag follow, and whatever came after '/>' is kept.
    if (shape->selfClosed) {
        out.append(list.substr(copied, shape->rootEnd - copied));
        out += ">\n" + entry + "</xbel>";
        out.append(list.substr(shape->rootEnd + 2));
    } else {
        out.append(list.substr(copied, shape->rootEnd - copied));
        // The end tag starts a line of its own.
        if (!out.empty() && out.back() != '\n')
            out += '\n';
        out += entry;
        // The end tag and everything after it are copied unchanged.
        out.append(list.substr(shape->rootEnd));
    }
    return out;
}

} // namespace tavro
