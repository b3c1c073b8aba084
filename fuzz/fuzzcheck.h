#pragma once
// What every fuzz target asserts with: a broken promise ends the run where the fuzzer sees it.
#include <cstdlib>

inline void check(bool ok)
{
    if (!ok)
        std::abort();
}
