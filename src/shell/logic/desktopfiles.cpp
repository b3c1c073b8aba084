#include "shell/logic/desktopfiles.h"

#include "document/logic/utf8.h"
#include "platform/logic/keyfile.h"

namespace tavro {

namespace {

constexpr char kEntryGroup[] = "Desktop Entry";

// The string-value escapes of a key file.
std::optional<std::string> escapeValue(std::string_view s)
{
    if (!isValidUtf8(s.data(), s.size()))
        return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char ch = s[i];
        switch (ch) {
        // Readers drop blanks around a value: one at either end is written as \s.
        case ' ': out += i == 0 || i + 1 == s.size() ? "\\s" : " "; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f)
                return std::nullopt;
            out += ch;
        }
    }
    return out;
}

// One Exec argument, quoted when it holds a reserved character; '%' doubled.
std::string execArgument(std::string_view arg)
{
    constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string out;
    const bool quote = arg.empty() || arg.find_first_of(reserved) != std::string_view::npos;
    if (quote)
        out += '"';
    for (const char ch : arg) {
        if (quote && (ch == '"' || ch == '`' || ch == '$' || ch == '\\'))
            out += '\\';
        out += ch;
        if (ch == '%')
            out += '%';
    }
    if (quote)
        out += '"';
    return out;
}

std::string folderOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return ".";
    return slash == 0 ? "/" : std::string(path.substr(0, slash));
}

} // namespace

std::optional<std::string> ExecValue(std::string_view program)
{
    // GLib checks that the Exec line's first word names a program before it fills the field
    // codes, so "%%" there names nothing and the entry never starts: a path holding '%' is
    // handed to a shell that starts it, its word then filled like any other argument.
    if (program.find('%') != std::string_view::npos)
        return escapeValue("/bin/sh -c " + execArgument("exec \"$0\" \"$@\"") + " " + execArgument(program) + " %F");
    return escapeValue(execArgument(program) + " %F");
}

std::optional<std::string> UserDesktopEntry(std::string_view entry, std::string_view program)
{
    const auto exec = ExecValue(program);
    KeyFileLines file = KeyFileLines::parse(entry);
    if (!exec || !file.set(kEntryGroup, "Exec", *exec))
        return std::nullopt;
    return file.serialize();
}

std::optional<std::string> AssociationDesktopEntry(std::string_view entry, std::string_view program)
{
    const auto exec = ExecValue(program);
    KeyFileLines file = KeyFileLines::parse(entry);
    if (!exec || !file.set(kEntryGroup, "Exec", *exec) || !file.set(kEntryGroup, "NoDisplay", "true"))
        return std::nullopt;
    return file.serialize();
}

std::optional<std::string> ShortcutDesktopEntry(std::string_view entry, std::string_view program)
{
    const auto exec = ExecValue(program);
    const auto folder = escapeValue(folderOf(program));
    KeyFileLines file = KeyFileLines::parse(entry);
    if (!exec || !folder || !file.set(kEntryGroup, "Name", kShortcutName) || !file.set(kEntryGroup, "Exec", *exec)
        || !file.set(kEntryGroup, "Path", *folder))
        return std::nullopt;
    file.remove(kEntryGroup, "MimeType");
    return file.serialize();
}

std::string SendToScript(std::string_view program)
{
    // Single quotes take every byte literally; a quote inside ends them, adds one and reopens.
    std::string quoted = "'";
    for (const char ch : program)
        quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    quoted += "'";
    return "#!/bin/sh\n"
           "# Opens the files selected in the file manager in Tavro.\n"
           "exec " + quoted + " -- \"$@\"\n";
}

std::optional<std::string> UserDirFromFile(std::string_view userDirs, std::string_view name, std::string_view home)
{
    const std::string key = "XDG_" + std::string(name) + "_DIR=\"";
    std::optional<std::string> found;
    while (!userDirs.empty()) {
        const std::size_t eol = userDirs.find('\n');
        std::string_view line = userDirs.substr(0, eol);
        userDirs = eol == std::string_view::npos ? std::string_view() : userDirs.substr(eol + 1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (!line.starts_with(key))
            continue;
        line.remove_prefix(key.size());
        std::string value;
        bool closed = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) {
                value += line[++i];
            } else if (line[i] == '"') {
                closed = true;
                break;
            } else {
                value += line[i];
            }
        }
        if (!closed)
            continue;
        // Only "$HOME/..." and absolute paths are allowed; anything else is ignored.
        if (value == "$HOME")
            found = std::string(home);
        else if (value.starts_with("$HOME/"))
            found = std::string(home) + value.substr(5);
        else if (value.starts_with("/"))
            found = value;
    }
    return found;
}

} // namespace tavro
