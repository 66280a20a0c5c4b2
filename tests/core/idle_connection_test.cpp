/*
 * Checks when DataBase hands the same master connection out again after a close and when it must
 * make a new one. SetUp leaves two traces: a temp table that only its own connection can see, and
 * a flag row in the save file. A test then disturbs the files or the connection, and the next open
 * shows the outcome: marked() says whether the old connection came back, flag() says what the save
 * now holds. Both go through use(), so each probe is itself a full open and close.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <string>

#include "tests/core/data_base_fixture.h"

namespace {

using dbtest::exec;
using dbtest::queryText;
using game::DataBase;

// A closed master connection is handed out again by the next open, while nothing else has
// touched its files; temp tables live only as long as their connection, so one marks it.
class KeptConnection : public dbtest::DataBaseTest {
  public:
    // The mark is made last, so the connection that carries it has just been closed when the test
    // body starts.
    void SetUp() override {
        DataBaseTest::SetUp();
        DataBase::init();
        setFlag("1");
        use([](sqlite3* db) { exec(db, "CREATE TEMP TABLE mark (x)"); });
    }

    // Opens the master connection, runs f on it and closes it.
    static void use(const std::function<void(sqlite3*)>& f) {
        // ASSERT_EQ returns from this function only. When the open fails, f never runs and callers
        // keep their starting values: marked() gives false and flag() an empty string.
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(DataBase::openDb(&db), 1);
        f(db);
        DataBase::closeDb(&db, &stmt);
        EXPECT_FALSE(DataBase::isOpen);
    }
    // A temp schema belongs to one connection, so the count is "1" on the connection that ran
    // SetUp's CREATE and "0" on a new one.
    static bool marked() {
        bool found = false;
        use([&](sqlite3* db) {
            found =
                queryText(db, "SELECT count(*) FROM temp.sqlite_master WHERE name = 'mark'") == "1";
        });
        return found;
    }
    // Callers compare the text as it comes, so a missing table or row can be expected too, as two
    // of the changes below do.
    static std::string flag() {
        std::string value;
        use([&](sqlite3* db) {
            value = queryText(db, "SELECT flag_value FROM save.table_flag WHERE flag_name = 'f'");
        });
        return value;
    }
    static void setFlag(const std::string& value) {
        use([&](sqlite3* db) {
            ASSERT_EQ(DataBase::execSql(
                          &db, "INSERT OR REPLACE INTO save.table_flag VALUES ('f', ?1)", {value}),
                      1);
        });
    }
    // Lets the lambdas in kChanges, which are not members, reach the folder. The other helpers are
    // public for the same reason.
    std::string root() const { return root_; }
    // A plain save file beside the working one whose flag holds value.
    std::string otherSave(const std::string& value) const {
        // Starts from the bytes of the working save, so the copy has the same tables and rows and
        // differs in the flag alone.
        const std::string path = root_ + "/other";
        dbtest::writeBytes(path, dbtest::readBytes(tmp("0")));
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        // Here the save is the main database of a plain connection, so the table has no "save."
        // prefix as it has on the master connection.
        exec(db, "UPDATE table_flag SET flag_value = '" + value + "'");
        sqlite3_close(db);
        return path;
    }
};

TEST_F(KeptConnection, TheSameConnectionComesBackAcrossReadsAndItsOwnWrites) {
    EXPECT_TRUE(marked());
    setFlag("2");
    // The write went through the kept connection itself, so the changed file must not count as
    // touched by somebody else.
    EXPECT_TRUE(marked());
    EXPECT_EQ(flag(), "2");
}

// One way to disturb the files. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores; flagAfter is the exact text flag() must then return.
struct Change {
    const char* name;
    std::function<void(KeptConnection&)> apply;
    const char* flagAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class KeptConnectionChange : public KeptConnection, public ::testing::WithParamInterface<Change> {};

// Whatever else changed a file, the next open reads the files as they are now.
TEST_P(KeptConnectionChange, GivesAFreshConnectionThatReadsTheFilesAsTheyAreNow) {
    GetParam().apply(*this);
    // This probe makes the first open after the change, the one that has to notice it. The flag is
    // read by a further open.
    EXPECT_FALSE(marked());
    EXPECT_EQ(flag(), GetParam().flagAfter);
}

const Change kChanges[] = {
    {"WorkingSaveRenamedOver",
     [](KeptConnection& t) {
         // The path stays the same but now leads to a different file.
         ASSERT_EQ(std::rename(t.otherSave("2").c_str(), DataBase::tmpPath("0").c_str()), 0);
     },
     "2"},
    {"WorkingSaveOverwrittenInPlace",
     [](KeptConnection& t) {
         // The opposite of the rename: the same path is rewritten with new contents.
         dbtest::writeBytes(DataBase::tmpPath("0"), dbtest::readBytes(t.otherSave("3")));
     },
     "3"},
    {"WorkingSaveWrittenByAnotherConnection",
     [](KeptConnection&) {
         // A second SQLite connection makes an ordinary committed write, so the file stays a valid
         // save throughout.
         sqlite3* db = nullptr;
         sqlite3_open(DataBase::tmpPath("0").c_str(), &db);
         exec(db, "UPDATE table_flag SET flag_value = '4'");
         sqlite3_close(db);
     },
     "4"},
    {"SlotLoaded",
     [](KeptConnection& t) {
         // Slot 1 is saved while the flag is 5. The later 6 exists in the working save alone, so
         // loading the slot must bring back 5.
         t.setFlag("5");
         ASSERT_TRUE(DataBase::saveDbFile(1));
         t.setFlag("6");
         ASSERT_TRUE(DataBase::loadDbFile(1));
     },
     "5"},
    {"WorkingSaveRemoved",
     [](KeptConnection&) { ASSERT_EQ(::unlink(DataBase::tmpPath("0").c_str()), 0); },
     "<error: no such table: save.table_flag>"},
    {"MasterExtractedAgain", [](KeptConnection&) { DataBase::doForegroundProcess(); }, "1"},
    {"SentToTheBackgroundAndBack",
     [](KeptConnection&) {
         // Going to the background removes the working folder, and coming back must restore it
         // with SetUp's flag, 1, intact.
         DataBase::doBackgroundProcess();
         EXPECT_FALSE(dbtest::fs::exists(DataBase::tmpDir()));
         DataBase::doForegroundProcess();
     },
     "1"},
    {"WritableFolderMoved",
     [](KeptConnection& t) {
         engine::FileUtils::instance().setWritablePath(t.root() + "/moved");
         DataBase::isSchemaPrepared = false;
         DataBase::init();
     },
     "<none>"},
};

INSTANTIATE_TEST_SUITE_P(Changes, KeptConnectionChange, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeptConnection, AConnectionLeftInATransactionIsClosedAndItsChangesUndone) {
    // No COMMIT follows, so use() closes the connection with the transaction still open.
    use([](sqlite3* db) { exec(db, "BEGIN; INSERT INTO save.table_flag VALUES ('g', '1')"); });
    EXPECT_FALSE(marked());
    use([](sqlite3* db) {
        // Nonzero means that no transaction is active on the connection handed out now.
        EXPECT_NE(sqlite3_get_autocommit(db), 0);
        EXPECT_EQ(queryText(db, "SELECT count(*) FROM save.table_flag WHERE flag_name = 'g'"), "0");
    });
}

TEST_F(KeptConnection, AConnectionWithAStatementLeftOpenIsNotKept) {
    sqlite3_stmt* left = nullptr;
    // The statement goes to a variable that use() doesn't know. closeDb gets a null statement
    // there, so this one stays open on its first row.
    use([&](sqlite3* db) {
        ASSERT_EQ(DataBase::runSql(&db, &left, "SELECT * FROM save.table_flag"), 1);
        ASSERT_EQ(sqlite3_step(left), SQLITE_ROW);
    });
    EXPECT_FALSE(marked());
    sqlite3_finalize(left);  // lets the connection it held finish closing
}

TEST_F(KeptConnection, AStatementPreparedAgainStartsFromItsFirstRowWithNothingBound) {
    // Gives the query a second row, sorted after 'f'. A statement resumed instead of restarted
    // would return 'h' first.
    use([](sqlite3* db) { exec(db, "INSERT INTO save.table_flag VALUES ('h', '9')"); });
    const std::string sql = "SELECT flag_name, ?1 FROM save.table_flag ORDER BY flag_name";
    // The first pass has nothing behind it; the later two run after a pass that left the statement
    // on a row with 7 bound.
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(DataBase::openDb(&db), 1);
        ASSERT_EQ(DataBase::runSql(&db, &stmt, sql), 1);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "f");
        // An unbound parameter reads as NULL, while a 7 left from the pass before would show as an
        // integer.
        EXPECT_EQ(sqlite3_column_type(stmt, 1), SQLITE_NULL);
        // Then left after its first row with a value bound, as a caller that found its row.
        sqlite3_reset(stmt);
        ASSERT_EQ(sqlite3_bind_int(stmt, 1, 7), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(stmt, 1), 7);
        // Unlike the test above, the statement is handed to closeDb, so the connection can still
        // be kept, as the last check confirms.
        DataBase::closeDb(&db, &stmt);
    }
    EXPECT_TRUE(marked());
}

}  // namespace
