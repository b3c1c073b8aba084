/*
 * Keeps a key file as a list of lines, each with a flag for whether a "\n" followed it, so
 * serialize gives back exactly the bytes parsed and an edit touches only single lines. find walks
 * the lines once and tracks whether the latest group header matches; get, set and remove all
 * locate their line through it. kind sorts each trimmed line into a group header, a key or
 * anything else. set checks every input before it changes anything, and takes the CR ending style
 * that lineEnd finds.
 */
#include "platform/logic/keyfile.h"

namespace tavro {

namespace {

constexpr std::size_t npos = std::string::npos;

// A CR or LF inside would split the line, or be trimmed away when the line is read back.
bool writable(std::string_view s) { return s.find_first_of("\r\n") == std::string_view::npos; }

} // namespace

std::string_view trimKeyFileBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

KeyFileLines KeyFileLines::parse(std::string_view bytes)
{
    KeyFileLines f;
    while (!bytes.empty()) {
        const std::size_t eol = bytes.find('\n');
        // "a\nb" gives {"a", true} and {"b", false}, while "a\n" gives the single line {"a",
        // true}, so a final line break, or its absence, survives serialize. Empty input gives no
        // lines.
        f.lines_.push_back({std::string(bytes.substr(0, eol)), eol != std::string_view::npos});
        bytes = eol == std::string_view::npos ? std::string_view() : bytes.substr(eol + 1);
    }
    return f;
}

std::string KeyFileLines::serialize() const
{
    std::string out;
    for (const Line &l : lines_) {
        out += l.text;
        if (l.newline)
            out += '\n';
    }
    return out;
}

KeyFileLines::Kind KeyFileLines::kind(std::string_view line, std::string_view &name)
{
    line = trimKeyFileBlanks(line);
    if (line.empty() || line.front() == '#')
        return Kind::Other;
    if (line.front() == '[') {
        // The whole trimmed header, brackets included, is the name, and find compares it with
        // "[group]"; "[ g ]" or "[g] x" therefore never match the group g.
        name = line;
        return Kind::Group;
    }
    // Only the first '=' splits the line, so a value may itself hold '='.
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return Kind::Other;
    name = trimKeyFileBlanks(line.substr(0, eq));
    return Kind::Key;
}

std::size_t KeyFileLines::find(std::string_view group, std::string_view key, std::size_t *groupAt) const
{
    const std::string header = "[" + std::string(group) + "]";
    if (groupAt)
        *groupAt = npos;
    bool inGroup = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        std::string_view name;
        switch (kind(lines_[i].text, name)) {
        case Kind::Group:
            // Every header resets inGroup, so keys count only under a header of exactly this name.
            // A later group of the same name is searched as well, while groupAt keeps the first
            // one.
            inGroup = name == header;
            if (inGroup && groupAt && *groupAt == npos)
                *groupAt = i;
            break;
        case Kind::Key:
            if (inGroup && name == key)
                return i;
            break;
        case Kind::Other:
            break;
        }
    }
    return npos;
}

std::string KeyFileLines::lineEnd() const
{
    for (const Line &l : lines_)
        if (l.newline)
            return !l.text.empty() && l.text.back() == '\r' ? "\r" : "";
    return "";
}

std::optional<std::string> KeyFileLines::get(std::string_view group, std::string_view key) const
{
    const std::size_t at = find(group, key);
    if (at == npos)
        return std::nullopt;
    const std::string_view line = lines_[at].text;
    // This line was classed as a key, so it holds an '='. The value is everything after the first
    // one.
    return std::string(trimKeyFileBlanks(line.substr(line.find('=') + 1)));
}

bool KeyFileLines::set(std::string_view group, std::string_view key, std::string_view value)
{
    // A key that starts with '[' would read back as a header and one that starts with '#' as a
    // comment, an '=' in it would split the line elsewhere, and blanks around a key or value are
    // lost on reading. A bracket in the group name would keep its header from matching.
    if (group.empty() || key.empty() || !writable(group) || !writable(key) || !writable(value)
        || group.find_first_of("[]") != npos || key.find_first_of("=[#") != npos || trimKeyFileBlanks(key) != key
        || trimKeyFileBlanks(value) != value)
        return false;
    const std::string cr = lineEnd();
    std::size_t groupAt = npos;
    const std::size_t at = find(group, key, &groupAt);
    if (at != npos) {
        Line &l = lines_[at];
        // The replaced line keeps its own CR, whatever lineEnd says.
        const bool hadCr = !l.text.empty() && l.text.back() == '\r';
        l.text = std::string(key) + "=" + std::string(value) + (hadCr ? "\r" : "");
        return true;
    }
    const std::string line = std::string(key) + "=" + std::string(value) + cr;
    if (groupAt == npos) {
        // The old last line gets a break so that the new header starts a line of its own.
        if (!lines_.empty())
            lines_.back().newline = true;
        lines_.push_back({"[" + std::string(group) + "]" + cr, true});
        lines_.push_back({line, true});
        return true;
    }
    // After the group's last key, so comments that introduce the next group stay with it.
    std::size_t after = groupAt;
    for (std::size_t i = groupAt + 1; i < lines_.size(); ++i) {
        std::string_view name;
        const Kind k = kind(lines_[i].text, name);
        if (k == Kind::Group)
            break;
        if (k == Kind::Key)
            after = i;
    }
    // When the insertion point was the last line and had no break, the new line inherits that
    // missing break: "a=1" becomes "a=1\nb=2".
    const bool last = !lines_[after].newline;
    lines_[after].newline = true;
    lines_.insert(lines_.begin() + std::ptrdiff_t(after + 1), Line{line, !last});
    return true;
}

bool KeyFileLines::remove(std::string_view group, std::string_view key)
{
    const std::size_t at = find(group, key);
    if (at == npos)
        return false;
    const bool last = !lines_[at].newline;
    lines_.erase(lines_.begin() + std::ptrdiff_t(at));
    // The file keeps ending as it did: without a line break when its last line had none.
    if (last && at > 0 && at == lines_.size())
        lines_.back().newline = false;
    return true;
}

} // namespace tavro
