/*
 * Turns game records into one-line texts and runs each game-state test against a live application
 * on a fixed clock. SetUp puts a small encoded master into the data folder and fixes the time
 * before the application starts; TearDown takes this apart again. A test changes the state in
 * memory through game() and constSet(), lets CommonFunction save or load it, and looks into the
 * working save through saved() and execSaved(), which open SQLite connections of their own.
 */
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/base/autorelease_pool.h"
#include "engine/platform/clock.h"
#include "game/app/game_application.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/game_state_access.h"
#include "tests/core/data_base_fixture.h"

// Readable texts of the records the game-state tests compare (not gtest's PrintTo: other test
// files print the same records, and one program must print a type one way).
namespace gstest {

using namespace game;

// Each element is cast to int, so enums and small integers print as numbers: {3,0,12} gives
// [3,0,12], an empty list gives [].
template <typename T>
void printList(const std::vector<T>& list, std::ostream* os) {
    *os << "[";
    for (size_t i = 0; i < list.size(); ++i) {
        *os << (i ? "," : "") << static_cast<int>(list[i]);
    }
    *os << "]";
}

inline void print(const STRUCT_EQUIP_SKILL_DATA_TOP& t, std::ostream* os) {
    *os << "top{" << t.no << " " << t.name << " e" << t.element << " r" << t.rare << " $"
        << t.buy_price << "/" << t.sell_price << " " << t.description << " " << t.property << "}";
}

// Prices and the effect number are part of the text, so an expected record must hold what loading
// really yields for them.
inline void print(const STRUCT_EQUIP_SKILL_DATA_BOTTOM& b, std::ostream* os) {
    *os << "bottom{" << b.no << " " << b.name << " mp" << b.mp << " t";
    printList(b.type, os);
    *os << " v";
    printList(b.value, os);
    *os << " h" << b.hit << " " << b.category << " r" << b.rare << " $" << b.buy_price << "/"
        << b.sell_price << " " << b.description << " " << b.property << " fx" << b.effect_no << "}";
}

inline void print(const STRUCT_SKILL_DATA_TOP& t, std::ostream* os) {
    *os << "owned-top{" << t.no << " x" << t.qty << " @" << t.get_date << " " << t.name << " e"
        << t.element << " r" << t.rare << " $" << t.buy_price << "/" << t.sell_price << " "
        << t.description << " " << t.property << "}";
}

inline void print(const STRUCT_SKILL_DATA_BOTTOM& b, std::ostream* os) {
    *os << "owned-bottom{" << b.no << " x" << b.qty << " @" << b.get_date << " " << b.name << " mp"
        << b.mp << " t";
    printList(b.type, os);
    *os << " v";
    printList(b.value, os);
    *os << " h" << b.hit << " " << b.category << " r" << b.rare << " $" << b.buy_price << "/"
        << b.sell_price << " " << b.description << " " << b.property << " fx" << b.effect_no << "}";
}

inline void print(const STRUCT_ITEM_DATA& i, std::ostream* os) {
    *os << "item{" << i.no << " x" << i.qty << " " << i.name << " t";
    printList(i.type, os);
    *os << " v";
    printList(i.value, os);
    *os << " $" << i.buy_price << "/" << i.sell_price << " " << i.description << " " << i.property
        << "}";
}

// The halves print in position order, each top before its bottom, so a half in the wrong position
// changes the text.
inline void print(const STRUCT_MYSET_DATA& m, std::ostream* os) {
    *os << "loadout{" << (m.is_unlocked ? "" : "locked ");
    for (int k = 0; k < 4; ++k) {
        print(m.equip_skill_top[k], os);
        print(m.equip_skill_bottom[k], os);
    }
    *os << "}";
}

inline void print(const STRUCT_STATUS_DATA& s, std::ostream* os) {
    *os << "status{no " << s.no << " " << s.name << " " << s.sex << " " << s.file_source << " g"
        << s.growth_type << " bonus[";
    // The inner lists follow one another without a separator: {1,2} and {3,4} print as
    // bonus[[1,2][3,4]].
    for (const auto& b : s.lv_up_bonus_list) {
        printList(b, os);
    }
    *os << "] hp" << s.current_hp << " mp" << s.current_mp << " st";
    printList(s.current_status, os);
    *os << " exp" << s.exp << " lvb" << s.lv_up_bonus << " lv" << s.lv << " " << s.atk << "/"
        << s.def << "/" << s.matk << "/" << s.mdef << "/" << s.agi << " possible"
        << s.is_possible_party << " leave" << s.is_leave_party << " joins" << s.entry_party;
    for (int k = 0; k < 4; ++k) {
        *os << " ";
        print(s.equip_skill_top[k], os);
        print(s.equip_skill_bottom[k], os);
    }
    *os << "}";
}

// The print overloads have to stand above this template. The records live in namespace game, so
// argument-dependent lookup does not search gstest, and an overload added further down would not
// be found.
template <typename T>
std::string describe(const T& value) {
    std::ostringstream os;
    print(value, &os);
    return os.str();
}

// Overload resolution prefers this form for a vector. Each entry ends in a newline, so a missing
// entry or a changed order shows in the text.
template <typename T>
std::string describe(const std::vector<T>& list) {
    std::ostringstream os;
    for (const auto& e : list) {
        print(e, &os);
        os << "\n";
    }
    return os.str();
}

}  // namespace gstest

