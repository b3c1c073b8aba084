#pragma once
// Counts the calls that ask the file system about one file (stat in all its forms, access),
// whoever makes them: Qt, our code, the C library's callers. The test binary stands in for
// the C library's functions and passes every call on, so nothing else changes.
#include <string>

namespace tavro::test {

class StatCounter {
public:
    // Counts calls naming `path` (as given or through any folder that ends in its file name).
    explicit StatCounter(const std::string &path);
    ~StatCounter();
    StatCounter(const StatCounter &) = delete;
    StatCounter &operator=(const StatCounter &) = delete;
    int count() const;
};

} // namespace tavro::test
