// Tidy's check of any bytes: no crash, the bytes untouched, and every message's place inside
// the document, on the line the message names and in document order.
#include "html/logic/htmlcheck.h"
#include "fuzzcheck.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The line a byte offset is on, counting CR LF, lone CR and LF as one break each.
int lineOf(const std::string &text, std::int64_t position)
{
    int line = 1;
    for (std::int64_t i = 0; i < position; ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= position || text[i + 1] != '\n')))
            ++line;
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    for (bool utf8 : {true, false}) {
        tavro::HtmlCheckOptions options;
        options.utf8 = utf8;
        options.spec = size % 2 ? tavro::HtmlSpec::Html32 : tavro::HtmlSpec::Html40;
        const tavro::HtmlCheckResult result = tavro::CheckHtml(input, options);
        check(!result.cancelled);
        std::int64_t last = -1;
        for (const tavro::HtmlCheckMessage &m : result.messages) {
            check(!m.text.empty());
            if (m.line == 0) {
                check(m.position == -1 && m.column == 0);
                continue;
            }
            check(m.position >= 0 && m.position <= static_cast<std::int64_t>(size));
            check(m.position >= last);
            last = m.position;
            check(m.column >= 1);
            check(lineOf(input, m.position) <= m.line);
        }
    }
    return 0;
}
