// The desktop's recently-used list is written by every program: whatever it holds, recording
// a file must not crash; a list it takes must stay closed and hold our entry exactly once.
#include "document/logic/recentlyused.h"

using tavro::RecordRecentlyUsed;

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string existing(reinterpret_cast<const char *>(data), size);
    const std::string uri = "file:///home/ann/page%20one.htm";
    const auto recorded = RecordRecentlyUsed(existing, uri, "text/plain", "2026-12-13T10:00:00Z", "Tavro", "'tavro %u'");
    if (!recorded)
        return 0; // not a whole list: left alone
    const std::string &out = *recorded;
    const std::string href = "<bookmark href=\"" + uri + "\"";
    if (out.find(href) == std::string::npos)
        std::abort();
    // What it wrote it reads again (so the list stayed whole), and recording again replaces our
    // entry rather than adding a second one.
    const auto again2 = RecordRecentlyUsed(out, uri, "text/plain", "2026-12-13T10:00:01Z", "Tavro", "'tavro %u'");
    if (!again2)
        std::abort();
    const std::string &again = *again2;
    const auto a = again.find(href);
    if (a == std::string::npos || again.find(href, a + 1) != std::string::npos)
        std::abort();
    return 0;
}
