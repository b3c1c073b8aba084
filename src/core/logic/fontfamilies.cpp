/*
 * Turns the font database's listing into names a user can type. Each entry loses a trailing "
 * [foundry]" suffix. Empty names, '@' vertical variants and "Default" are skipped. The rest keep
 * their listed order, and a later entry that differs only in ASCII case is dropped.
 */
#include "core/logic/fontfamilies.h"

#include <algorithm>

namespace tavro {

namespace {

bool sameNoCase(const std::string &a, const std::string &b)
{
    // The four-iterator std::equal returns false on unequal lengths; only A-Z are folded, other
    // bytes must match exactly.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return fold(x) == fold(y);
    });
}

std::string withoutFoundry(std::string name)
{
    // Strips the suffix only when it closes the name: "Courier [urw]" → "Courier", while "A [b] c"
    // stays whole.
    const std::size_t open = name.rfind(" [");
    if (open != std::string::npos && name.back() == ']')
        name.erase(open);
    return name;
}

} // namespace

std::vector<std::string> FamilyNames(const std::vector<std::string> &listed)
{
    std::vector<std::string> names;
    for (const std::string &entry : listed) {
        const std::string family = withoutFoundry(entry);
        if (family.empty() || family[0] == '@' || sameNoCase(family, "Default"))
            continue;
        // The first spelling wins: with "Arial" then "ARIAL" listed, only "Arial" is kept.
        if (std::none_of(names.begin(), names.end(), [&](const std::string &n) { return sameNoCase(n, family); }))
            names.push_back(family);
    }
    return names;
}

} // namespace tavro
