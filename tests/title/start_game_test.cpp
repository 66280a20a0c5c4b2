/*
 * Starts games from the title and follows them into the field, checking the state in memory, the
 * save files on disk and the log. Slots 1 to 3 are the files .save/1 to .save/3, while .save/0
 * holds the latest game together with the number of the slot it belongs to. Tests that need an
 * existing save start a game, save it and return to the title, which is then walked again from its
 * intro. The later tests damage a file or a saved row at a chosen moment and expect the game to
 * start anyway, with an unreadable file kept under the suffix ".unreadable".
 */
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "tests/title/title_fixture.h"

namespace game::title_test {
namespace {

namespace fs = std::filesystem;

class StartGame : public TitleTest {
  protected:
    // Slot 3 saved with 100 money, then played on to 777, which only the latest-game copy
    // (slot 0) holds; the latest button is chosen on the title.
    void chooseLatestAfterPlayingOnInSlotThree() {
        // A failed ASSERT here leaves this helper but not the test that called it, which is why
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(startFromSlot(3), nullptr);
        host->app().current_game_set.money = 100;
        ASSERT_TRUE(CommonFunction::saveGame());
        host->app().current_game_set.money = 777;
        ASSERT_TRUE(CommonFunction::saveGameToTmpNo());
        backToTitle();
        // The copy lies in slot 0 but reports slot 3, the one its game was started in.
        EXPECT_EQ(title()->getLatestGameNo(), 3);
        openSlotWindow();
        ASSERT_TRUE(tapText("最新"));
    }
};

TEST_F(StartGame, NewGameInSlotTwoEntersTheFieldWithTheFreshHero) {
    openSlotWindow();
    ASSERT_TRUE(tapSlot(2));
    ASSERT_TRUE(tapText("是"));
    // Loading: the fade and its caption, then the field.
    ASSERT_NE(host->findLabel("ＮＯＷ　ＬＯＡＤＩＮＧ..."), nullptr);
    ASSERT_NE(waitForField(), nullptr);

    GameApplication& app = host->app();
    EXPECT_EQ(app.const_game_set.game_no, 2);
    const auto& party = app.current_game_set.party;
    EXPECT_EQ(party[0].no, 0);
    // The hero is alone: party places 1 to 3 hold -1, meaning nobody.
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(party[i].no, -1) << "party slot " << i;
    }
    EXPECT_EQ(app.current_game_set.sex, "男");
    EXPECT_EQ(app.current_game_set.player_growth_type, 6);
    EXPECT_EQ(app.current_game_set.player_name, "？？？？");
    EXPECT_EQ(party[0].name, "？？？？");
    EXPECT_FALSE(party[0].is_leave_party);
    EXPECT_FLOAT_EQ(app.current_game_set.transition_duration, 1.0f);

    // The working save's first row holds the fixed start; the hero's row is written.
    auto rows = host->queryWorkingSave(
        "SELECT game_no, sex, player_name, map_type, map_name, map_pos_x, map_pos_y, "
        "nearest_facility_map_type, nearest_facility_map_name FROM table_save WHERE no = 0");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"2", "男", "？？？？", "dungeon", "开篇", "5", "5",
                                                 "dungeon", "开篇"}));
    EXPECT_EQ(host->queryWorkingSave("SELECT no FROM table_character").size(), 1u);

    // Later saves of this game go to slot 2.
    ASSERT_TRUE(CommonFunction::saveGame());
    // Reads the slot's file rather than the working save, so it proves where saveGame wrote; the
    // other two slots must stay without a file.
    EXPECT_EQ(host->querySlot(2, "SELECT game_no FROM table_save WHERE no = 0"),
              (testing_support::TestHost::Rows{{"2"}}));
    EXPECT_FALSE(host->dataExists(".save/1"));
    EXPECT_FALSE(host->dataExists(".save/3"));
}

TEST_F(StartGame, ASecondTapDuringTheLoadingFadeDoesNothing) {
    openSlotWindow();
    ASSERT_TRUE(tapSlot(1));
    ASSERT_TRUE(tapText("是"));
    // Taken after "是" has played its own sound. An unchanged count after the two taps means
    // neither reached a button that makes a sound.
    const size_t effects = host->audio().effectPaths().size();
    // The old "是" and a slot row lie under the fade's swallowing button.
    host->tap(240, 88);
    host->stepFrames(2);
    host->tap(133, 243);
    host->stepFrames(2);
    EXPECT_EQ(host->audio().effectPaths().size(), effects);
    EXPECT_EQ(title()->getSelectedSlot(), 1);
    ASSERT_NE(waitForField(), nullptr);
    EXPECT_EQ(host->app().const_game_set.game_no, 1);
}

