// Language file: any bytes give a list whose items are the file's non-empty lines in order,
// none holding a line break, with "en" selected exactly when it is one of them (its first line).
#include "dialogs/logic/languages.h"
#include "fuzzcheck.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const tavro::LanguageList list = tavro::BuildLanguageList(input);

    // Joined back with line feeds, the items are the input without carriage returns before a
    // feed and without empty lines.
    std::string expected;
    std::string_view rest = input;
    int en = -1;
    int count = 0;
    while (!rest.empty()) {
        const size_t feed = rest.find('\n');
        std::string_view line = rest.substr(0, feed);
        rest = feed == std::string_view::npos ? std::string_view() : rest.substr(feed + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        if (en < 0 && line == "en")
            en = count;
        expected.append(line).push_back('\n');
        ++count;
    }
    std::string joined;
    for (const std::string &item : list.items) {
        check(!item.empty());
        check(item.find('\n') == std::string::npos);
        joined.append(item).push_back('\n');
    }
    check(joined == expected);
    check(list.selected == en);
    check(list.selected < static_cast<int>(list.items.size()));
    if (list.selected >= 0)
        check(list.items[static_cast<size_t>(list.selected)] == "en");
    return 0;
}
