#pragma once
#include <cstddef>

namespace tavro {

// True when the bytes are well-formed UTF-8 (no overlongs, surrogates or code points past U+10FFFF).
bool isValidUtf8(const char *data, std::size_t size);

// Validates UTF-8 fed in pieces of any size (a sequence may straddle two pieces).
class Utf8Validator {
public:
    void feed(const char *data, std::size_t size);
    // True when everything fed so far is well-formed and no sequence is left unfinished.
    bool finish() const { return valid_ && pendingLen_ == 0; }
    bool validSoFar() const { return valid_; }

private:
    bool valid_ = true;
    char pending_[4] = {};
    std::size_t pendingLen_ = 0;
};

} // namespace tavro
