#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/platform/clock.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "game/core/data_base.h"
#include "game/core/idle_connection.h"

namespace game {

namespace {

constexpr const char* kTag = "DataBase";

bool exists(const std::string& path) {
    return engine::FileUtils::instance().isFileExist(path);
}

void logError(sqlite3* db, const char* what) {
    engine::logf(engine::kLogError, kTag, "%s: %s", what,
                 db ? sqlite3_errmsg(db) : "no connection");
}

// Opens path; on failure the handle is released and cleared.
int openFile(sqlite3** db, const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
        SQLITE_OK) {
        return 1;
    }
    logError(*db, "open");
    sqlite3_close(*db);
    *db = nullptr;
    return 0;
}

void closeFile(sqlite3** db) {
    if (*db == nullptr) {
        return;
    }
    if (sqlite3_close(*db) != SQLITE_OK) {
        // A statement the caller did not finalize keeps it busy; close once that goes.
        logError(*db, "close");
        sqlite3_close_v2(*db);
    }
    *db = nullptr;
}

// Undoes what a failed batch left open, so the caller's failure leaves no half-done write.
void rollBackOpenTransaction(sqlite3* db) {
    if (!sqlite3_get_autocommit(db)) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

int stepToEnd(sqlite3* db, sqlite3_stmt* stmt) {
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        logError(db, "step");
        return 0;
    }
    return 1;
}

// The slot file's time as the save-slot window shows it: year/month/day hour:minute.
std::string saveDateText(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        return "";
    }
    engine::LocalTime t = engine::localClock().toLocal(static_cast<int64_t>(st.st_mtime));
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d/%d %02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute);
    return text;
}

struct WorkingFiles {
    std::string setting;  // the writable folder as set when these were made
    std::string master, save;
};

// Asked for on every open and close: the folder is looked up only when its setting changes.
const WorkingFiles& workingFiles() {
    static WorkingFiles files;
    const std::string& setting = engine::FileUtils::instance().writablePathSetting();
    if (setting.empty() || setting != files.setting) {
        files = {setting, DataBase::tmpPath("main"), DataBase::tmpPath("0")};
    }
    return files;
}

}  // namespace

int DataBase::openDb(sqlite3** db) {
    if (isOpen) {
        engine::log(engine::kLogWarn, kTag, "_____WARNING_____ DataBase is Open!!!!!!!!");
    }
    const WorkingFiles files = workingFiles();  // a copy: init below may open again
    const std::string& master = files.master;
    const std::string& save = files.save;
    if ((*db = IdleConnection::take(master, save)) != nullptr) {
        isOpen = true;
        return 1;
    }
    if (!exists(master)) {
        init();
    }
    // Opening would create an empty master; without the asset there is nothing to query.
    if (!exists(master) || !openFile(db, master)) {
        return 0;
    }
    // The path is bound: a writable folder may hold any character.
    if (execSql(db, "ATTACH DATABASE ?1 AS 'save'", {save}) != 1) {
        closeFile(db);
        return 0;
    }
    // Commits to the working save need not wait for the disk: games are resumed only from the
    // kept files, which the save writes whole and syncs. Its journal stays a file, so a killed
    // process still leaves it consistent (the title reads its game number).
    execSql(db, "PRAGMA save.synchronous = OFF");
    isOpen = true;
    return 1;
}

int DataBase::runSql(sqlite3** db, sqlite3_stmt** stmt, const std::string& sql) {
    if (*db == nullptr) {
        return 0;
    }
    if ((*stmt = IdleConnection::takeStatement(*db, sql)) != nullptr) {
        return 1;
    }
    if (sqlite3_prepare_v2(*db, sql.c_str(), -1, stmt, nullptr) != SQLITE_OK) {
        logError(*db, "prepare");
        *stmt = nullptr;
        return 0;
    }
    return *stmt != nullptr ? 1 : 0;
}

