/*
 * Follows a battle from its trigger to the return to the field. The first case fixes the random
 * source, counts steps until a battle is pending, and checks the hand-over record, the battle
 * built from it and the field it returns to. The second starts the scripted last battle directly.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "engine/scene/sprite.h"
#include "game/field/dungeon.h"
#include "tests/battle/battle_fixture.h"

namespace battletest {
namespace {

using game::Battle;
using game::Dungeon;

class BattleEncounterTest : public BattleTest {
  protected:
    // The random source is shared by the whole process, so the fixed sequence would carry over
    // into later tests if it weren't replaced here.
    void TearDown() override { engine::setRandomSource(std::make_unique<engine::SeededRandom>(1)); }

    Dungeon* field() const { return host.findByType<Dungeon>(); }

    // The sample cave's first floor after its intro, entered from a map without encounters.
    void enterCave(const engine::Vec2& tile) {
        game::CommonFunction::setFlag("cave_intro", "1");
        game().map_name = "北方洞窟:一层";
        game().map_pos = tile;
        // The counter is static and outlives the scene; steps left from an earlier field would
        // bring the encounter forward.
        Dungeon::encountSteps = 0;
        host.director().replaceScene(Dungeon::scene());
        ASSERT_TRUE(host.stepUntil([this] { return field() && !field()->isTouchLocked(); }, 400));
    }
};

TEST_F(BattleEncounterTest, TwentiethCountedStepInTheCaveStartsItsFirstGroupAndWinningReturns) {
    enterCave({3, 6});
    // Every roll succeeds and every pick takes the list's first group.
    engine::setRandomSource(std::make_unique<engine::SequenceRandom>(std::vector<uint32_t>{0}));
    int steps = 0;
    // The limit of 40 ends the loop if no battle comes up, and the count below then fails.
    while (!field()->isBattlePending() && steps < 40) {
        field()->countEncountStep();
        ++steps;
    }
    EXPECT_EQ(steps, 20) << "rate 10: nineteen free steps";
    EXPECT_EQ(handOver().enemy_group_no, 1);
    EXPECT_EQ(handOver().battle_staging_no, 1);
    EXPECT_EQ(handOver().return_bgm, "cave");
    EXPECT_FALSE(handOver().is_event_battle);
    EXPECT_EQ(game().map_pos, engine::Vec2(3, 6));
    EXPECT_FLOAT_EQ(game().transition_duration, 1.3f);
    ASSERT_TRUE(host.stepUntil([this] { return battle() != nullptr; }, 200));
    Battle* b = battle();
    EXPECT_EQ(b->enemyGroupNo, 1);
    ASSERT_EQ(b->characters.size(), 2u);
    EXPECT_EQ(b->characters[1].name, "史莱姆");
    host.stepSeconds(1.5);
    EXPECT_NE(host.audio().currentMusic().find("sound/bgm/battle"), std::string::npos);

    // The win is declared by hand; setFeedbackData then stores the results and starts the return.
    b->isWin = true;
    b->isBattleEnd = true;
    b->setFeedbackData();
    ASSERT_TRUE(host.stepUntil([this] { return field() && !battle(); }, 200));
    host.stepSeconds(2);
    EXPECT_EQ(field()->getHero()->getTilePos(), engine::Vec2(3, 6));
    EXPECT_NE(host.audio().currentMusic().find("sound/bgm/cave"), std::string::npos);
    EXPECT_EQ(handOver(), game::STRUCT_CURRENT_BATTLE_STATUS{});
    EXPECT_EQ(Dungeon::encountSteps, 0) << "the hand-over reset the counter";
    EXPECT_FALSE(host.queryWorkingSave("SELECT no FROM table_character WHERE no = 10").empty());
}

TEST_F(BattleEncounterTest, LastBattleStartsWithItsFirstPhase) {
    Battle* b = startBattle(Battle::kLastBattleGroup, 9, true);
    EXPECT_TRUE(b->isLastBattle);
    EXPECT_EQ(b->enemyGroupNo, 926);
    EXPECT_EQ(b->lastBattleEnemyGroups, (std::vector<int>{920, 929, 928, 927}));
    const int shadow = indexOf(true, 1);
    // indexOf gives -1 when nobody matches, which the cast below would turn into a huge index.
    ASSERT_GE(shadow, 0);
    EXPECT_EQ(b->characters[size_t(shadow)].name, "悲伤之影");
}

}  // namespace
}  // namespace battletest
