#pragma once
// The language list of the link and INPUT generators: lang.tvr, or the built-in codes.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

inline constexpr const char *kLanguageFileName = "lang.tvr";
inline constexpr std::array<const char *, 18> kBuiltInLanguages = {
    "en", "en-US", "ko", "fr", "de", "it", "nl", "el", "es", "pt", "ar", "he", "ru", "zh", "ja", "hi", "ur", "sa"};

struct LanguageList {
    std::vector<std::string> items;
    int selected = -1; // -1: nothing selected
};

// The list from the file's bytes, one code per line in file order with "en" selected (or none);
// nullopt (the file could not be read) gives the built-in codes with the first selected.
// Blank lines give no item.
LanguageList BuildLanguageList(std::optional<std::string_view> fileText);

} // namespace tavro
