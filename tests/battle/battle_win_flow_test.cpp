#include <string>

#include "tests/battle/battle_win_fixture.h"

namespace battletest {
namespace {

using game::Battle;

// A whole battle in auto mode: the turn flow ends it, the fanfare holds the taps back, the
// victory music follows, and the results run to the field.
TEST_F(BattleWinTest, AnAutoBattleWonEndsInTheFanfareThenTheResultsAndTheField) {
    game::STRUCT_STATUS_DATA& hero = game().party[0];
    hero.atk = hero.matk = hero.agi = 120;
    Battle* b = startBattle(1, 1);
    ASSERT_NE(b, nullptr);
    b->setModeAuto(1);
    ASSERT_TRUE(host.stepUntil([&] { return b->isBattleEnd; }, 60 * 30));
    EXPECT_TRUE(b->isWin);
    EXPECT_TRUE(b->isFanfare);
    tapScreen();  // ignored during the fanfare
    EXPECT_FALSE(b->isResult);
    ASSERT_TRUE(host.stepUntil([&] { return b->isResult; }, 60 * 4));
    host.stepFrames(1);  // the fanfare's two callbacks fall in the same frame
    EXPECT_FALSE(b->isFanfare);
    EXPECT_EQ(game().current_bgm, "win");
    EXPECT_NE(host.audio().currentMusic().find("win"), std::string::npos);
    ASSERT_TRUE(host.stepUntil([&] { return b->resultPhase == 2; }, 60 * 5));
    for (int tap = 0; tap < 6 && !b->isGoBackDungeon; ++tap) {
        tapScreen();
    }
    ASSERT_TRUE(host.stepUntil([&] { return leftForField(); }, 600));
    EXPECT_EQ(game().party[0].exp, 8);
    EXPECT_EQ(game().party[0].lv, 2);
}

}  // namespace
}  // namespace battletest
