#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzing {

// A harness that cannot set itself up stops the process: no input could be judged.
[[noreturn]] inline void setUpFailed(const std::string& what) {
    std::fprintf(stderr, "fuzz set-up: %s\n", what.c_str());
    std::abort();
}

// A new empty folder below /tmp whose name starts with the prefix, kept for the process.
inline std::string makeTempFolder(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "_XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        setUpFailed("cannot make a temporary folder");
    }
    return pattern;
}

}  // namespace fuzzing
