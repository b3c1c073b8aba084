// The settings file: sections in brackets, "key=value" lines, read leniently and written
// in place, so hand-edited files keep every comment, unknown key and line ending they had.
// UTF-8 (with or without a byte-order mark) and UTF-16 with a byte-order mark are read, and
// written back in the encoding they came in; names and values are UTF-8 here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

class IniFile {
public:
    // Never fails: any bytes are some file, odd lines are simply kept as they are.
    static IniFile parse(const std::string &bytes);
    // A missing or unreadable file reads as an empty one, and so does anything but a regular
    // file. Of a file over kLoadLimit bytes the lines in its first kLoadLimit bytes are read.
    static IniFile load(const std::string &path);
    static constexpr std::uint64_t kLoadLimit = 64u << 20;
    // Writes through a temporary file in the same folder and renames it over the target,
    // so a failure leaves the old file whole. Returns false on any failure, and without
    // writing when this came from a file that load could not read whole.
    bool save(const std::string &path) const;

    // How load found its file, and why it could not read it whole.
    enum class Source { Missing, Whole, Start, Unreadable };
    Source source() const { return source_; }
    const std::string &loadError() const { return loadError_; }

    std::string serialize() const;

    // Value with surrounding blanks and one pair of matching quotes removed;
    // nullopt when the key is missing.
    std::optional<std::string> get(std::string_view section, std::string_view key) const;
    // Returns false (and changes nothing) when the section or key cannot be written as a
    // line that reads back as the same name, or when in a UTF-16 file a name or the value is
    // not UTF-8. A value is cut at its first line break.
    bool set(std::string_view section, std::string_view key, std::string_view value);
    // True when get() gives value back exactly as set: no line break, no blank at either end,
    // not wrapped in a pair of quotes.
    static bool keeps(std::string_view value);

    bool readBool(std::string_view section, std::string_view key, bool def) const;
    int readInt(std::string_view section, std::string_view key, int def) const;
    std::string readString(std::string_view section, std::string_view key, const std::string &def) const;
    void writeBool(std::string_view section, std::string_view key, bool value);
    void writeInt(std::string_view section, std::string_view key, int value);
    void writeString(std::string_view section, std::string_view key, std::string_view value);

    // Names as first spelled in the file, each once, in file order.
    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

private:
    enum class Kind { Other, Section, Key };
    enum class Encoding { Utf8, Utf8Bom, Utf16LE, Utf16BE };
    struct Line {
        std::string text; // without its line ending
        std::string eol;  // "\r\n", "\n", or "" for a last line without one
        // UTF-16: the line's bytes as read (ending included) while it is unchanged, so lines
        // that do not decode cleanly are still written back as they were.
        std::string raw;
        bool keepRaw = false;
        Kind kind = Kind::Other;
        std::string name;       // section name or key, trimmed
        size_t valueStart = 0;  // Key: offset of the value's first non-blank byte
    };

    static Line classify(std::string text, std::string eol);
    // Index of the key line, or npos; *insertAt gets where a new key of the section goes
    // (npos when the section is missing).
    size_t findKey(std::string_view section, std::string_view key, size_t *insertAt) const;
    void insertLine(size_t at, std::string text);
    bool utf16() const { return encoding_ == Encoding::Utf16LE || encoding_ == Encoding::Utf16BE; }
    std::string encode(std::string_view utf8) const;
    static IniFile parseUtf16(const std::string &bytes, bool bigEndian);

    std::vector<Line> lines_;
    std::string eol_ = "\r\n"; // line ending of new lines: the file's first one
    Encoding encoding_ = Encoding::Utf8;
    std::string trailer_; // UTF-16: an odd last byte, kept where it was
    Source source_ = Source::Missing;
    std::string loadError_;
};

} // namespace tavro
