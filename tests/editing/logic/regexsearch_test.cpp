/*
 * Tests the regular-expression search built on PCRE2: compiling with case and whole-word options,
 * finding and find-again with optional wrap, error messages and offsets, stopping runaway
 * backtracking, and the replacement templates. Replace All is checked two ways: against
 * std::regex_replace on texts where both dialects read the pattern alike, and against
 * pcre2_substitute, which decides where empty matches go. The replaceAll helper compiles, parses
 * the template and applies ReplaceAllRegex in one call, returning the old text when nothing was
 * replaced.
 */
#include "editing/logic/regexsearch.h"

// The 8-bit PCRE2 API is chosen by this macro, so it must be defined before pcre2.h is included.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <regex>
#include <string>

using namespace tavro;
using namespace std::string_literals;

namespace {

FindOptions opts(bool matchCase, bool wholeWord)
{
    FindOptions o;
    o.matchCase = matchCase;
    o.wholeWord = wholeWord;
    return o;
}

constexpr std::size_t kNone = std::string::npos;

// Fails the current test if the pattern does not compile or if the search gave up as too complex;
// from is where Replace All starts.
std::string replaceAll(const std::string &text, const std::string &pattern, const std::string &with,
                       FindOptions o = {}, bool utf8 = true, std::size_t from = 0)
{
    Regex re(pattern, o, utf8);
    EXPECT_TRUE(re.ok()) << pattern << ": " << re.error();
    const auto r = ReplaceAllRegex(text, re, ParseReplacement(with), from);
    EXPECT_NE(r.outcome, RegexOutcome::TooComplex);
    return r.result.count > 0 ? r.result.text : text;
}

} // namespace

TEST(RegexSearch, PatternsFindWhatTheyShould)
{
    struct Case {
        std::string pattern, text;
        FindOptions o;
        bool utf8;
        // The match's byte offset and byte length.
        std::size_t at, length; // at kNone: no match
    } const cases[] = {
        {R"((\d+)-(\d+))", "ab 12-34", {}, true, 3, 5},
        {"^b", "a\nb", {}, true, 2, 1},
        {"^b", "a\r\nb", {}, true, 3, 1},
        {"^b", "a\rb", {}, true, 2, 1},                // a lone CR ends a line too
        {"a$", "xa\r\nya", {}, true, 1, 1},            // $ stops before CR LF
        {"^$", "a\r\n\r\nb", {}, true, 3, 0},          // the empty line, not between CR and LF
        {"[[:digit:]]+", "ab 2026", {}, true, 3, 4},
        {"[^a-z ]+", "ab cd-EF", opts(true, false), true, 5, 3},
        {R"(\w+)", "  word", {}, true, 2, 4},
        {"ABC", "xabc", opts(false, false), true, 1, 3},
        {"ABC", "xabc", opts(true, false), true, kNone, 0},
        {"\xC3\x89", "caf\xC3\xA9", opts(false, false), true, 3, 2},  // É finds é
        {R"(a\nb)", "xa\nb", {}, true, 1, 3},                      // a line break inside
        {R"(a\Rb)", "a\r\nb", {}, true, 0, 4},
        {"a.b", "a\nb", {}, true, kNone, 0},                        // . stops at a line end
        {"cat", "concat cat", opts(false, true), true, 7, 3},
        {R"(\d+)", "a12 34", opts(false, true), true, 4, 2},
        {"a|ab", "ab", opts(false, true), true, 0, 2},              // the alternative that is a whole word
        {"-b", "a-b -b", opts(false, true), true, 4, 2},            // as the plain whole-word search
        {"cat", "\xC3\xA9" "cat cat", opts(false, true), true, 6, 3}, // a UTF-8 letter is part of a word
        {R"(\Qa.b)", "xa.b a.b", opts(false, true), true, 5, 3},    // "\Q" left open
        {"(?x)cat # the animal", "concat cat", opts(false, true), true, 7, 3},
        {"(*CRLF)cat", "concat cat", opts(false, true), true, 7, 3},
        {"\xC3\xA9", "\xFF\xC3\xA9", {}, true, 1, 2},               // invalid UTF-8 before it
        {".", "\xFF", {}, true, kNone, 0},                          // an invalid byte matches nothing
        {".", "\xFF", {}, false, 0, 1},                             // one byte a character
        {"caf\xE9", "le caf\xE9", opts(false, false), false, 3, 4},
        {"b", "a\0b"s, {}, true, 2, 1},
        {"", "abc", {}, true, kNone, 0}, // as an empty find text
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pattern + " in " + c.text);
        Regex re(c.pattern, c.o, c.utf8);
        ASSERT_TRUE(re.ok()) << re.error();
        // Every pattern in the table is expected to be JIT-compiled.
        EXPECT_TRUE(re.jit());
        const RegexOutcome outcome = re.find(c.text, 0, false);
        if (c.at == kNone) {
            EXPECT_EQ(outcome, RegexOutcome::NotFound);
            continue;
        }
        ASSERT_EQ(outcome, RegexOutcome::Found);
        // Group 0 is the whole match, as a start and a length.
        EXPECT_EQ(*re.group(0), (TextRange{c.at, c.length}));
    }
}

