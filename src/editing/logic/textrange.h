#pragma once
// A span of the document's bytes: a selection, a match or a range a command rewrites.
#include <cstddef>

namespace tavro {

struct TextRange {
    std::size_t start = 0;
    std::size_t length = 0;
    std::size_t end() const { return start + length; }
    bool operator==(const TextRange &) const = default;
};

} // namespace tavro
