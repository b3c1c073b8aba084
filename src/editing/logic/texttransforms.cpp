#include "editing/logic/texttransforms.h"

#include <algorithm>
#include <cstring>

namespace tavro {

namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Finds line ends front to back with memchr, remembering the next CR and the next LF so that
// each byte is scanned about once even where only one of the two occurs.
class LineEnds {
public:
    explicit LineEnds(std::string_view text) : text_(text), nextCr_(find('\r', 0)), nextLf_(find('\n', 0)) {}

    // Position of the next CR or LF at or after `from` (never before an earlier call's), or the size.
    std::size_t next(std::size_t from)
    {
        if (nextCr_ < from)
            nextCr_ = find('\r', from);
        if (nextLf_ < from)
            nextLf_ = find('\n', from);
        return std::min(nextCr_, nextLf_);
    }

private:
    std::size_t find(char c, std::size_t from) const
    {
        if (from >= text_.size())
            return text_.size();
        const void *hit = std::memchr(text_.data() + from, c, text_.size() - from);
        return hit ? static_cast<std::size_t>(static_cast<const char *>(hit) - text_.data()) : text_.size();
    }

    std::string_view text_;
    std::size_t nextCr_, nextLf_;
};

// Position of the next CR or LF at or after `from`, or the text's size.
std::size_t nextLineEnd(std::string_view text, std::size_t from)
{
    while (from < text.size() && !isLineEnd(text[from]))
        ++from;
    return from;
}

// Length of the line end at `at`: 2 for CR LF, else 1.
std::size_t lineEndLength(std::string_view text, std::size_t at)
{
    return text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

// How many line ends the text has (CR LF counting one).
std::size_t countLineEnds(std::string_view text)
{
    LineEnds ends(text);
    std::size_t count = 0;
    for (std::size_t i = ends.next(0); i < text.size(); i = ends.next(i + lineEndLength(text, i)))
        ++count;
    return count;
}

bool isLower(unsigned char c)
{
    return c >= 'a' && c <= 'z';
}

bool isUpper(unsigned char c)
{
    return c >= 'A' && c <= 'Z';
}

constexpr char kCaseShift = 'a' - 'A';

template <typename F> std::string mapBytes(std::string_view text, F f)
{
    std::string out(text);
    for (char &c : out)
        c = static_cast<char>(f(static_cast<unsigned char>(c)));
    return out;
}

std::string number(std::size_t n)
{
    return std::to_string(n);
}

} // namespace

bool IsTrimBlank(unsigned char c)
{
    return c <= 32 && c != '\r' && c != '\n';
}

std::string TrimBlanks(std::string_view text, TrimSide side)
{
    const bool dropLeading = side != TrimSide::Trailing;
    const bool dropTrailing = side != TrimSide::Leading;
    const std::size_t n = text.size();
    std::string out(n, '\0');
    char *o = out.data();
    LineEnds ends(text);
    // Line by line: the blanks at a line's start are its leading run, those before its end the
    // trailing one; a blank-only line is both.
    for (std::size_t start = 0;;) {
        const std::size_t end = ends.next(start);
        std::size_t a = start, b = end;
        if (dropLeading)
            while (a < b && IsTrimBlank(static_cast<unsigned char>(text[a])))
                ++a;
        if (dropTrailing)
            while (b > a && IsTrimBlank(static_cast<unsigned char>(text[b - 1])))
                --b;
        std::memcpy(o, text.data() + a, b - a);
        o += b - a;
        if (end == n)
            break;
        const std::size_t next = end + lineEndLength(text, end);
        std::memcpy(o, text.data() + end, next - end);
        o += next - end;
        start = next;
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return out;
}

std::string ToUpperCase(std::string_view text)
{
    return mapBytes(text, [](unsigned char c) { return isLower(c) ? c - kCaseShift : c; });
}

std::string ToLowerCase(std::string_view text)
{
    return mapBytes(text, [](unsigned char c) { return isUpper(c) ? c + kCaseShift : c; });
}

std::string InvertCase(std::string_view text)
{
    return mapBytes(text, [](unsigned char c) {
        return isLower(c) ? c - kCaseShift : isUpper(c) ? c + kCaseShift : c;
    });
}

std::string Capitalize(std::string_view text)
{
    bool afterLetter = false;
    return mapBytes(text, [&afterLetter](unsigned char c) -> int {
        const bool letter = isLower(c) || isUpper(c);
        const bool wasAfterLetter = afterLetter;
        afterLetter = letter;
        if (!letter)
            return c;
        if (wasAfterLetter)
            return isUpper(c) ? c + kCaseShift : c;
        return isLower(c) ? c - kCaseShift : c;
    });
}

FixResult AddPrefix(std::string_view text, std::string_view prefix, FixLines lines)
{
    const std::size_t n = text.size();
    FixResult r;
    r.text.reserve(n + prefix.size() * (countLineEnds(text) + 1));
    // A line is empty when a line end or the text's end follows its start at once.
    auto put = [&](std::size_t lineStart) {
        if (lines == FixLines::All || (lineStart < n && !isLineEnd(text[lineStart]))) {
            r.text += prefix;
            ++r.inserted;
        }
    };
    LineEnds ends(text);
    put(0);
    for (std::size_t i = 0;;) {
        const std::size_t j = ends.next(i);
        if (j == n) {
            r.text.append(text.substr(i));
            break;
        }
        const std::size_t next = j + lineEndLength(text, j);
        r.text.append(text.substr(i, next - i));
        i = next;
        put(i);
    }
    return r;
}

FixResult AddSuffix(std::string_view text, std::string_view suffix, FixLines lines)
{
    const std::size_t n = text.size();
    FixResult r;
    r.text.reserve(n + suffix.size() * (countLineEnds(text) + 1));
    auto put = [&] {
        r.text += suffix;
        ++r.inserted;
    };
    LineEnds ends(text);
    for (std::size_t i = 0;;) {
        const std::size_t j = ends.next(i);
        r.text.append(text.substr(i, j - i));
        if (j == n) {
            // Only a text without line ends suffixes its last line.
            if (i == 0 && (lines == FixLines::All || n > 0))
                put();
            break;
        }
        if (lines == FixLines::All || j > i)
            put();
        const std::size_t next = j + lineEndLength(text, j);
        r.text.append(text.substr(j, next - j));
        i = next;
    }
    return r;
}

TextRange PrefixRange(std::string_view text, TextRange selection)
{
    std::size_t start = std::min(selection.start, text.size());
    while (start > 0 && !isLineEnd(text[start - 1]))
        --start;
    return {start, selection.end() - start};
}

TextRange SuffixRange(std::string_view text, TextRange selection)
{
    std::size_t end = std::min(selection.end(), text.size());
    if (selection.length > 0 && end > 0 && text[end - 1] == '\n')
        return {selection.start, end - selection.start};
    if (selection.length == 0 || end == 0 || text[end - 1] != '\r')
        end = nextLineEnd(text, end);
    else
        --end; // the selection ends with a CR: take its LF too
    if (end < text.size())
        end += lineEndLength(text, end);
    return {selection.start, end - selection.start};
}

ByteWordCount CountBytesWords(std::string_view text)
{
    ByteWordCount c;
    c.bytes = text.size();
    bool afterSeparator = true; // the text's start counts as one
    std::size_t words = 0, crs = 0, lfs = 0;
    for (char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        words += b > 32 && afterSeparator;
        afterSeparator = b >= 1 && b <= 32;
        crs += b == '\r';
        lfs += b == '\n';
    }
    c.words = words;
    c.carriageReturns = crs;
    c.lineFeeds = lfs;
    c.lines = text.empty() ? 0 : lfs + 1;
    return c;
}

std::string ByteWordCountMessage(const ByteWordCount &count, bool selection)
{
    std::string m = "BYTEs  : " + number(count.bytes) + " \nWORDs : " + number(count.words) + "\n\n";
    if (!selection)
        m += "LINEs(unwrapped) : " + number(count.lines) + "\n\n";
    m += "Carriage Returns    : " + number(count.carriageReturns) + "\nLine Feeds            : " +
         number(count.lineFeeds) + "\n\n";
    m += selection ? "in the selection." : "in the whole document.";
    return m;
}

std::string RtfGuardQuestion(bool selection)
{
    return std::string("All the RTF attributes in the ") + (selection ? "selection" : "document") +
           " shall be unified by one. Proceed anyway?";
}

std::string PrefixPromptCaption(FixLines lines)
{
    return lines == FixLines::All ? "+Prefix - Tavro" : "-Prefix - Tavro";
}

std::string SuffixPromptCaption(FixLines lines)
{
    return lines == FixLines::All ? "+Suffix - Tavro" : "-Suffix - Tavro";
}

} // namespace tavro
