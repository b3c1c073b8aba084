#pragma once
#include <cstddef>

namespace tavro {

// True when the bytes are well-formed UTF-8 (no overlongs, surrogates or code points past U+10FFFF).
bool isValidUtf8(const char *data, std::size_t size);

} // namespace tavro
