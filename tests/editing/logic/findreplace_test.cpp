/*
 * Checks the plain find, Find Next and Replace All logic against small brute-force references
 * written here. refFind tries every start position of the text, and refReplaceAll repeats the
 * editor's select-replace-search-again loop. The table tests pin each edge case for both the
 * library and the references. The random and long-text tests then require ReplaceAll and FindText
 * to agree with the references byte for byte. applied() turns a ReplaceAllResult into the
 * resulting document, keeping the old text when nothing was replaced.
 */
#include "editing/logic/findreplace.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

using namespace tavro;
using namespace std::string_literals;

namespace {

// Sets only the two flags under test; every other FindOptions member keeps its default.
FindOptions opts(bool matchCase, bool wholeWord)
{
    FindOptions o;
    o.matchCase = matchCase;
    o.wholeWord = wholeWord;
    return o;
}

// The search as the editor does it, written plainly: try every position of the current text.
bool refWordByte(int c)
{
    // -1 stands for the edge of the document and is never a word byte. Every byte from 128 counts
    // as a word byte, so a UTF-8 letter joins the word next to it.
    return c >= 0 && (std::isalnum(c) || c == '_' || c >= 128);
}

int refLower(int c)
{
    // Folds only ASCII capitals, e.g. 'C' (67) becomes 'c' (99); 0xC9 and every other byte stay as
    // they are.
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

std::size_t refFind(const std::string &doc, const std::string &what, std::size_t from, FindOptions o)
{
    // An empty find text finds nothing, the same rule FindText is held to below.
    if (what.empty())
        return std::string::npos;
    // Written as an addition so that a start past the end, or a find text longer than the
    // document, ends the loop at once without unsigned underflow.
    for (std::size_t p = from; p + what.size() <= doc.size(); ++p) {
        bool same = true;
        for (std::size_t k = 0; k < what.size() && same; ++k) {
            // Going through unsigned char keeps bytes from 128 in 128..255 and lets NUL compare
            // like any other byte.
            const int a = static_cast<unsigned char>(doc[p + k]), b = static_cast<unsigned char>(what[k]);
            same = o.matchCase ? a == b : refLower(a) == refLower(b);
        }
        if (!same)
            continue;
        if (o.wholeWord) {
            // At the document's start and end the neighbour is -1, which refWordByte treats as a
            // non-word, so a match there can still be a whole word.
            const int before = p == 0 ? -1 : static_cast<unsigned char>(doc[p - 1]);
            const std::size_t e = p + what.size();
            const int after = e == doc.size() ? -1 : static_cast<unsigned char>(doc[e]);
            // A whole-word match is rejected when either neighbour is a word byte, e.g. "cat" in
            // "xcat" has 'x' before it.
            if (refWordByte(before) || refWordByte(after))
                continue;
        }
        return p;
    }
    return std::string::npos;
}

// The text after every replacement, and how many matches were replaced.
struct RefResult {
    std::string text;
    std::size_t count = 0;
};

// Replace All match by match: select the match, replace it, search again from the caret.
RefResult refReplaceAll(std::string doc, const std::string &what, const std::string &with, std::size_t from,
                        FindOptions o)
{
    std::size_t count = 0;
    // Each new search starts right after the inserted replacement. A replacement holding the find
    // text is never matched again ("abab" gives "abababab"), and neither is text it forms with the
    // bytes before it ("aab" gives "aa"). Whole-word checks do see the already replaced
    // neighbours, as in "--" becoming "b-".
    for (std::size_t p = refFind(doc, what, from, o); p != std::string::npos;
         p = refFind(doc, what, p + with.size(), o)) {
        doc.replace(p, what.size(), with);
        ++count;
    }
    return {doc, count};
}

std::string applied(const std::string &old, const ReplaceAllResult &r)
{
    // The tests read r.text only when at least one replacement was made; otherwise the original
    // document stands.
    return r.count > 0 ? r.text : old;
}

} // namespace

TEST(FindReplace, FindThenFindAgainWalksForwardAndKeepsTheLastMatch)
{
    const std::string text = "abcabc";
    // A TextRange is a start and a length, so {0, 0} is a caret at the start and {3, 3} selects
    // the second "abc".
    TextRange sel{0, 0};
    auto first = FindNext(text, "abc", sel, {});
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (TextRange{0, 3}));
    auto second = FindNext(text, "abc", *first, {});
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, (TextRange{3, 3}));
    EXPECT_FALSE(FindNext(text, "abc", *second, {})); // "WAS NOT FOUND"; 3-5 stays selected
}