TEST_F(StartGame, ContinueLoadsTheSavedSlot) {
    ASSERT_NE(startFromSlot(3), nullptr);
    host->app().current_game_set.money = 4321;
    host->app().current_game_set.player_name = "あい";
    ASSERT_TRUE(CommonFunction::saveGame());
    backToTitle();
    // Clears the value in memory, so that 4321 can come back only by loading the slot.
    host->app().current_game_set.money = 0;

    openSlotWindow();
    ASSERT_NE(host->findLabel("あい"), nullptr);  // the slot's summary
    ASSERT_TRUE(tapSlot(3));
    ASSERT_NE(host->findLabel("要读取存档３继续游戏吗？"), nullptr);
    ASSERT_TRUE(tapText("是"));
    ASSERT_NE(waitForField(), nullptr);
    EXPECT_EQ(host->app().const_game_set.game_no, 3);
    EXPECT_EQ(host->app().current_game_set.money, 4321);
    EXPECT_EQ(host->app().current_game_set.player_name, "あい");
}

TEST_F(StartGame, LatestResumesTheWorkingCopyAndLaterSavesGoToItsSlot) {
    ASSERT_NO_FATAL_FAILURE(chooseLatestAfterPlayingOnInSlotThree());
    ASSERT_NE(host->findLabel("要读取最新的中断存档"), nullptr);
    ASSERT_TRUE(tapText("是"));
    ASSERT_NE(waitForField(), nullptr);
    EXPECT_EQ(host->app().current_game_set.money, 777);
    EXPECT_EQ(host->app().const_game_set.game_no, 3);
    ASSERT_TRUE(CommonFunction::saveGame());
    // Slot 3 held 100 until this save; 777 shows that the resumed game was written over it.
    EXPECT_EQ(host->querySlot(3, "SELECT money FROM table_save WHERE no = 0"),
              (testing_support::TestHost::Rows{{"777"}}));
}

TEST_F(StartGame, NoLatestButtonWithoutAWorkingSave) {
    openSlotWindow();
    EXPECT_EQ(title()->getLatestGameNo(), -1);
    EXPECT_EQ(dataWindow()->getChildByTag(Title::kTagLatestWindow), nullptr);
}

TEST_F(StartGame, AnUnreadableSlotIsKeptAsideBeforeANewGameTakesIt) {
    ASSERT_NE(startFromSlot(2), nullptr);
    ASSERT_TRUE(CommonFunction::saveGame());
    backToTitle();
    // Damaged on disk after the summaries were read.
    const std::string slot = host->dataPath(".save/2");
    { std::ofstream(slot, std::ios::binary | std::ios::trunc) << "not a save at all"; }

    // The summary in memory still describes a game, so the slot is offered as usual and the damage
    // comes to light when the file is loaded.
    openSlotWindow();
    ASSERT_TRUE(tapSlot(2));
    ASSERT_TRUE(tapText("是"));
    ASSERT_NE(waitForField(), nullptr);
    // A new game runs in slot 2, and the damaged file is still there beside it.
    EXPECT_EQ(host->app().const_game_set.game_no, 2);
    EXPECT_EQ(host->app().current_game_set.player_name, "？？？？");
    std::ifstream aside(slot + ".unreadable", std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(aside)), {});
    EXPECT_EQ(kept, "not a save at all");
    bool logged = false;
    for (const auto& line : host->logs()) {
        logged |= line.text.find("save slot 2 cannot be loaded") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    // A further save writes slot 2 again and must leave the file kept aside in place.
    ASSERT_TRUE(CommonFunction::saveGame());
    EXPECT_TRUE(fs::exists(slot + ".unreadable"));
}

