#include "document/logic/recentlyused.h"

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

} // namespace

std::string RecordRecentlyUsed(const std::string &existing, const std::string &uri, const std::string &mimeType,
                               const std::string &isoTime, const std::string &appName, const std::string &appExec)
{
    std::string text = existing;
    // Drop earlier entries for the same file; the new one goes last, as the newest.
    const std::string href = "<bookmark href=\"" + escapeXml(uri) + "\"";
    for (auto at = text.find(href); at != std::string::npos; at = text.find(href)) {
        auto from = at;
        while (from > 0 && (text[from - 1] == ' ' || text[from - 1] == '\t'))
            --from;
        const auto end = text.find("</bookmark>", at);
        const auto close = text.rfind("</xbel>");
        // An entry left unclosed by a broken writer ends where the list does.
        auto to = end != std::string::npos ? end + 11 : (close != std::string::npos && close > at ? close : text.size());
        if (to < text.size() && text[to] == '\n')
            ++to;
        text.erase(from, to - from);
    }
    if (text.find("</xbel>") == std::string::npos)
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