int DataBase::execSql(sqlite3** db, const std::string& sql) {
    if (*db == nullptr) {
        return 0;
    }
    char* message = nullptr;
    if (sqlite3_exec(*db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        engine::logf(engine::kLogError, kTag, "exec: %s", message ? message : "");
        sqlite3_free(message);
        rollBackOpenTransaction(*db);
        return 0;
    }
    return 1;
}

int DataBase::execSql(sqlite3** db, const std::string& sql, const std::vector<SqlValue>& params) {
    sqlite3_stmt* stmt = nullptr;
    if (runSql(db, &stmt, sql) != 1) {
        return 0;
    }
    int ok = bindSqlValues(stmt, params) ? stepToEnd(*db, stmt) : 0;
    resetStmt(&stmt);
    return ok;
}

int DataBase::execEach(sqlite3** db, const std::string& sql,
                       const std::vector<std::vector<SqlValue>>& rows) {
    if (rows.empty()) {
        return 1;
    }
    sqlite3_stmt* stmt = nullptr;
    if (runSql(db, &stmt, sql) != 1) {
        return 0;
    }
    int ok = 1;
    for (const auto& values : rows) {
        if (!bindSqlValues(stmt, values) || stepToEnd(*db, stmt) != 1) {
            ok = 0;
            break;
        }
        sqlite3_reset(stmt);
    }
    resetStmt(&stmt);
    return ok;
}

int DataBase::execBatch(sqlite3** db, const std::vector<SqlStatement>& statements) {
    // One statement is a transaction of its own.
    if (statements.size() == 1) {
        return execSql(db, statements.front().sql, statements.front().params);
    }
    return inTransaction(db,
                         [&] {
                             return std::all_of(
                                 statements.begin(), statements.end(),
                                 [&](const auto& s) { return execSql(db, s.sql, s.params) == 1; });
                         })
               ? 1
               : 0;
}

bool DataBase::inTransaction(sqlite3** db, const std::function<bool()>& body) {
    // Prepared like the statements, so a connection kept open parses them once.
    if (*db == nullptr || execSql(db, "BEGIN TRANSACTION", {}) != 1) {
        return false;
    }
    if (!body() || execSql(db, "COMMIT", {}) != 1) {
        rollBackOpenTransaction(*db);
        return false;
    }
    return true;
}

int DataBase::resetStmt(sqlite3_stmt** stmt) {
    if (*stmt != nullptr && !IdleConnection::keepStatement(*stmt)) {
        sqlite3_clear_bindings(*stmt);
        sqlite3_reset(*stmt);
        sqlite3_finalize(*stmt);
    }
    *stmt = nullptr;
    return 1;
}

int DataBase::closeDb(sqlite3** db, sqlite3_stmt** stmt) {
    resetStmt(stmt);
    const WorkingFiles& files = workingFiles();
    if (IdleConnection::keep(*db, files.master, files.save)) {
        *db = nullptr;
    } else if (*db != nullptr) {
        IdleConnection::dropStatements(*db);
        sqlite3_exec(*db, "DETACH 'save'", nullptr, nullptr, nullptr);
        closeFile(db);
    }
    isOpen = false;
    return 1;
}

void DataBase::closeIdleConnection() {
    IdleConnection::close();
}

bool DataBase::openSaveDataDb(sqlite3** db, sqlite3_stmt** stmt, int n, SaveFileState* state) {
    SaveFileState ignored;
    SaveFileState& found = state != nullptr ? *state : ignored;
    const std::string slot = savePath(std::to_string(n));
    const std::string date = saveDateText(slot);
    // Read in memory: a disk too full for a plain copy must not hide the player's game.
    found = game::openScrambledInMemory(slot, db);
    if (*db == nullptr) {
        return false;
    }
    createDb(db, stmt, n);
    char sql[320];
    std::snprintf(sql, sizeof sql,
                  "SELECT '%s', _1.player_name, _2.lv, _1.map_name, _1.ending_count, "
                  "_1.new_game_count from table_save AS _1, table_character AS _2 WHERE _1.no "
                  "= %d AND _2.no = %d ",
                  date.c_str(), 0, 0);
    if (runSql(db, stmt, sql) != 1) {
        found = stateOfSqlFailure(sqlite3_errcode(*db));
        return false;
    }
    return true;
}

int DataBase::closeSaveDataDb(sqlite3** db, sqlite3_stmt** stmt, int n) {
    resetStmt(stmt);
    closeFile(db);
    // A plain copy an older build read the summary through.
    ::unlink(tmpPath(std::to_string(n)).c_str());
    return 1;
}

int DataBase::openGlobalDb(sqlite3** db) {
    if (isGlobalOpen) {
        engine::log(engine::kLogWarn, kTag, "_____WARNING_____ Global DataBase is Open!!!!!!!!");
    }
    if (!exists(tmpPath("gl"))) {
        init();
    }
    isGlobalOpen = true;
    if (!openFile(db, tmpPath("gl"))) {
        // No caller closes a connection that did not open.
        isGlobalOpen = false;
        return 0;
    }
    return 1;
}

int DataBase::runGlobalSql(sqlite3** db, sqlite3_stmt** stmt, const std::string& sql) {
    return runSql(db, stmt, sql);
}

int DataBase::execGlobalSql(sqlite3** db, const std::string& sql) {
    return execSql(db, sql);
}

int DataBase::closeGlobalDb(sqlite3** db, sqlite3_stmt** stmt) {
    resetStmt(stmt);
    closeFile(db);
    isGlobalOpen = false;
    encodeGlobalDb();
    return 1;
}

}  // namespace game