// A file that cannot be opened reads as an empty string, so comparing with a non-empty text also
// proves that the file exists.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Runs `sql` on the save in slot `n`, through an unscrambled copy.
bool rewriteSlot(int n, const std::string& sql) {
    const std::string slot = DataBase::savePath(std::to_string(n));
    const std::string copy = slot + ".plain";
    sqlite3* db = nullptr;
    // XOR with the same key undoes itself, so one function both unscrambles the slot and scrambles
    // it again. The chain stops at the first step that fails.
    const bool done = DataBase::xorEncodeFile(slot, copy) &&
                      sqlite3_open(copy.c_str(), &db) == SQLITE_OK &&
                      sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closing comes before the copy is read back, so SQLite no longer holds the file. A handle
    // that is still null is accepted and ignored.
    sqlite3_close(db);
    // After a failed step nothing is written back and the slot keeps its old content; the plain
    // copy is removed either way.
    const bool back = done && DataBase::xorEncodeFile(copy, slot);
    fs::remove(copy);
    return back;
}

// A log line holding `part`, among the lines from number `from` on.
bool logged(const testing_support::TestHost& host, const std::string& part, size_t from = 0) {
    const auto& lines = host.logs();
    // With `from` equal to the number of lines the loop does not run and the answer is false:
    // nothing new has been logged.
    for (size_t i = from; i < lines.size(); ++i) {
        if (lines[i].text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST_F(StartGame, AnUnreadableSlotShowsAsEmptyAndIsKeptAsideBeforeANewGameTakesIt) {
    testing_support::TestHost::Options options;
    // The launch is held back so that the bad file is already there when the game reads its
    // summaries. The slot therefore shows as empty, unlike in the earlier test, where the damage
    // came after the reading.
    options.launch = false;
    host.reset();
    host = std::make_unique<testing_support::TestHost>(options);
    const std::string slot = host->dataPath(".save/2");
    // The game has not run yet, so the save directory may not exist, and opening a file for
    // writing would not create it.
    fs::create_directories(fs::path(slot).parent_path());
    { std::ofstream(slot, std::ios::binary) << "not a save at all"; }
    host->launch();

    openSlotWindow();
    ASSERT_NE(host->findLabel("从头开始"), nullptr);
    ASSERT_TRUE(tapSlot(2));
    ASSERT_NE(host->findLabel("要读取存档２开始游戏吗？"), nullptr);
    ASSERT_TRUE(tapText("是"));
    ASSERT_NE(waitForField(), nullptr);
    EXPECT_EQ(host->app().const_game_set.game_no, 2);
    EXPECT_EQ(fileText(slot + ".unreadable"), "not a save at all");
    EXPECT_TRUE(logged(*host, "save slot 2 holds a file that does not show as a game"));
    ASSERT_TRUE(CommonFunction::saveGame());
    EXPECT_EQ(host->querySlot(2, "SELECT game_no FROM table_save WHERE no = 0"),
              (testing_support::TestHost::Rows{{"2"}}));
    // Saving the new game must neither overwrite nor remove the copy kept aside.
    EXPECT_EQ(fileText(slot + ".unreadable"), "not a save at all");
}

TEST_F(StartGame, ALatestCopyThatCannotBeLoadedFallsBackToTheSlotsOwnReadableSave) {
    ASSERT_NO_FATAL_FAILURE(chooseLatestAfterPlayingOnInSlotThree());
    // The latest-game copy is damaged after the title found it.
    const std::string latest = host->dataPath(".save/0");
    { std::ofstream(latest, std::ios::binary | std::ios::trunc) << "torn"; }
    ASSERT_TRUE(tapText("是"));
    ASSERT_NE(waitForField(), nullptr);

    EXPECT_EQ(host->app().const_game_set.game_no, 3);
    // 100 is the money of slot 3's own save; the 777 was held by the damaged copy alone.
    EXPECT_EQ(host->app().current_game_set.money, 100) << "the slot's own save is played on";
    EXPECT_EQ(fileText(latest + ".unreadable"), "torn");
    // Slot 3 was readable, so nothing of it is moved aside.
    EXPECT_FALSE(fs::exists(host->dataPath(".save/3.unreadable")));
    EXPECT_EQ(host->querySlot(3, "SELECT money FROM table_save WHERE no = 0"),
              (testing_support::TestHost::Rows{{"100"}}));
}

TEST_F(StartGame, ASavedPlaceOnNoMapOrAMalformedMenuBarIsRepairedAndTheRestKept) {
    using Tile = engine::Vec2;
    // Each case gives the place, facility and menu to save, then what must come back. The place
    // falls back in steps: the saved tile, then the facility, then "开篇" (5, 5). The third case
    // fails both of the first two and lands on (5, 5). An empty menu is valid and stays empty,
    // while {0, 9} is malformed and becomes all five buttons.
    const struct {
        const char* map;
        Tile tile;
        const char* facility;
        std::vector<int> menu;
        const char* placeMap;  // where the hero lands
        Tile placeTile;
        std::vector<int> released;
        const char* log;          // a part of the log line
        const char* damage = "";  // an update of the saved row, when the game cannot write it
        Tile facilityTile = Tile(4, 7);
    } cases[] = {
        {"没有的地图", Tile(5, 5), "银冠镇", {1, 2}, "银冠镇", Tile(4, 7), {1, 2}, "on no map"},
        {"银冠镇", Tile(999, 999), "银冠镇", {1, 2}, "银冠镇", Tile(4, 7), {1, 2}, "on no map"},
        {"北方洞窟:一层", Tile(-1, 3), "没有的地图", {}, "开篇", Tile(5, 5), {}, "on no map"},
        {"银冠镇",
         Tile(3, 4),
         "银冠镇",
         {0, 9},
         "银冠镇",
         Tile(3, 4),
         {1, 2, 3, 4, 5},
         "menu bar \"0,9\" is malformed"},
        // The house's enclosed corner, and a place that is not a number, which must not read
        // as that corner.
        {"开篇", Tile(0, 0), "银冠镇", {1, 2}, "银冠镇", Tile(4, 7), {1, 2}, "cannot stand on"},
        // Neither the place nor its facility (a wall of the town) can be stood on.
        {"开篇",
         Tile(0, 0),
         "银冠镇",
         {1, 2},
         "开篇",
         Tile(5, 5),
         {1, 2},
         "cannot stand on; the hero goes to \"开篇\" (5, 5)",
         "",
         Tile(9, 4)},
        {"开篇",
         Tile(5, 5),
         "银冠镇",
         {1, 2},
         "银冠镇",
         Tile(4, 7),
         {1, 2},
         "(-1, 5) is on no map",
         "UPDATE table_save SET map_pos_x = 'five' WHERE no = 0"},
    };
    ASSERT_NE(startFromSlot(1), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.map) + " " + std::to_string(int(c.tile.x)));
        // A reference into the running app: the values set here are saved, and after the load the
        // same variable shows what came back. The host must not be replaced inside the loop.
        STRUCT_CURRENT_GAME_SET& game = host->app().current_game_set;
        game.map_name = c.map;
        game.map_pos = c.tile;
        game.nearest_facility_map_name = c.facility;
        game.nearest_facility_map_pos = c.facilityTile;
        game.map_menu_on = c.menu;
        // Not part of any repair, so its return shows that the rest of the save was kept.
        game.money = 4321;
        ASSERT_TRUE(CommonFunction::saveGame());
        // An empty string starts with its terminator, so cases without an update skip this. The
        // update has to follow saveGame, which would overwrite it, and precede the load.
        if (*c.damage != 0) {
            ASSERT_TRUE(rewriteSlot(1, c.damage));
        }
        // Several cases expect the same words, such as "on no map"; searching from here on keeps
        // an earlier round's line from satisfying this one.
        const size_t logsBefore = host->logs().size();
        backToTitle();
        openSlotWindow();
        ASSERT_TRUE(tapSlot(1));
        ASSERT_TRUE(tapText("是"));
        Dungeon* field = waitForField();
        ASSERT_NE(field, nullptr);

        EXPECT_EQ(game.map_name, c.placeMap);
        EXPECT_EQ(game.map_pos, c.placeTile);
        // A width above 0 shows that the field has a real map, not just a corrected name.
        EXPECT_GT(field->getMapWidth(), 0);
        EXPECT_EQ(game.money, 4321);
        EXPECT_EQ(game.map_menu_on, c.released);
        EXPECT_TRUE(logged(*host, c.log, logsBefore));
        // Checks hidden buttons as well as visible ones: {1, 2} must show buttons 1 and 2 and hide
        // 3, 4 and 5.
        for (int n = 1; n <= 5; ++n) {
            const bool on = std::find(c.released.begin(), c.released.end(), n) != c.released.end();
            EXPECT_EQ(field->getMenuWindow()->getContentNode()->getChildByTag(n)->isVisible(), on)
                << "button " << n;
        }
    }
}

}  // namespace
}  // namespace game::title_test