TEST(RegexSearch, FindAgainMovesOnAndWrapsWhenAsked)
{
    // "^" matches at each line start, after LF, CR LF or a lone CR.
    Regex re("^", {}, true);
    const std::string text = "ab\r\ncd\nef"; // lines start at 0, 4 and 7
    TextRange sel{0, 0};
    std::vector<std::size_t> seen;
    // Each match found becomes the selection for the next call. Without wrap, the loop ends when
    // nothing follows.
    for (RegexFindResult r; (r = FindNextRegex(text, re, sel, false)).outcome == RegexOutcome::Found;) {
        sel = r.match;
        seen.push_back(sel.start);
    }
    EXPECT_EQ(seen, (std::vector<std::size_t>{4, 7})); // an empty match at the caret is skipped
    // With wrap the search goes on from the document's start, reaching the empty match at 0.
    const auto wrapped = FindNextRegex(text, re, sel, true);
    ASSERT_EQ(wrapped.outcome, RegexOutcome::Found);
    EXPECT_EQ(wrapped.match, (TextRange{0, 0}));

    // A selected match: the next search starts one character past its start.
    Regex word(R"(\w+)", {}, true);
    // With "abc" selected the search starts at 1, so \w+ finds "bc" rather than "def".
    const auto next = FindNextRegex("abc def", word, {0, 3}, false);
    EXPECT_EQ(next.match, (TextRange{1, 2}));

    // The plain find with wrap: the selection is the last "abc", so only wrapping reaches the
    // first.
    EXPECT_FALSE(FindNextWrapping("abc abc", "abc", {4, 3}, {}, false));
    EXPECT_EQ(FindNextWrapping("abc abc", "abc", {4, 3}, {}, true), (TextRange{0, 3}));
}

// The offset is counted in the characters of the pattern as typed, and must be the same with whole
// word off or on.
TEST(RegexSearch, InvalidPatternsGiveTheMessageAndOffset)
{
    struct Case {
        std::string pattern;
        bool utf8;
        std::size_t offset;
    } const cases[] = {
        {"(ab", true, 3},
        {"\xC3\xA9(", true, 2}, // characters before the fault, not bytes
        {"\xE9(", false, 2},
        {"a{2,1}", true, 5},
        {"[z-a]", true, 3},
    };
    for (const auto &c : cases) {
        for (bool wholeWord : {false, true}) {
            Regex re(c.pattern, opts(false, wholeWord), c.utf8);
            EXPECT_FALSE(re.ok()) << c.pattern;
            EXPECT_EQ(re.errorOffset(), c.offset) << c.pattern;
            EXPECT_FALSE(re.error().empty());
        }
    }
    Regex open("(ab", {}, true);
    EXPECT_EQ(InvalidRegexMessage("(ab", open.error(), open.errorOffset()),
              "Invalid regular expression :\n\n\"(ab\"\n\nmissing closing parenthesis (at offset 3)");
    EXPECT_EQ(RegexTooComplexMessage("(a+)+b"),
              "The regular expression\n\n\"(a+)+b\"\n\nbacktracks too much: the search was stopped and nothing was changed.");
    EXPECT_EQ(MissingGroupMessage(3, 2),
              "The replace text refers to group \\3, but the regular expression has 2 group(s).");
}

