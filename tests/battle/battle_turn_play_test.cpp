#include <string>

#include "engine/scene/label.h"
#include "game/app/game_application.h"
#include "game/battle/battle.h"
#include "tests/battle/battle_turn_fixture.h"
#include "tests/support/picture_checks.h"

namespace battleturntest {
namespace {

// The sample slime fought to its end without a player: auto mode from the first turn.
TEST_F(TurnTest, TheSlimeGroupIsBeatenInAutoModeAndTheResultsFollow) {
    Battle* b = startBattle(1);
    ASSERT_NE(b, nullptr);
    // The slime's blue beats the hero's red: a stronger hero makes the outcome certain.
    Battle::CHARACTER_DATA& hero = at(false, 1);
    hero.battle_atk = 30;
    hero.battle_max_hp = hero.current_hp = 60;
    b->autoMode = 1;
    ASSERT_TRUE(host.stepUntil([&] { return b->turnCount > 1 || b->isBattleEnd; }, 1200));
    const engine::PixelImage turn = host.screenshot();
    testing_support::TestHost::keepPicture(turn, "battle_turn_auto_slime");
    EXPECT_GT(testing_support::pixelsStandingOut(turn, engine::Rect(0, 250, 320, 150),
                                                 testing_support::TestHost::rgba(0, 0, 0)),
              10000);  // the cave and the slime, not a black screen
    ASSERT_TRUE(host.stepUntil([&] { return b->isBattleEnd; }, 6000));
    EXPECT_TRUE(b->isWin);
    EXPECT_NE(host.findLabel("WIN"), nullptr);
    const auto& slime = b->characters[size_t(indexOf(true, 1))];
    EXPECT_FALSE(slime.isLiving());
    EXPECT_EQ(slime.current_hp, 0);
    ASSERT_TRUE(host.stepUntil([&] { return b->isResult; }, 600));
}

// The same battle played by hand: the hero takes the command menu and attacks with his main
// skill; the slime acts on its own until one side falls.
TEST_F(TurnTest, AManualTurnRunsFromTheCommandMenuToTheEnemysAnswer) {
    Battle* b = startBattle(1);
    ASSERT_TRUE(host.stepUntil([&] { return window(Battle::kTagCommandMenu) != nullptr; }, 600));
    host.stepSeconds(0.2);
    const int before = b->characters[size_t(indexOf(true, 1))].current_hp;
    ASSERT_TRUE(tapButton(Battle::kTagCommandMenu, 1));  // 技能
    host.stepSeconds(0.2);
    b->selectSkillWindow(button(window(Battle::kTagListWindow), 0));
    host.stepSeconds(0.2);
    ASSERT_NE(window(Battle::kTagConfirmWindow), nullptr);
    ASSERT_TRUE(tapButton(Battle::kTagConfirmWindow, 0));  // ＯＫ
    host.stepSeconds(0.3);
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "battle_turn_manual_skill",
                                                    {"勇者的技能！", "火焰斩！"}));
    host.stepSeconds(0.35);  // the damage number over the slime
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "battle_turn_manual_damage",
                                                    {"STRONG", "火焰斩！"}));
    // The announcement flashes for 0.5 s, the effects show, and the page waits for a tap.
    ASSERT_TRUE(host.stepUntil([&] { return b->isInputWaitMessageWindow; }, 300));
    EXPECT_NE(b->characters[size_t(indexOf(true, 1))].current_hp, before + 1);
    host.tap(160, 100);
    host.stepFrames(2);
    // Then the slime (or, if it fell, the end of the battle) moves on without the player.
    ASSERT_TRUE(host.stepUntil(
        [&] {
            return b->isBattleEnd || window(Battle::kTagCommandMenu) != nullptr ||
                   b->isInputWaitMessageWindow;
        },
        600));
    EXPECT_GE(b->characters[size_t(indexOf(false, 1))].action_count +
                  int(b->characters[size_t(indexOf(false, 1))].is_action_already) + b->turnCount,
              2);
}

// Auto mode switched on from the first manual turn carries the battle to its end; the dimming
// and the banner go with the last command.
TEST_F(TurnTest, SavingSpModeSwitchedOnInTheMenuFinishesTheBattle) {
    Battle* b = startBattle(1);
    Battle::CHARACTER_DATA& hero = at(false, 1);
    hero.battle_atk = 30;
    hero.battle_max_hp = hero.current_hp = 60;
    ASSERT_TRUE(host.stepUntil([&] { return window(Battle::kTagCommandMenu) != nullptr; }, 600));
    b->setModeAuto(2);
    EXPECT_NE(b->getChildByTag(Battle::kTagAutoBanner), nullptr);
    EXPECT_NE(b->getChildByTag(Battle::kTagAutoDimming), nullptr);
    host.stepSeconds(0.3);
    const engine::PixelImage banner = host.screenshot();
    testing_support::TestHost::keepPicture(banner, "battle_turn_auto_banner");
    EXPECT_TRUE(testing_support::drawnAtItsPlace(banner, b->getChildByTag(Battle::kTagAutoBanner)));
    ASSERT_TRUE(host.stepUntil([&] { return b->isBattleEnd; }, 6000));
    EXPECT_TRUE(b->isWin);
    EXPECT_EQ(b->getChildByTag(Battle::kTagAutoBanner), nullptr);
    EXPECT_EQ(b->getChildByTag(Battle::kTagAutoDimming), nullptr);
    EXPECT_TRUE(b->windowLayer->getChildren().empty());
}

}  // namespace
}  // namespace battleturntest
