#include "core/logic/inifile.h"

#include "platform/logic/fileio.h"

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <iterator>


namespace tavro {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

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

void addUnique(std::vector<std::string> &names, std::string_view name)
{
    for (const auto &n : names)
        if (sameName(n, name))
            return;
    names.emplace_back(name);
}

} // namespace

IniFile::Line IniFile::classify(std::string text, std::string eol)
{
    Line line;
    line.text = std::move(text);
    line.eol = std::move(eol);
    std::string_view t = trim(line.text);
    if (t.empty() || t.front() == ';')
        return line;
    if (t.front() == '[') {
        size_t close = t.find(']');
        line.kind = Kind::Section;
        line.name = trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        return line;
    }
    size_t eq = line.text.find('=');
    if (eq == std::string::npos)
        return line;
    std::string_view key = trim(std::string_view(line.text).substr(0, eq));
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

IniFile IniFile::parse(const std::string &bytes)
{
    IniFile ini;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t nl = bytes.find('\n', pos);
        if (nl == std::string::npos) {
            ini.lines_.push_back(classify(bytes.substr(pos), ""));
            break;
        }
        bool crlf = nl > pos && bytes[nl - 1] == '\r';
        size_t end = crlf ? nl - 1 : nl;
        ini.lines_.push_back(classify(bytes.substr(pos, end - pos), crlf ? "\r\n" : "\n"));
        pos = nl + 1;
    }
    if (!ini.lines_.empty() && !ini.lines_.front().eol.empty())
        ini.eol_ = ini.lines_.front().eol;
    return ini;
}

std::string IniFile::serialize() const
{
    std::string out;
    for (const auto &line : lines_) {
        out += line.text;
        out += line.eol;
    }
    return out;
}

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
    size_t i = findKey(trim(section), trim(key), nullptr);
    if (i == std::string::npos)
        return std::nullopt;
    std::string_view v = trim(std::string_view(lines_[i].text).substr(lines_[i].valueStart));
    // The private-profile functions drop one pair of matching quotes, single or double.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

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
    if (at == lines_.size() && !lines_.empty() && lines_.back().eol.empty()) {
        // Keep a file that ended without a line break ending without one.
        lines_.back().eol = eol_;
        eol.clear();
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), classify(std::move(text), std::move(eol)));
}

bool IniFile::set(std::string_view section, std::string_view key, std::string_view value)
{
    section = trim(section);
    key = trim(key);
    if (contains(section, "]\r\n") || key.empty() || contains(key, "=\r\n") || key.front() == ';' ||
        key.front() == '[')
        return false;
    value = value.substr(0, value.find_first_of("\r\n"));

    size_t insertAt = std::string::npos;
    size_t i = findKey(section, key, &insertAt);
    if (i != std::string::npos) {
        Line &line = lines_[i];
        line = classify(line.text.substr(0, line.valueStart) + std::string(value), std::move(line.eol));
        return true;
    }
    std::string keyLine = std::string(key) + "=" + std::string(value);
    if (insertAt != std::string::npos) {
        insertLine(insertAt, std::move(keyLine));
        return true;
    }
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
    size_t i = 0;
    bool negative = false;
    if (i < s->size() && (((*s)[i] == '-') || (*s)[i] == '+'))
        negative = (*s)[i++] == '-';
    std::uint64_t magnitude = 0;
    size_t digits = 0;
    for (; i < s->size() && (*s)[i] >= '0' && (*s)[i] <= '9'; ++i, ++digits) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>((*s)[i] - '0');
        if (magnitude > 0xFFFFFFFFull)
            return def;
    }
    if (digits == 0)
        return def;
    if (negative) {
        if (magnitude > 0x80000000ull)
            return def;
        return static_cast<int>(-static_cast<std::int64_t>(magnitude));
    }
    return static_cast<int>(static_cast<std::uint32_t>(magnitude));
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool def) const
{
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

IniFile IniFile::load(const std::string &path)
{
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return IniFile();
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad())
            return IniFile();
        return parse(bytes);
    } catch (...) {
        return IniFile();
    }
}

bool IniFile::save(const std::string &path) const
{
    std::string error;
    try {
        return writeFileAtomic(path, serialize(), error);
    } catch (...) {
        return false;
    }
}

} // namespace tavro
