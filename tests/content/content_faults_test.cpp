// Each authoring fault, made in a copy of the shipped master, is reported by the checks.
#include <gtest/gtest.h>

#include "tests/content/asset_tree.h"
#include "tests/content/content_paths.h"
#include "tools/dbtool/content_checks.h"

namespace {

// One row makes one test. Each test breaks its own fresh copy of the master, so rows cannot affect
// one another, their order does not matter, and a new fault needs nothing but a new row.
struct Fault {
    // Also becomes the last part of the test's name, with anything but letters and digits turned
    // into "_". Two rows must still differ after that change, because googletest refuses duplicate
    // parameter names: "text key" and "text-key" would clash.
    const char* name;
    // May hold several statements separated by semicolons, run in order. The "moved event column"
    // row needs three, because swapping two column names takes a temporary third one. An UPDATE
    // that matches no row, or a replace() that finds nothing to replace, still succeeds in SQLite,
    // so a row that no longer fits the master shows up as a missing finding and not as an SQL
    // error.
    const char* sql;       // breaks the copy
    // Compared as an exact substring of the described finding, so blanks, quotes and case count.
    // It should name the row or value concerned, as a vague fragment could match a finding with
    // another cause.
    const char* reported;  // a part of the finding it must cause
};

// The rows rely on the contents of the shipped master, so a change to its data can require a
// change here. "sell price above the buy price" sets sell_price to 60 and expects "above buy_price
// 50", which holds while bottomless row 2 of table_skill_top costs 50. "event on an obstacle" sets
// only pos_y to 3 and expects (2,3), so event 11 has to stay in column 2.
const Fault kFaults[] = {
    // Schema and values.
    {"renamed column", "ALTER TABLE table_item RENAME COLUMN property TO props",
     "schema: table_item: column property missing"},
    {"text key",
     "CREATE TABLE t AS SELECT * FROM table_skill_top; DROP TABLE table_skill_top; "
     "ALTER TABLE t RENAME TO table_skill_top",
     "no must be INTEGER PRIMARY KEY"},
    {"moved event column",
     "ALTER TABLE table_event RENAME COLUMN memo TO m; ALTER TABLE table_event RENAME COLUMN "
     "graphic TO memo; ALTER TABLE table_event RENAME COLUMN m TO graphic",
     "column 2 is memo, expected graphic"},
    {"unquoted type code", "UPDATE table_item SET type = 1 WHERE no = 1",
     "table_item no 1: type \"1\": \"1\" is not a code 00 to 29"},
    {"item type on a bottom", "UPDATE table_skill_bottom SET type = '00,27' WHERE no = 2",
     "\"27\" is not a code 00 to 26"},
    {"element written as a number", "UPDATE table_skill_top SET element = 0.0 WHERE no = 1",
     "element \"0.0\" is not 0 to 4"},
    {"list written as a number", "UPDATE table_character SET ai = 1.5 WHERE no = 13",
     "ai \"1.5\" is not a list of integers"},
    {"unknown property", "UPDATE table_item SET property = '大事' WHERE no = 11",
     "property \"大事\" is unknown"},
    {"NULL stat", "UPDATE table_character SET agi = NULL WHERE no = 10", "a base stat is NULL"},
    {"negative buy price", "UPDATE table_item SET buy_price = -10 WHERE no = 1",
     "values: table_item no 1: buy_price -10 is below 0"},
    {"sell price above the buy price", "UPDATE table_skill_top SET sell_price = 60 WHERE no = 2",
     "table_skill_top no 2: sell_price 60 is above buy_price 50"},
    {"text in a price column", "UPDATE table_skill_bottom SET sell_price = 'abc' WHERE no = 2",
     "table_skill_bottom no 2: sell_price \"abc\" is not a whole number"},
    {"fractional SP cost", "UPDATE table_skill_bottom SET mp = 2.5 WHERE no = 2",
     "table_skill_bottom no 2: mp \"2.5\" is not a whole number"},
    {"unknown start method", "UPDATE table_event SET start_method = 5 WHERE no = 3",
     "table_event no 3: start_method 5 is above 4"},
    {"level above the cap", "UPDATE table_character SET lv = 101 WHERE no = 10",
     "table_character no 10: lv 101 is above 100"},
    {"stats summing to 0",
     "UPDATE table_character SET atk = 0, def = 0, matk = 0, mdef = 0, agi = 0 WHERE no = 31",
     "base stats sum to 0"},
    // Rows the program depends on.
    {"no staging 1", "DELETE FROM table_battle_staging WHERE no = 1", "battle staging 1 exists"},
    {"fallback capsule is a key item",
     "UPDATE table_skill_top SET property = '大事な物' WHERE no = 1",
     "top 1 exists and can be drawn"},
    {"last battle phase missing", "DELETE FROM table_battle_enemy_group WHERE no = 928",
     "groups 920 and 926 to 929 exist"},
    // References.
    {"level-up capsule", "UPDATE table_character SET lv_up_bonus = '3:[6,7],5:[7,77]' WHERE no = 0",
     "capsule bottom 77 does not exist"},
    {"malformed level-up list",
     "UPDATE table_character SET lv_up_bonus = '3:[6,7];5:[7,9]' WHERE no = 0",
     "is not level:[top,bottom]"},
    {"dropped item", "UPDATE table_character SET drop_detail = '道具:[13]:30' WHERE no = 10",
     "table_character no 10 drop: item 13 does not exist"},
    {"group naming a missing enemy",
     "UPDATE table_map SET enemy_groups = '1,98' WHERE map_name = '北方洞窟:一层'",
     "enemy group 98 names character 97"},
    {"map staging", "UPDATE table_map SET battle_staging = 4 WHERE map_name = '银冠镇'",
     "battle staging 4 does not exist"},
    {"map change to an unknown map",
     "UPDATE table_event SET event1 = replace(event1, '银冠镇', '银冠城') WHERE no = 4",
     "event 4 command 1: map \"银冠城\" is not in table_map"},
    {"item range", "UPDATE table_event SET event4 = '#アイテム屋:10,1-4,8,6-7,9-13' WHERE no = 12",
     "item 13 does not exist"},
    {"capsule shop pair", "UPDATE table_event SET event3 = '#スキル屋:[1,1],[4,21]' WHERE no = 16",
     "capsule bottom 21 does not exist"},
    {"capsule half kind",
     "UPDATE table_event SET event16 = replace(event16, '種類:上', '種類:top') "
     "WHERE no = 19",
     "種類 \"top\" is neither 上 nor 下"},
    {"battle group",
     "UPDATE table_event SET event4 = replace(event4, '#戦闘:10', '#戦闘:11') "
     "WHERE no = 40",
     "enemy group 11 does not exist"},
    {"machine rarity without halves",
     "UPDATE table_event SET event4 = replace(event4, '3:5', '6:5') WHERE no = 17",
     "table_skill_top has no drawable half of rarity 6"},
    // Scripts.
    {"CR in a command",
     "UPDATE table_event SET event1 = replace(event1, 'x:4', 'x:4' || char(13)) "
     "WHERE no = 4",
     "event 4 command 1: holds a CR byte"},
    {"trailing line break", "UPDATE table_event SET event2 = event2 || char(10) WHERE no = 3",
     "event 3 command 2: ends with a line break"},
    {"full-width colon",
     "UPDATE table_event SET event2 = '#メッセージ：' || char(10) || 'x' WHERE no = 3",
     "does not begin with a keyword"},
    {"blank after the keyword",
     "UPDATE table_event SET event3 = replace(event3, '#メッセージ:1.5', '#メッセージ: 1.5') "
     "WHERE no = 40",
     "blank after the colon of #メッセージ:"},
    {"gap in a script", "UPDATE table_event SET event3 = NULL WHERE no = 33",
     "event 33: command 4 follows the end of the script at command 3"},
    {"jump past the script",
     "UPDATE table_event SET event1 = replace(event1, '#ジャンプ:22', '#ジャンプ:30') WHERE no = "
     "19",
     "jump target 30 is not a command of event 19"},
    {"jump into an event of another map",
     "UPDATE table_event SET event4 = replace(event4, '誰:2', '誰:40') WHERE no = 1",
     "jump selector \"40\" names no event of map 开篇"},
    {"choice past the script",
     "UPDATE table_event SET event3 = replace(event3, ':5', ':15') "
     "WHERE no = 14",
     "jump target 15 is not a command of event 14"},
    {"NEXT without a next event",
     "UPDATE table_event SET event3 = replace(event3, '一起走吧:5', '一起走吧:9,NEXT') WHERE no = "
     "14",
     "jump target 9 is not a command of event 15"},
    {"defeat branch past the script",
     "UPDATE table_event SET event4 = replace(event4, '負け:13', '負け:18') WHERE no = 40",
     "event 40 command 4: jump target 18"},
    {"jump button target",
     "UPDATE table_event SET event3 = replace(event3, ':6', ':60') "
     "WHERE no = 19",
     "jump target 60 is not a command of event 19"},
    {"shorter label first",
     "UPDATE table_event SET event7 = '#選択肢:' || char(10) || '不愿意:8' || char(10) || "
     "'愿意:10' "
     "WHERE no = 19",
     "choice label \"愿意\" is the tail of an earlier label"},
    {"text after a bare keyword",
     "UPDATE table_event SET event13 = replace(event13, '#選択肢:', '#選択肢:选') WHERE no = 2",
     "#選択肢: must end its line"},
    {"blank beside an operator",
     "UPDATE table_event SET disappear_if = 'フラグ:quest == 1' WHERE no = 23",
     "has a blank next to =="},
    {"unknown condition kind",
     "UPDATE table_event SET appear_if = 'ラウンド:回数>=1' WHERE no = 15",
     "unknown kind \"ラウンド\""},
    {"condition without operator",
     "UPDATE table_event SET event1 = replace(event1, '>=3', '3') WHERE no = 14",
     "has no operator"},
    {"unknown left operand",
     "UPDATE table_event SET event2 = replace(event2, '周回:回数', '周回:次数') WHERE no = 11",
     "\"次数\" is not something 周回 compares"},
    {"event setting on another map's event",
     "UPDATE table_event SET event14 = replace(event14, '#基本情報変更:23', '#基本情報変更:42') "
     "WHERE no = 19",
     "\"42\" names no event of map 银冠镇"},
    {"balloon over another map's event",
     "UPDATE table_event SET event9 = replace(event9, '誰:3', '誰:13') WHERE no = 2",
     "\"13\" names no event of map 开篇"},
    // Messages.
    {"message line past the window",
     "UPDATE table_event SET event2 = '#メッセージ:' || char(10) || '＊「你好。' || char(10) || "
     "'　今天的天气真好，我们一起去北方洞窟看看吧。' WHERE no = 3",
     "messages: event 3 command 2 line 2: \"　今天的天气真好，我们一起去北方洞窟看看吧。\" is "},
    {"message line past the window with a long hero name",
     "UPDATE table_event SET event2 = '#メッセージ:' || char(10) || "
     "'＊「%PLAYER%，今天的天气真好啊朋友。' WHERE no = 3",
     "(with the longest hero name)"},
    // Positions.
    {"event on an obstacle", "UPDATE table_event SET pos_y = 3 WHERE no = 11",
     "event 11: (2,3) is an obstacle"},
    {"event outside its map", "UPDATE table_event SET pos_x = 10 WHERE no = 3",
     "(10,4) is outside map 开篇"},
    {"sprite on a screen passage", "UPDATE table_event SET pos_x = 9, pos_y = 5 WHERE no = 13",
     "(9,5) is a screen passage of 银冠镇"},
    {"arrival on a stepped-on event",
     "UPDATE table_event SET event1 = replace(event1, 'y:7', 'y:8') WHERE no = 4",
     "arrival tile (4,8) of 银冠镇 is the stepped-on event 10"},
    {"arrival on a wall",
     "UPDATE table_event SET event1 = replace(event1, 'y:7', 'y:9') "
     "WHERE no = 10",
     "arrival tile (5,9) of 开篇 is outside the map or an obstacle"},
    {"arrival on a sprite",
     "UPDATE table_event SET event24 = replace(event24, 'y:4', 'y:6') "
     "WHERE no = 2",
     "arrival tile (2,6) of 银冠镇 holds event 14"},
    {"new game tile taken", "UPDATE table_event SET pos_x = 5, pos_y = 5 WHERE no = 3",
     "the new game: arrival tile (5,5) of 开篇 holds event 3"},
};

// Adds nothing to the base class, which supplies GetParam(). There is no shared set-up, so the
// test body opens and closes its own database.
class ContentFault : public ::testing::TestWithParam<Fault> {};

// Copies the master, breaks the copy with the row's SQL, runs the whole set of checks on it and
// looks for the expected text among the findings.
TEST_P(ContentFault, IsReported) {
    const Fault& fault = GetParam();
    // The copy lives in memory and the master file is opened read-only, so no statement of the
    // table can reach the built file. The caller owns the handle and has to close it.
    sqlite3* db = content_test::masterCopy();
    // A failed copy comes back as nullptr. Stopping here keeps the null handle from reaching
    // sqlite3_exec.
    ASSERT_NE(db, nullptr) << "cannot copy " << content_test::masterDb();
    char* error = nullptr;
    // SQL that fails to run ends the test with SQLite's own message, instead of looking like a
    // check that missed its fault. The streamed text is evaluated only on failure, so the null
    // pointer of a successful run is not printed.
    ASSERT_EQ(sqlite3_exec(db, fault.sql, nullptr, nullptr, &error), SQLITE_OK) << error;
    // Only the database is altered. The map and image folders are those of the build, so a fault
    // about positions or map files comes from the changed row set against unchanged maps.
    const auto findings =
        dbtool::checkAll(db, content_test::mapDir().string(), asset_tree::imageDir().string());
    // The handle is not needed past this point: describe() below works from the finding alone.
    sqlite3_close(db);

    // Gathers each finding for the failure message, which then tells a reworded finding from one
    // that was never made.
    std::string all;
    bool found = false;
    // The loop does not stop at a match, so the list stays complete. Further findings are
    // accepted, since one fault can break several rules: a removed row may also leave references
    // to it dangling.
    for (const auto& f : findings) {
        const auto text = dbtool::describe(f);
        all += text + "\n";
        // Keeping the earlier value matters: without "found ||" a later finding that does not
        // match would undo the hit.
        found = found || text.find(fault.reported) != std::string::npos;
    }
    EXPECT_TRUE(found) << "expected a finding with: " << fault.reported << "\nfound:\n" << all;
}

// ValuesIn turns the table into one test per row, and the function after it builds the suffix. The
// first row runs as "MasterCopy/ContentFault.IsReported/renamed_column", which is the name to use
// in a test filter.
INSTANTIATE_TEST_SUITE_P(MasterCopy, ContentFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) {
                             // A copy, because the parameter is const and the characters are
                             // replaced in place.
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 // googletest accepts only ASCII letters, digits and underscores
                                 // here, so "level-up capsule" becomes "level_up_capsule". The
                                 // cast is needed because isalnum is undefined for negative
                                 // values, which a plain char can hold for bytes outside ASCII.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

}  // namespace
