#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

#include "game/core/sql_values.h"

namespace game {

// Column readers for the game-state queries: a NULL text leaves the field as it was, a NULL
// number reads as 0.
inline void readText(sqlite3_stmt* stmt, int column, std::string& field) {
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL) {
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    field.assign(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

inline int readInt(sqlite3_stmt* stmt, int column) {
    return sqlite3_column_int(stmt, column);
}

inline bool isNull(sqlite3_stmt* stmt, int column) {
    return sqlite3_column_type(stmt, column) == SQLITE_NULL;
}

// The master connection with the working save attached, closed when the scope ends.
class MasterConnection {
  public:
    MasterConnection();
    ~MasterConnection();
    MasterConnection(const MasterConnection&) = delete;
    MasterConnection& operator=(const MasterConnection&) = delete;

    bool isOpen() const { return open_; }
    sqlite3** db() { return &db_; }
    sqlite3_stmt** stmt() { return &stmt_; }
    // Prepares sql into the connection's one statement, finalizing the previous one first.
    bool prepare(const std::string& sql, const std::vector<SqlValue>& params = {});
    bool step() { return stmt_ != nullptr && sqlite3_step(stmt_) == SQLITE_ROW; }
    sqlite3_stmt* row() const { return stmt_; }

  private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    bool open_ = false;
};

}  // namespace game
