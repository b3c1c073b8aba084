#pragma once
// A freedesktop key file (desktop entry, mimeapps.list) read and edited line by line: a change
// rewrites only the line it changes, so comments, other groups, odd spacing, line endings and a
// missing final line break all stay as they were.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

// A key file's text without the blanks (and CR) a line may carry around it.
std::string_view trimKeyFileBlanks(std::string_view s);

class KeyFileLines {
public:
    // Never fails: any bytes are some file; lines that are neither groups nor keys are kept.
    static KeyFileLines parse(std::string_view bytes);
    std::string serialize() const;

    // The value of the first line of key in a group of that name (a name may head several
    // groups), without surrounding blanks; nullopt when there is none.
    std::optional<std::string> get(std::string_view group, std::string_view key) const;
    // Replaces the value of that first line; else adds the key after the last key of the first
    // group of that name; else adds the group at the end. False, changing nothing, when the
    // names or the value cannot be written as a line that reads back as themselves.
    bool set(std::string_view group, std::string_view key, std::string_view value);
    // Removes that first line; false when there is none.
    bool remove(std::string_view group, std::string_view key);

private:
    struct Line {
        std::string text;     // without its "\n" (a "\r" before it stays in the text)
        bool newline = false; // false only for a last line without a line break
    };
    enum class Kind { Other, Group, Key };
    static Kind kind(std::string_view line, std::string_view &name);
    // Index of the key's line (npos when none); *group gets the first group of that name.
    std::size_t find(std::string_view group, std::string_view key, std::size_t *groupAt = nullptr) const;
    std::string lineEnd() const; // "\r" for files written with CR LF, else ""

    std::vector<Line> lines_;
};

} // namespace tavro
