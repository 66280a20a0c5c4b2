/*
 * Gives the DataBase tests a private folder on disk and small tools to look into it. SetUp makes
 * the folder, builds a tiny scrambled master there, points the shared FileUtils at it and resets
 * DataBase's statics; TearDown restores the asset paths, clears the writable path and deletes the
 * folder. The query helpers take or open plain sqlite handles, so a check can bypass the DataBase
 * calls it is judging. FileUtils and the statics belong to the whole process, so these tests
 * cannot run side by side within one.
 */
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "build_config.h"
#include "engine/platform/file_utils.h"
#include "game/core/data_base.h"
#include "game/core/file_replace.h"

namespace dbtest {

namespace fs = std::filesystem;

// The length comes from sizeof, so kDbKey has to be an array and not a pointer; the minus one
// drops the terminating zero.
inline std::string_view buildKey() {
    return {build_config::kDbKey, sizeof(build_config::kDbKey) - 1};
}

// A file that cannot be opened gives empty bytes, just like an empty file, so comparing contents
// cannot tell the two apart.
inline engine::Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return engine::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const engine::Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Names in a folder; empty when the folder does not exist.
inline std::set<std::string> entries(const std::string& dir) {
    std::set<std::string> names;
    std::error_code ec;
    // With an error_code the iterator does not throw on a missing folder but starts at its end, so
    // the loop body never runs.
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        names.insert(e.path().filename().string());
    }
    return names;
}

// The text may hold several statements; sqlite3_exec runs them in order and stops at the first
// error. The assertion then leaves this helper only, not the calling test.
inline void exec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << sql << ": " << (message ? message : "");
}

// First column of the first row as text ("<null>" for NULL, "<none>" without a row).
inline std::string queryText(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    std::string value = "<none>";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        // An SQL error comes back as text, so a failed expectation prints sqlite's own message.
        return "<error: " + std::string(sqlite3_errmsg(db)) + ">";
    }
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        // The text belongs to the statement, so it is copied into value before the finalize.
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        value = text ? reinterpret_cast<const char*>(text) : "<null>";
    }
    sqlite3_finalize(stmt);
    return value;
}

// Column names of a table, in order.
inline std::vector<std::string> columnsOf(sqlite3* db, const std::string& schema,
                                          const std::string& table) {
    std::vector<std::string> names;
    sqlite3_stmt* stmt = nullptr;
    std::string sql = "PRAGMA " + schema + ".table_info(" + table + ")";
    sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        // Column 1 of a table_info row is the column's name; column 0 is its position.
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
    }
    sqlite3_finalize(stmt);
    return names;
}

// A temporary asset root holding a tiny master as the scrambled asset "main", and a
// temporary writable folder; DataBase's statics start as in a fresh process.
class DataBaseTest : public ::testing::Test {
  protected:
    void SetUp() override { setUpIn("writable"); }

    void setUpIn(const std::string& writableName) {
        // mkdtemp writes the unique name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/crownband_db_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = pattern;
        engine::FileUtils& files = engine::FileUtils::instance();
        // Read before anything is overwritten, because the singleton outlives the test and
        // TearDown needs the old values.
        savedRoot_ = files.assetRoot();
        savedSearch_ = files.searchPaths();
        fs::create_directories(root_ + "/assets/image");
        buildMaster(root_ + "/assets/image/main");
        files.setAssetRoot(root_ + "/assets");
        files.setSearchPaths({"image"});
        files.setWritablePath(root_ + "/" + writableName);
        resetStatics();
    }

    void TearDown() override {
        // Comes first because a hook may refer to locals of the test body, which no longer exist
        // at this point.
        game::setFileWriteFault(nullptr);
        resetStatics();
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setAssetRoot(savedRoot_);
        files.setSearchPaths(savedSearch_);
        files.setWritablePath("");
        // The error_code keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // As after a restart of the process.
    static void resetStatics() {
        game::DataBase::closeIdleConnection();
        game::DataBase::isOpen = false;
        game::DataBase::isGlobalOpen = false;
        game::DataBase::isSchemaPrepared = false;
    }

    static void buildMaster(const std::string& assetPath) {
        const std::string plain = assetPath + ".plain";
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(plain.c_str(), &db), SQLITE_OK);
        exec(db,
             "CREATE TABLE table_item (no INTEGER PRIMARY KEY, name TEXT);"
             "INSERT INTO table_item VALUES (1, '药草'), (2, '圣水');"
             "CREATE TABLE table_character (no INTEGER PRIMARY KEY, name TEXT);"
             "INSERT INTO table_character VALUES (0, '主角');");
        // The connection is closed before the bytes are read, so the file is complete when it is
        // scrambled as a whole. The plain copy is then deleted, leaving only the scrambled asset.
        sqlite3_close(db);
        writeBytes(assetPath, game::DataBase::xorEncode(readBytes(plain), buildKey()));
        fs::remove(plain);
    }

    static std::string tmp(const std::string& name) { return game::DataBase::tmpPath(name); }
    static std::string save(const std::string& name) { return game::DataBase::savePath(name); }

    // The plain content of a scrambled file.
    static engine::Bytes unscrambled(const std::string& path) {
        // XOR with the same key undoes itself, so the routine that scrambles also restores.
        return game::DataBase::xorEncode(readBytes(path), buildKey());
    }

    // Writes row 0 of the working save through the master connection.
    static void setHeroName(const std::string& name) {
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(game::DataBase::openDb(&db), 1);
        // REPLACE removes an existing row 0 first, so its other columns fall back to their
        // defaults.
        ASSERT_EQ(
            game::DataBase::execSql(
                &db, "INSERT OR REPLACE INTO save.table_save (no, player_name) VALUES (0, ?1)",
                {name}),
            1);
        game::DataBase::closeDb(&db, &stmt);
    }

    // Hero name stored in a plain save file.
    static std::string heroNameIn(const std::string& plainPath) {
        sqlite3* db = nullptr;
        // Read-only and without the create flag, so asking about a missing file does not bring one
        // into being.
        if (sqlite3_open_v2(plainPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return "<no file>";
        }
        std::string name = queryText(db, "SELECT player_name FROM table_save WHERE no = 0");
        sqlite3_close(db);
        return name;
    }

    // Hero name stored in a scrambled slot file.
    std::string heroNameInScrambled(const std::string& path) {
        if (!fs::exists(path)) {
            return "<no file>";
        }
        // sqlite needs a real file to open. It lies directly under root_ and is removed again,
        // which keeps it out of the listings that tests compare.
        const std::string plain = root_ + "/peek";
        writeBytes(plain, unscrambled(path));
        std::string name = heroNameIn(plain);
        fs::remove(plain);
        return name;
    }

    std::string root_;

  private:
    std::string savedRoot_;
    std::vector<std::string> savedSearch_;
};

}  // namespace dbtest
