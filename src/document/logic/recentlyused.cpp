#include "document/logic/recentlyused.h"

#include <algorithm>
#include <string_view>

namespace tavro {

namespace {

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

constexpr const char *kEmptyList = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<xbel version=\"1.0\"\n"
                                   "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
                                   "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
                                   ">\n</xbel>\n";

bool blank(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// The list opens and closes, and every entry in it is closed before the next one starts.
bool whole(const std::string &text)
{
    const auto open = text.find("<xbel");
    const auto close = text.rfind("</xbel>");
    if (open == std::string::npos || close == std::string::npos || close < open || !blank(text.substr(close + 7)))
        return false;
    for (auto at = text.find("<bookmark ", open); at != std::string::npos && at < close;) {
        const auto next = text.find("<bookmark ", at + 1);
        const auto end = text.find("</bookmark>", at);
        const auto tagEnd = text.find('>', at);
        const bool selfClosed = tagEnd != std::string::npos && text[tagEnd - 1] == '/';
        const auto limit = std::min(next, close);
        if (!selfClosed && (end == std::string::npos || end > limit))
            return false;
        at = next;
    }
    return true;
}

} // namespace

std::optional<std::string> RecordRecentlyUsed(const std::string &existing, const std::string &uri,
                                              const std::string &mimeType, const std::string &isoTime,
                                              const std::string &appName, const std::string &appExec)
{
    if (!blank(existing) && !whole(existing))
        return std::nullopt;
    std::string text = existing;
    // Drop earlier entries for the same file; the new one goes last, as the newest.
    const std::string href = "<bookmark href=\"" + escapeXml(uri) + "\"";
    for (auto at = text.find(href); at != std::string::npos; at = text.find(href)) {
        auto from = at;
        while (from > 0 && (text[from - 1] == ' ' || text[from - 1] == '\t'))
            --from;
        const auto tagEnd = text.find('>', at);
        const auto end = text[tagEnd - 1] == '/' ? tagEnd + 1 : text.find("</bookmark>", at) + 11;
        auto to = end;
        if (to < text.size() && text[to] == '\n')
            ++to;
        text.erase(from, to - from);
    }
    if (blank(text))
        text = kEmptyList;
    const std::string t = escapeXml(isoTime);
    const std::string entry = "  " + href + " added=\"" + t + "\" modified=\"" + t + "\" visited=\"" + t + "\">\n"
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
    const auto close = text.rfind("</xbel>");
    text.insert(close, entry);
    return text;
}

} // namespace tavro
