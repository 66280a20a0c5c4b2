#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/file_utils.h"
#include "game/core/save_file_look.h"
#include "game/core/sql_values.h"

struct sqlite3;
struct sqlite3_stmt;

namespace game {

// The database files of the game and the connections to them. Plain working copies live in
// ".data/.tmp/" while the app is in the foreground; everything kept lives scrambled in
// ".data/.save/". Callers keep the handles as locals and open and close around every use;
// closing the master connection keeps it for the next open.
class DataBase {
  public:
    DataBase() = delete;

    static bool isOpen;        // a master connection is open (only warns a second open)
    static bool isGlobalOpen;  // a global connection is open
    // The save and global schemas were prepared in this process.
    static bool isSchemaPrepared;

    // ---- Files, slots and scrambling (data_base_files.cpp) ----

    // Repeating-key XOR; its own inverse. The key index starts at 0 for every buffer.
    static engine::Bytes xorEncode(engine::Bytes data, std::string_view key);
    // The same into out (out.size() == in.size(); in and out may be the same buffer).
    static void xorEncode(std::span<const std::uint8_t> in, std::span<std::uint8_t> out,
                          std::string_view key);
    // Scrambles (or unscrambles) the whole file src into dst with the build's key; false when
    // src cannot be read or dst cannot be written, which then keeps its previous content.
    static bool xorEncodeFile(const std::string& src, const std::string& dst);
    // A small kept file that is no database, scrambled with the same key: written whole
    // beside its old content and renamed over it; read back plain (not ok when unreadable).
    static bool writeScrambledFile(const std::string& path, engine::Bytes bytes);
    static engine::FileData readScrambledFile(const std::string& path);
    // The build's key of every kept file.
    static std::string_view buildKey();

    static int initDbDir();
    static int init();
    static int doForegroundProcess();
    static int doBackgroundProcess();
    static bool encodeGlobalDb();
    static int removeDir(const std::string& path);
    static bool saveDbFile(int n);
    static int removeDbFile(int n);
    static bool loadDbFile(int n);
    // Makes slot n the game in play and says what it held. Slot 0 mirrors only a game that
    // loaded (slot 0 itself is rewritten unless damaged); a file that cannot be read now
    // leaves the working save as it was.
    static SaveFileState loadSaveFile(int n);
    // Renames the kept file path to path + suffix (or suffix-2, -3, ...) unless a file of the
    // same bytes was already kept so, with one log line that begins with `what`; false when
    // it could not be kept.
    static bool keepFileAside(const std::string& path, const std::string& suffix,
                              const std::string& what);

    // Paths under the writable folder.
    static std::string dataDir();  // W ".data/"
    static std::string tmpDir();   // W ".data/.tmp/"
    static std::string saveDir();  // W ".data/.save/"
    static std::string tmpPath(const std::string& name) { return tmpDir() + name; }
    static std::string savePath(const std::string& name) { return saveDir() + name; }

    // ---- Connections and statements (data_base_connection.cpp) ----

    static int openDb(sqlite3** db);
    static int runSql(sqlite3** db, sqlite3_stmt** stmt, const std::string& sql);
    static int execSql(sqlite3** db, const std::string& sql);
    // One statement with bound values.
    static int execSql(sqlite3** db, const std::string& sql, const std::vector<SqlValue>& params);
    // Runs the statements in one transaction, each with its own bound values; on the first
    // failure the transaction is rolled back and 0 is returned.
    static int execBatch(sqlite3** db, const std::vector<SqlStatement>& statements);
    // One statement prepared once and run for each row of values, in order, inside the
    // caller's transaction; 0 at the first failure.
    static int execEach(sqlite3** db, const std::string& sql,
                        const std::vector<std::vector<SqlValue>>& rows);
    // Runs body in one transaction on db: committed when it returns true, else rolled back.
    static bool inTransaction(sqlite3** db, const std::function<bool()>& body);
    static int resetStmt(sqlite3_stmt** stmt);
    // Keeps the connection for the next openDb while nothing else touches its files.
    static int closeDb(sqlite3** db, sqlite3_stmt** stmt);
    // Closes the connection closeDb kept: before the working files are replaced or removed.
    static void closeIdleConnection();

    // Slot n's summary query, on a copy of the slot in memory. On failure `state` (when given)
    // says whether the slot is missing, damaged or cannot be read now.
    static bool openSaveDataDb(sqlite3** db, sqlite3_stmt** stmt, int n,
                               SaveFileState* state = nullptr);
    static int closeSaveDataDb(sqlite3** db, sqlite3_stmt** stmt, int n);

    static int openGlobalDb(sqlite3** db);
    static int runGlobalSql(sqlite3** db, sqlite3_stmt** stmt, const std::string& sql);
    static int execGlobalSql(sqlite3** db, const std::string& sql);
    static int closeGlobalDb(sqlite3** db, sqlite3_stmt** stmt);

    // ---- Save and global schemas (data_base_schema.cpp) ----

    static int createDb();
    // With slot 0 the tables are those of the attached "save"; otherwise unprefixed.
    static int createDb(sqlite3** db, sqlite3_stmt** stmt, int slot);
    static int createGlobalDb();
};

}  // namespace game
