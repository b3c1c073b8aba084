// Document text: any bytes must go through Strip HTML Tags, Trim, Prefix, Suffix, the count and
// Replace All without a crash and keep each command's own invariants.
#include "editing/logic/findreplace.h"
#include "editing/logic/striptags.h"
#include "editing/logic/texttransforms.h"
#include "fuzzcheck.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace tavro;

namespace {

// True when `part` can be made from `whole` by removing bytes.
bool isSubsequence(std::string_view part, std::string_view whole)
{
    std::size_t i = 0;
    for (char c : whole)
        if (i < part.size() && part[i] == c)
            ++i;
    return i == part.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);

    const std::string stripped = StripHtmlTags(input);
    check(stripped.size() <= input.size());
    if (input.find('&') == std::string_view::npos)
        check(isSubsequence(stripped, input));

    for (TrimSide side : {TrimSide::Trailing, TrimSide::Leading, TrimSide::Both}) {
        const std::string once = TrimBlanks(input, side);
        check(isSubsequence(once, input));
        check(TrimBlanks(once, side) == once);
    }

    for (FixLines lines : {FixLines::All, FixLines::NonBlank}) {
        const auto pre = AddPrefix(input, "<p>", lines);
        check(pre.text.size() == input.size() + 3 * pre.inserted);
        const auto suf = AddSuffix(input, "<BR>", lines);
        check(suf.text.size() == input.size() + 4 * suf.inserted);
    }

    const auto count = CountBytesWords(input);
    check(count.bytes == input.size() && count.words <= count.bytes);

    // Find and replace texts carved from the input's first bytes.
    if (size >= 3) {
        const std::size_t whatLen = 1 + data[0] % 4, withLen = data[1] % 5;
        FindOptions o;
        o.matchCase = data[2] & 1;
        o.wholeWord = data[2] & 2;
        const std::string_view rest = input.substr(3);
        const std::string_view what = rest.substr(0, whatLen), with = rest.substr(what.size(), withLen);
        const auto r = ReplaceAll(input, what, with, 0, o);
        if (r.count > 0)
            check(r.text.size() == input.size() + r.count * with.size() - r.count * what.size());
        std::size_t found = 0;
        for (auto m = FindText(input, what, 0, o); m && found <= input.size(); m = FindText(input, what, m->start + 1, o))
            ++found;
        // Without whole word every replaced match is a match of the original text; with it a
        // replacement may turn the next one into a whole word.
        if (!o.wholeWord)
            check(r.count <= found);
    }
    return 0;
}
