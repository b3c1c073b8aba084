// Typed and selected text reaching the editing aids: numbers from prompts, selections to wrap,
// lines to indent. Any bytes must give a sound result, never a crash or an index off the text.
#include "dialogs/logic/lists.h"
#include "editing/logic/typingaids.h"
#include "html/logic/insertion.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Names the failed line, since the checks inline into one function.
void checkAt(bool ok, int line)
{
    if (ok)
        return;
    std::fprintf(stderr, "check failed at line %d\n", line);
    std::abort();
}

} // namespace

#define check(x) checkAt((x), __LINE__)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);

    const tavro::GotoLineResult go = tavro::ParseGotoLine(input, 40);
    check(go.ok ? go.line >= 0 && go.line < 40 && go.message.empty() : !go.message.empty());
    if (auto f = tavro::NormalizeListCount(input))
        check(f->value >= 1 && f->value <= tavro::kMaxListItems);
    if (auto f = tavro::NormalizeIdecideCount(input))
        check(f->value >= 0 && f->value <= tavro::kMaxIdecideCount);
    if (auto n = tavro::ReadIdecideCount(input))
        check(*n >= 0 && *n <= tavro::kMaxIdecideCount);

    // Wrapping twice gives the selection back unless the first result already unwraps.
    const std::string_view start = std::string_view(input).substr(0, size % 5);
    const std::string_view end = std::string_view(input).substr(size / 2, size % 4);
    const tavro::WrapResult once = tavro::WrapSelection(input, start, end);
    if (!once.unwraps)
        check(tavro::WrapSelection(once.text, start, end).text == input);

    const tavro::Prepared p = tavro::PrepareInsertion(input, size % 2 == 1, input.substr(0, size % 7));
    check(p.MapOffset(input.size()) == p.text.size());
    for (size_t k = 0; k <= input.size(); k += 1 + size / 16)
        check(p.MapOffset(k) <= p.text.size());

    const size_t selStart = size ? data[0] % (size + 1) : 0;
    const size_t selLength = size > 1 ? data[1] % (size + 1) : 0;
    for (const auto &e : {tavro::IndentLines(input, selStart, selLength), tavro::UnindentLines(input, selStart, selLength)})
        check(e.selStart + e.selLength <= e.text.size());
    return 0;
}
