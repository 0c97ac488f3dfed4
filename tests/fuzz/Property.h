#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// A property every input must keep. A failure stops the fuzzer, which saves the input as a crash.
inline void mustHold(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

} // namespace fuzz
