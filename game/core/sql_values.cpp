/*
 * Binds a list of variant values to a statement's parameters, with std::visit choosing the Binder
 * overload for the type each value holds.
 */
#include "game/core/sql_values.h"

#include <sqlite3.h>

namespace game {

namespace {

struct Binder {
    sqlite3_stmt* stmt;
    int index;
    int operator()(std::nullptr_t) const { return sqlite3_bind_null(stmt, index); }
    int operator()(std::int64_t v) const { return sqlite3_bind_int64(stmt, index, v); }
    int operator()(double v) const { return sqlite3_bind_double(stmt, index, v); }
    int operator()(const std::string& v) const {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the string may be gone before the
        // statement runs.
        return sqlite3_bind_text(stmt, index, v.data(), static_cast<int>(v.size()),
                                 SQLITE_TRANSIENT);
    }
};

}  // namespace

bool bindSqlValues(sqlite3_stmt* stmt, const std::vector<SqlValue>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1, so values[0] goes to ?1.
        if (std::visit(Binder{stmt, static_cast<int>(i) + 1}, values[i]) != SQLITE_OK) {
            return false;
        }
    }
    return true;
}

}  // namespace game
