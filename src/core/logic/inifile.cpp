/*
 * Holds the file as a list of Line records, each with its text, its ending and what classify made
 * of it, so serialize rebuilds the same bytes except for lines that set replaced or insertLine
 * added. parse chooses the UTF-8 or UTF-16 path by byte-order mark; UTF-16 lines are decoded to
 * UTF-8 for lookups but keep their original bytes for writing. Every typed read and write goes
 * through get or set, and both locate keys with findKey by case-insensitive name. load records how
 * it read the file in source_, and save checks that before writing.
 */
#include "core/logic/inifile.h"

#include "platform/logic/fileio.h"
#include "platform/logic/readback.h"

#include <cerrno>
#include <cstdint>


namespace tavro {

namespace {

bool isBlank(char c)
{
    // '\n' is absent because lines are split on it before trimming; '\r' counts, so a stray
    // carriage return is trimmed away.
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Returns a view into s, so it is only valid while the string behind s lives.
std::string_view trim(std::string_view s)
{
    size_t b = 0;
    while (b < s.size() && isBlank(s[b]))
        ++b;
    size_t e = s.size();
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Folds ASCII only: bytes of 0x80 and above must match exactly, so differently cased non-ASCII
// names stay distinct.
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

bool contains(std::string_view s, std::string_view chars)
{
    return s.find_first_of(chars) != std::string_view::npos;
}

// Linear search that keeps the first spelling; used to merge names repeated in the file.
void addUnique(std::vector<std::string> &names, std::string_view name)
{
    for (const auto &n : names)
        if (sameName(n, name))
            return;
    names.emplace_back(name);
}

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
constexpr char32_t kReplacement = 0xFFFD;

// Expects a code point no higher than 0x10FFFF; callers give it decoded UTF-16 or nextUtf8 output.
// For example, U+00E9 becomes 0xC3 0xA9.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The next code point of strict UTF-8 at `at` (advanced); nullopt at an invalid sequence.
std::optional<char32_t> nextUtf8(std::string_view s, size_t &at)
{
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    // Reads s[at] before any bounds check, so callers must keep at < s.size(); both loops do.
    const unsigned char lead = b(at);
    size_t length;
    char32_t c, min;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, min = 0x10000;
    } else {
        return std::nullopt;
    }
    // Rejects a sequence that is cut off by the end of the input.
    if (s.size() - at < length)
        return std::nullopt;
    for (size_t i = 1; i < length; ++i) {
        if ((b(at + i) & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (b(at + i) & 0x3F);
    }
    // The minimum rejects overlong forms: E0 80 80 decodes to 0, below 0x800. UTF-16 surrogate
    // values are rejected as well.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    at += length;
    return c;
}

bool validUtf8(std::string_view s)
{
    for (size_t at = 0; at < s.size();)
        if (!nextUtf8(s, at))
            return false;
    return true;
}

} // namespace

IniFile::Line IniFile::classify(std::string text, std::string eol)
{
    Line line;
    line.text = std::move(text);
    line.eol = std::move(eol);
    std::string_view t = trim(line.text);
    // Blank lines and lines whose first non-blank is ';' stay Kind::Other and are never matched.
    if (t.empty() || t.front() == ';')
        return line;
    if (t.front() == '[') {
        size_t close = t.find(']');
        line.kind = Kind::Section;
        // The name runs to the first ']' or, without one, to the line's end, and is trimmed: "[
        // Main ] x" names "Main", and a lone "[" names "".
        line.name = trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        return line;
    }
    // The position is searched in the untrimmed text so valueStart is an offset into line.text; "a
    // = b" gives name "a" and valueStart 4.
    size_t eq = line.text.find('=');
    if (eq == std::string::npos)
        return line;
    std::string_view key = trim(std::string_view(line.text).substr(0, eq));
    // A line such as "=x" has no key and stays Other.
    if (key.empty())
        return line;
    line.kind = Kind::Key;
    line.name = key;
    size_t v = eq + 1;
    while (v < line.text.size() && isBlank(line.text[v]))
        ++v;
    line.valueStart = v;
    return line;
}

IniFile IniFile::parse(const std::string &input)
{
    // FF FE marks UTF-16 little-endian and FE FF big-endian. Only these two marks switch decoding;
    // anything else is read as bytes.
    if (input.size() >= 2 && input[0] == '\xFF' && input[1] == '\xFE')
        return parseUtf16(input, false);
    if (input.size() >= 2 && input[0] == '\xFE' && input[1] == '\xFF')
        return parseUtf16(input, true);
    IniFile ini;
    // A byte-order mark is not part of the first section's name.
    const bool bom = input.starts_with(kUtf8Bom);
    // Both branches yield a temporary string bound to the reference, which lives to the end of the
    // function and lacks the mark when there was one.
    const std::string &bytes = bom ? input.substr(3) : input;
    if (bom)
        ini.encoding_ = Encoding::Utf8Bom;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t nl = bytes.find('\n', pos);
        if (nl == std::string::npos) {
            ini.lines_.push_back(classify(bytes.substr(pos), ""));
            break;
        }
        // Only '\r' directly before '\n' makes CRLF; a lone '\r' stays in the text. Input that
        // ends in '\n' adds no empty last line, because the loop stops at the end.
        bool crlf = nl > pos && bytes[nl - 1] == '\r';
        size_t end = crlf ? nl - 1 : nl;
        ini.lines_.push_back(classify(bytes.substr(pos, end - pos), crlf ? "\r\n" : "\n"));
        pos = nl + 1;
    }
    // New lines copy the first line's ending; a file of one unterminated line keeps the "\r\n"
    // default.
    if (!ini.lines_.empty() && !ini.lines_.front().eol.empty())
        ini.eol_ = ini.lines_.front().eol;
    return ini;
}

IniFile IniFile::parseUtf16(const std::string &bytes, bool bigEndian)
{
    IniFile ini;
    ini.encoding_ = bigEndian ? Encoding::Utf16BE : Encoding::Utf16LE;
    // Drops an odd final byte from decoding; for 7 bytes, end is 6 and the seventh byte goes to
    // trailer_ so serialize restores it.
    const size_t end = bytes.size() - (bytes.size() % 2);
    ini.trailer_ = bytes.substr(end);
    const auto unit = [&](size_t at) -> char16_t {
        const auto hi = static_cast<unsigned char>(bytes[bigEndian ? at : at + 1]);
        const auto lo = static_cast<unsigned char>(bytes[bigEndian ? at + 1 : at]);
        return static_cast<char16_t>(hi << 8 | lo);
    };
    // Starts after the two-byte mark; every offset stays even, so units never straddle bytes.
    size_t pos = 2;
    while (pos < end) {
        size_t nl = pos;
        while (nl < end && unit(nl) != u'\n')
            nl += 2;
        const bool hasEol = nl < end;
        const bool crlf = hasEol && nl > pos && unit(nl - 2) == u'\r';
        const size_t textEnd = crlf ? nl - 2 : nl;
        std::string text;
        for (size_t at = pos; at < textEnd; at += 2) {
            char32_t c = unit(at);
            // A pair makes one code point; a lone surrogate reads as U+FFFD (its bytes stay in raw).
            if (c >= 0xD800 && c <= 0xDBFF && at + 2 < textEnd && unit(at + 2) >= 0xDC00 && unit(at + 2) <= 0xDFFF) {
                // Example: D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                c = 0x10000 + ((c - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
                at += 2;
            } else if (c >= 0xD800 && c <= 0xDFFF) {
                c = kReplacement;
            }
            appendUtf8(text, c);
        }
        const size_t next = hasEol ? nl + 2 : end;
        Line line = classify(std::move(text), hasEol ? (crlf ? "\r\n" : "\n") : "");
        // raw covers the line ending too, and keepRaw makes serialize copy these bytes until set
        // replaces the Line, since classify always returns keepRaw false.
        line.raw = bytes.substr(pos, next - pos);
        line.keepRaw = true;
        ini.lines_.push_back(std::move(line));
        pos = next;
    }
    if (!ini.lines_.empty() && !ini.lines_.front().eol.empty())
        ini.eol_ = ini.lines_.front().eol;
    return ini;
}

// Converts UTF-8 to UTF-16 units in the file's byte order; for UTF-8 files the text is returned
// unchanged.
std::string IniFile::encode(std::string_view utf8) const
{
    if (!utf16())
        return std::string(utf8);
    const bool be = encoding_ == Encoding::Utf16BE;
    std::string out;
    const auto put = [&](char32_t u) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += be ? hi : lo;
        out += be ? lo : hi;
    };
    for (size_t at = 0; at < utf8.size();) {
        std::optional<char32_t> c = nextUtf8(utf8, at);
        // Each undecodable byte is skipped alone and becomes U+FFFD, so one bad byte costs one
        // character.
        if (!c) {
            ++at;
            c = kReplacement;
        }
        if (*c >= 0x10000) {
            // Splits into a surrogate pair, since put keeps only 16 bits; 0x1F600 becomes D83D
            // then DE00.
            put(0xD800 + ((*c - 0x10000) >> 10));
            put(0xDC00 + ((*c - 0x10000) & 0x3FF));
        } else {
            put(*c);
        }
    }
    return out;
}

std::string IniFile::serialize() const
{
    std::string out;
    switch (encoding_) {
    case Encoding::Utf8:
        break;
    case Encoding::Utf8Bom:
        out = kUtf8Bom;
        break;
    case Encoding::Utf16LE:
        out = "\xFF\xFE";
        break;
    case Encoding::Utf16BE:
        out = "\xFE\xFF";
        break;
    }
    for (const auto &line : lines_) {
        if (line.keepRaw) {
            out += line.raw;
        } else {
            out += encode(line.text);
            out += encode(line.eol);
        }
    }
    // Order: the encoding's byte-order mark, each line (raw bytes or encoded text and ending),
    // then any odd trailing byte.
    return out + trailer_;
}

// Matches keys in every occurrence of the section, but insertAt tracks only the first occurrence.
// Lines before any header belong to no section and are never found. Example: "[A]", "a=1", "",
// "[B]" sets insertAt to 1 at the header, then 2 after "a=1"; the blank line leaves it, so a new
// key lands before the separator.
size_t IniFile::findKey(std::string_view section, std::string_view key, size_t *insertAt) const
{
    size_t npos = std::string::npos;
    if (insertAt)
        *insertAt = npos;
    bool inSection = false;
    bool firstSectionDone = false;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line &line = lines_[i];
        if (line.kind == Kind::Section) {
            // Leaving a matching section ends insertAt updates, so later duplicates of that
            // section never move the insertion point.
            if (inSection)
                firstSectionDone = true;
            inSection = sameName(line.name, section);
            if (inSection && !firstSectionDone && insertAt && *insertAt == npos)
                *insertAt = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        if (line.kind == Kind::Key && sameName(line.name, key))
            return i;
        // New keys go after the section's last non-blank line, before blank separators.
        if (!firstSectionDone && insertAt && !trim(line.text).empty())
            *insertAt = i + 1;
    }
    return npos;
}

std::optional<std::string> IniFile::get(std::string_view section, std::string_view key) const
{
    // Names are trimmed here so callers may pass padded names; set trims in the same way.
    size_t i = findKey(trim(section), trim(key), nullptr);
    if (i == std::string::npos)
        return std::nullopt;
    std::string_view v = trim(std::string_view(lines_[i].text).substr(lines_[i].valueStart));
    // The private-profile functions drop one pair of matching quotes, single or double.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

// Mirrors get's trimming and quote removal; a value failing this can be stored but reads back
// altered.
bool IniFile::keeps(std::string_view value)
{
    if (value.find_first_of("\r\n") != std::string_view::npos)
        return false;
    if (!value.empty() && (isBlank(value.front()) || isBlank(value.back())))
        return false;
    return !(value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front());
}

void IniFile::insertLine(size_t at, std::string text)
{
    std::string eol = eol_;
    // Appending after a last line that had no ending gives that line eol_ and leaves the new last
    // line without one. raw is extended too, so a UTF-16 line still written from raw gets its
    // break.
    if (at == lines_.size() && !lines_.empty() && lines_.back().eol.empty()) {
        // Keep a file that ended without a line break ending without one.
        lines_.back().eol = eol_;
        lines_.back().raw += encode(eol_);
        eol.clear();
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), classify(std::move(text), std::move(eol)));
}

bool IniFile::set(std::string_view section, std::string_view key, std::string_view value)
{
    section = trim(section);
    key = trim(key);
    // These names would read back differently: a ']' or line break would end the name early, '='
    // would split the key, and a leading ';' or '[' would make the line a comment or a header. An
    // empty section is allowed and writes "[]".
    if (contains(section, "]\r\n") || key.empty() || contains(key, "=\r\n") || key.front() == ';' ||
        key.front() == '[')
        return false;
    // A value "a\nb" is stored as "a".
    value = value.substr(0, value.find_first_of("\r\n"));
    // UTF-16 holds UTF-8 text only: other bytes would read back as something else.
    if (utf16() && !(validUtf8(section) && validUtf8(key) && validUtf8(value)))
        return false;

    size_t insertAt = std::string::npos;
    size_t i = findKey(section, key, &insertAt);
    if (i != std::string::npos) {
        Line &line = lines_[i];
        // Keeps the key's spelling and spacing before the value: "Width = 10" set to 20 becomes
        // "Width = 20", with the old ending. The rebuilt Line has keepRaw false, so it is
        // re-encoded.
        line = classify(line.text.substr(0, line.valueStart) + std::string(value), std::move(line.eol));
        return true;
    }
    // New keys are written without spaces around '='.
    std::string keyLine = std::string(key) + "=" + std::string(value);
    if (insertAt != std::string::npos) {
        insertLine(insertAt, std::move(keyLine));
        return true;
    }
    // Without the section, a new header and the key are appended at the end of the file.
    insertLine(lines_.size(), "[" + std::string(section) + "]");
    insertLine(lines_.size(), std::move(keyLine));
    return true;
}

int IniFile::readInt(std::string_view section, std::string_view key, int def) const
{
    // Lenient integers: an optional sign and the leading digits,
    // anything after them ignored; no digits gives the default. Values up to 2^32-1 wrap
    // to 32 bits so colours written unsigned by other tools still read; larger ones give
    // the default.
    std::optional<std::string> s = get(section, key);
    if (!s)
        return def;
    // get has already trimmed leading blanks, so the sign, if any, is the first character.
    size_t i = 0;
    bool negative = false;
    if (i < s->size() && (((*s)[i] == '-') || (*s)[i] == '+'))
        negative = (*s)[i++] == '-';
    std::uint64_t magnitude = 0;
    size_t digits = 0;
    for (; i < s->size() && (*s)[i] >= '0' && (*s)[i] <= '9'; ++i, ++digits) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>((*s)[i] - '0');
        // Checked after each digit, so the 64-bit total never overflows; "4294967296" gives the
        // default.
        if (magnitude > 0xFFFFFFFFull)
            return def;
    }
    if (digits == 0)
        return def;
    if (negative) {
        // 2147483648 is allowed here so that "-2147483648" reads as INT_MIN; "-2147483649" gives
        // the default.
        if (magnitude > 0x80000000ull)
            return def;
        return static_cast<int>(-static_cast<std::int64_t>(magnitude));
    }
    // Example: "4294967295" wraps to -1, "12px" reads 12, and "+" or "x" gave the default above.
    return static_cast<int>(static_cast<std::uint32_t>(magnitude));
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool def) const
{
    // Any non-zero integer is true; words such as "yes" have no digits and give the default.
    return readInt(section, key, def ? 1 : 0) != 0;
}

std::string IniFile::readString(std::string_view section, std::string_view key, const std::string &def) const
{
    return get(section, key).value_or(def);
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value)
{
    set(section, key, value ? "1" : "0");
}

void IniFile::writeInt(std::string_view section, std::string_view key, int value)
{
    set(section, key, std::to_string(value));
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    set(section, key, value);
}

std::vector<std::string> IniFile::sections() const
{
    std::vector<std::string> names;
    for (const auto &line : lines_)
        if (line.kind == Kind::Section)
            addUnique(names, line.name);
    return names;
}

std::vector<std::string> IniFile::keys(std::string_view section) const
{
    section = trim(section);
    std::vector<std::string> names;
    bool inSection = false;
    for (const auto &line : lines_) {
        if (line.kind == Kind::Section)
            inSection = sameName(line.name, section);
        else if (inSection && line.kind == Kind::Key)
            addUnique(names, line.name);
    }
    return names;
}

namespace {

// The bytes up to the end of their last whole line, so a line cut by the limit is not read
// as a shorter value. UTF-16 (by its byte-order mark) ends lines on two-byte units.
void cutToWholeLines(std::string &bytes)
{
    const bool le = bytes.starts_with("\xFF\xFE"), be = bytes.starts_with("\xFE\xFF");
    if (!le && !be) {
        const std::size_t eol = bytes.rfind('\n');
        // With no '\n' at all, nothing is kept, so a single oversized line is never read.
        bytes.resize(eol == std::string::npos ? 0 : eol + 1);
        return;
    }
    const std::string unit = le ? std::string("\n\0", 2) : std::string("\0\n", 2);
    // Starts at the last even offset and steps back over units; at >= 4 keeps the search past the
    // mark. For "FF FE 61 00 0A 00 62", at 6 finds 0A 00 and cuts to 6 bytes.
    for (std::size_t at = bytes.size() & ~std::size_t(1); at >= 4; at -= 2) {
        if (bytes.compare(at - 2, 2, unit) == 0) {
            bytes.resize(at);
            return;
        }
    }
    // Without a whole line, only the byte-order mark stays, so parse still sees the encoding.
    bytes.resize(2);
}

} // namespace

IniFile IniFile::load(const std::string &path)
{
    Source source = Source::Unreadable;
    std::string error;
    try {
        // Regular files only: a pipe in its place would block the start for ever.
        std::string bytes;
        switch (readForWriteBack(path, kLoadLimit, bytes, error, OverLimit::ReadPrefix)) {
        case ReadBack::Missing: source = Source::Missing; break;
        case ReadBack::Whole: source = Source::Whole; break;
        case ReadBack::Start:
            source = Source::Start;
            cutToWholeLines(bytes);
            break;
        case ReadBack::Unreadable: break;
        }
        // An unreadable file parses as empty, but its Source stops save from overwriting it.
        IniFile ini = source == Source::Unreadable ? IniFile() : parse(bytes);
        ini.source_ = source;
        ini.loadError_ = error;
        return ini;
    } catch (...) {
        IniFile ini;
        ini.source_ = Source::Unreadable;
        ini.loadError_ = "Cannot read " + path + ": out of memory";
        return ini;
    }
}

bool IniFile::save(const std::string &path) const
{
    // A prefix read would truncate the file, and an unread one would be overwritten blindly;
    // Missing and Whole may be saved.
    if (source_ == Source::Start || source_ == Source::Unreadable)
        return false;
    std::string error;
    try {
        // writeFileAtomic's error text is not passed on; only the result reaches the caller.
        return writeFileAtomic(path, serialize(), error);
    } catch (...) {
        return false;
    }
}

} // namespace tavro
