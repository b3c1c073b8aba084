#pragma once
// Regular-expression Find and Replace All on the document's bytes, through PCRE2 (JIT where it
// can). ^ and $ stop at every line end (CR LF, LF or CR); without match case letters match either
// case; whole word keeps word bytes away from both ends of a match, as the plain search does.
#include "editing/logic/findreplace.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

enum class RegexOutcome {
    Found,
    NotFound,
    TooComplex, // a match, depth, heap or stack limit stopped the search
    Failed,     // any other error of the matcher
};

// A compiled pattern with its match data: made once per command and used for every match.
class Regex {
public:
    // utf8: the document is UTF-8, so a pattern character is a UTF-8 sequence and invalid bytes
    // in the text match nothing; otherwise one byte is one character.
    Regex(std::string_view pattern, const FindOptions &options, bool utf8);
    ~Regex();
    Regex(const Regex &) = delete;
    Regex &operator=(const Regex &) = delete;

    bool ok() const { return code_ != nullptr; }
    // When the pattern did not compile: PCRE2's message and the characters before the fault.
    const std::string &error() const { return error_; }
    std::size_t errorOffset() const { return errorOffset_; }
    int groupCount() const { return groups_; }
    // The pattern runs as machine code (PCRE2's JIT); without it the interpreter does the same, slower.
    bool jit() const { return jit_; }

    // The first match starting at or after `from` (an empty pattern, like an empty find text,
    // matches nothing). skipEmptyAtStart: an empty match right at
    // `from` does not count (so a search after an empty match moves on). An empty match between
    // CR and LF never counts.
    RegexOutcome find(std::string_view text, std::size_t from, bool skipEmptyAtStart);
    // A match starting exactly at `at`.
    RegexOutcome matchAt(std::string_view text, std::size_t at);
    // After Found: the whole match (group 0) or a group; none when that group took no part.
    std::optional<TextRange> group(int index) const;
    // After Failed: PCRE2's message.
    const std::string &failure() const { return failure_; }

private:
    RegexOutcome run(std::string_view text, std::size_t start, std::size_t startLimit, unsigned flags);
    void setError(int code, std::size_t byteOffset, std::string_view pattern);

    struct Handles;
    void *code_ = nullptr; // pcre2_code_8
    Handles *h_ = nullptr;
    bool utf8_ = false;
    bool empty_ = false;
    bool jit_ = false;
    int groups_ = 0;
    std::string error_;
    std::size_t errorOffset_ = 0;
    std::string failure_;
};

// The replace text of a regular-expression Replace: "\0" is the whole match, "\1" to "\9" the
// groups (empty when a group took no part), "\n", "\r", "\t" and "\\" the control characters and
// the backslash; any other backslash, and "&", stand for themselves.
struct ReplacementTemplate {
    struct Piece {
        std::string literal; // text put in as it is, then
        int group = -1;      // the group's text, when not -1
    };
    std::vector<Piece> pieces;
    int highestGroup = -1;
};
ReplacementTemplate ParseReplacement(std::string_view with);
// The replacement for the match `re` has just found in `text`.
void ExpandReplacement(const ReplacementTemplate &t, const Regex &re, std::string_view text, std::string &out);

struct RegexFindResult {
    RegexOutcome outcome = RegexOutcome::NotFound;
    TextRange match;
};

// Find and Find Again: searches from one character past the selection start (as the plain
// search does), an empty match at the caret skipped unless skipEmptyAtCaret is false; with wrap,
// from the document's start when nothing follows.
RegexFindResult FindNextRegex(std::string_view text, Regex &re, TextRange selection, bool wrap,
                              bool skipEmptyAtCaret = true);
// Find without regular expressions, with the same wrap rule.
std::optional<TextRange> FindNextWrapping(std::string_view text, std::string_view what, TextRange selection,
                                          const FindOptions &options, bool wrap);

// Replace of one match: the replacement for the selection when the selection is exactly a match.
std::optional<std::string> ReplaceSelectionRegex(std::string_view text, Regex &re, const ReplacementTemplate &t,
                                                 TextRange selection);

struct RegexReplaceAllResult {
    RegexOutcome outcome = RegexOutcome::NotFound; // Found when something was replaced
    ReplaceAllResult result;
};

// Every match from `from` to the end, found in the text as it was (the way sed and other tools
// do it), in one pass. After an empty match the next search starts one character on.
RegexReplaceAllResult ReplaceAllRegex(std::string_view text, Regex &re, const ReplacementTemplate &t,
                                      std::size_t from);

// Message texts.
std::string InvalidRegexMessage(std::string_view pattern, std::string_view error, std::size_t offset);
std::string RegexTooComplexMessage(std::string_view pattern);
std::string RegexFailedMessage(std::string_view pattern, std::string_view failure);
std::string MissingGroupMessage(int group, int groupCount);

} // namespace tavro
