/*
 * Keeps an ordered list of up to 200 clips, plus any read past the 200th, and converts it to and
 * from the item file's text. Every text that comes in goes through cut, so a title stays one line
 * of at most 30 bytes and a body at most 510 bytes, without splitting a UTF-8 character. Load
 * parses with Add, so the capacity rule also applies while reading. Save writes the held items
 * first, then the unshown ones. The case commands reach both lists through eachText. LoadItemFile
 * and SaveItemFile add file access and the modified flag.
 */
#include "cliptext/logic/tags200.h"

#include "platform/logic/fileio.h"
#include "document/logic/utf8.h"

#include <algorithm>

namespace tavro {

namespace {

// A UTF-8 continuation byte has the bit pattern 10xxxxxx.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The number of bytes a UTF-8 lead byte claims. Every other byte counts as 1, including
// continuation bytes and C0 and C1, so cut never backs off for them.
std::size_t sequenceLength(char lead)
{
    const auto b = static_cast<unsigned char>(lead);
    if (b >= 0xF0 && b <= 0xF4)
        return 4;
    if (b >= 0xE0 && b <= 0xEF)
        return 3;
    if (b >= 0xC2 && b <= 0xDF)
        return 2;
    return 1;
}

// The first `max` bytes; when that would split a well-formed UTF-8 character, the
// whole character goes. Other 8-bit text is cut at `max` exactly.
std::string cut(std::string_view text, std::size_t max)
{
    if (text.size() <= max)
        return std::string(text);
    std::size_t end = max;
    // Example with max 30: a three-byte character at 29..31 makes text[30] a continuation byte.
    // lead stays at 30 because text[29] is not one, then drops to 29. The length 3 reaches past
    // 30, so end becomes 29 and the whole character is dropped.
    if (isContinuation(text[end])) {
        std::size_t lead = end;
        while (lead > 0 && end - lead < 3 && isContinuation(text[lead - 1]))
            --lead;
        if (lead > 0) {
            --lead;
            const std::size_t len = sequenceLength(text[lead]);
            // The cut backs off only when the lead's sequence really straddles end, fits inside
            // the text and validates; otherwise it stays at max.
            if (lead + len > end && lead + len <= text.size() && isValidUtf8(text.data() + lead, len))
                end = lead;
        }
    }
    return std::string(text.substr(0, end));
}

// A title is one line of the file: whatever follows a line break cannot be stored.
std::string cutTitle(std::string_view title)
{
    // The line break is removed before cutting, so a pasted multi-line title keeps only its first
    // line.
    return cut(title.substr(0, title.find_first_of("\r\n")), Tags200::kTitleMax);
}

bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLetter(char c) { return isLower(c) || isUpper(c); }
// ASCII only: the bytes of multi-byte characters pass through unchanged.
char raise(char c) { return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

bool Tags200::Add(std::string_view title, std::string_view body)
{
    return Insert(Count(), title, body);
}

bool Tags200::Insert(int index, std::string_view title, std::string_view body)
{
    if (Count() >= kCapacity)
        return false;
    // An index below 0 inserts at the front and one above Count() appends; for example, Insert(-5,
    // ...) on 3 items stores the new item at slot 0.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, Count()));
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at),
                  ClipItem{static_cast<int>(at), cutTitle(title), cut(body, kBodyMax)});
    // Every item from the insertion point on moves up one slot, so its Index is rewritten.
    renumber(at);
    modified_ = true;
    return true;
}

void Tags200::Modify(int index, std::string_view title, std::string_view body)
{
    if (index < 0 || index >= Count())
        return;
    ClipItem &item = items_[static_cast<std::size_t>(index)];
    item.Title = cutTitle(title);
    item.Body = cut(body, kBodyMax);
    modified_ = true;
}

void Tags200::Remove(int index)
{
    if (index < 0 || index >= Count())
        return;
    items_.erase(items_.begin() + index);
    // The items after the removed one move down a slot.
    renumber(static_cast<std::size_t>(index));
    modified_ = true;
}

void Tags200::Clear()
{
    items_.clear();
    // Unshown items go too, so a later Save no longer writes them.
    unshown_.clear();
    description_.clear();
    modified_ = true;
}

const std::string *Tags200::GetText(int index, bool wantTitle) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    const ClipItem &item = items_[static_cast<std::size_t>(index)];
    // The pointer points into items_ and holds only until Insert, Remove, Load or Clear changes
    // the vector.
    return wantTitle ? &item.Title : &item.Body;
}

void Tags200::SetDescription(std::string_view description)
{
    description_ = cut(description, kDescriptionMax);
}

void Tags200::renumber(std::size_t from)
{
    // Keeps each Index equal to its position in items_, from `from` to the end.
    for (std::size_t i = from; i < items_.size(); ++i)
        items_[i].Index = static_cast<int>(i);
}

