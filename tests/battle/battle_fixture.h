#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"
#include "game/app/game_application.h"
#include "game/battle/battle.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "tests/support/test_host.h"

namespace battletest {

// The game booted headless on the sample content with a new game's hero in party slot 0,
// ready to start a battle from a hand-over record the way the field leaves it.
class BattleTest : public ::testing::Test {
  protected:
    BattleTest() { newGame(); }

    game::GameApplication& app() { return host.app(); }
    game::STRUCT_CURRENT_GAME_SET& game() { return app().current_game_set; }
    game::STRUCT_CURRENT_BATTLE_STATUS& handOver() { return app().current_battle_status; }

    // A fresh working save; the hero at level 1 (11 HP, 11 SP) in 银冠镇 (2, 4).
    void newGame() {
        using game::CommonFunction;
        using game::DataBase;
        CommonFunction::stopBackgroundMusic();
        app().const_game_set.game_no = 1;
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
                          "VALUES(0, 1, '男', '勇者', 'dungeon', '北方洞窟:一层', 5, 5, 'cave', "
                          "'town', '银冠镇', 2, 4)");
        DataBase::closeDb(&db, &stmt);
        CommonFunction::loadGame();
        game().party[0].no = 0;
        game().party[0].lv = 1;
        CommonFunction::setDefaultStatus(0);
        game().party[0].no = -1;  // takes the row just made
        CommonFunction::setEntryParty(0);
        CommonFunction::setIsLeaveParty(0, false);
        game().player_growth_type = 6;
        game().transition_duration = 0;
    }

    // Adds a known character to the party (its save row is made first).
    void addMember(int no) {
        game::CommonFunction::setDefaultStatus(no);
        game::CommonFunction::setEntryParty(no);
    }

    // Starts a battle against the group with the staging and waits until it is built.
    game::Battle* startBattle(int group, int staging = 3, bool eventBattle = false) {
        handOver().enemy_group_no = group;
        handOver().battle_staging_no = staging;
        handOver().is_event_battle = eventBattle;
        engine::Scene* scene = game::Battle::scene();
        host.director().replaceScene(scene);
        host.stepUntil([&] { return host.scene() == scene; });
        return battle();
    }

    // A battle whose names have dropped in but whose turn flow never starts, for driving the
    // command windows by hand.
    game::Battle* startBattleWithoutTurns(int group, int staging = 3, bool eventBattle = false) {
        game::Battle* b = startBattle(group, staging, eventBattle);
        host.stepUntil([b] { return b->isScheduled(&game::Battle::preparationBattle); }, 120);
        b->unschedule(&game::Battle::preparationBattle);
        host.stepSeconds(1.5);
        return b;
    }

    game::Battle* battle() const { return host.findByType<game::Battle>(); }

    // A window of the command windows' layer by its role, or null.
    engine::Node* window(int role) const {
        game::Battle* b = battle();
        return b && b->windowLayer ? b->windowLayer->getChildByTag(role) : nullptr;
    }

    // The first visible, enabled menu item below `root` with that tag.
    engine::MenuItem* button(engine::Node* root, int tag) const {
        if (!root) {
            return nullptr;
        }
        for (engine::Node* node : host.findAll([&](const engine::Node* n) {
                 auto* item = dynamic_cast<const engine::MenuItem*>(n);
                 return item && item->getTag() == tag && item->isEnabled() &&
                        testing_support::TestHost::isEffectivelyVisible(n);
             })) {
            for (engine::Node* up = node; up; up = up->getParent()) {
                if (up == root) {
                    return static_cast<engine::MenuItem*>(node);
                }
            }
        }
        return nullptr;
    }

    // Taps the button with the tag inside the window of the role; false when there is none.
    bool tapButton(int role, int tag) {
        engine::MenuItem* item = button(window(role), tag);
        if (!item) {
            return false;
        }
        const bool tapped = host.tapNode(item);
        host.stepFrames(2);
        return tapped;
    }

    // Builds the command menu as a manual turn does, for the member at the list index.
    void openCommandMenu(int actorIndex) {
        game::Battle* b = battle();
        // Whatever the turn flow has shown so far is read.
        b->messages.clear();
        b->popDownMessageWindow();
        b->resumeTurnAfterMessage = false;
        b->currentCharacterIndex = actorIndex;
        b->buildCommandMenuWindow();
        b->buildAutoSwitchWindow();
        host.stepSeconds(0.2);
    }

    int indexOf(bool enemy, int position) const {
        const auto& list = battle()->characters;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].is_enemy == enemy && list[i].position == position) {
                return int(i);
            }
        }
        return -1;
    }

    testing_support::TestHost host;
};

}  // namespace battletest
