/*
 * Checks the save slots: the summaries kept in memory beside them, their reading at launch, what a
 * failed save must leave untouched, and the upgrade of an old file. constSet().game_no picks the
 * slot that saveGame() writes, and the summary of slot n is save_data[n - 1]. Slot 0 is written
 * along with the chosen slot and has no summary. The tests compare files, summaries and the
 * working save, since a save touches all three.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/core/save_fixture.h"

namespace {

using game::CommonFunction;
using game::DataBase;

class SaveSlots : public gstest::GameStateTest {
  protected:
    // Starts a new game only if the hero is not in slot 0; a later call goes on with the same game
    // and changes its name, map and level. The slot number stays set, so a plain saveGame()
    // afterwards writes the same slot.
    void saveInto(int slot, const std::string& hero, const std::string& map, int level) {
        if (game().party[0].no != 0) {
            startNewGame(hero);
        }
        game().player_name = hero;
        game().map_name = map;
        game().party[0].lv = level;
        constSet().game_no = slot;
        ASSERT_TRUE(CommonFunction::saveGame());
    }
};

TEST_F(SaveSlots, SavingUpdatesTheSlotSummaryFromMemory) {
    saveInto(2, "O'Neil ％😀", "银冠镇", 7);
    game().ending_count = 1;
    game().new_game_count = 2;
    ASSERT_TRUE(CommonFunction::saveGame());
    const auto& summary = constSet().save_data[1];
    EXPECT_EQ(summary.player_name, "O'Neil ％😀");
    EXPECT_EQ(summary.lv, 7);
    EXPECT_EQ(summary.map_name, "银冠镇");
    // The fixed time is 09:07:30: month and day have no leading zero, hour and minute have two
    // digits, and the seconds are dropped.
    EXPECT_EQ(summary.save_date, "2017/3/5 09:07");
    EXPECT_EQ(summary.ending_count, 1);
    EXPECT_EQ(summary.new_game_count, 2);
    // Slots 1 and 3 were never saved and keep an empty summary.
    EXPECT_EQ(constSet().save_data[0].save_date, "");
    EXPECT_EQ(constSet().save_data[2].save_date, "");

    // The hero's level, wherever the hero stands in the party.
    game::CommonFunction::setDefaultStatus(1);
    game::CommonFunction::setEntryParty(1);
    // Puts the other member in slot 0 at level 3, so a summary that took its level from slot 0
    // would show 3 instead of the hero's 7.
    std::swap(game().party[0], game().party[1]);
    ASSERT_EQ(game().party[1].no, 0);
    game().party[0].lv = 3;
    ASSERT_TRUE(CommonFunction::saveGame());
    EXPECT_EQ(constSet().save_data[1].lv, 7);
    std::swap(game().party[0], game().party[1]);

    // Without the hero in the party the summary shows level 1.
    game().party[0].no = -1;
    ASSERT_TRUE(CommonFunction::saveGame());
    // The other member is still in the party at level 3; that level must not stand in for the
    // hero's.
    EXPECT_EQ(constSet().save_data[1].lv, 1);
}

TEST_F(SaveSlots, GameNumberZeroWritesSlotZeroAndNoSummary) {
    startNewGame();
    constSet().game_no = 0;
    ASSERT_TRUE(CommonFunction::saveGame());
    EXPECT_TRUE(std::filesystem::exists(save("0")));
    for (const auto& summary : constSet().save_data) {
        EXPECT_EQ(summary, game::STRUCT_SAVE_DATA{});
    }
}

TEST_F(SaveSlots, TheSummariesAreReadFromTheSlotFilesAtLaunch) {
    saveInto(1, "甲", "开篇", 3);
    saveInto(3, "丙'", "北方洞窟:深处", 12);
    // Drops the summaries that saving left in memory, so those found below must come from the
    // files.
    constSet() = {};
    // Slot 2 has no file; the marker shows whether reading the others overwrites its entry.
    constSet().save_data[1].player_name = "kept";
    CommonFunction::setCommonGameSetFromDbAll();
    const auto& one = constSet().save_data[0];
    EXPECT_EQ(one.player_name, "甲");
    EXPECT_EQ(one.lv, 3);
    EXPECT_EQ(one.map_name, "开篇");
    EXPECT_FALSE(one.save_date.empty());
    EXPECT_EQ(constSet().save_data[2].player_name, "丙'");
    EXPECT_EQ(constSet().save_data[2].lv, 12);
    // A slot without a file keeps what it had; no copy is left behind.
    EXPECT_EQ(constSet().save_data[1].player_name, "kept");
    EXPECT_FALSE(std::filesystem::exists(tmp("1")));
    EXPECT_FALSE(std::filesystem::exists(tmp("3")));
}

TEST_F(SaveSlots, AFailedSaveKeepsEverySlotAndSummaryAndSaysSo) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
    };
    const Case cases[] = {
        {"master made unreadable",
         [] { dbtest::writeBytes(tmp("main"), engine::Bytes(4096, 0xA5)); }},
        {"a statement made to fail",
         [] {
             // The trigger fires on an inserted item row, so the item set further down is what
             // makes this save fail, inside a statement and not at opening.
             execSaved(
                 "CREATE TRIGGER refuse BEFORE INSERT ON table_item "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END");
         }},
    };
    for (const Case& c : cases) {
        // Each case damages the working files, so the fixture is rebuilt for the next one. The
        // first round replaces the one gtest set up, and gtest tears down the last. References
        // into the game taken earlier would dangle after this.
        TearDown();
        SetUp();
        saveInto(2, "勇者", "开篇", 4);
        const auto slot0 = dbtest::readBytes(save("0"));
        const auto slot2 = dbtest::readBytes(save("2"));
        // A copy and not a reference, which would follow a wrong update and compare equal to
        // itself.
        const auto summary = constSet().save_data[1];
        const std::string money = saved("SELECT money FROM table_save WHERE no = 0");

        // An hour later a wrongly updated summary would show 10:07 instead of 09:07.
        clock().advance(3600);
        game().money = 999;
        game().map_name = "银冠镇";
        CommonFunction::setItemQty(1, 3);
        c.breakIt();
        EXPECT_FALSE(CommonFunction::saveGame()) << c.what;
        EXPECT_FALSE(CommonFunction::saveGameToTmpNo()) << c.what;
        EXPECT_EQ(dbtest::readBytes(save("0")), slot0) << c.what;
        EXPECT_EQ(dbtest::readBytes(save("2")), slot2) << c.what;
        // Slot 1 was never saved, and a failed save must not create it.
        EXPECT_FALSE(std::filesystem::exists(save("1"))) << c.what;
        EXPECT_EQ(constSet().save_data[1], summary) << c.what;
        // Nothing of the failed save stays in the working save either.
        EXPECT_EQ(saved("SELECT money FROM table_save WHERE no = 0"), money) << c.what;
        // The item was added after the good save, so the table must still be empty.
        EXPECT_EQ(saved("SELECT count(*) FROM table_item"), "0") << c.what;
    }
}

TEST_F(SaveSlots, AnOldSaveLoadsAndIsUpgraded) {
    // A slot written before the five later columns existed.
    const std::string plain = root_ + "/old_save";
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(plain.c_str(), &db), SQLITE_OK);
        std::string columns;
        for (const char* c : {"game_no INTEGER",
                              "sex TEXT",
                              "player_name TEXT",
                              "player_growth_type INTEGER",
                              "money INTEGER",
                              "rare_money INTEGER",
                              "party_no_1 INTEGER",
                              "party_no_2 INTEGER",
                              "party_no_3 INTEGER",
                              "party_no_4 INTEGER",
                              "map_menu_on TEXT",
                              "map_type TEXT",
                              "map_name TEXT",
                              "map_pos_x INTEGER",
                              "map_pos_y INTEGER",
                              "map_direction INTEGER",
                              "current_bgm TEXT",
                              "dungeon_gate_map_type TEXT",
                              "dungeon_gate_map_name TEXT",
                              "dungeon_gate_pos_x INTEGER",
                              "dungeon_gate_pos_y INTEGER",
                              "dungeon_no_escape INTEGER",
                              "dungeon_no_encount INTEGER",
                              "dungeon_encount_change_count INTEGER",
                              "nearest_facility_map_type TEXT",
                              "nearest_facility_map_name TEXT",
                              "nearest_facility_map_pos_x INTEGER",
                              "nearest_facility_map_pos_y INTEGER",
                              "nearest_facility_in_dungeon INTEGER",
                              "nearest_facility_in_dungeon_tmp_dungeon_gate_map_type TEXT",
                              "nearest_facility_in_dungeon_tmp_dungeon_gate_map_name TEXT",
                              "nearest_facility_in_dungeon_tmp_dungeon_gate_pos_x INTEGER",
                              "nearest_facility_in_dungeon_tmp_dungeon_gate_pos_y INTEGER",
                              "status_sort_skill_condition TEXT"}) {
            // The leading comma fits because the key column always precedes this list in the
            // statement below.
            columns += std::string(", ") + c;
        }
        dbtest::exec(db, "CREATE TABLE table_save (no INTEGER PRIMARY KEY" + columns + ");");
        // The character table as every version had it.
        sqlite3* fresh = nullptr;
        // The CREATE statement is read from the current working save, so the old file gets the
        // character table with the columns the game uses.
        ASSERT_EQ(sqlite3_open_v2(tmp("0").c_str(), &fresh, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        const std::string characterTable = dbtest::queryText(
            fresh, "SELECT sql FROM sqlite_master WHERE name = 'table_character'");
        sqlite3_close(fresh);
        dbtest::exec(db, characterTable);
        // Columns not named here are NULL, among them game_no and map_type, so loading has to cope
        // with them. Character 5 has a row but is not in the party.
        dbtest::exec(db,
                     "INSERT INTO table_save (no, sex, player_name, money, party_no_1, "
                     "party_no_2, map_name) VALUES (0, '女', '老玩家', 321, 0, 1, '银冠镇');"
                     "INSERT INTO table_character (no, lv, lv_up_bonus, atk) VALUES "
                     "(0, 9, 9, 30), (1, 8, 8, 20), (5, 4, 4, 10);");
        sqlite3_close(db);
    }
    // The slot file must be encoded like one the game wrote, or loadDbFile() could not read it.
    dbtest::writeBytes(save("1"),
                       DataBase::xorEncode(dbtest::readBytes(plain), dbtest::buildKey()));

    ASSERT_TRUE(DataBase::loadDbFile(1));
    CommonFunction::loadGame();
    const auto& g = game();
    EXPECT_EQ(g.player_name, "老玩家");
    // The old row has no picture path; it follows from the sex stored there.
    EXPECT_EQ(g.player_file_source, "charas/player_female.png");
    EXPECT_EQ(g.money, 321);
    EXPECT_EQ(g.ending_count, 0);
    EXPECT_EQ(g.new_game_count, 0);
    EXPECT_EQ(g.purchase_price, 0);
    EXPECT_EQ(g.friend_sort_condition, "");
    EXPECT_EQ(g.current_version, 1.1f);
    // Nobody but the hero has received level-up capsules after the upgrade.
    EXPECT_EQ(g.party[0].lv_up_bonus, 9);
    // The row held 8, equal to the member's level; the upgrade sets it to 0 and leaves the other
    // stats, such as atk, as they were.
    EXPECT_EQ(g.party[1].lv_up_bonus, 0);
    EXPECT_EQ(g.party[1].atk, 20);
    // The table itself is changed, not just the party in memory: character 5, who is outside the
    // party, goes from 4 to 0 as well.
    EXPECT_EQ(saved("SELECT group_concat(lv_up_bonus) FROM table_character"), "9,0,0");
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(tmp("0").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        const auto columns = dbtest::columnsOf(db, "main", "table_save");
        sqlite3_close(db);
        // Without five columns, end() - 5 below would point before the start of the vector.
        ASSERT_GE(columns.size(), 5u);
        // The added columns stand at the end of the table, in this order.
        EXPECT_EQ(std::vector<std::string>(columns.end() - 5, columns.end()),
                  (std::vector<std::string>{"ending_count", "new_game_count", "purchase_price",
                                            "friend_sort_condition", "current_version"}));
    }

    constSet().game_no = 1;
    ASSERT_TRUE(CommonFunction::saveGame());
    // 1.1f widened to a double is about 1.10000002, so it is rounded before the comparison as
    // text.
    EXPECT_EQ(saved("SELECT round(current_version, 4) FROM table_save WHERE no = 0"), "1.1");
    CommonFunction::loadGame();
    EXPECT_EQ(game().party[0].lv_up_bonus, 9) << "no second upgrade";
}

TEST_F(SaveSlots, TextConversionsOfTheSaveFormat) {
    struct Case {
        std::vector<int> list;
        const char* text;
    };
    // Commas stand between the numbers only, and an empty list gives an empty text.
    for (const Case& c : {Case{{3, 0, 12}, "3,0,12"}, Case{{}, ""}, Case{{-1}, "-1"}}) {
        EXPECT_EQ(CommonFunction::convertVectorIntToString(c.list), c.text);
    }
    EXPECT_EQ(CommonFunction::convertTimeToSaveFormatStr(gstest::kNow), "2017/3/5 09:07");
    // 15 hours after 09:07:30 is 00:07:30 on the next day, so the date has to move on and midnight
    // has to read 00.
    EXPECT_EQ(CommonFunction::convertTimeToSaveFormatStr(gstest::kNow + 15 * 3600),
              "2017/3/6 00:07");
}

}  // namespace