namespace gstest {

// 2017-03-05 09:07:30 in a zone of UTC+0.
inline constexpr int64_t kNow = 1488704850;

// A small master on the game's real schema: the characters, capsule halves and items the
// game-state tests need.
inline const char* kMasterRows = R"sql(
INSERT INTO table_character (no, name, sex, file_source, growth_type, lv_up_bonus, lv,
    atk, def, matk, mdef, agi, master_skill_no_1_t, master_skill_no_1_b, is_possible_party)
VALUES
  (0, '主角', '男', 'charas/hero.png', 6, NULL, 1, 10, 10, 10, 10, 10, 1, 1, 1),
  (1, '莉娜', '女', 'charas/lina.png', 3, '5:[1,2],10:[3,4]', 1, 10, 10, 10, 10, 10, 2, 2, 1),
  (2, '房东', '男', 'charas/owner.png', 0, NULL, 1, 1, 2, 3, 4, 5, 3, 3, 1),
  (3, '空壳', '男', 'charas/void.png', 0, NULL, 1, 0, 0, 0, 0, 0, 0, 0, 1),
  (4, '史莱姆', '男', 'charas/slime.png', 0, NULL, 3, 20, 10, 5, 5, 10, 4, 4, 0),
  (5, '骑士', '男', 'charas/knight.png', 2, NULL, 1, 12, 14, 6, 8, 10, 3, 4, 1),
  (6, '法师', '女', 'charas/mage.png', 3, NULL, 1, 6, 8, 14, 12, 10, 4, 3, 1),
  (7, '破灭', '女', 'charas/ruin.png', 0, NULL, 1, 5, 4, 3, 2, 1, 0, 0, 0);
INSERT INTO table_skill_top (no, name, element, rare, buy_price, sell_price, description,
    property, effect_no)
VALUES
  (1, '火', '0', 1, 100, 50, '火之力', NULL, 7),
  (2, '风', '1', 2, 200, 100, '风之力', NULL, 0),
  (3, '水', '2', 3, 300, 150, '水之力', '大事な物', 0),
  (4, '光', '3', 1, 120, 60, '光之力', NULL, 0);
INSERT INTO table_skill_bottom (no, name, mp, type, value, hit, category, rare, buy_price,
    sell_price, description, property, effect_no)
VALUES
  (1, '斩击', 3, '00', '40', 95, '物理', 1, 100, 50, '砍', NULL, 11),
  (2, '治愈', 5, '01,05', '30', 100, '特殊', 2, 200, 100, '回复', NULL, 12),
  (3, '咒文', 7, '00,01,02', NULL, 90, '特殊', 3, 300, 150, '念', '大事な物', 13),
  (4, '突刺', 2, '00', '25', 100, '物理', 1, 80, 40, '刺', NULL, 14);
INSERT INTO table_item (no, name, type, value, buy_price, sell_price, description, property)
VALUES
  (1, '药草', '01', '30', 10, 5, '回复少量HP', NULL),
  (2, '钥匙', NULL, NULL, 0, 0, '旧钥匙', '大事な物'),
  (3, '圣水', '01,02', '50,20', 40, 20, '回复HP与SP', '使い放題');
)sql";

// A file that cannot be opened gives an empty text and no error here.
inline std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A running GameApplication over a fresh first-run data folder, on a fixed clock.
// A change of an owned quantity: the amount owned before (-1: not owned), the change, what the
// call returns and the quantity afterwards (-1: no entry).
struct QtyCase {
    const char* what;
    int ownedQty;
    int no;
    int change;
    int result;
    int qty;
};

