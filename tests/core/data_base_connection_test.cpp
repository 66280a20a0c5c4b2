/*
 * Runs DataBase against real files: batches on the main database with the save attached, the
 * global database and its scrambled copy, the upgrade of old saves, and a missing master.
 * Connections are opened and closed through DataBase, which remembers that one is open, so each
 * successful open is paired with a close. Results are then read back with plain queries, or from
 * the files themselves. Tests that need an old save or a missing master open nothing in SetUp,
 * because the files must be arranged first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "tests/core/data_base_fixture.h"

namespace {

using dbtest::columnsOf;
using dbtest::queryText;
using game::DataBase;

class DataBaseConnection : public dbtest::DataBaseTest {
  protected:
    // init comes before openDb, and the base class is set up first and torn down last, so the
    // connection lives entirely within the base fixture.
    void SetUp() override {
        DataBaseTest::SetUp();
        DataBase::init();
        ASSERT_EQ(DataBase::openDb(&db_), 1);
    }
    void TearDown() override {
        DataBase::closeDb(&db_, &stmt_);
        DataBaseTest::TearDown();
    }
    std::string flag(const std::string& name) {
        return queryText(db_,
                         "SELECT flag_value FROM save.table_flag WHERE flag_name = '" + name + "'");
    }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

// The third statement fails after 'a' was inserted, so the COMMIT in the text is never reached and
// execSql itself has to end the transaction. 'b' comes after the fault and is never run.
TEST_F(DataBaseConnection, AFailingTextBatchIsRolledBack) {
    EXPECT_EQ(DataBase::execSql(&db_,
                                "BEGIN TRANSACTION; "
                                "INSERT INTO save.table_flag VALUES ('a', '1'); "
                                "INSERT INTO save.no_such_table VALUES (1); "
                                "INSERT INTO save.table_flag VALUES ('b', '1'); "
                                "COMMIT; "),
              0);
    EXPECT_EQ(flag("a"), "<none>");
    EXPECT_EQ(flag("b"), "<none>");
    // Autocommit is non-zero only outside a transaction. If one were still open, the BEGIN of the
    // next batch would fail.
    EXPECT_NE(sqlite3_get_autocommit(db_), 0) << "transaction left open";
    EXPECT_EQ(DataBase::execSql(&db_,
                                "BEGIN TRANSACTION; "
                                "INSERT INTO save.table_flag VALUES ('c', '1'); COMMIT; "),
              1);
    EXPECT_EQ(flag("c"), "1");
}

TEST_F(DataBaseConnection, BatchesBindTheirValuesStatementByStatement) {
    // Bound to ?1, the quote and the semicolons are plain data. Pasted into the SQL, they would
    // end the literal and drop the table that the query below reads.
    const std::string name = "x'); DROP TABLE save.table_flag; --";
    ASSERT_EQ(DataBase::execBatch(
                  &db_, {{"INSERT INTO save.table_flag VALUES (?1, ?2)", {name, std::string("1")}},
                         {"INSERT INTO save.table_item VALUES (?1, ?2)",
                          {std::int64_t{3}, std::int64_t{7}}}}),
              1);
    EXPECT_EQ(queryText(db_, "SELECT flag_name FROM save.table_flag"), name);
    EXPECT_EQ(queryText(db_, "SELECT qty FROM save.table_item WHERE no = 3"), "7");

    // Row 4 goes in first, then row 3 collides with the one inserted above. The count stays at 1,
    // so row 4 was undone too. The list contains no BEGIN or COMMIT: execBatch provides the
    // transaction.
    EXPECT_EQ(
        DataBase::execBatch(
            &db_,
            {{"INSERT INTO save.table_item VALUES (?1, ?2)", {std::int64_t{4}, std::int64_t{1}}},
             {"INSERT INTO save.table_item VALUES (?1, ?2)", {std::int64_t{3}, std::int64_t{1}}}}),
        0);
    EXPECT_EQ(queryText(db_, "SELECT count(*) FROM save.table_item"), "1");
    EXPECT_NE(sqlite3_get_autocommit(db_), 0);
}

TEST_F(DataBaseConnection, ASecondOpenWarnsAndStillWorks) {
    std::vector<std::string> lines;
    // The sink refers to the local vector, so it must be removed before the test returns; TearDown
    // still closes a database after that.
    engine::setLogSink(
        [&](int, std::string_view, std::string_view text) { lines.emplace_back(text); });
    sqlite3* second = nullptr;
    sqlite3_stmt* stmt = nullptr;
    // SetUp already holds the first connection, so this is the second. For the global database g1
    // is the first and g2 the second, which makes one warning for each kind, in this order.
    EXPECT_EQ(DataBase::openDb(&second), 1);
    EXPECT_EQ(queryText(second, "SELECT name FROM main.table_item WHERE no = 1"), "药草");
    DataBase::closeDb(&second, &stmt);

    sqlite3* g1 = nullptr;
    sqlite3* g2 = nullptr;
    ASSERT_EQ(DataBase::openGlobalDb(&g1), 1);
    EXPECT_EQ(DataBase::openGlobalDb(&g2), 1);
    EXPECT_EQ(queryText(g2, "SELECT count(*) FROM table_mail"), "0");
    DataBase::closeGlobalDb(&g2, &stmt);
    DataBase::closeGlobalDb(&g1, &stmt);
    engine::setLogSink(nullptr);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"_____WARNING_____ DataBase is Open!!!!!!!!",
                                        "_____WARNING_____ Global DataBase is Open!!!!!!!!"}));
}

// Closing the global database rewrites its scrambled copy only when the connection changed it
// (rows or schema) or something else replaced the copy; a close that only read leaves it.
TEST_F(DataBaseConnection, TheScrambledGlobalCopyIsRewrittenOnlyForAChange) {
    const std::string copy = save("gl");
    // The inode tells a rewritten copy from an untouched one even when the bytes are equal. This
    // relies on a rewrite putting a new file in place instead of writing into the old one.
    auto inode = [&] {
        struct stat st {};
        EXPECT_EQ(::stat(copy.c_str(), &st), 0);
        return st.st_ino;
    };
    // One whole round of open, execute and close; the close is what may rewrite the copy. A failed
    // ASSERT leaves only this lambda, not the test.
    auto use = [](const std::string& sql) {
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(DataBase::openGlobalDb(&db), 1);
        ASSERT_EQ(DataBase::execGlobalSql(&db, sql), 1) << sql;
        DataBase::closeGlobalDb(&db, &stmt);
    };
    use("INSERT INTO table_mail (post_date, message, data_type, data_qty) VALUES ('d', 'm', "
        "'dure', 1)");
    const ino_t written = inode();
    use("SELECT count(*) FROM table_mail");
    EXPECT_EQ(inode(), written) << "a read rewrote it";
    // Encoding with nothing new to write still counts as success.
    EXPECT_TRUE(DataBase::encodeGlobalDb());
    EXPECT_EQ(inode(), written) << "asking again rewrote it";

    // Creating a table changes no rows, so a check that only counted changed rows would miss it.
    use("CREATE TABLE table_extra (x)");
    const ino_t afterSchema = inode();
    EXPECT_NE(afterSchema, written) << "a schema change was not written";
    use("DELETE FROM table_mail");
    const ino_t afterDelete = inode();
    EXPECT_NE(afterDelete, afterSchema) << "a row change was not written";

    // Another file in its place (an old copy, say) is replaced by what the plain file holds.
    const std::string other = copy + ".other";
    // The new file has the same bytes, so comparing contents could not reveal the exchange. Both
    // files exist until the rename, so their inodes must differ.
    std::filesystem::copy_file(copy, other);
    std::filesystem::rename(other, copy);
    const ino_t replaced = inode();
    use("SELECT count(*) FROM table_mail");
    EXPECT_NE(inode(), replaced) << "a copy put in its place was kept";
}

TEST_F(DataBaseConnection, ResetStmtFinalizesAndClears) {
    ASSERT_EQ(DataBase::runSql(&db_, &stmt_, "SELECT 1"), 1);
    ASSERT_NE(stmt_, nullptr);
    EXPECT_EQ(DataBase::resetStmt(&stmt_), 1);
    EXPECT_EQ(stmt_, nullptr);
    // A statement that cannot be prepared leaves the pointer null, so there is nothing to finalize
    // afterwards.
    EXPECT_EQ(DataBase::runSql(&db_, &stmt_, "SELECT FROM nowhere"), 0);
    EXPECT_EQ(stmt_, nullptr);
}

class DataBaseMigration : public dbtest::DataBaseTest {
  protected:
    // A save as the first version wrote it: table_save without the later columns.
    void writeOldSlot(int n) {
        // The save is built as a plain SQLite file and closed, so that its content is complete on
        // disk. Only then is it read, scrambled with the build key and stored as slot n.
        const std::string plain = root_ + "/old";
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(plain.c_str(), &db), SQLITE_OK);
        dbtest::exec(db,
                     "CREATE TABLE table_save (no INTEGER PRIMARY KEY, game_no INTEGER, "
                     "player_name TEXT, map_name TEXT);"
                     "INSERT INTO table_save VALUES (0, 1, '老玩家', '开篇');"
                     "CREATE TABLE table_character (no INTEGER PRIMARY KEY, lv INTEGER);"
                     "INSERT INTO table_character VALUES (0, 9);");
        sqlite3_close(db);
        dbtest::writeBytes(save(std::to_string(n)),
                           DataBase::xorEncode(dbtest::readBytes(plain), dbtest::buildKey()));
    }
    // A list shorter than five is returned whole, since end() - 5 would lie before its beginning.
    static std::vector<std::string> tail(const std::vector<std::string>& columns) {
        return columns.size() < 5 ? columns
                                  : std::vector<std::string>(columns.end() - 5, columns.end());
    }
    // The columns in the order they must be appended. Their number matches the five that tail()
    // returns.
    const std::vector<std::string> added_ = {"ending_count", "new_game_count", "purchase_price",
                                             "friend_sort_condition", "current_version"};
};

// The second createDb must find the columns already there: 4 old and 5 added make 9, however often
// it runs.
TEST_F(DataBaseMigration, ALoadedOldSaveGainsTheColumnsOnceAsNull) {
    DataBase::init();
    writeOldSlot(1);
    ASSERT_TRUE(DataBase::loadDbFile(1));
    DataBase::createDb();
    DataBase::createDb();

    sqlite3* db = nullptr;
    // Slot 1 was loaded, but the working copy is the temporary file "0".
    ASSERT_EQ(sqlite3_open(tmp("0").c_str(), &db), SQLITE_OK);
    auto columns = columnsOf(db, "main", "table_save");
    EXPECT_EQ(columns.size(), 4u + 5u);
    EXPECT_EQ(tail(columns), added_);
    EXPECT_EQ(queryText(db, "SELECT player_name FROM table_save"), "老玩家");
    for (const std::string& column : added_) {
        EXPECT_EQ(queryText(db, "SELECT " + column + " FROM table_save"), "<null>") << column;
    }
    // The old save had no table_myset, so createDb must have made it, empty.
    EXPECT_EQ(queryText(db, "SELECT count(*) FROM table_myset"), "0");
    sqlite3_close(db);
}

TEST_F(DataBaseMigration, ASummaryUpgradesTheCopyNotTheSlotFile) {
    DataBase::init();
    writeOldSlot(2);
    // The bytes are kept from before the summary is opened, to show that the upgrade never reaches
    // the slot file.
    const engine::Bytes slot = dbtest::readBytes(save("2"));
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    ASSERT_TRUE(DataBase::openSaveDataDb(&db, &stmt, 2));
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // Name and level come from the old save's own tables. Columns 4 and 5 have no value there and
    // must read as NULL instead of making the query fail.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), "老玩家");
    EXPECT_EQ(sqlite3_column_int(stmt, 2), 9);
    EXPECT_EQ(sqlite3_column_type(stmt, 4), SQLITE_NULL);
    EXPECT_EQ(sqlite3_column_type(stmt, 5), SQLITE_NULL);
    // Closing also removes the temporary copy that was opened for this slot.
    DataBase::closeSaveDataDb(&db, &stmt, 2);
    EXPECT_EQ(dbtest::readBytes(save("2")), slot);
    EXPECT_FALSE(dbtest::fs::exists(tmp("2")));
}

class DataBaseWithoutAsset : public dbtest::DataBaseTest {};

TEST_F(DataBaseWithoutAsset, OpeningFailsWithoutMakingAnEmptyMaster) {
    // By default SQLite creates an empty database when the file to open is missing. openDb must
    // fail before that happens, leaving a null handle, isOpen false and no temporary "main" that
    // could later pass for a master.
    dbtest::fs::remove(root_ + "/assets/image/main");
    sqlite3* db = nullptr;
    EXPECT_EQ(DataBase::openDb(&db), 0);
    EXPECT_EQ(db, nullptr);
    EXPECT_FALSE(DataBase::isOpen);
    EXPECT_FALSE(dbtest::fs::exists(tmp("main")));
    // The global database does not need the master.
    EXPECT_TRUE(dbtest::fs::exists(save("gl")));
}

}  // namespace
