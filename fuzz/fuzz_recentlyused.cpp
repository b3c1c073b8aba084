// The desktop's recently-used list is written by every program: whatever it holds, recording
// a file must not crash; a list it takes must stay closed and hold our entry exactly once.
#include "document/logic/recentlyused.h"
#include "fuzzcheck.h"

using tavro::RecordRecentlyUsed;

#include <cstdint>
#include <cstdlib>
#include <string>

static std::size_t count(const std::string &text, const std::string &what)
{
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string existing(reinterpret_cast<const char *>(data), size);
    const std::string uri = "file:///home/ann/page%20one.htm";
    const auto recorded = RecordRecentlyUsed(existing, uri, "text/plain", "2026-12-13T10:00:00Z", "Tavro", "'tavro %u'");
    if (!recorded)
        return 0; // not a whole list: left alone
    const std::string &out = *recorded;
    const std::string href = "<bookmark href=\"" + uri + "\"";
    // Our entry is added once (the text may name the file elsewhere too, in a comment say).
    check(count(out, href) >= 1 && count(out, href) <= count(existing, href) + 1);
    // What it wrote it reads again (so the list stayed whole), and recording again replaces our
    // entry rather than adding a second one.
    const auto again = RecordRecentlyUsed(out, uri, "text/plain", "2026-12-13T10:00:01Z", "Tavro", "'tavro %u'");
    check(again && count(*again, href) == count(out, href));
    return 0;
}
