// A pattern, a replace text and a document, each any bytes: the regular-expression search and
// Replace All must end without a crash, and keep the text outside the matches as it was.
// Input: one byte of options (bit 0 UTF-8, bit 1 match case, bit 2 whole word), then the
// pattern, the replace text and the document separated by NUL bytes.
#include "editing/logic/regexsearch.h"
#include "fuzzcheck.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace tavro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const unsigned flags = data[0];
    std::string_view rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    const std::size_t a = rest.find('\0');
    const std::string_view pattern = rest.substr(0, std::min<std::size_t>(a, 255));
    rest = a == std::string_view::npos ? std::string_view() : rest.substr(a + 1);
    const std::size_t b = rest.find('\0');
    const std::string_view with = rest.substr(0, b);
    const std::string_view text = b == std::string_view::npos ? std::string_view() : rest.substr(b + 1);

    FindOptions o;
    o.matchCase = flags & 2;
    o.wholeWord = flags & 4;
    Regex re(pattern, o, flags & 1);
    const ReplacementTemplate t = ParseReplacement(with);
    check(t.highestGroup <= 9);
    if (!re.ok()) {
        check(re.errorOffset() <= pattern.size());
        return 0;
    }
    const RegexFindResult found = FindNextRegex(text, re, {0, 0}, true);
    if (found.outcome == RegexOutcome::Found)
        check(found.match.end() <= text.size());

    const RegexReplaceAllResult r = ReplaceAllRegex(text, re, t, 0);
    if (r.result.count > 0) {
        const std::string &out = r.result.text;
        // An empty match can sit at every position, and also right after a match that ends
        // there (s/|$|x*/<>/g on "ax" makes four in Perl), so at most two a byte and one more.
        check(r.result.count <= 2 * text.size() + 1);
        check(r.result.firstMatch <= r.result.lastMatchEnd && r.result.lastMatchEnd <= text.size());
        check(out.compare(0, r.result.firstMatch, text.substr(0, r.result.firstMatch)) == 0);
        const std::size_t tail = text.size() - r.result.lastMatchEnd;
        check(out.size() >= tail && out.compare(out.size() - tail, tail, text.substr(r.result.lastMatchEnd)) == 0);
    }
    // Putting every match back as it was gives the document unchanged.
    const RegexReplaceAllResult same = ReplaceAllRegex(text, re, ParseReplacement("\\0"), 0);
    if (same.outcome == RegexOutcome::Found)
        check(same.result.text == text);
    return 0;
}
