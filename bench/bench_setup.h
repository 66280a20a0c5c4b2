#pragma once

#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

// What a benchmark's set-up needs; a fixture that cannot be made stops the program with the
// reason, since it would only measure errors.

inline void setUpFailed(const std::string& what) {
    std::fprintf(stderr, "benchmark set-up: %s\n", what.c_str());
    std::abort();
}

inline void exec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        setUpFailed(message ? message : sql);
    }
}

// A new folder under /tmp named from `prefix`, without a trailing slash.
inline std::string makeTempDir(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "_XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        setUpFailed("cannot make a folder like " + pattern);
    }
    return pattern;
}

// The system font the benchmarks' labels fall back to.
inline constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

}  // namespace bench