// A caret alone searches from the caret. A selection searches from one character past its start,
// where CR LF and a full UTF-8 sequence each count as one character and a lone lead byte counts as
// one byte.
TEST(FindReplace, SearchStartsOneCharacterPastTheSelection)
{
    struct Case {
        std::string text;
        TextRange sel;
        std::size_t start;
    } cases[] = {
        {"abcabc", {2, 0}, 2},             // caret only: a match at the caret is found
        {"abcabc", {0, 3}, 1},
        {"x\r\nab\r\nab", {1, 4}, 3},      // a selection beginning with CR LF
        {"x\rab", {1, 2}, 2},              // a lone CR is one character
        {"\xC3\xA9t\xC3\xA9", {0, 3}, 2}, // UTF-8 "é"
        {"\xE2\x82\xAC!", {0, 4}, 3},      // UTF-8 "€"
        {"\xC3" "a", {0, 2}, 1},           // a lead byte without its continuation
        {"abc", {3, 0}, 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SearchStart(c.text, c.sel), c.start) << c.text;
    // With only a caret at 3, the match starting exactly at the caret is returned.
    auto m = FindNext("abcabc", "abc", {3, 0}, {});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->start, 3u);
    // The selected CR LF counts as one character, so the search starts at 2 and finds the second
    // "\r\nab" at 4.
    m = FindNext("\r\nab\r\nab", "\r\nab", {0, 4}, {});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->start, 4u);
}

TEST(FindReplace, FindHonoursCaseAndWholeWord)
{
    struct Case {
        std::string text, what;
        std::size_t from;
        FindOptions o;
        std::size_t at; // npos: none
    } const cases[] = {
        {"ABC abc", "abc", 0, opts(true, false), 4},
        {"ABC abc", "abc", 0, opts(false, false), 0},
        {"\xC9\xE9", "\xE9", 0, opts(false, false), 1}, // only ASCII letters fold
        {"\xC9", "\xE9", 0, opts(false, false), std::string::npos},
        {"cat concat cat", "cat", 0, opts(false, true), 0},
        {"cat concat cat", "cat", 1, opts(false, true), 11},
        {"xcat", "cat", 0, opts(false, true), std::string::npos},
        {"catx", "cat", 0, opts(false, true), std::string::npos},
        {"cat_", "cat", 0, opts(false, true), std::string::npos},
        {"\xC3\xA9" "cat", "cat", 0, opts(false, true), std::string::npos}, // a UTF-8 letter is part of the word
        {"cat-cat", "CAT", 2, opts(false, true), 4},
        {"a-b -b", "-b", 0, opts(false, true), 4},
        {"a\0b a"s, "a", 0, opts(true, true), 0},
        {"", "a", 0, {}, std::string::npos},
        {"abc", "", 0, {}, std::string::npos},
        {"abc", "c", 4, {}, std::string::npos},
    };
    // A found match is always as long as the find text, since only ASCII letters fold and folding
    // keeps byte lengths.
    for (const auto &c : cases) {
        auto m = FindText(c.text, c.what, c.from, c.o);
        if (c.at == std::string::npos)
            EXPECT_FALSE(m) << c.text << " / " << c.what;
        else {
            ASSERT_TRUE(m) << c.text << " / " << c.what;
            EXPECT_EQ(*m, (TextRange{c.at, c.what.size()})) << c.text << " / " << c.what;
        }
    }
}

