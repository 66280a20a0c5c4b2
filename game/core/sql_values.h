#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct sqlite3_stmt;

namespace game {

// A value bound to a statement parameter instead of being written into the statement text.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

// One statement of a batch with the values for its parameters ?1, ?2, ... in order.
struct SqlStatement {
    std::string sql;
    std::vector<SqlValue> params;
};

// Binds values to parameters 1..n; false when a bind fails.
bool bindSqlValues(sqlite3_stmt* stmt, const std::vector<SqlValue>& values);

}  // namespace game
