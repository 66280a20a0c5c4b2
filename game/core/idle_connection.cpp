/*
 * Holds one open SQLite connection and its reset statements in a single static record between
 * uses. take moves the connection out and remembers it as lent. While it is lent, statements leave
 * and return through takeStatement and keepStatement, and keep puts the connection back. Reuse
 * rests on comparing the two files' present state with the stamps stored by keep. The record has
 * no lock, so calls must not overlap between threads.
 */
#include "game/core/idle_connection.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace game {

namespace {

// Statements kept at most; a script reads one column per command, so a long event can make
// many texts, and the oldest goes first.
constexpr size_t kMaxStatements = 32;

// Enough of a file's state to tell that nothing touched it: the file itself, its size and
// its last change to the nanosecond.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec changed{};

    bool operator==(const FileStamp& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

bool stamp(const std::string& path, FileStamp& out) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        return false;
    }
    out = {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
    return true;
}

// db is null while the connection is lent out. The paths and stamps stay in place meanwhile,
// because keep compares against them.
struct Kept {
    sqlite3* db = nullptr;
    std::string master, save;
    FileStamp masterStamp, saveStamp;
    sqlite3* lent = nullptr;                // handed out by the last take
    int64_t lentChanges = 0;                // its count of changed rows then
    std::vector<sqlite3_stmt*> statements;  // finished, oldest first
};

Kept& kept() {
    static Kept k;
    return k;
}

bool unchanged(const Kept& k, const std::string& master, const std::string& save) {
    // Paths are compared first, and a file that cannot be looked at counts as changed.
    FileStamp m, s;
    return k.master == master && k.save == save && stamp(master, m) && stamp(save, s) &&
           m == k.masterStamp && s == k.saveStamp;
}

// Every statement still on db is a finished one kept here: none can hold a lock.
bool onlyKeptStatements(sqlite3* db) {
    // The local name hides the function, hence the full qualification.
    const auto& kept = ::game::kept().statements;
    for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s)) {
        if (std::find(kept.begin(), kept.end(), s) == kept.end()) {
            return false;
        }
    }
    return true;
}

}  // namespace

sqlite3* IdleConnection::take(const std::string& master, const std::string& save) {
    Kept& k = kept();
    if (k.db == nullptr) {
        return nullptr;
    }
    if (!unchanged(k, master, save)) {
        close();
        return nullptr;
    }
    k.lent = k.db;
    k.lentChanges = sqlite3_total_changes64(k.db);
    return std::exchange(k.db, nullptr);
}

bool IdleConnection::keep(sqlite3* db, const std::string& master, const std::string& save) {
    Kept& k = kept();
    if (k.db != nullptr || db == nullptr || !onlyKeptStatements(db) ||
        !sqlite3_get_autocommit(db) || sqlite3_db_filename(db, "save") == nullptr) {
        return false;
    }
    // With 40 changed rows at take and still 40 here, the old stamps stay. At 41 the connection
    // itself wrote, so new stamps are needed or the next take would refuse it.
    const bool untouched = db == k.lent && sqlite3_total_changes64(db) == k.lentChanges &&
                           master == k.master && save == k.save;
    k.lent = nullptr;
    if (!untouched) {
        FileStamp m, s;
        if (!stamp(master, m) || !stamp(save, s)) {
            return false;
        }
        k.master = master, k.save = save, k.masterStamp = m, k.saveStamp = s;
    }
    k.db = db;
    return true;
}

void IdleConnection::close() {
    Kept& k = kept();
    // Also ends the loan of a connection still out: its statements are refused from then on, and a
    // later keep takes new stamps.
    k.lent = nullptr;
    if (sqlite3* db = std::exchange(k.db, nullptr)) {
        dropStatements(db);
        sqlite3_close_v2(db);
    }
}

sqlite3_stmt* IdleConnection::takeStatement(sqlite3* db, const std::string& sql) {
    Kept& k = kept();
    if (db == nullptr || db != k.lent) {
        return nullptr;
    }
    for (auto it = k.statements.rbegin(); it != k.statements.rend(); ++it) {
        const char* text = sqlite3_sql(*it);
        if (sqlite3_db_handle(*it) == db && text && std::strcmp(text, sql.c_str()) == 0) {
            sqlite3_stmt* found = *it;
            // The base() of a reverse iterator lies one past its element, so the next one's base()
            // is the element itself. Erasing it passes the statement to the caller and keeps it
            // from being handed out twice.
            k.statements.erase(std::next(it).base());
            return found;
        }
    }
    return nullptr;
}

bool IdleConnection::keepStatement(sqlite3_stmt* stmt) {
    Kept& k = kept();
    if (stmt == nullptr || k.lent == nullptr || sqlite3_db_handle(stmt) != k.lent) {
        return false;
    }
    // Reset ends a read still in progress but leaves the bound values, so those are cleared
    // separately.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (k.statements.size() >= kMaxStatements) {
        sqlite3_finalize(k.statements.front());
        k.statements.erase(k.statements.begin());
    }
    k.statements.push_back(stmt);
    return true;
}

void IdleConnection::dropStatements(sqlite3* db) {
    auto& statements = kept().statements;
    // The predicate finalizes while it tests; each element is tested once, so none is finalized
    // twice.
    std::erase_if(statements, [db](sqlite3_stmt* s) {
        if (sqlite3_db_handle(s) != db) {
            return false;
        }
        sqlite3_finalize(s);
        return true;
    });
}

}  // namespace game