TEST(RegexSearch, RunawayBacktrackingStopsButLongSearchesDoNot)
{
    // One clock covers all three runaway patterns, so giving up must come well within 30 seconds
    // in total.
    const auto start = std::chrono::steady_clock::now();
    for (const std::string pattern : {"(a+)+[bc]", R"((\w+\s?)+$)", "(a|aa)+$"}) {
        Regex re(pattern, {}, true);
        // 64 'a's and a '!' can never match, yet nested repetition tries exponentially many
        // splits. find must report TooComplex, and Replace All must stop with no replacement.
        const std::string text = std::string(64, 'a') + "!";
        EXPECT_EQ(re.find(text, 0, false), RegexOutcome::TooComplex) << pattern;
        const auto r = ReplaceAllRegex(text, re, ParseReplacement("z"), 0);
        EXPECT_EQ(r.outcome, RegexOutcome::TooComplex);
        EXPECT_EQ(r.result.count, 0u);
    }
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 30.0);

    // A few steps at each of millions of places is an ordinary search.
    std::string words;
    // About 4 MiB of words, so every pattern is tried at millions of start positions.
    while (words.size() < (4u << 20))
        words += "lorem ipsum dolor sit amet ";
    // The back reference fails after a few steps at each word, so the whole search must end as
    // NotFound, not TooComplex.
    Regex slow(R"((\w+)\s+\1zzz)", {}, true);
    EXPECT_EQ(slow.find(words, 0, false), RegexOutcome::NotFound);
    Regex last(R"((\w+)\s+(\w+)$)", {}, true);
    // The only place where two words end the text is the appended "end word"; earlier tries fail
    // at the '$'.
    ASSERT_EQ(last.find(words + "end word", 0, false), RegexOutcome::Found);
    EXPECT_EQ(last.group(0)->start, words.size());
}

