#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/director/transition.h"
#include "game/app/game_application.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/field_menu_windows.h"
#include "game/field/dungeon.h"
#include "tests/support/test_host.h"

namespace fieldtest {

// The game booted headless on the sample content, entering the field the way the title's
// start paths do.
class FieldTest : public ::testing::Test {
  protected:
    FieldTest() = default;
    explicit FieldTest(const testing_support::TestHost::Options& options) : host(options) {}
    ~FieldTest() override { game::FieldMenuWindows::clear(); }

    game::GameApplication& app() { return host.app(); }
    game::STRUCT_CURRENT_GAME_SET& game() { return app().current_game_set; }
    game::Dungeon* field() const { return host.findByType<game::Dungeon>(); }

    // A fresh working save with the new game's first row, the hero in party slot 0.
    void newGame(int slot = 1) {
        using game::CommonFunction;
        using game::DataBase;
        CommonFunction::stopBackgroundMusic();
        app().const_game_set.game_no = slot;
        DataBase::removeDbFile(0);
        DataBase::loadDbFile(0);
        DataBase::createDb();
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(DataBase::openDb(&db), 1);
        DataBase::execSql(&db,
                          "INSERT OR REPLACE INTO save.table_save(no, game_no, sex, player_name, "
                          "map_type, map_name, map_pos_x, map_pos_y, current_bgm, "
                          "nearest_facility_map_type, nearest_facility_map_name, "
                          "nearest_facility_map_pos_x, nearest_facility_map_pos_y) "
                          "VALUES(0, ?1, '男', '？？？？', 'dungeon', '开篇', 5, 5, '', "
                          "'dungeon', '开篇', 5, 5)",
                          {std::int64_t(slot)});
        DataBase::closeDb(&db, &stmt);
        CommonFunction::loadGame();
        game().party[0].no = 0;
        game().party[0].lv = 1;
        if (CommonFunction::setDefaultStatus(0) == 1) {
            game().party[0].no = -1;
            game().party[0].lv = 0;
        }
        CommonFunction::setEntryParty(0);
        CommonFunction::setIsLeaveParty(0, false);
        game().sex = "男";
        game().player_growth_type = 6;
    }

    // The saved game of the slot, as the title's continue path loads it.
    void continueGame(int slot) {
        ASSERT_TRUE(game::DataBase::loadDbFile(slot));
        app().const_game_set.game_no = slot;
        game::CommonFunction::loadGame();
        game().is_game_loaded = true;
    }

    // Replaces the running scene with the field and waits until it takes taps.
    void enterField() {
        game().transition_duration = 1.0f;
        engine::Director::getInstance().replaceScene(game::Dungeon::scene(),
                                                     engine::Transition::fade(1.0f));
        host.stepFrames(1);
        ASSERT_NE(field(), nullptr);
        host.stepUntil([this] { return field() && !field()->isTouchLocked(); }, 300);
    }

    // A new game placed on a map tile, without the opening.
    void enterMap(const std::string& map, engine::Vec2 tile, int direction = 0) {
        newGame();
        game().map_name = map;
        game().map_pos = tile;
        game().map_direction = direction;
        game().map_menu_on = {1, 5};
        enterField();
    }

    engine::Vec2 screenPointOf(const engine::Vec2& tile) const {
        game::Dungeon* d = field();
        return d->getMap()->getPosition() + d->getMapPositionFromTilePos(tile);
    }

    void tapTile(const engine::Vec2& tile) { host.tap(screenPointOf(tile)); }

    // Steps until the walk and any screen change are over.
    void walkToEnd(int maxFrames = 600) {
        host.stepFrames(2);
        host.stepUntil(
            [this] {
                game::Dungeon* d = field();
                return !d || (!d->isWalking() && !d->isScreenChanging());
            },
            maxFrames);
    }

    engine::Vec2 heroTile() const { return field()->getHero()->getTilePos(); }

    testing_support::TestHost host;
};

}  // namespace fieldtest
