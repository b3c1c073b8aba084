#pragma once
// The font families a user can name in a page: what the font database lists, one entry per family.
#include <string>
#include <vector>

namespace tavro {

// The family names of `listed` in their order, once each (ASCII case ignored): a foundry suffix
// such as " [urw]" is no part of the name, and vertical ("@") variants and "Default" are no families.
std::vector<std::string> FamilyNames(const std::vector<std::string> &listed);

} // namespace tavro
