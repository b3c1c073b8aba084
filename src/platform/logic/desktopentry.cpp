/*
 * Finds the desktop's program for a MIME type and turns it into arguments. MimeDefaults lists the
 * entries a mimeapps.list names, DesktopEntryExec splits an entry's Exec value into arguments, and
 * ExpandExec fills in the field codes with the URL and path. The Exec value has its key-file
 * escapes undone first and its own quoting read second, so the two layers never mix. Every lookup
 * goes through KeyFileLines and parses the whole text again.
 */
#include "platform/logic/desktopentry.h"

#include "platform/logic/keyfile.h"

namespace tavro {

namespace {

// The value of key in group, from a key file (desktop entry or mimeapps.list).
std::optional<std::string> keyValue(std::string_view file, std::string_view group, std::string_view key)
{
    // The whole text is parsed on each call, so reading several keys costs several parses.
    return KeyFileLines::parse(file).get(group, key);
}

// The string escapes of a key file value: \s \n \t \r \\.
std::string unescapeValue(std::string_view v)
{
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // A backslash as the last character has nothing to escape and is kept as it is.
        if (v[i] != '\\' || i + 1 == v.size()) {
            out += v[i];
            continue;
        }
        switch (v[++i]) {
        case 's': out += ' '; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        // An unknown escape keeps both characters: "\x" stays "\x".
        default: out += '\\'; out += v[i]; break;
        }
    }
    return out;
}

} // namespace

std::vector<std::string> MimeDefaults(std::string_view listFile, std::string_view mime)
{
    std::vector<std::string> out;
    const auto value = keyValue(listFile, "Default Applications", mime);
    if (!value)
        return out;
    std::string_view rest = *value;
    while (!rest.empty()) {
        // Entries are split at semicolons and trimmed, and empty pieces are skipped: "a.desktop;
        // b.desktop;" gives two entries.
        const std::size_t semi = rest.find(';');
        const std::string_view one = trimKeyFileBlanks(rest.substr(0, semi));
        if (!one.empty())
            out.emplace_back(one);
        rest = semi == std::string_view::npos ? std::string_view() : rest.substr(semi + 1);
    }
    return out;
}

std::optional<std::vector<std::string>> DesktopEntryExec(std::string_view entryFile)
{
    const auto raw = keyValue(entryFile, "Desktop Entry", "Exec");
    if (!raw)
        return std::nullopt;
    // Escapes go before quoting: four backslashes in the file become two here, and inside quotes
    // those two then become one.
    const std::string line = unescapeValue(*raw);
    std::vector<std::string> args;
    std::string cur;
    bool inArg = false, quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (quoted) {
            if (ch == '"') {
                quoted = false;
            } else if (ch == '\\' && i + 1 < line.size()
                       && std::string_view("\"`$\\").find(line[i + 1]) != std::string_view::npos) {
                cur += line[++i];
            } else {
                cur += ch;
            }
        } else if (ch == ' ' || ch == '\t') {
            // Only a started argument is pushed, so runs of blanks make no empty arguments, while
            // "" still gives one because the quote sets inArg.
            if (inArg)
                args.push_back(cur);
            cur.clear();
            inArg = false;
        } else if (ch == '"') {
            quoted = inArg = true;
        } else {
            cur += ch;
            inArg = true;
        }
    }
    // An unclosed quote makes the whole line unusable rather than guessing at it.
    if (quoted)
        return std::nullopt;
    if (inArg)
        args.push_back(cur);
    // An empty program name, as from a leading "", cannot be run.
    if (args.empty() || args.front().empty())
        return std::nullopt;
    return args;
}

std::vector<std::string> ExpandExec(const std::vector<std::string> &exec, std::string_view url,
                                    std::string_view path)
{
    std::vector<std::string> out;
    bool fileGiven = false;
    for (std::size_t a = 0; a < exec.size(); ++a) {
        const std::string &arg = exec[a];
        // A field code standing alone as an argument may vanish entirely.
        if (a > 0 && arg.size() == 2 && arg[0] == '%') {
            switch (arg[1]) {
            case 'u': case 'U': out.emplace_back(url); fileGiven = true; continue;
            case 'f': case 'F': out.emplace_back(path); fileGiven = true; continue;
            case '%': out.emplace_back("%"); continue;
            default: continue;
            }
        }
        std::string s;
        for (std::size_t i = 0; i < arg.size(); ++i) {
            // A trailing lone % is kept; inside a longer argument an unknown code vanishes while
            // the rest stays: "--x=%i" becomes "--x=".
            if (arg[i] != '%' || i + 1 == arg.size()) {
                s += arg[i];
                continue;
            }
            switch (arg[++i]) {
            case 'u': case 'U': s += url; fileGiven = true; break;
            case 'f': case 'F': s += path; fileGiven = true; break;
            case '%': s += '%'; break;
            default: break;
            }
        }
        out.push_back(s);
    }
    // Example: Exec "viewer --new" with URL u gives "viewer", "--new", u.
    if (!fileGiven)
        out.emplace_back(url);
    return out;
}

} // namespace tavro
