/*
 * Wraps PCRE2's 8-bit matcher in the Regex class and builds regular-expression Find, Replace and
 * Replace All on it. The constructor compiles the pattern (wrapped in lookarounds for whole word),
 * tries JIT, and creates one match data block and one match context with limits, which every later
 * run reuses. find and matchAt both go through run, and group reads the ovector left by the latest
 * successful run, so groups must be read before the same Regex searches again. ParseReplacement
 * splits the replace text into pieces that ExpandReplacement fills from those groups, and
 * FindNextRegex, ReplaceSelectionRegex and ReplaceAllRegex combine these steps.
 */
#include "editing/logic/regexsearch.h"

// Must be defined before pcre2.h is included: width 8 selects the byte-string variants of every
// pcre2_ function used below.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>

namespace tavro {

namespace {

// A search tries at most this many start positions per matcher call, so the match limit bounds
// the work at one place (backtracking run wild) rather than the length of a long search.
constexpr std::size_t kStartWindow = 16 * 1024;
constexpr uint32_t kMatchLimit = 10'000'000; // about a second of backtracking at worst
// Caps the interpreter's backtracking depth; a run that reaches it returns PCRE2_ERROR_DEPTHLIMIT,
// which run reports as TooComplex.
constexpr uint32_t kDepthLimit = 1'000'000;
// Counted in KiB, so 256 * 1024 allows 256 MiB of heap for the interpreter's backtracking frames.
constexpr uint32_t kHeapLimitKiB = 256 * 1024;
// Upper bound of the JIT stack in bytes (8 MiB); it is created at 32 KiB and may grow to this.
constexpr std::size_t kJitStackMax = 8 << 20;

// code_ is kept as void * so the header needs no pcre2.h; this casts it back.
pcre2_code *code(void *p) { return static_cast<pcre2_code *>(p); }

std::string errorText(int code)
{
    PCRE2_UCHAR buffer[256];
    // pcre2_get_error_message returns the message length, or a negative value for an unknown code,
    // which falls back to "error N".
    const int n = pcre2_get_error_message(code, buffer, sizeof buffer);
    return n < 0 ? "error " + std::to_string(code) : std::string(reinterpret_cast<const char *>(buffer), std::size_t(n));
}

// UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts characters.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The start-of-pattern settings such as "(*UCP)" or "(*LIMIT_MATCH=100)" must stay first when
// the pattern is wrapped: their length at the front of `pattern`.
std::size_t leadingSettings(std::string_view pattern)
{
    // Example: "(*UCP)(*LIMIT_MATCH=100)abc" gives 6 after the first setting and 24 after the
    // second, and "abc" stays behind the wrapper's look-behind.
    std::size_t at = 0;
    while (pattern.substr(at, 2) == "(*") {
        std::size_t i = at + 2;
        while (i < pattern.size() && ((pattern[i] >= 'A' && pattern[i] <= 'Z') || pattern[i] == '_'))
            ++i;
        // "(*" not followed by an uppercase name, such as "(*)", is not a setting, so scanning
        // stops there.
        if (i == at + 2)
            break;
        if (i < pattern.size() && pattern[i] == '=')
            for (++i; i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9';)
                ++i;
        if (i >= pattern.size() || pattern[i] != ')')
            break;
        at = i + 1;
    }
    return at;
}

} // namespace

// Created only after a successful compile, so a null h_ means no match can run; all three objects
// are freed together in the destructor.
struct Regex::Handles {
    pcre2_match_data *data = nullptr;
    pcre2_match_context *context = nullptr;
    pcre2_jit_stack *stack = nullptr;
};

Regex::Regex(std::string_view pattern, const FindOptions &options, bool utf8) : utf8_(utf8), empty_(pattern.empty())
{
    // MULTILINE makes ^ and $ match at line ends; USE_OFFSET_LIMIT is needed before
    // pcre2_set_offset_limit in run has any effect.
    uint32_t flags = PCRE2_MULTILINE | PCRE2_USE_OFFSET_LIMIT;
    // MATCH_INVALID_UTF lets invalid bytes in the document just fail to match instead of making
    // pcre2_match return an error; NEVER_BACKSLASH_C refuses \C, which could match half a
    // character.
    if (utf8)
        flags |= PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_NEVER_BACKSLASH_C;
    if (!options.matchCase)
        flags |= PCRE2_CASELESS;
    pcre2_compile_context *cc = pcre2_compile_context_create(nullptr);
    pcre2_set_newline(cc, PCRE2_NEWLINE_ANYCRLF); // a lone CR, LF and CR LF each end a line
    auto compile = [&](std::string_view p, int &err, PCRE2_SIZE &offset) {
        return pcre2_compile(reinterpret_cast<PCRE2_SPTR>(p.data()), p.size(), flags, &err, &offset, cc);
    };
    int err = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code *compiled = compile(pattern, err, offset);
    // The pattern is compiled alone first so that a syntax error is reported against the user's
    // text, not the wrapper.
    if (compiled && options.wholeWord) {
        // The pattern as the user wrote it compiled, so it is whole; "\E" closes a "\Q" left
        // open, and a line break ends an extended-mode comment that would swallow the ")".
        const std::string word = utf8 ? "[A-Za-z0-9_\\x{80}-\\x{10ffff}]" : "[A-Za-z0-9_\\x80-\\xff]";
        // The word class matches the bytes IsWordByte calls word bytes; in UTF-8 mode every code
        // point from U+0080 stands for its bytes from 128.
        const std::size_t lead = leadingSettings(pattern);
        // The non-capturing group keeps an alternation such as "a|b" between both boundaries and
        // leaves the group numbers unchanged.
        const std::string head = std::string(pattern.substr(0, lead)) + "(?<!" + word + ")(?:";
        const std::string body(pattern.substr(lead));
        pcre2_code_free(compiled);
        compiled = compile(head + body + "\\E)(?!" + word + ")", err, offset);
        if (!compiled)
            compiled = compile(head + body + "\\E\n)(?!" + word + ")", err, offset);
        // Both wrapped forms failed, so the offset points into text the user never wrote and is
        // dropped.
        if (!compiled)
            offset = 0;
    }
    pcre2_compile_context_free(cc);
    // code_ and h_ stay null, so ok() is false and find, matchAt and group return nothing.
    if (!compiled) {
        setError(err, std::size_t(offset), pattern);
        return;
    }
    code_ = compiled;
    // Without JIT (not offered here, or out of memory) the interpreter does the same work.
    jit_ = pcre2_jit_compile(compiled, PCRE2_JIT_COMPLETE) == 0;
    uint32_t captures = 0;
    pcre2_pattern_info(compiled, PCRE2_INFO_CAPTURECOUNT, &captures);
    // group rejects any index above this count.
    groups_ = int(captures);
    h_ = new Handles;
    // Sized from the pattern, so the ovector holds group 0 and every capturing group.
    h_->data = pcre2_match_data_create_from_pattern(compiled, nullptr);
    h_->context = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(h_->context, kMatchLimit);
    pcre2_set_depth_limit(h_->context, kDepthLimit);
    pcre2_set_heap_limit(h_->context, kHeapLimitKiB);
    h_->stack = pcre2_jit_stack_create(32 * 1024, kJitStackMax, nullptr);
    // When the stack cannot be created, no stack is assigned to the context.
    if (h_->stack)
        pcre2_jit_stack_assign(h_->context, nullptr, h_->stack);
}

Regex::~Regex()
{
    // h_ is null when compilation failed, and pcre2_code_free does nothing with a null code.
    if (h_) {
        pcre2_jit_stack_free(h_->stack);
        pcre2_match_context_free(h_->context);
        pcre2_match_data_free(h_->data);
        delete h_;
    }
    pcre2_code_free(code(code_));
}

void Regex::setError(int err, std::size_t byteOffset, std::string_view pattern)
{
    error_ = errorText(err);
    // Clamped to the pattern so the iterator below never passes its end; in UTF-8 mode the byte
    // offset then becomes a character count, e.g. byte offset 3 after "é(" gives 2.
    byteOffset = std::min(byteOffset, pattern.size());
    errorOffset_ = byteOffset;
    if (utf8_)
        errorOffset_ = std::size_t(std::count_if(pattern.begin(), pattern.begin() + std::ptrdiff_t(byteOffset),
                                                 [](char c) { return !isContinuation(c); }));
}

RegexOutcome Regex::run(std::string_view text, std::size_t start, std::size_t startLimit, unsigned flags)
{
    // A match may start no later than startLimit; find uses this to cut long searches into
    // windows, matchAt to pin the start.
    pcre2_set_offset_limit(h_->context, startLimit);
    const int rc = pcre2_match(code(code_), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start, flags,
                               h_->data, h_->context);
    if (rc >= 0)
        return RegexOutcome::Found;
    // Limit and memory errors all become TooComplex; any other code keeps its message in failure_
    // for RegexFailedMessage.
    switch (rc) {
    case PCRE2_ERROR_NOMATCH:
        return RegexOutcome::NotFound;
    case PCRE2_ERROR_MATCHLIMIT:
    case PCRE2_ERROR_DEPTHLIMIT:
    case PCRE2_ERROR_HEAPLIMIT:
    case PCRE2_ERROR_JIT_STACKLIMIT:
    case PCRE2_ERROR_NOMEMORY:
        return RegexOutcome::TooComplex;
    default:
        failure_ = errorText(rc);
        return RegexOutcome::Failed;
    }
}

RegexOutcome Regex::find(std::string_view text, std::size_t from, bool skipEmptyAtStart)
{
    if (!ok() || empty_ || from > text.size())
        return RegexOutcome::NotFound;
    const std::size_t n = text.size();
    std::size_t start = from;
    bool skipEmpty = skipEmptyAtStart;
    for (;;) {
        // The search goes window by window: with 40000 bytes from 0, starts are allowed in [0,
        // 16384], then [16385, 32769], then [32770, 40000]. The whole text is always passed, so
        // lookbehinds and ^ still see the bytes before a window.
        std::size_t limit = std::min(n, start + kStartWindow);
        // In UTF-8 mode a window's last start is moved onto a character's lead byte, and the next
        // window starts past that character's continuation bytes.
        while (utf8_ && limit < n && isContinuation(text[limit]))
            ++limit;
        const RegexOutcome outcome = run(text, start, limit, skipEmpty ? PCRE2_NOTEMPTY_ATSTART : 0);
        if (outcome == RegexOutcome::Found) {
            const TextRange m = *group(0);
            // CR LF is one line end: nothing is put between its two bytes.
            if (m.length == 0 && m.start > 0 && m.start < n && text[m.start - 1] == '\r' && text[m.start] == '\n') {
                // The search reruns at the same position with empty matches barred there, so a
                // longer match starting at the LF or a later match can still be found.
                start = m.start;
                skipEmpty = true;
                continue;
            }
            return outcome;
        }
        // Errors end the search at once rather than moving to the next window; NotFound in the
        // last window is the final answer.
        if (outcome != RegexOutcome::NotFound || limit >= n)
            return outcome;
        start = limit + 1;
        while (utf8_ && start < n && isContinuation(text[start]))
            ++start;
        // Only the caller's own start position bars empty matches.
        skipEmpty = false;
    }
}

RegexOutcome Regex::matchAt(std::string_view text, std::size_t at)
{
    if (!ok() || empty_ || at > text.size())
        return RegexOutcome::NotFound;
    // ANCHORED with an offset limit equal to `at` accepts only a match beginning exactly there.
    return run(text, at, at, PCRE2_ANCHORED);
}

std::optional<TextRange> Regex::group(int index) const
{
    if (!h_ || index < 0 || index > groups_)
        return std::nullopt;
    const PCRE2_SIZE *v = pcre2_get_ovector_pointer(h_->data);
    const PCRE2_SIZE s = v[2 * index], e = v[2 * index + 1];
    // A group that took no part reads as PCRE2_UNSET; an end before the start is also treated as
    // no range.
    if (s == PCRE2_UNSET || e < s)
        return std::nullopt;
    return TextRange{std::size_t(s), std::size_t(e - s)};
}

ReplacementTemplate ParseReplacement(std::string_view with)
{
    ReplacementTemplate t;
    ReplacementTemplate::Piece piece;
    // Example: "x\1y\n" gives the pieces {"x", group 1} and {"y" plus LF, no group}, and
    // highestGroup 1; a backslash as the last character stays literal.
    for (std::size_t i = 0; i < with.size(); ++i) {
        const char c = with[i];
        if (c != '\\' || i + 1 == with.size()) {
            piece.literal += c;
            continue;
        }
        const char d = with[i + 1];
        if (d >= '0' && d <= '9') {
            piece.group = d - '0';
            t.highestGroup = std::max(t.highestGroup, piece.group);
            t.pieces.push_back(std::move(piece));
            piece = {};
        } else if (d == 'n' || d == 'r' || d == 't' || d == '\\') {
            piece.literal += d == 'n' ? '\n' : d == 'r' ? '\r' : d == 't' ? '\t' : '\\';
        } else {
            piece.literal += c;
            // "\q" keeps the backslash here and adds the q on the next pass, so both stand for
            // themselves.
            continue; // the next character stands for itself
        }
        ++i;
    }
    // A template always has at least one piece, so an empty replace text expands to nothing.
    if (!piece.literal.empty() || t.pieces.empty())
        t.pieces.push_back(std::move(piece));
    return t;
}

void ExpandReplacement(const ReplacementTemplate &t, const Regex &re, std::string_view text, std::string &out)
{
    // Reads the groups of the match `re` found last, so it has to run before `re` searches again;
    // a group without a range adds nothing.
    for (const auto &piece : t.pieces) {
        out += piece.literal;
        if (piece.group >= 0)
            if (const auto g = re.group(piece.group))
                out.append(text.substr(g->start, g->length));
    }
}

RegexFindResult FindNextRegex(std::string_view text, Regex &re, TextRange selection, bool wrap,
                              bool skipEmptyAtCaret)
{
    RegexFindResult r;
    // With a selection, SearchStart is one character past its start and an empty match there is
    // skipped, so Find Again moves on.
    r.outcome = re.find(text, SearchStart(text, selection), skipEmptyAtCaret || selection.length > 0);
    // Only NotFound wraps; TooComplex and Failed are returned as they are, without a second
    // search.
    if (r.outcome == RegexOutcome::NotFound && wrap)
        r.outcome = re.find(text, 0, false);
    if (r.outcome == RegexOutcome::Found)
        r.match = *re.group(0);
    return r;
}

std::optional<TextRange> FindNextWrapping(std::string_view text, std::string_view what, TextRange selection,
                                          const FindOptions &options, bool wrap)
{
    auto found = FindNext(text, what, selection, options);
    if (!found && wrap)
        found = FindText(text, what, 0, options);
    return found;
}

std::optional<std::string> ReplaceSelectionRegex(std::string_view text, Regex &re, const ReplacementTemplate &t,
                                                 TextRange selection)
{
    // Example: with "a+" and "aa" selected at the start of "aaa", the anchored greedy match ends
    // at 3, not 2, so nothing is replaced.
    if (selection.length == 0 || re.matchAt(text, selection.start) != RegexOutcome::Found
        || re.group(0)->end() != selection.end())
        return std::nullopt;
    std::string out;
    ExpandReplacement(t, re, text, out);
    return out;
}

RegexReplaceAllResult ReplaceAllRegex(std::string_view text, Regex &re, const ReplacementTemplate &t,
                                      std::size_t from)
{
    RegexReplaceAllResult r;
    ReplaceAllResult &result = r.result;
    std::string out;
    std::size_t copied = 0;
    bool skipEmpty = false;
    // Every search runs on the original text; `copied` marks how much of it is already in `out`.
    // Example: "x*" with "-" on "ab" matches empty at 0, 1 and 2 and gives "-a-b-".
    for (std::size_t pos = from;;) {
        const RegexOutcome outcome = re.find(text, pos, skipEmpty);
        if (outcome == RegexOutcome::NotFound)
            break;
        // TooComplex or Failed discards the replacements made so far, so the document stays as it
        // was and only the outcome is reported.
        if (outcome != RegexOutcome::Found) {
            r.outcome = outcome;
            r.result = {};
            return r;
        }
        const TextRange m = *re.group(0);
        if (result.count == 0) {
            // One eighth of room over the old size, taken only once a first match exists.
            out.reserve(text.size() + text.size() / 8);
            result.firstMatch = m.start;
        }
        out.append(text.substr(copied, m.start - copied));
        ExpandReplacement(t, re, text, out);
        copied = m.end();
        ++result.count;
        pos = m.end();
        // After an empty match the next search bars another empty match at the same position;
        // otherwise it would find the same match again.
        skipEmpty = m.length == 0;
    }
    if (result.count == 0)
        return r;
    out.append(text.substr(copied));
    // The end of the last match in the old text; the tail after it is copied unchanged.
    result.lastMatchEnd = copied;
    result.text = std::move(out);
    result.caret = 0;
    r.outcome = RegexOutcome::Found;
    return r;
}

std::string InvalidRegexMessage(std::string_view pattern, std::string_view error, std::size_t offset)
{
    // The offset shown is whatever the caller passes, such as Regex::errorOffset, which counts
    // characters in UTF-8 mode.
    return "Invalid regular expression :\n\n\"" + std::string(pattern) + "\"\n\n" + std::string(error) +
           " (at offset " + std::to_string(offset) + ")";
}

std::string RegexTooComplexMessage(std::string_view pattern)
{
    return "The regular expression\n\n\"" + std::string(pattern) +
           "\"\n\nbacktracks too much: the search was stopped and nothing was changed.";
}

std::string RegexFailedMessage(std::string_view pattern, std::string_view failure)
{
    return "The regular expression\n\n\"" + std::string(pattern) + "\"\n\ncould not be searched: " +
           std::string(failure);
}

std::string MissingGroupMessage(int group, int groupCount)
{
    return "The replace text refers to group \\" + std::to_string(group) + ", but the regular expression has " +
           std::to_string(groupCount) + " group(s).";
}

} // namespace tavro
