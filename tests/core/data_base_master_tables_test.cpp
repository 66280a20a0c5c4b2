/*
 * Checks that the column lists in the code and a real sqlite master agree. Tables are built in an
 * in-memory database from the MasterTable lists or from hand-written SQL; missingMasterColumns
 * then reports what is lacking, or a row is read back through masterSelectList and the position
 * constants. Most cases turn on one difference: a table looked up by column name may be declared
 * in another order, while table_event is read by position and may not.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "game/core/master_tables.h"
#include "tests/core/data_base_fixture.h"

namespace {

using namespace game::master;
using game::MasterTable;

// Columns are declared without types, which sqlite allows. The extra ones go last so that they do
// not shift the listed positions: table t with columns a and b and the extra c gives "CREATE TABLE
// t (a, b, c);".
std::string createSql(const MasterTable& table, const std::vector<std::string>& extra = {}) {
    std::string sql = "CREATE TABLE " + std::string(table.name) + " (";
    for (size_t i = 0; i < table.columns.size(); ++i) {
        sql += (i ? ", " : "") + std::string(table.columns[i].name);
    }
    for (const std::string& column : extra) {
        sql += ", " + column;
    }
    return sql + ");";
}

class MasterTablesTest : public ::testing::Test {
  protected:
    // The database lives in memory only and disappears with its connection, so nothing carries
    // over between tests.
    void SetUp() override { ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK); }
    void TearDown() override { sqlite3_close(db_); }
    // Every table as the readers need it, except the ones a case replaces.
    void createAllBut(const std::string& skipped) {
        for (const MasterTable& table : kAllTables) {
            // The skipped table is left for the caller to create in its own form.
            if (table.name == skipped) {
                continue;
            }
            // The event table gets two numbered command columns after its listed ones, named in
            // the form that eventCommandColumn builds.
            dbtest::exec(db_, createSql(table, table.name == kEvent.name
                                                   ? std::vector<std::string>{"event1", "event2"}
                                                   : std::vector<std::string>{}));
        }
    }
    sqlite3* db_ = nullptr;
};

TEST_F(MasterTablesTest, ACompleteMasterLacksNothing) {
    createAllBut("");
    EXPECT_TRUE(game::missingMasterColumns(db_).empty());
}

TEST_F(MasterTablesTest, ReportsMissingColumnsAndMovedEventColumns) {
    struct Case {
        std::string table;
        std::string create;
        std::vector<std::string> missing;
    };
    // The first case leaves out property alone, so one name is expected. In the table_event case
    // is_visible and graphic trade places, positions 2 and 3 counting from zero, and both are
    // reported although both exist.
    const std::vector<Case> cases = {
        {"table_item",
         "CREATE TABLE table_item (no, name, type, value, buy_price, sell_price, description)",
         {"table_item.property"}},
        // Other tables are found by name, so their order does not matter.
        {"table_map",
         "CREATE TABLE table_map (battle_staging, enemy_groups, encount, map_bgm, map_file, "
         "map_name)",
         {}},
        // table_event is read by position: two swapped columns are both wrong.
        {"table_event",
         "CREATE TABLE table_event (no, map_name, is_visible, graphic, is_collision, "
         "start_method, memo, pos_x, pos_y, direction, appear_if, disappear_if, event1)",
         {"table_event.graphic", "table_event.is_visible"}},
        {"table_battle_enemy_group",
         "",
         {"table_battle_enemy_group.no", "table_battle_enemy_group.enemy_no_1",
          "table_battle_enemy_group.enemy_no_2", "table_battle_enemy_group.enemy_no_3",
          "table_battle_enemy_group.enemy_no_4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // SetUp or the previous case left a database open. A new one is needed because its tables
        // would clash with the ones created next; TearDown closes the last.
        sqlite3_close(db_);
        ASSERT_EQ(sqlite3_open(":memory:", &db_), SQLITE_OK);
        createAllBut(c.table);
        if (!c.create.empty()) {
            dbtest::exec(db_, c.create);
        }
        // Compared as vectors, so the order in which columns are reported counts as well.
        EXPECT_EQ(game::missingMasterColumns(db_), c.missing);
    }
}

TEST_F(MasterTablesTest, TheSelectListReadsBackByTheColumnPositions) {
    // Declared in another order than the list: the select list must put them right.
    dbtest::exec(db_,
                 "CREATE TABLE table_character (is_possible_party, name, no, lv, atk, def, "
                 "matk, mdef, agi, sex, file_source, growth_type, lv_up_bonus, "
                 "master_skill_no_1_t, master_skill_no_1_b, master_skill_no_2_t, "
                 "master_skill_no_2_b, master_skill_no_3_t, master_skill_no_3_b, "
                 "master_skill_no_4_t, master_skill_no_4_b, battle_file_source, ai, actions, "
                 "option_hp, option_mp, resists, option_money, option_exp, drop_detail);"
                 "INSERT INTO table_character (no, name, lv, master_skill_no_4_b, "
                 "is_possible_party, drop_detail) VALUES (12, '哥布林', 7, 44, 1, '掉落');");
    // The alias given to the select list has to be the one used in the FROM clause.
    const std::string sql =
        "SELECT " + game::masterSelectList(kCharacter, "_1") + " FROM table_character AS _1";
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The column no is declared third in the table, yet it is read at kNo, because positions
    // follow the select list. The numbers 12, 7, 44 and 1 all differ, so two mixed-up columns
    // cannot pass unnoticed.
    EXPECT_EQ(sqlite3_column_int(stmt, CharacterColumn::kNo), 12);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, CharacterColumn::kName)),
                 "哥布林");
    EXPECT_EQ(sqlite3_column_int(stmt, CharacterColumn::kLv), 7);
    EXPECT_EQ(sqlite3_column_int(stmt, CharacterColumn::kSkill4Bottom), 44);
    EXPECT_EQ(sqlite3_column_int(stmt, CharacterColumn::kIsPossibleParty), 1);
    EXPECT_STREQ(
        reinterpret_cast<const char*>(sqlite3_column_text(stmt, CharacterColumn::kDropDetail)),
        "掉落");
    sqlite3_finalize(stmt);
    EXPECT_EQ(game::eventCommandColumn(7), "event7");
}

}  // namespace