// Every row is checked twice: against ReplaceAll and against refReplaceAll, so the table also
// proves the reference loop right.
TEST(FindReplace, ReplaceAllTrickyCases)
{
    struct Case {
        std::string text, what, with;
        std::size_t from;
        FindOptions o;
        std::string result;
        std::size_t count;
    } cases[] = {
        {"aaa", "a", "aa", 0, {}, "aaaaaa", 3},
        {"aaaa", "aa", "b", 0, {}, "bb", 2},                   // matches never overlap
        {"aaa", "aa", "b", 0, {}, "ba", 1},
        {"abab", "ab", "abab", 0, {}, "abababab", 2},          // the replacement holds the find text
        {"aab", "ab", "a", 0, {}, "aa", 1},                    // nor is what it forms with the text before
        {"cat cat", "cat", "dog", 0, opts(false, true), "dog dog", 2},
        {"cat,cats,cat", "cat", "dog", 0, opts(false, true), "dog,cats,dog", 2},
        {"--", "-", "b", 0, opts(false, true), "b-", 1},       // the next "-" now follows "b"
        {"-a-a", "-a", "-", 0, opts(false, true), "--", 2},    // ... or now follows "-"
        {"--x", "-", "", 0, opts(false, true), "-x", 1},       // deleted: the document's start is before
        {"-- ", "-", "", 0, opts(false, true), " ", 2},
        {"a--", "-", "", 0, opts(false, true), "a-", 1},
        {"Foo fOO foo", "foo", "x", 0, opts(false, false), "x x x", 3},
        {"Foo fOO foo", "foo", "x", 0, opts(true, false), "Foo fOO x", 1},
        {"\xC9\xE9", "\xE9", "e", 0, {}, "\xC9" "e", 1},
        {"", "a", "b", 0, {}, "", 0},
        {"abcabc", "abc", "x", 1, {}, "abcx", 1},
        {"abcabc", "abc", "x", 3, {}, "abcx", 1},
        {"a\0a"s, "a", "b", 0, {}, "b\0b"s, 2},
        {"a\0a"s, "\0"s, "-", 0, {}, "a-a", 1},
        {"abcabc", "b", "", 0, {}, "acac", 2},
        {"x cat", "cat", "dog", 2, opts(false, true), "x dog", 1},
    };
    for (const auto &c : cases) {
        const auto r = ReplaceAll(c.text, c.what, c.with, c.from, c.o);
        EXPECT_EQ(applied(c.text, r), c.result) << c.text << " / " << c.what;
        EXPECT_EQ(r.count, c.count) << c.text << " / " << c.what;
        // The reported caret is 0 in every row of this table.
        EXPECT_EQ(r.caret, 0u);
        const auto ref = refReplaceAll(c.text, c.what, c.with, c.from, c.o);
        EXPECT_EQ(ref.text, c.result) << "reference: " << c.text << " / " << c.what;
        EXPECT_EQ(ref.count, c.count) << "reference: " << c.text << " / " << c.what;
    }
}

TEST(FindReplace, ReplaceAllRefusesLineEnds)
{
    // Each line end on its own is refused, and ReplaceAll then changes nothing even though the
    // text holds all three kinds.
    for (std::string what : {"\r\n", "\r", "\n"}) {
        EXPECT_TRUE(IsRefusedReplaceAllText(what)) << what;
        EXPECT_EQ(ReplaceAll("a\r\nb\nc\r", what, "x", 0, {}).count, 0u);
    }
    // A line end inside a longer text is an ordinary match.
    EXPECT_FALSE(IsRefusedReplaceAllText("b\nc"));
    EXPECT_EQ(ReplaceAll("a\r\nb\nc\r", "b\nc", "x", 0, {}).count, 1u);
    EXPECT_FALSE(IsRefusedReplaceAllText("abc"));
    // An empty find text also yields no replacements.
    EXPECT_EQ(ReplaceAll("aaa", "", "x", 0, {}).count, 0u);
}

