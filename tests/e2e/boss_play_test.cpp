#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/battle.h"
#include "tests/e2e/e2e_fixture.h"

namespace {

using e2e::Vec2;

class BossPlay : public e2e::PlayTest {
  protected:
    game::Battle* battle() const { return host.findByType<game::Battle>(); }
};

// A first-visit party without the ancient capsule that never guards: auto mode attacks with
// the main skill, the boss wipes the party and the defeat branch sends it upstairs.
TEST_F(BossPlay, TheBossBeatsAFirstVisitPartyAndTheDefeatBranchHealsItUpstairs) {
    newGame(1);
    game::CommonFunction::setFlag("opening\ncave_intro", "1\n1");
    ASSERT_EQ(game::CommonFunction::setDefaultStatus(1), 1);
    game::CommonFunction::setEntryParty(1);
    game().map_name = "北方洞窟:深处";
    game().map_pos = Vec2(5, 4);
    game().map_direction = game::CEvent::kUp;
    game().map_menu_on = {1, 5};
    game().dungeon_no_escape = true;
    enterField();
    host.stepFrames(3);

    talkTo({5, 3});
    ASSERT_TRUE(host.stepUntil(
        [this] {
            if (!battle()) {
                host.tap(160, 260);
            }
            return battle() != nullptr;
        },
        60 * 20));
    game::Battle* b = battle();
    b->autoMode = 1;
    ASSERT_TRUE(host.stepUntil([&] { return b->isBattleEnd; }, 60 * 120));
    EXPECT_FALSE(b->isWin);
    ASSERT_TRUE(host.stepUntil(
        [this] {
            if (battle()) {
                host.tap(160, 260);  // through the defeat's screens
            }
            return !battle() && field() != nullptr;
        },
        60 * 60));
    // The resumed defeat branch: its message, the heal, then the white fade upstairs.
    game::Dungeon* resumed = field();
    ASSERT_TRUE(host.stepUntil(
        [&] {
            // Only messages are tapped: a tap on the free map would walk the hero.
            if (field() && !field()->getMessageTextVector().empty()) {
                host.tap(160, 260);
            }
            return field() && field() != resumed && !field()->isTouchLocked() &&
                   !host.director().isInTransition();
        },
        60 * 30));
    EXPECT_EQ(game().map_name, "北方洞窟:一层");
    EXPECT_EQ(heroTile(), Vec2(5, 2));
    for (int slot : {0, 1}) {
        const auto& m = game().party[slot];
        EXPECT_EQ(m.current_status, (std::vector<int>{0})) << slot;
        EXPECT_EQ(m.current_hp, 11) << slot;
    }
    EXPECT_EQ(flag("boss"), "<none>");
    EXPECT_FALSE(game().dungeon_no_escape);
    EXPECT_FALSE(game().dungeon_no_encount);
    EXPECT_EQ(app().current_battle_status, game::STRUCT_CURRENT_BATTLE_STATUS{});
    host.stepSeconds(0.5);
    EXPECT_TRUE(musicIs("cave")) << host.audio().currentMusic();
}

// The hero alone at level 1 against the last battle: auto mode only attacks, so he loses in the
// first phase; without a defeat branch he wakes at the nearest facility, and the save button the
// fight took away comes back with the innkeeper.
TEST_F(BossPlay, ALoneBeginnerLosesTheLastBattleAndWakesInTownWithoutTheSaveButton) {
    writeFixtureSlot(1, "虚无之间", {5, 4},
                     {"UPDATE table_save SET dungeon_gate_map_type = 'dungeon', "
                      "dungeon_gate_map_name = '银冠镇', dungeon_gate_pos_x = 19, "
                      "dungeon_gate_pos_y = 5, dungeon_no_encount = 1"});
    continueFromTitle(1);
    talkTo({5, 3});
    choose("来吧");
    ASSERT_TRUE(host.stepUntil(
        [this] {
            if (!battle() && field() && !field()->getMessageTextVector().empty()) {
                host.tap(160, 260);
            }
            return battle() != nullptr;
        },
        60 * 20));
    game::Battle* b = battle();
    b->autoMode = 1;
    ASSERT_TRUE(host.stepUntil([&] { return b->isBattleEnd; }, 60 * 300));
    EXPECT_FALSE(b->isWin);
    ASSERT_TRUE(host.stepUntil(
        [this] {
            if (battle()) {
                host.tap(160, 260);
            }
            return !battle() && field() != nullptr && !field()->isTouchLocked() &&
                   !host.director().isInTransition();
        },
        60 * 60));
    EXPECT_EQ(game().map_name, "银冠镇");
    EXPECT_EQ(heroTile(), Vec2(2, 4));
    EXPECT_EQ(field()->getHero()->getDirection(), game::CEvent::kDown);
    EXPECT_EQ(game().dungeon_gate_map_name, "");
    EXPECT_FALSE(game().dungeon_no_encount);
    EXPECT_EQ(game().party[0].current_hp, 11);
    EXPECT_EQ(game().party[0].current_mp, 11);
    EXPECT_TRUE(game().party[0].current_status.empty()) << "a defeat empties his ailments";
    EXPECT_FALSE(field()->isEventRunning()) << "the last battle's event is not resumed";
    EXPECT_EQ(game().map_menu_on, (std::vector<int>{1}));

    talkTo({2, 2});
    EXPECT_EQ(game().map_menu_on, (std::vector<int>{1, 5}));
    choose("拒绝");
    tapUntilTheEventEnds();
}

}  // namespace
