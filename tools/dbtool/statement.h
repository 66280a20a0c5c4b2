#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

namespace dbtool {

// One prepared SQLite statement, finalised on destruction.
class Statement {
  public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    const std::string& error() const { return error_; }

    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, long long value);

    // Advances to the next row; false at the end or on an error (then error() says why).
    bool step();

    int columns() const;
    std::string columnName(int column) const;
    bool isNull(int column) const;
    int type(int column) const;  // SQLITE_INTEGER, SQLITE_TEXT, ...
    long long integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string error_;
};

// Opens a database file read-only; returns nullptr (and the reason in `error`) on failure.
sqlite3* openReadOnly(const std::string& path, std::string* error);

}  // namespace dbtool
