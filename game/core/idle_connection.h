#pragma once

#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace game {

// The master connection the last use closed, kept open for the next one, with the statements
// its uses finished. Opening parses the master's whole schema and preparing parses the SQL,
// which together cost far more than the query a script command makes. The connection is
// handed out again only while neither of its two files was replaced, removed or written by
// anything else since it was kept; otherwise it is closed and a fresh one opened.
class IdleConnection {
  public:
    IdleConnection() = delete;

    // The kept connection when it still stands for the files at these paths, unchanged;
    // otherwise the kept one (if any) is closed and nullptr returned.
    static sqlite3* take(const std::string& master, const std::string& save);
    // Keeps db for the next take. False, with db left to the caller, when it cannot be kept:
    // one is kept already, a statement or transaction is still open on it, or its files
    // cannot be looked at. A connection handed out by take that wrote nothing keeps the
    // files' last look, so anything else that changed them meanwhile still shows.
    static bool keep(sqlite3* db, const std::string& master, const std::string& save);
    // Closes the kept connection for good.
    static void close();

    // A finished statement with this text, prepared earlier on db, when db is the connection
    // take handed out; nullptr otherwise.
    static sqlite3_stmt* takeStatement(sqlite3* db, const std::string& sql);
    // Resets stmt and keeps it for takeStatement when it belongs to the connection take
    // handed out; false (stmt untouched) otherwise, and the caller finalizes it.
    static bool keepStatement(sqlite3_stmt* stmt);
    // Finalizes the statements kept for db, before it is closed.
    static void dropStatements(sqlite3* db);
};

}  // namespace game
