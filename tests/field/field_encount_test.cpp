#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/random.h"
#include "tests/field/field_fixture.h"

namespace {

class FieldEncount : public fieldtest::FieldTest {
  protected:
    // Counted steps until the first one that starts a battle, with a roll that always hits.
    int stepsToBattle(int changeCount) {
        engine::setRandomSource(std::make_unique<engine::SequenceRandom>(std::vector<uint32_t>{0}));
        game::Dungeon::encountSteps = 0;
        game().dungeon_encount_change_count = changeCount;
        for (int step = 1; step <= 100; ++step) {
            if (field()->isEncount() == 1) {
                return step;
            }
        }
        return 0;
    }
};

TEST_F(FieldEncount, TheCounterHoldsOffTheRollsAfterAReset) {
    enterMap("北方洞窟:一层", {5, 18});
    ASSERT_EQ(field()->getEncountRate(), 10.0f);
    EXPECT_EQ(field()->getEnemyGroups(), "1,2,3");
    EXPECT_EQ(stepsToBattle(0), 20);  // S goes 0, 5, ..., 90: 19 free steps
    EXPECT_EQ(stepsToBattle(-5), 4);  // base 20: rolls once S passes 10
    EXPECT_EQ(stepsToBattle(3), 0);   // a positive count keeps every step free
    game().dungeon_encount_change_count = 0;
    game().dungeon_no_encount = true;
    EXPECT_EQ(stepsToBattle(0), 0);
}

TEST_F(FieldEncount, AChangedRateCountsTowardsZeroFromEitherSideAndEndsWithTheNotice) {
    for (const int count : {3, -3}) {
        enterMap("北方洞窟:一层", {5, 18});
        // Rolls that never meet enemies, with either base.
        engine::setRandomSource(
            std::make_unique<engine::SequenceRandom>(std::vector<uint32_t>{99}));
        game::Dungeon::encountSteps = 0;
        game().dungeon_encount_change_count = count;
        EXPECT_FALSE(field()->countEncountStep()) << count;
        EXPECT_FALSE(field()->countEncountStep()) << count;
        EXPECT_TRUE(field()->countEncountStep()) << count;
        EXPECT_EQ(game().dungeon_encount_change_count, 0);
        EXPECT_TRUE(field()->isEventRunning()) << count;
        host.stepSeconds(2);
        EXPECT_NE(host.findLabel("ふんいきが", true), nullptr) << count;
    }
}

TEST_F(FieldEncount, AMapWithoutEncountersResetsTheCounter) {
    game::Dungeon::encountSteps = 55;
    enterMap("银冠镇", {5, 5});
    EXPECT_EQ(game::Dungeon::encountSteps, 0.0f);
    EXPECT_EQ(field()->isEncount(), 0);
}

}  // namespace
