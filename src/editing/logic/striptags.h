#pragma once
// Strip HTML Tags: drops tags and comments and decodes six entities, in one pass over the bytes.
#include <string>
#include <string_view>

namespace tavro {

// "<" starts a tag that the next ">" removes; "<!--" also starts a comment that a ">" after "--"
// removes; "&...;" ending in nbsp, amp, quot, lt, gt or #39 becomes that one character.
std::string StripHtmlTags(std::string_view text);

} // namespace tavro
