#include "editing/logic/findreplace.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tavro {

namespace {

constexpr int kNone = -1; // no byte: the document's edge

unsigned char foldByte(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

bool isWord(int c)
{
    return c != kNone && IsWordByte(static_cast<unsigned char>(c));
}

// Finds the raw occurrences of the find text under the case rule. Without match case it folds
// the document a window at a time and keeps the window, so a run of searches folds each byte
// about once.
class Searcher {
public:
    Searcher(std::string_view what, bool matchCase) : fold_(!matchCase)
    {
        needle_.assign(what);
        if (fold_)
            for (char &c : needle_)
                c = static_cast<char>(foldByte(static_cast<unsigned char>(c)));
    }

    std::size_t next(std::string_view text, std::size_t from)
    {
        const std::size_t m = needle_.size();
        const std::size_t n = text.size();
        if (m == 0 || from > n || n - from < m)
            return std::string_view::npos;
        if (!fold_)
            return found(text.data(), memmem(text.data() + from, n - from, needle_.data(), m));
        for (;;) {
            if (from < winStart_ || from >= winStart_ + window_.size() || winText_ != text.data())
                refill(text, from);
            const char *base = window_.data() + (from - winStart_);
            const void *hit = memmem(base, window_.size() - (from - winStart_), needle_.data(), m);
            if (hit)
                return winStart_ + static_cast<std::size_t>(static_cast<const char *>(hit) - window_.data());
            const std::size_t winEnd = winStart_ + window_.size();
            if (winEnd >= n)
                return std::string_view::npos;
            // A match may straddle the window's end: go on from its last m - 1 bytes.
            from = std::max(from, winEnd - (m - 1));
            refill(text, from);
        }
    }

private:
    static std::size_t found(const char *base, const void *hit)
    {
        return hit ? static_cast<std::size_t>(static_cast<const char *>(hit) - base) : std::string_view::npos;
    }

    void refill(std::string_view text, std::size_t from)
    {
        // Start small, as one Find usually stops near the caret, and grow for long runs.
        const std::size_t size = std::min(text.size() - from, std::max(chunk_, 4 * needle_.size()));
        chunk_ = std::min<std::size_t>(chunk_ * 2, 1 << 20);
        window_.resize(size);
        const auto *src = reinterpret_cast<const unsigned char *>(text.data() + from);
        for (std::size_t i = 0; i < size; ++i)
            window_[i] = static_cast<char>(foldByte(src[i]));
        winStart_ = from;
        winText_ = text.data();
    }

    bool fold_;
    std::string needle_;
    std::vector<char> window_;
    std::size_t winStart_ = 0;
    std::size_t chunk_ = 1 << 12;
    const char *winText_ = nullptr;
};

// Where to search on after the candidate at p failed the whole-word rule. A find text that
// starts with a word byte can only match at the start of a word, so skip the rest of this one.
std::size_t afterRejected(std::string_view text, std::string_view what, std::size_t p)
{
    std::size_t q = p + 1;
    if (IsWordByte(static_cast<unsigned char>(what.front())))
        while (q < text.size() && IsWordByte(static_cast<unsigned char>(text[q - 1])))
            ++q;
    return q;
}

// Length of the character at `at`: CR LF and a well-formed UTF-8 sequence count as one.
std::size_t characterLength(std::string_view text, std::size_t at)
{
    const auto c = static_cast<unsigned char>(text[at]);
    if (c == '\r')
        return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
    std::size_t len = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 1;
    if (c > 0xF4 || at + len > text.size())
        return 1;
    for (std::size_t i = 1; i < len; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return 1;
    return len;
}

} // namespace

bool IsWordByte(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c >= 128;
}

std::optional<TextRange> FindText(std::string_view text, std::string_view what, std::size_t from,
                                  const FindOptions &options)
{
    Searcher searcher(what, options.matchCase);
    const std::size_t m = what.size();
    for (std::size_t pos = from;;) {
        const std::size_t p = searcher.next(text, pos);
        if (p == std::string_view::npos)
            return std::nullopt;
        if (!options.wholeWord)
            return TextRange{p, m};
        const int before = p == 0 ? kNone : static_cast<unsigned char>(text[p - 1]);
        const int after = p + m == text.size() ? kNone : static_cast<unsigned char>(text[p + m]);
        if (!isWord(before) && !isWord(after))
            return TextRange{p, m};
        pos = afterRejected(text, what, p);
    }
}

std::size_t SearchStart(std::string_view text, TextRange selection)
{
    if (selection.length == 0 || selection.start >= text.size())
        return selection.start;
    return selection.start + characterLength(text, selection.start);
}

std::optional<TextRange> FindNext(std::string_view text, std::string_view what, TextRange selection,
                                  const FindOptions &options)
{
    return FindText(text, what, SearchStart(text, selection), options);
}

bool IsRefusedReplaceAllText(std::string_view what)
{
    return what == "\r\n" || what == "\r" || what == "\n";
}

ReplaceAllResult ReplaceAll(std::string_view text, std::string_view what, std::string_view with, std::size_t from,
                            const FindOptions &options)
{
    ReplaceAllResult result;
    if (what.empty() || IsRefusedReplaceAllText(what) || from > text.size())
        return result;
    const std::size_t m = what.size();
    Searcher searcher(what, options.matchCase);
    std::vector<std::size_t> matches;
    // The byte just before the search position in the document as changed so far.
    int before = from == 0 ? kNone : static_cast<unsigned char>(text[from - 1]);
    for (std::size_t pos = from;;) {
        const std::size_t p = searcher.next(text, pos);
        if (p == std::string_view::npos)
            break;
        const int beforeMatch = p > pos ? static_cast<unsigned char>(text[p - 1]) : before;
        if (options.wholeWord) {
            const int after = p + m == text.size() ? kNone : static_cast<unsigned char>(text[p + m]);
            if (isWord(beforeMatch) || isWord(after)) {
                pos = afterRejected(text, what, p);
                before = static_cast<unsigned char>(text[pos - 1]); // past the search start: unchanged text
                continue;
            }
        }
        matches.push_back(p);
        before = with.empty() ? beforeMatch : static_cast<unsigned char>(with.back());
        pos = p + m;
    }
    if (matches.empty())
        return result;

    result.count = matches.size();
    result.firstMatch = matches.front();
    result.lastMatchEnd = matches.back() + m;
    result.text.resize(text.size() - result.count * m + result.count * with.size());
    char *out = result.text.data();
    std::size_t copied = 0;
    for (std::size_t p : matches) {
        std::memcpy(out, text.data() + copied, p - copied);
        out += p - copied;
        std::memcpy(out, with.data(), with.size());
        out += with.size();
        copied = p + m;
    }
    std::memcpy(out, text.data() + copied, text.size() - copied);
    result.caret = 0;
    return result;
}

std::string NotFoundMessage(std::string_view what)
{
    return "Met with End of Document :\n\n\"" + std::string(what) + "\"\n\nWAS NOT FOUND !";
}

std::string LineEndRefusalMessage()
{
    return "I'm sorry, but 'Replace All' does not support the line-end character replacement.";
}

std::string ReplaceAllCountMessage(std::size_t count)
{
    return "Finished : " + std::to_string(count) + " replacement(s) all told.";
}

std::string FindAgainHint(std::string_view what)
{
    if (what.empty())
        return "Find Again (F3) - [Unavailable]|No string to search for !";
    return "Find Again (F3) - \"" + std::string(what) + "\"|Do the last search once more";
}

} // namespace tavro