bool Tags200::Load(std::string_view bytes)
{
    // Clearing first means the new contents never mix with the previous ones.
    Clear();
    if (bytes.empty())
        return false;

    constexpr std::string_view kDesc = "#DESC.=";
    if (bytes.substr(0, kDesc.size()) == kDesc) {
        std::string_view line = bytes.substr(kDesc.size());
        line = line.substr(0, line.find_first_of("\r\n"));
        // A "$=" on this line starts an item; keeping it in the description too would
        // make every save start a phantom item that swallows the first real one.
        SetDescription(line.substr(0, line.find("$=")));
    }

    std::size_t pos = 0;
    // Each item is "$=", a title line, then a body up to the next "$". Text before "$=", such as
    // Save's "#T" numbers and the "#Tend" trailer, is skipped. For example,
    // "#T0$=a\r\nb\r\nc$\r\n" gives title "a" and body "b\r\nc".
    for (std::size_t start; (start = bytes.find("$=", pos)) != std::string_view::npos;) {
        const std::size_t titleAt = start + 2;
        std::size_t at = std::min(bytes.find_first_of("\r\n", titleAt), bytes.size());
        const std::string_view title = bytes.substr(titleAt, at - titleAt);
        // CR LF, LF or a lone CR ends the title; a LF after a LF is the body's own.
        if (at < bytes.size() && bytes[at++] == '\r' && at < bytes.size() && bytes[at] == '\n')
            ++at;
        // With no further "$", the body runs to the end of the bytes.
        const std::size_t bodyEnd = std::min(bytes.find('$', at), bytes.size());
        const std::string_view body = bytes.substr(at, bodyEnd - at);
        // Add refuses items past the 200th, so each one is kept in unshown_ instead, numbered from
        // 200 on and cut to the same limits.
        if (!Add(title, body))
            unshown_.push_back(ClipItem{kCapacity + static_cast<int>(unshown_.size()), cutTitle(title),
                                        cut(body, kBodyMax)});
        // The search resumes after the "$" that closed the body. At the end of the bytes, find
        // returns npos and the loop stops.
        pos = bodyEnd + 1;
    }
    modified_ = true;
    return true;
}

std::string Tags200::Save() const
{
    std::string out = "#DESC.=" + description_ + "\r\n\r\n";
    // The numbers are a running count over both lists, not the Index fields, so unshown items
    // continue from the held ones.
    int number = 0;
    for (const auto *list : {&items_, &unshown_})
        for (const ClipItem &item : *list) {
            out += "#T" + std::to_string(number++) + "$=";
            out += item.Title;
            out += "\r\n";
            out += item.Body;
            // This "$" ends the body. BodyFitsItemFile keeps "$" out of bodies, so this is the
            // first "$" Load finds after the title.
            out += "$\r\n";
        }
    out += "#Tend";
    return out;
}

template <class F> void Tags200::eachText(F f)
{
    // Visits the title and body of held and unshown items alike, so the case commands change what
    // Save writes for both.
    for (auto *list : {&items_, &unshown_})
        for (ClipItem &item : *list) {
            f(item.Title);
            f(item.Body);
        }
}

void Tags200::UpperCaseAll()
{
    eachText([](std::string &s) { std::transform(s.begin(), s.end(), s.begin(), raise); });
}

void Tags200::LowerCaseAll()
{
    eachText([](std::string &s) { std::transform(s.begin(), s.end(), s.begin(), lower); });
}

void Tags200::CapitalizeAll()
{
    eachText([](std::string &s) { s = CapitalizeClipText(s); });
}

void Tags200::InvertCaseAll()
{
    eachText([](std::string &s) { s = InvertClipTextCase(s); });
}

// The first character is raised, each letter right after a letter is lowered, and the character
// after any non-letter is raised. For example, "hELLO wORLD" becomes "Hello World" and "3d"
// becomes "3D".
std::string CapitalizeClipText(std::string_view text)
{
    std::string s(text);
    if (!s.empty())
        s[0] = raise(s[0]);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i > 0 && isLetter(s[i - 1]))
            s[i] = lower(s[i]);
        if (!isLetter(s[i]) && i + 1 < s.size())
            s[i + 1] = raise(s[i + 1]);
    }
    return s;
}

std::string InvertClipTextCase(std::string_view text)
{
    std::string s(text);
    for (char &c : s)
        c = isUpper(c) ? lower(c) : raise(c);
    return s;
}

bool LoadItemFile(const std::string &path, Tags200 &tags, std::string &error)
{
    // Clearing before the read means every failure leaves an empty collection.
    tags.Clear();
    std::string bytes;
    // A pipe or device in its place is refused before it is opened, so it cannot hang the window.
    if (!readRegularFile(path, kItemFileLimit, bytes, error))
        return false;
    if (!tags.Load(bytes)) {
        error = "Cannot load \"" + path + "\": the file is empty";
        return false;
    }
    return true;
}

bool SaveItemFile(const std::string &path, Tags200 &tags, std::string &error)
{
    if (!writeFileAtomic(path, tags.Save(), error))
        return false;
    // After a failed write the flag stays set, so the collection still counts as unsaved.
    tags.MarkSaved();
    return true;
}

} // namespace tavro
