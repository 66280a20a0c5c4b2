/*
 * Sorts a save file into a SaveFileState by trying to read the game row from it. A scrambled file
 * is read whole and decoded into a buffer that SQLite serves as an in-memory database, while a
 * plain file is opened where it lies. Both ways end in readGameRow, and stateOfSqlFailure tells a
 * fault of the machine from one of the content. The two look functions close their own connection;
 * openScrambledInMemory hands an open one to its caller, who must close it.
 */
#include "game/core/save_file_look.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <span>

#include "engine/platform/file_utils.h"
#include "game/core/data_base.h"

namespace game {

namespace {

constexpr const char* kGameRow = "SELECT game_no FROM table_save WHERE no = 0";

// A failing stat of whatever kind counts as absent, so a file in a directory that may not be
// searched gives false too.
bool present(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The game row of an open save: kGame, kNoGame, or what the failure says.
SaveFileState readGameRow(sqlite3* db, int* gameNo) {
    sqlite3_stmt* stmt = nullptr;
    // Opening a database does not yet read its content, so a wrong or broken file first shows here
    // or at the step.
    int rc = sqlite3_prepare_v2(db, kGameRow, -1, &stmt, nullptr);
    SaveFileState state = SaveFileState::kNoGame;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            state = SaveFileState::kGame;
            // gameNo is written only when the row exists, with -1 for a NULL number; in the other
            // outcomes the caller's value stays as it was.
            if (gameNo != nullptr) {
                *gameNo =
                    sqlite3_column_type(stmt, 0) == SQLITE_NULL ? -1 : sqlite3_column_int(stmt, 0);
            }
        } else if (rc != SQLITE_DONE) {
            state = stateOfSqlFailure(rc);
        }
    } else {
        state = stateOfSqlFailure(rc);
    }
    // Finalizing null does nothing, so this also serves the path where prepare failed.
    sqlite3_finalize(stmt);
    return state;
}

}  // namespace

SaveFileState stateOfSqlFailure(int resultCode) {
    // The low byte is the primary code, so extended codes sort with their family:
    // SQLITE_IOERR_READ is 266, and 266 & 0xff is 10, SQLITE_IOERR.
    switch (resultCode & 0xff) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_NOMEM:
        case SQLITE_READONLY:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_PERM:
        case SQLITE_NOLFS:
        case SQLITE_AUTH:
        case SQLITE_PROTOCOL:
        case SQLITE_INTERRUPT:
            return SaveFileState::kUnavailable;
        default:
            // Not a database, corrupt, or no save tables in it.
            return SaveFileState::kDamaged;
    }
}

SaveFileState openScrambledInMemory(const std::string& path, sqlite3** db) {
    *db = nullptr;
    engine::FileData data = engine::FileUtils::readFile(path);
    if (!data.ok) {
        return present(path) ? SaveFileState::kUnavailable : SaveFileState::kMissing;
    }
    // The read itself worked, so an empty file is a fault of the content and not of the machine.
    if (data.bytes.empty()) {
        return SaveFileState::kDamaged;
    }
    const auto size = static_cast<sqlite3_int64>(data.bytes.size());
    if (sqlite3_open(":memory:", db) != SQLITE_OK) {
        // A failed open can still leave a handle behind, which has to be closed.
        sqlite3_close(*db);
        *db = nullptr;
        return SaveFileState::kUnavailable;
    }
    // SQLite owns the buffer from here on, and frees it with the connection.
    auto* buffer = static_cast<std::uint8_t*>(sqlite3_malloc64(std::max<sqlite3_int64>(size, 1)));
    if (buffer == nullptr) {
        sqlite3_close(*db);
        *db = nullptr;
        return SaveFileState::kUnavailable;
    }
    DataBase::xorEncode(data.bytes, std::span<std::uint8_t>(buffer, data.bytes.size()),
                        DataBase::buildKey());
    const int rc =
        sqlite3_deserialize(*db, "main", buffer, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
    if (rc != SQLITE_OK) {
        // With FREEONCLOSE, SQLite frees the buffer even when deserializing fails, so freeing it
        // here as well would be a double free.
        sqlite3_close(*db);
        *db = nullptr;
        return stateOfSqlFailure(rc);
    }
    return SaveFileState::kGame;
}

SaveFileState lookAtSaveFile(const std::string& path, int* gameNo) {
    sqlite3* db = nullptr;
    SaveFileState state = openScrambledInMemory(path, &db);
    if (db != nullptr) {
        // The kGame from opening only means that a connection exists; the row decides the final
        // state.
        state = readGameRow(db, gameNo);
    }
    sqlite3_close(db);
    return state;
}

SaveFileState lookAtPlainSaveFile(const std::string& path) {
    // Without this test a missing file would fail to open with SQLITE_CANTOPEN and be reported as
    // kUnavailable.
    if (!present(path)) {
        return SaveFileState::kMissing;
    }
    sqlite3* db = nullptr;
    // Read-write, so that a journal of its own is rolled back before the read.
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const SaveFileState state = rc == SQLITE_OK ? readGameRow(db, nullptr) : stateOfSqlFailure(rc);
    sqlite3_close(db);
    return state;
}

}  // namespace game