class GameStateTest : public dbtest::DataBaseTest {
  protected:
    // The base class comes first because root_ is needed for the master's path. The master and the
    // fixed clock are in place before the application is built, so neither its start nor
    // DataBase::init() sees real time.
    void SetUp() override {
        DataBaseTest::SetUp();
        buildGameMaster(root_ + "/assets/image/main");
        engine::setLocalClock(std::make_unique<engine::FixedClock>(kNow, 0));
        app_ = std::make_unique<game::GameApplication>();
        game::DataBase::init();
    }

    // The application goes first and the pool is drained after it, so objects autoreleased during
    // its destruction are released too. The clock is global to the program, so real time is put
    // back for tests that follow.
    void TearDown() override {
        app_.reset();
        engine::AutoreleasePool::current().drain();  // no frame ends in these tests
        engine::setLocalClock(std::make_unique<engine::SystemClock>());
        DataBaseTest::TearDown();
    }

    // Builds the master as a plain SQLite file, then encodes its bytes with the game's own
    // xorEncode and the test key, the form in which the asset is stored.
    static void buildGameMaster(const std::string& assetPath) {
        const std::string plain = assetPath + ".plain";
        // sqlite3_open would reopen a leftover file with its tables instead of starting empty.
        std::filesystem::remove(plain);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(plain.c_str(), &db), SQLITE_OK);
        // The game's own master schema, found lexically from the fixtures folder.
        const auto repo = std::filesystem::path(CROWNBAND_FIXTURES).parent_path().parent_path();
        dbtest::exec(db, readText((repo / "content/db/schema.sql").string()));
        dbtest::exec(db, kMasterRows);
        // Closing comes before the bytes are read, so that the file on disk is complete.
        sqlite3_close(db);
        dbtest::writeBytes(assetPath,
                           game::DataBase::xorEncode(dbtest::readBytes(plain), dbtest::buildKey()));
        std::filesystem::remove(plain);
    }

    // A reference to the live state, so edits in a test are what the next save writes. Despite the
    // equal name, game:: still means the namespace, since lookup before :: ignores functions.
    game::STRUCT_CURRENT_GAME_SET& game() { return app_->current_game_set; }
    game::STRUCT_CONST_GAME_SET& constSet() { return app_->const_game_set; }

    // A new game as the title starts one: the hero's starting row, the hero in slot 0.
    void startNewGame(const std::string& heroName = "勇者") {
        game().reset();
        game().player_name = heroName;
        game().party[0].no = 0;
        ASSERT_EQ(game::CommonFunction::setDefaultStatus(0), 1);
        // The slot held little more than a number until now; the complete record is fetched by
        // that number and put in its place.
        auto hero = game::CommonFunction::getStatusData({0});
        ASSERT_EQ(hero.size(), 1u);
        game().party[0] = hero.front();
    }

    // Runs a query on the plain working save (schema prefix "save." is not used there).
    static std::string saved(const std::string& sql) {
        sqlite3* db = nullptr;
        // Read-only mode keeps a query from changing the save and makes a missing file an error
        // instead of creating it. EXPECT is used because ASSERT needs a function returning void.
        // Results are texts, so a number is compared as "2".
        EXPECT_EQ(sqlite3_open_v2(tmp("0").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        std::string value = dbtest::queryText(db, sql);
        sqlite3_close(db);
        return value;
    }

    // The connection is closed before returning, so the change is in the file when the game next
    // reads it.
    static void execSaved(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(tmp("0").c_str(), &db), SQLITE_OK);
        dbtest::exec(db, sql);
        sqlite3_close(db);
    }

    static void execGlobal(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(tmp("gl").c_str(), &db), SQLITE_OK);
        dbtest::exec(db, sql);
        sqlite3_close(db);
    }

    static std::string global(const std::string& sql) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(tmp("gl").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        std::string value = dbtest::queryText(db, sql);
        sqlite3_close(db);
        return value;
    }

    // The cast holds only between SetUp and TearDown, while the FixedClock is installed.
    engine::FixedClock& clock() { return static_cast<engine::FixedClock&>(engine::localClock()); }

    // The owned entry with this number, or null.
    game::STRUCT_ITEM_DATA* item(int no) { return game::findOwned(game().item_list, no); }
    // The pointer leads into the owned list; adding or removing entries or loading a save can
    // leave it dangling.
    game::STRUCT_SKILL_DATA_TOP* top(int no) { return game::findOwned(game().skill_top_list, no); }
    game::STRUCT_SKILL_DATA_BOTTOM* bottom(int no) {
        return game::findOwned(game().skill_bottom_list, no);
    }

    std::unique_ptr<game::GameApplication> app_;
};

}  // namespace gstest
