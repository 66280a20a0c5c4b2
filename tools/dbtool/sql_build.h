#pragma once

#include <string>
#include <vector>

namespace dbtool {

// Runs the SQL files, in order, into a fresh database `out` (built beside it and renamed over
// it only when every statement succeeded). On failure returns false with `error` naming the
// file, the line and text of the failing statement and SQLite's message.
bool buildDatabase(const std::string& out, const std::vector<std::string>& sqlFiles,
                   std::string* error);

}  // namespace dbtool