TEST(FindReplace, OnePassMatchesTheMatchByMatchLoopOnRandomTexts)
{
    // A fixed seed makes every run draw the same 20000 cases; the iteration number in each message
    // identifies the failing one.
    std::mt19937 rng(20261213);
    // The alphabet mixes letters of both cases, '_' and '-' for word edges, a lone UTF-8 lead
    // byte, CR, LF and NUL. The find and replace alphabet leaves out CR and LF, so the find text
    // is never a refused line end and the reference, which refuses nothing, stays comparable.
    const std::string alphabet = "aAb-_ \xC3\r\n"s + '\0';
    const std::string findAlphabet = "aAb-_ \xC3"s + '\0';
    auto pick = [&](const std::string &from, std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i)
            s += from[rng() % from.size()];
        return s;
    };
    for (int iter = 0; iter < 20000; ++iter) {
        const std::string text = pick(alphabet, rng() % 30);
        // The find text is 1 to 3 bytes long, so it is never empty; the replacement may be empty.
        const std::string what = pick(findAlphabet, 1 + rng() % 3);
        const std::string with = pick(findAlphabet, rng() % 5);
        // from ranges over 0..text.size(), the end included.
        const std::size_t from = rng() % (text.size() + 1);
        const FindOptions o = opts(rng() % 2, rng() % 2);

        const auto ref = refReplaceAll(text, what, with, from, o);
        const auto r = ReplaceAll(text, what, with, from, o);
        ASSERT_EQ(applied(text, r), ref.text) << iter;
        ASSERT_EQ(r.count, ref.count) << iter;
        if (r.count > 0) {
            // Only the reported span changed.
            ASSERT_EQ(r.text.substr(0, r.firstMatch), text.substr(0, r.firstMatch)) << iter;
            ASSERT_EQ(r.text.substr(r.text.size() - (text.size() - r.lastMatchEnd)), text.substr(r.lastMatchEnd))
                << iter;
        }
        // FindText from the same start must agree with refFind on where the first match begins.
        const auto m = FindText(text, what, from, o);
        ASSERT_EQ(m ? m->start : std::string::npos, refFind(text, what, from, o)) << iter;
    }
}

TEST(FindReplace, LongTextsAcrossTheSearchWindows)
{
    // Texts of a few hundred kilobytes, so matches straddle the pieces a search without match case folds.
    std::mt19937 rng(7);
    const std::string alphabet = "abAB -";
    std::string text;
    // 300000 random bytes of two letters in both cases, space and '-'.
    for (int i = 0; i < 300000; ++i)
        text += alphabet[rng() % alphabet.size()];
    // Two short find texts that occur many times, and a 70000-byte run of 'a'. Each is tried with
    // case folding, with match case, and with whole word.
    for (const std::string &what : std::vector<std::string>{"aBbA", "a-b", std::string(70000, 'a')}) {
        for (const FindOptions o : {opts(false, false), opts(true, false), opts(false, true)}) {
            std::size_t found = 0;
            // Each next search starts one byte past the last match's start, so overlapping matches
            // are visited too.
            for (std::size_t from = 0;;) {
                const auto m = FindText(text, what, from, o);
                const std::size_t ref = refFind(text, what, from, o);
                ASSERT_EQ(m ? m->start : std::string::npos, ref) << from;
                if (!m)
                    break;
                ++found;
                from = m->start + 1;
            }
            const auto r = ReplaceAll(text, what, "<x>", 0, o);
            const auto ref = refReplaceAll(text, what, "<x>", 0, o);
            EXPECT_EQ(r.count, ref.count);
            EXPECT_EQ(applied(text, r), ref.text);
            // The short find texts must turn up more than 10 times, so the comparison above is not
            // passed by finding nothing.
            if (what.size() < 10) {
                EXPECT_GT(found, 10u);
            }
        }
    }
    // A match laid across the end of the first piece folded.
    for (std::size_t at = 4090; at < 4100; ++at) {
        const std::string big = std::string(at, 'x') + "ABCD" + std::string(5000, 'x');
        // Default options fold case, as this match of "abcd" against "ABCD" requires. The match
        // starts at each offset from 4090 to 4099 in turn.
        const auto m = FindText(big, "abcd", 0, {});
        ASSERT_TRUE(m);
        EXPECT_EQ(m->start, at);
    }
}

TEST(FindReplace, Messages)
{
    // The find text is put in as it is: "%s" is not read as a format.
    EXPECT_EQ(NotFoundMessage("abc"), "Met with End of Document :\n\n\"abc\"\n\nWAS NOT FOUND !");
    EXPECT_EQ(NotFoundMessage("100%s"), "Met with End of Document :\n\n\"100%s\"\n\nWAS NOT FOUND !");
    EXPECT_EQ(LineEndRefusalMessage(),
              "I'm sorry, but 'Replace All' does not support the line-end character replacement.");
    EXPECT_EQ(ReplaceAllCountMessage(3), "Finished : 3 replacement(s) all told.");
    // With no find text the hint reports Find Again as unavailable.
    EXPECT_EQ(FindAgainHint(""), "Find Again (F3) - [Unavailable]|No string to search for !");
    EXPECT_EQ(FindAgainHint("abc"), "Find Again (F3) - \"abc\"|Do the last search once more");
}
