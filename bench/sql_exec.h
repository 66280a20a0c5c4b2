#pragma once

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

// Runs the SQL of a benchmark's set-up, or stops with SQLite's message: a fixture that was
// not made would only measure errors.
inline void exec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", message ? message : "");
        std::abort();
    }
}

}  // namespace bench
