/*
 * Splits the language file into one code per line, accepting both "\n" and "\r\n" endings, and
 * falls back to the built-in codes when no text is given.
 */
#include "dialogs/logic/languages.h"

namespace tavro {

LanguageList BuildLanguageList(std::optional<std::string_view> fileText)
{
    LanguageList list;
    if (!fileText) {
        list.items.assign(kBuiltInLanguages.begin(), kBuiltInLanguages.end());
        list.selected = 0;
        return list;
    }
    std::string_view rest = *fileText;
    while (!rest.empty()) {
        const std::size_t feed = rest.find('\n');
        std::string_view line = rest.substr(0, feed);
        rest = feed == std::string_view::npos ? std::string_view() : rest.substr(feed + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        // Only the first "en" is selected; a later duplicate is still listed but does not move the
        // selection.
        if (list.selected < 0 && line == "en")
            list.selected = static_cast<int>(list.items.size());
        list.items.emplace_back(line);
    }
    return list;
}

} // namespace tavro