TEST(RegexSearch, ReplacementTemplates)
{
    struct Case {
        std::string text, pattern, with, result;
    } const cases[] = {
        {"joe@host x@y", R"((\w+)@(\w+))", R"(\2 at \1)", "host at joe y at x"},
        {"a1b22", R"(\d+)", R"(<\0>)", "a<1>b<22>"},
        {"ab", "(a)|b", R"([\1])", "[a][]"},                    // a group that took no part
        {"x", "x", R"(\t\n\r\\)", "\t\n\r\\"},
        {"x", "x", R"(&amp; \q \)", "&amp; \\q \\"},            // & and other backslashes stand for themselves
        {"abc", "x*", "-", "-a-b-c-"},                          // empty matches: one character on
        {"baaac", "a*", "-", "-b--c-"},
        {"a\r\nb", "x*", "-", "-a-\r\n-b-"},                    // nothing put between CR and LF
        {"a\r\nb\nc", "^", "> ", "> a\r\n> b\n> c"},
        {"a\r\nb", "$", ";", "a;\r\nb;"},
        {"one\r\ntwo\r\n", R"(\r\n)", "\\n", "one\ntwo\n"},    // line ends themselves may be replaced
        {"aaa", "a", "aa", "aaaaaa"},
        {"\xC3\xA9t\xC3\xA9", ".", "[\\0]", "[\xC3\xA9][t][\xC3\xA9]"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(replaceAll(c.text, c.pattern, c.with), c.result) << c.pattern << " -> " << c.with;
    EXPECT_EQ(replaceAll("\xE9t\xE9", ".", "[\\0]", {}, false), "[\xE9][t][\xE9]");
    // highestGroup is the highest group number the template refers to, and -1 when it refers to
    // none.
    EXPECT_EQ(ParseReplacement(R"(\1 \3 \0)").highestGroup, 3);
    EXPECT_EQ(ParseReplacement("plain").highestGroup, -1);

    // Replace All from the selection start: what lies before it stays.
    Regex re("a", {}, true);
    // Starting at 1 leaves the first "a" alone. firstMatch and lastMatchEnd bound the single
    // replaced byte at 2..3.
    const auto r = ReplaceAllRegex("aXa", re, ParseReplacement("b"), 1);
    EXPECT_EQ(r.result.text, "aXb");
    EXPECT_EQ(r.result.firstMatch, 2u);
    EXPECT_EQ(r.result.lastMatchEnd, 3u);

    // Replace of one selected match uses its groups; a selection that is no match gives nothing.
    Regex pair(R"((\w)(\w))", {}, true);
    // {3, 2} selects exactly "cd", a whole match, so its groups give "dc". {2, 3} covers " cd",
    // which is no match, so nothing is returned.
    EXPECT_EQ(ReplaceSelectionRegex("ab cd", pair, ParseReplacement(R"(\2\1)"), {3, 2}), "dc");
    EXPECT_FALSE(ReplaceSelectionRegex("ab cd", pair, ParseReplacement(R"(\2\1)"), {2, 3}));
}

TEST(RegexSearch, ReplaceAllMatchesAReferenceLoop)
{
    // The library's own loop over a text of line-feed lines gives the same result for patterns
    // both dialects read alike.
    const std::vector<std::pair<std::string, std::string>> patterns = {
        {"a+", "<\\0>"},       {"(a)(b)?", "\\2\\1"}, {"^a", "A"},       {"b$", "B"},
        {"a*", "-"},           {"\\d", "#"},          {"(ab|ba)+", "[\\1]"}, {"[ab]-", "\\0\\0"},
        {"^$", "empty"},       {"\\bb", "|"},         {"(a|b)\\1", "\\1"}, {"-\\n", "~"},
    };
    std::mt19937 rng(20261213);
    // Only LF line ends appear, since std::regex multiline knows no CR line ends.
    const std::string alphabet = "aAb -1\n";
    for (int iter = 0; iter < 3000; ++iter) {
        std::string text;
        for (int i = int(rng() % 40); i > 0; --i)
            text += alphabet[rng() % alphabet.size()];
        if (!text.empty() && text.back() == '\n')
            text += 'a'; // a final line end starts no line for ^ here, as for sed

        const auto &[pattern, with] = patterns[rng() % patterns.size()];
        const bool matchCase = rng() % 2;
        // multiline lets ^ and $ match at every line, as they do in the search under test; icase
        // mirrors match case being off.
        auto flags = std::regex::ECMAScript | std::regex::multiline;
        if (!matchCase)
            flags |= std::regex::icase;
        // Turns the editor's template into std::regex_replace's format: \0 becomes "$&", \1 to \9
        // become "$1" to "$9", and \n a real newline ("$$" in a format is a literal '$').
        std::string format = std::regex_replace(with, std::regex(R"(\\0)"), "$$&");
        format = std::regex_replace(format, std::regex(R"(\\([1-9]))"), "$$$1");
        format = std::regex_replace(format, std::regex(R"(\\n)"), "\n");
        const std::string expected = std::regex_replace(text, std::regex(pattern, flags), format);
        ASSERT_EQ(replaceAll(text, pattern, with, opts(matchCase, false)), expected)
            << iter << ": " << pattern << " on " << text;
    }
}

namespace {

// PCRE2's own global substitution with the options the search compiles with.
std::string pcre2Substitute(const std::string &text, const std::string &pattern, const std::string &with,
                            std::size_t from)
{
    // Compiles with ANYCRLF line ends, multiline and UTF, then runs a global substitution starting
    // at from.
    pcre2_compile_context *cc = pcre2_compile_context_create(nullptr);
    pcre2_set_newline(cc, PCRE2_NEWLINE_ANYCRLF);
    int err = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code *code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                     PCRE2_MULTILINE | PCRE2_UTF, &err, &offset, cc);
    pcre2_compile_context_free(cc);
    EXPECT_NE(code, nullptr) << pattern;
    if (!code)
        return {};
    // The buffer allows eight output bytes per input byte plus 64. A result too large for it makes
    // pcre2_substitute return a negative code, which fails the check below.
    std::string out(text.size() * 8 + 64, '\0');
    PCRE2_SIZE length = out.size();
    const int rc = pcre2_substitute(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), from,
                                    PCRE2_SUBSTITUTE_GLOBAL, nullptr, nullptr,
                                    reinterpret_cast<PCRE2_SPTR>(with.data()), with.size(),
                                    reinterpret_cast<PCRE2_UCHAR *>(out.data()), &length);
    pcre2_code_free(code);
    EXPECT_GE(rc, 0) << pattern;
    // On success, length holds the number of bytes written.
    out.resize(rc >= 0 ? length : 0);
    return out;
}

} // namespace

TEST(RegexSearch, ReplaceAllPutsEmptyMatchesWherePcre2SubstituteDoes)
{
    const std::string texts[] = {
        "",
        "ab",
        "ab cd\r\nxx\n\nx\ry",
        "xax x\r\n\r\nb.a",
    };
    const char *patterns[] = {
        "^", "$", "^$", R"(\b)", R"(\B)", "x*", "x*?", "a|", "(?=x)", "(?<=a)", "(?<!a)b*", "(?=\r?$)",
        R"(\s*)", "(?<=\n)",
    };
    for (const std::string &text : texts)
        for (const char *pattern : patterns)
            for (const std::size_t from : {std::size_t(0), std::size_t(1), std::size_t(3)}) {
                // A start past the end is skipped, e.g. 1 and 3 for the empty text.
                if (from > text.size())
                    continue;
                SCOPED_TRACE(std::string(pattern) + " on \"" + text + "\" from " + std::to_string(from));
                // "<\0>" and "<$0>" are the same template in the two dialects, so any difference
                // lies in where the matches fall.
                EXPECT_EQ(replaceAll(text, pattern, "<\\0>", {}, true, from), pcre2Substitute(text, pattern, "<$0>", from));
            }
}
