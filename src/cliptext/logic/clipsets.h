#pragma once
// The cliptext groups, their item files and the built-in clip sets that fill a group
// whose file is missing or that the user resets.
#include "cliptext/logic/tags200.h"

#include <array>
#include <string>
#include <vector>

namespace tavro {

// Positions in the group box.
enum ClipGroup : int {
    kGroupElements = 0,
    kGroupAttributes = 1,
    kGroupCss = 2,
    kGroupFontFaces = 3,
    kGroupSpecialChars = 4,
    kGroupBrackets = 5,
    kGroupMyClips = 6,
};
inline constexpr int kClipGroupCount = 7;

enum class HtmlVersion { Html32, Html40 }; // "HTML 3.2" / "HTML 4.0" of the Options menu
enum class CssLevel { Level1, Level2 }; // "Level 1" / "Level 2"

// Every item file the program may write, beside the executable.
inline constexpr std::array<const char *, 10> kItemFileNames = {
    "htm32.itm", "htm40.itm", "hattr32.itm", "hattr40.itm", "css1.itm",
    "css2.itm",  "faces.itm", "chars.itm",   "brackets.itm", "myclips.itm"};

// The item file of a group position under the current options; null outside 0..6.
const char *ItemFileName(int group, HtmlVersion html, CssLevel css);
// The seven entries of the group box, by position.
std::vector<std::string> GroupNames(HtmlVersion html, CssLevel css);
// The information shown when a group's file does not load; null outside 0..6.
const char *LoadFailureMessage(int group);
// The description Clear All leaves in the emptied collection; null outside 0..6.
const char *ClearAllDescription(int group, HtmlVersion html, CssLevel css);

// The builders append their clips to `tags` and set its description.
void BuildHtmlElements(Tags200 &tags, HtmlVersion html);
void BuildHtmlAttributes(Tags200 &tags, HtmlVersion html);
void BuildCssProperties(Tags200 &tags, CssLevel level);
// `families`: the installed font families as the font database lists them, in any order.
void BuildFontFaces(Tags200 &tags, const std::vector<std::string> &families);
void BuildSpecialCharacters(Tags200 &tags);
void BuildQuotesAndBrackets(Tags200 &tags);
void BuildMyClips(Tags200 &tags);

// Clears `tags` and builds the default set of a group position; false outside 0..6.
bool BuildDefaultSet(Tags200 &tags, int group, HtmlVersion html, CssLevel css,
                     const std::vector<std::string> &fontFamilies);

} // namespace tavro
