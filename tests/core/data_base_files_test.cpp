/*
 * Follows the plain working files and their scrambled copies through start-up, background and
 * foreground, slot saves, loads and removals. The tests act through DataBase's static methods and
 * often compare the exact set of names in the tmp and save folders, so a stray file fails as
 * surely as a lost one. A restart is imitated by resetStatics, which resets DataBase's state and
 * leaves the files alone. The hero name is the marker that tells whose content ended up in which
 * file.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <set>
#include <string>

#include "engine/platform/clock.h"
#include "tests/core/data_base_fixture.h"

namespace {

using dbtest::entries;
namespace fs = std::filesystem;
using game::DataBase;
using Names = std::set<std::string>;

// The full listing of tmp while the game is in the foreground. main_org has the same bytes as the
// bundled asset, 0 is the plain working save and gl the plain global database.
const Names kForegroundTmp = {"main_org", "main", "0", "gl"};

class DataBaseFiles : public dbtest::DataBaseTest {
  protected:
    // An ASSERT in a helper returns from the helper alone, so the calling test goes on after a
    // failure here and fails again at its own checks.
    static void writeGlobalAccount(const std::string& id) {
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(DataBase::openGlobalDb(&db), 1);
        ASSERT_EQ(DataBase::execSql(&db,
                                    "INSERT OR REPLACE INTO table_user (no, support_id) "
                                    "VALUES (0, ?1)",
                                    {id}),
                  1);
        DataBase::closeGlobalDb(&db, &stmt);
    }
    // Opens the file with a handle of its own, so the answer comes from disk and does not depend
    // on DataBase's flags.
    std::string globalAccount() {
        sqlite3* db = nullptr;
        if (sqlite3_open(tmp("gl").c_str(), &db) != SQLITE_OK) {
            // sqlite3_open can hand back a handle even when it fails, and that handle has to be
            // closed as well.
            sqlite3_close(db);
            return "<no file>";
        }
        std::string id = dbtest::queryText(db, "SELECT support_id FROM table_user WHERE no = 0");
        sqlite3_close(db);
        return id;
    }
};

TEST_F(DataBaseFiles, FirstRunLeavesPlainFilesAndOnlyTheGlobalCopy) {
    ASSERT_EQ(DataBase::init(), 1);
    EXPECT_EQ(entries(DataBase::tmpDir()), kForegroundTmp);
    EXPECT_EQ(entries(DataBase::saveDir()), Names{"gl"});
    EXPECT_EQ(unscrambled(save("gl")), dbtest::readBytes(tmp("gl")));
    EXPECT_EQ(dbtest::readBytes(tmp("main_org")), dbtest::readBytes(root_ + "/assets/image/main"));

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(tmp("0").c_str(), &db), SQLITE_OK);
    for (const char* table : {"table_save", "table_flag", "table_item", "table_skill_top",
                              "table_skill_bottom", "table_character", "table_myset"}) {
        EXPECT_EQ(dbtest::queryText(db, std::string("SELECT count(*) FROM ") + table), "0")
            << table;
    }
    auto columns = dbtest::columnsOf(db, "main", "table_save");
    ASSERT_EQ(columns.size(), 40u);
    // Pins the order as well as the names of the last five columns, positions 35 to 39 counting
    // from zero. The size assertion above also keeps end() - 5 inside the vector.
    EXPECT_EQ(std::vector<std::string>(columns.end() - 5, columns.end()),
              (std::vector<std::string>{"ending_count", "new_game_count", "purchase_price",
                                        "friend_sort_condition", "current_version"}));
    sqlite3_close(db);

    ASSERT_EQ(sqlite3_open(tmp("gl").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(dbtest::queryText(db,
                                "SELECT count(*) FROM sqlite_master WHERE name IN "
                                "('table_user', 'table_mail', 'table_purchase')"),
              "3");
    sqlite3_close(db);
}

TEST_F(DataBaseFiles, BackgroundScramblesEverythingAndForegroundRestoresIt) {
    DataBase::init();
    setHeroName("勇者");
    writeGlobalAccount("acct-1");
    ASSERT_TRUE(DataBase::saveDbFile(1));

    DataBase::doBackgroundProcess();
    // The whole folder goes, so until the next foreground step the scrambled files are the only
    // copies.
    EXPECT_FALSE(fs::exists(DataBase::tmpDir()));
    EXPECT_EQ(entries(DataBase::saveDir()), (Names{"back", "gl", "1"}));

    DataBase::doForegroundProcess();
    EXPECT_EQ(entries(DataBase::tmpDir()), kForegroundTmp);
    // The restore uses up back, while gl stays in the save folder beside its plain twin.
    EXPECT_EQ(entries(DataBase::saveDir()), (Names{"gl", "1"}));
    EXPECT_EQ(heroNameIn(tmp("0")), "勇者");
    EXPECT_EQ(globalAccount(), "acct-1");
}

TEST_F(DataBaseFiles, KilledInTheBackgroundBeforeSlotZeroLosesNothing) {
    DataBase::init();
    setHeroName("未存档");
    writeGlobalAccount("acct-2");
    DataBase::doBackgroundProcess();
    // No slot has been saved, so back alone carries the hero name into the next launch.
    ASSERT_FALSE(fs::exists(save("0")));

    // The next launch: the first-run test holds again, but back and gl are restored.
    resetStatics();
    DataBase::init();
    EXPECT_EQ(heroNameIn(tmp("0")), "未存档");
    EXPECT_EQ(globalAccount(), "acct-2");
    EXPECT_EQ(entries(DataBase::tmpDir()), kForegroundTmp);
    EXPECT_EQ(entries(DataBase::saveDir()), Names{"gl"});
}

// A write killed before its rename leaves "<target>.new"; the next start removes every one of
// them and keeps the files they were meant to replace.
TEST_F(DataBaseFiles, StartUpRemovesUnfinishedWritesAndKeepsTheirTargets) {
    DataBase::init();
    ASSERT_TRUE(DataBase::saveDbFile(1));
    const engine::Bytes slot = dbtest::readBytes(save("1"));
    DataBase::doBackgroundProcess();
    for (const std::string& leftover : {save("1.new"), save("gl.new"), save("back.new")}) {
        dbtest::writeBytes(leftover, {'h', 'a', 'l', 'f'});
    }
    // The background step removes tmp, so the folder is made again to plant a leftover among the
    // plain files too.
    fs::create_directories(DataBase::tmpDir());
    dbtest::writeBytes(tmp("main_org.new"), {'x'});
    // This name contains ".new" but does not end in it. It must survive, so the clean-up has to go
    // by the ending and not by a substring.
    dbtest::writeBytes(save("notes.newer"), {'k'});

    resetStatics();
    DataBase::init();
    EXPECT_EQ(entries(DataBase::tmpDir()), kForegroundTmp);
    EXPECT_EQ(entries(DataBase::saveDir()), (Names{"gl", "1", "notes.newer"}));
    EXPECT_EQ(dbtest::readBytes(save("1")), slot);
}

TEST_F(DataBaseFiles, DiedInTheForegroundKeepsThePlainWorkingSave) {
    DataBase::init();
    setHeroName("还在");
    // No background step has run, so the plain file in tmp is the only copy of the name; init must
    // keep it and not build a new one over it.
    resetStatics();
    DataBase::init();
    EXPECT_EQ(heroNameIn(tmp("0")), "还在");
}

TEST_F(DataBaseFiles, SlotSummaryIsReadInMemoryAndLeavesNoCopy) {
    DataBase::init();
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(DataBase::openDb(&db), 1);
    // The name with an apostrophe travels as a bound parameter; pasted into the SQL text it would
    // end the string literal early.
    ASSERT_EQ(DataBase::execBatch(
                  &db, {{"INSERT INTO save.table_save (no, player_name, map_name, ending_count, "
                         "new_game_count) VALUES (0, ?1, ?2, 2, 3)",
                         {std::string("阿'明"), std::string("银冠镇")}},
                        {"INSERT INTO save.table_character (no, lv) VALUES (0, 17)", {}}}),
              1);
    DataBase::closeDb(&db, &stmt);
    ASSERT_TRUE(DataBase::saveDbFile(2));
    // The slot's time as the window shows it.
    const int64_t stamp = 1488675000;  // 2017-03-05 00:50 UTC
    // utimensat takes the access time first and the modification time second; both get the same
    // stamp.
    struct timespec times[2] = {{stamp, 0}, {stamp, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, save("2").c_str(), times, 0), 0);
    // The offset is in seconds: 8 * 3600 + 17 * 60 = 29820, which moves 00:50 UTC to 09:07 local
    // time. The extra 17 minutes expose code that can handle only whole hours.
    engine::setLocalClock(std::make_unique<engine::FixedClock>(0, 8 * 3600 + 17 * 60));

    ASSERT_TRUE(DataBase::openSaveDataDb(&db, &stmt, 2));
    EXPECT_FALSE(fs::exists(tmp("2"))) << "read in memory, without a plain copy";
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The text belongs to the statement and may vanish when it moves on, so it is copied into a
    // string. The column must not be NULL, because std::string cannot be built from a null
    // pointer.
    auto text = [&](int i) {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
    };
    // Month and day have no leading zero, while hour and minute are padded to two digits.
    EXPECT_EQ(text(0), "2017/3/5 09:07");
    EXPECT_EQ(text(1), "阿'明");
    EXPECT_EQ(sqlite3_column_int(stmt, 2), 17);
    EXPECT_EQ(text(3), "银冠镇");
    EXPECT_EQ(sqlite3_column_int(stmt, 4), 2);
    EXPECT_EQ(sqlite3_column_int(stmt, 5), 3);
    DataBase::closeSaveDataDb(&db, &stmt, 2);
    // TearDown does not touch the clock, so the test has to drop the fixed one itself or later
    // tests would run with it.
    engine::setLocalClock(nullptr);
    EXPECT_EQ(entries(DataBase::tmpDir()), kForegroundTmp);

    // A slot without a file opens nothing and leaves no file behind.
    EXPECT_FALSE(DataBase::openSaveDataDb(&db, &stmt, 3));
    EXPECT_EQ(db, nullptr);
    // The close call also follows a failed open, here with a null db, and must leave both folders
    // as they were.
    DataBase::closeSaveDataDb(&db, &stmt, 3);
    EXPECT_EQ(entries(DataBase::tmpDir()), kForegroundTmp);
    EXPECT_EQ(entries(DataBase::saveDir()), (Names{"gl", "2"}));
}

TEST_F(DataBaseFiles, LoadingASlotMakesItTheGameInPlayAndMirrorsItIntoSlotZero) {
    DataBase::init();
    setHeroName("一号");
    ASSERT_TRUE(DataBase::saveDbFile(1));
    // The working save moves on after slot 1 was written, so finding the first name again proves
    // that it came from the slot.
    setHeroName("别人");

    EXPECT_TRUE(DataBase::loadDbFile(1));
    EXPECT_EQ(heroNameIn(tmp("0")), "一号");
    EXPECT_EQ(heroNameInScrambled(save("0")), "一号");
    EXPECT_EQ(heroNameInScrambled(save("1")), "一号");
}

TEST_F(DataBaseFiles, LoadingAnEmptySlotGivesAFreshSaveAndKeepsTheLatestGame) {
    DataBase::init();
    setHeroName("旧的");
    ASSERT_TRUE(DataBase::saveDbFile(0));

    EXPECT_FALSE(DataBase::loadDbFile(3));
    EXPECT_FALSE(fs::exists(save("3")));
    EXPECT_EQ(heroNameIn(tmp("0")), "<none>");
    EXPECT_EQ(heroNameInScrambled(save("0")), "旧的") << "no emptiness over the latest game";

    // Slot 0 loads even when missing: the mirror recreates it.
    ASSERT_EQ(DataBase::removeDbFile(0), 1);
    EXPECT_TRUE(DataBase::loadDbFile(0));
    EXPECT_TRUE(fs::exists(save("0")));
}

TEST_F(DataBaseFiles, SavingWithoutAWorkingSaveWritesNothing) {
    DataBase::init();
    setHeroName("留着");
    ASSERT_TRUE(DataBase::saveDbFile(1));
    const engine::Bytes slot = dbtest::readBytes(save("1"));
    fs::remove(tmp("0"));

    // With the working save gone the result depends on the slot. Slot 1 still has its earlier file
    // and reports true, slot 2 has none and reports false, and neither is written.
    EXPECT_TRUE(DataBase::saveDbFile(1));
    EXPECT_EQ(dbtest::readBytes(save("1")), slot);
    EXPECT_FALSE(DataBase::saveDbFile(2));
    EXPECT_FALSE(fs::exists(save("2")));
}

TEST_F(DataBaseFiles, RemovingASlotSucceedsWhetherOrNotItExisted) {
    DataBase::init();
    ASSERT_TRUE(DataBase::saveDbFile(1));
    EXPECT_EQ(DataBase::removeDbFile(1), 1);
    EXPECT_FALSE(fs::exists(save("1")));
    EXPECT_EQ(DataBase::removeDbFile(1), 1);
}

TEST_F(DataBaseFiles, TmpStaysWhileAJournalIsInIt) {
    DataBase::init();
    setHeroName("写到一半");
    // Another connection in the middle of a write transaction holds a journal.
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(tmp("0").c_str(), &writer), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, and the insert makes sqlite create the
    // rollback journal next to the database. Deleting the two in mid-transaction would take away
    // what a rollback needs.
    dbtest::exec(writer, "BEGIN IMMEDIATE; INSERT INTO table_flag VALUES ('f', '1');");
    ASSERT_TRUE(fs::exists(tmp("0-journal")));

    DataBase::doBackgroundProcess();
    EXPECT_TRUE(fs::exists(tmp("0-journal")));
    EXPECT_TRUE(fs::exists(tmp("0")));
    // The snapshot is still taken and holds the committed name; only the removal of tmp is held
    // back.
    EXPECT_EQ(heroNameInScrambled(save("back")), "写到一半");
    dbtest::exec(writer, "ROLLBACK");
    sqlite3_close(writer);
}

TEST_F(DataBaseFiles, NothingIsReplacedBehindAnOpenConnection) {
    DataBase::init();
    setHeroName("打开着");
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    // This connection stays open across the calls below. If a new file were renamed over the open
    // one, the connection would keep working on the old file and its later writes would be lost,
    // so save and load must refuse and tmp must stay.
    ASSERT_EQ(DataBase::openDb(&db), 1);
    EXPECT_FALSE(DataBase::saveDbFile(1));
    EXPECT_FALSE(DataBase::loadDbFile(1));
    DataBase::doBackgroundProcess();
    EXPECT_TRUE(fs::exists(tmp("0")));
    EXPECT_FALSE(fs::exists(save("1")));
    EXPECT_EQ(dbtest::queryText(db, "SELECT player_name FROM save.table_save"), "打开着");
    DataBase::closeDb(&db, &stmt);
}

class DataBaseQuotedPath : public dbtest::DataBaseTest {
  protected:
    // An apostrophe ends an SQL string literal unless it is doubled, so a path put into SQL text
    // unescaped fails in this folder.
    void SetUp() override { setUpIn("it's a folder"); }
};

TEST_F(DataBaseQuotedPath, OpensAndJoinsBothSchemas) {
    ASSERT_NE(DataBase::tmpDir().find('\''), std::string::npos);
    DataBase::init();
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(DataBase::openDb(&db), 1);
    ASSERT_EQ(DataBase::execSql(&db, "INSERT INTO save.table_item (no, qty) VALUES (2, 5)"), 1);
    // Item 2 is in the fixture's master and is the one row just added to the save, so the join
    // yields a single row with the name from main and the quantity 5 from save.
    ASSERT_EQ(DataBase::runSql(&db, &stmt,
                               "SELECT _1.name, _2.qty FROM main.table_item AS _1, "
                               "save.table_item AS _2 WHERE _1.no = _2.no"),
              1);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "圣水");
    EXPECT_EQ(sqlite3_column_int(stmt, 1), 5);
    DataBase::closeDb(&db, &stmt);
    EXPECT_FALSE(DataBase::isOpen);
    // A save is refused while a connection is open, so success here also shows that closeDb let go
    // of it.
    EXPECT_TRUE(DataBase::saveDbFile(1));
}

}  // namespace
