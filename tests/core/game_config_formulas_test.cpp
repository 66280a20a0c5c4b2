/*
 * The battle and growth formulas are checked against exact integers while PinnedRandom dictates
 * what the random source returns. Each table row gives the inputs, the pinned draws and the
 * result, and a new PinnedRandom is set up before each case so that its draws start from the first
 * value. How many draws a formula takes is part of its contract: some tests read the next pinned
 * value afterwards, others make a second call whose result would differ if the first had used a
 * draw.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/platform/random.h"
#include "game/core/game_config.h"
#include "tests/core/pinned_sources.h"

namespace game {
namespace {

// Reads the next pinned value, to see how many draws a formula made.
uint32_t nextDraw() {
    return engine::randomU32();
}

// The amount loses r percent, with r the low four bits of the draw, so r = 15 turns 100 into 85. A
// boost then multiplies by 1.5 and truncates (3 becomes 4), the result is raised to at least 1,
// and the room left caps it: 100 - 95 leaves 5. An over-full target has negative room, which must
// come out as 0 and not as damage.
TEST(Recovery, ClampsAtTheMaximumAndNeverGoesNegative) {
    struct Case {
        const char* what;
        int base, bonus, current, maximum;
        bool boosted, down;
        uint32_t draw;
        int expected;
    };
    const Case cases[] = {
        {"capped by the room left", 100, 0, 95, 100, false, false, 0, 5},
        {"full target gets nothing", 100, 0, 100, 100, false, false, 0, 0},
        {"over-full target gets nothing", 100, 0, 120, 100, false, false, 0, 0},
        {"r = 0", 100, 0, 0, 1000, false, false, 0, 100},
        {"r = 15 takes 15 %", 100, 0, 0, 1000, false, false, 15, 85},
        {"only the low four bits count", 100, 0, 0, 1000, false, false, 0x12345670u, 100},
        {"16 wraps to r = 0", 100, 0, 0, 1000, false, false, 16, 100},
        {"bonus percent", 100, 50, 0, 1000, false, false, 0, 150},
        {"boosted by half", 100, 0, 0, 1000, true, false, 0, 150},
        {"boost truncates", 3, 0, 0, 1000, true, false, 0, 4},
        {"at least one point", 0, 0, 0, 1000, false, false, 0, 1},
        {"target that cannot be healed", 100, 0, 0, 1000, false, true, 0, 0},
    };
    for (const auto& c : cases) {
        PinnedRandom random({c.draw});
        // The third argument is 99 here and 1 in the next test, yet r = 15 gives 85 in both.
        EXPECT_EQ(GameConfig::GET_BATTILE_POINT_RECOVERY(c.base, c.bonus, 99, c.current, c.maximum,
                                                         c.boosted, c.down),
                  c.expected)
            << c.what;
    }
}

TEST(Recovery, DrawsNothingForATargetThatCannotBeHealed) {
    PinnedRandom random({15, 0});
    EXPECT_EQ(GameConfig::GET_BATTILE_POINT_RECOVERY(100, 0, 1, 0, 1000, false, true), 0);
    // Had the call above used a draw, this one would see 0 and return 100 instead of 85.
    EXPECT_EQ(GameConfig::GET_BATTILE_POINT_RECOVERY(100, 0, 1, 0, 1000, false, false), 85);
}

// The down flag works the opposite way to recovery: a target that is not down gets 0 here. The
// share is truncated and one point is added, so 50 % of 99 is 49.5, then 49, then 50. The cap at
// the maximum comes last and beats the one-point minimum, which is why a maximum of 0 restores 0.
// The boost takes 111 to 166.5, truncated to 166.
TEST(Revival, SinglePrecisionShareAndLimits) {
    struct Case {
        const char* what;
        int percent, bonus, maximum;
        bool boosted, down;
        uint32_t draw;
        int expected;
    };
    const Case cases[] = {
        {"nothing restores at least 1", 0, 0, 100, false, true, 0, 1},
        {"no room: 0", 0, 0, 0, false, true, 0, 0},
        {"percent / 100 is not an integer division", 50, 0, 99, false, true, 0, 50},
        // 100 x 0.29f lies a hair under 29 and rounds to 29 in single precision.
        {"single precision share", 29, 0, 100, false, true, 0, 30},
        {"full share plus one is capped", 100, 0, 100, false, true, 0, 100},
        {"bonus with r = 0", 50, 100, 200, false, true, 0, 111},
        {"bonus with r = 3 (13 mod 10)", 50, 100, 200, false, true, 13, 110},
        {"boosted", 50, 100, 200, true, true, 0, 166},
        {"boost capped at the maximum", 100, 0, 50, true, true, 0, 50},
        {"living target: 0", 100, 0, 100, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        PinnedRandom random({c.draw});
        EXPECT_EQ(GameConfig::GET_BATTILE_POINT_RESUSCITATION(c.percent, c.bonus, c.maximum,
                                                              c.boosted, c.down),
                  c.expected)
            << c.what;
    }
}

TEST(Revival, DrawsNothingForALivingTarget) {
    PinnedRandom random({13, 0});
    EXPECT_EQ(GameConfig::GET_BATTILE_POINT_RESUSCITATION(50, 100, 200, false, false), 0);
    // The 13 must still be waiting for this call: with the 0 behind it the result would be 111.
    EXPECT_EQ(GameConfig::GET_BATTILE_POINT_RESUSCITATION(50, 100, 200, false, true), 110);
}

// The chance is hit plus a quarter of the agility difference, at least 1, and the attack lands
// when r mod 100 is below it. With hit 50 and agility 40 against 0 the chance is 60, so 59 lands
// and 60 misses. For 10 against 13 the quarter of -3 is 0, so 49 still lands; rounding down would
// make the chance 49 and miss. A paralysed or sleeping target is hit whatever the first draw says,
// and an odd second draw turns a hallucinating attacker's hit into a miss.
TEST(Hit, ChanceParalysisSleepAndHallucination) {
    struct Case {
        const char* what;
        int hit, attackerAgi, targetAgi;
        bool phantom, paralysed, asleep;
        std::vector<uint32_t> draws;
        bool expected;
    };
    const Case cases[] = {
        {"hit 0 still has chance 1: r 0", 0, 10, 10, false, false, false, {0}, true},
        {"hit 0 still has chance 1: r 1", 0, 10, 10, false, false, false, {1}, false},
        {"r is reduced mod 100", 0, 10, 10, false, false, false, {100}, true},
        {"unsigned remainder", 95, 0, 0, false, false, false, {0xFFFFFFFFu}, false},
        {"unsigned remainder below the chance", 96, 0, 0, false, false, false, {0xFFFFFFFFu}, true},
        {"much faster target: chance 1", 100, 0, 400, false, false, false, {1}, false},
        {"agility quarter truncates toward zero", 50, 10, 13, false, false, false, {49}, true},
        {"faster attacker", 50, 40, 0, false, false, false, {59}, true},
        {"faster attacker, limit", 50, 40, 0, false, false, false, {60}, false},
        {"asleep target", 0, 0, 0, false, false, true, {99}, true},
        {"paralysed target", 0, 0, 400, false, true, false, {99}, true},
        {"hallucinating, odd second draw", 0, 0, 400, true, true, false, {99, 1}, false},
        {"hallucinating, even second draw", 0, 0, 400, true, true, false, {99, 2}, true},
        {"hallucinating cannot turn a miss", 0, 0, 0, true, false, false, {50, 2}, false},
    };
    for (const auto& c : cases) {
        PinnedRandom random(c.draws);
        EXPECT_EQ(GameConfig::IS_BATTILE_ATTACK_HIT(c.hit, c.attackerAgi, c.targetAgi, c.phantom,
                                                    c.paralysed, c.asleep),
                  c.expected)
            << c.what;
    }
}

TEST(Hit, DrawsFirstEvenForAParalysedTarget) {
    PinnedRandom random({50, 7});
    EXPECT_TRUE(GameConfig::IS_BATTILE_ATTACK_HIT(0, 0, 0, false, true, false));
    // The sure hit used up the 50. Skipping that draw would shift the random sequence for whatever
    // is computed next.
    EXPECT_EQ(nextDraw(), 7u);
}

// The first draw mod 16 is a percentage and the second gives its sign, odd meaning minus. From b =
// 24, +15 % gives 27.6, truncated to 27, plus 1 makes 28; -15 % gives 20.4 and so 21. When attack
// barely exceeds defence or falls below it, the damage is just 1 or 2, chosen by the parity of the
// draw. A critical hit gives 51 with or without the strong flag, and a guard halves that to 25.
TEST(Damage, BaseSpreadAndMultipliers) {
    struct Case {
        const char* what;
        int power, atk, def;
        bool guard, same, critical, weak, strong;
        std::vector<uint32_t> draws;
        int expected;
    };
    const Case cases[] = {
        // 30 x 0.02f lies under 0.6: p = 59, h = 29.5, d = 5, b = 24.
        {"v = 0", 30, 100, 20, false, false, false, false, false, {0, 0}, 25},
        {"+15 %", 30, 100, 20, false, false, false, false, false, {15, 0}, 28},
        {"-15 % (odd sign draw)", 30, 100, 20, false, false, false, false, false, {15, 1}, 21},
        {"v is r1 mod 16", 30, 100, 20, false, false, false, false, false, {16, 0}, 25},
        {"large, +15 %", 50, 200, 40, false, false, false, false, false, {15, 0}, 104},
        {"large, -15 %", 50, 200, 40, false, false, false, false, false, {15, 3}, 77},
        {"feeble attack: 1", 10, 10, 0, false, false, false, false, false, {0}, 1},
        {"feeble attack: 2", 10, 10, 0, false, false, false, false, false, {3}, 2},
        {"strong defence: 1 or 2", 50, 200, 999, false, false, false, false, false, {1}, 2},
        {"same element", 30, 100, 20, false, true, false, false, false, {0, 0}, 37},
        {"critical", 30, 100, 20, false, false, true, false, false, {0, 0}, 51},
        {"weak", 30, 100, 20, false, false, false, true, false, {0, 0}, 51},
        {"critical on weak", 30, 100, 20, false, false, true, true, false, {0, 0}, 103},
        {"strong halves", 30, 100, 20, false, false, false, false, true, {0, 0}, 12},
        {"critical ignores strong", 30, 100, 20, false, false, true, false, true, {0, 0}, 51},
        {"guard halves", 30, 100, 20, true, false, false, false, false, {0, 0}, 12},
        {"guard halves a critical", 30, 100, 20, true, false, true, false, false, {0, 0}, 25},
        {"strong and guard", 30, 100, 20, true, false, false, false, true, {0, 0}, 6},
    };
    for (const auto& c : cases) {
        PinnedRandom random(c.draws);
        // The last argument says whether the attack hit; it is true for the whole table, and the
        // next test covers false.
        EXPECT_EQ(GameConfig::GET_BATTILE_POINT_ATTACK(c.power, c.atk, 5, c.def, 7, c.guard, c.same,
                                                       c.critical, c.weak, c.strong, true),
                  c.expected)
            << c.what;
    }
}

TEST(Damage, AMissDealsNothingAndDrawsNothing) {
    PinnedRandom random({9});
    EXPECT_EQ(GameConfig::GET_BATTILE_POINT_ATTACK(50, 200, 1, 0, 1, false, true, true, true, false,
                                                   false),
              0);
    // The 9 is the first pinned value, so the miss returned before any draw even with the
    // multiplier flags set.
    EXPECT_EQ(nextDraw(), 9u);
}

// The threshold starts as rate plus a quarter of the agility difference: 30 + (50 - 70) / 4 = 25.
// The same-element flag lifts that to 30, a bad element relation halves it to 15, and a guarding
// target halves it again to 7. A good relation lifts 25 to 32. The quarter of -3 counts as 0, so a
// rate of 10 stays 10, and a result below 1 is raised to 1.
TEST(Ailment, ChanceThresholds) {
    struct Case {
        const char* what;
        int attackerAgi;
        const char* skillElement;
        int targetAgi;
        const char* targetElement;
        bool guard;
        int rate;
        bool same;
        int threshold;  // takes hold exactly for r mod 100 below this
    };
    const Case cases[] = {
        {"rate plus a quarter of the difference", 50, "", 70, "", false, 30, false, 25},
        {"same element", 50, "", 70, "", false, 30, true, 30},
        {"same element, bad relation", 50, "0", 70, "2", false, 30, true, 15},
        {"and a guarding target", 50, "0", 70, "2", true, 30, true, 7},
        {"good relation", 50, "0", 70, "1", false, 30, false, 32},
        {"quarter truncates toward zero", 0, "", 3, "", false, 10, false, 10},
        {"raised to 1", 0, "", 400, "", false, 0, false, 1},
    };
    for (const auto& c : cases) {
        // Each threshold is probed from both sides: the draw just below it must succeed and the
        // draw equal to it must fail, which pins the value exactly. The u suffixes keep both draws
        // unsigned, like the pinned values.
        for (const auto& [draw, expected] :
             {std::pair<uint32_t, bool>{c.threshold - 1u, true}, {c.threshold + 0u, false}}) {
            PinnedRandom random({draw});
            EXPECT_EQ(GameConfig::IS_ABNORMAL_STATUS(c.attackerAgi, c.skillElement, c.targetAgi,
                                                     c.targetElement, c.guard, c.rate, c.same),
                      expected)
                << c.what << ", r = " << draw;
        }
    }
}

TEST(Ailment, WhichAilmentsActThisTurn) {
    for (int always : {kStatusPoison, kStatusSleep, kStatusCharm}) {
        PinnedRandom random({1, 77});
        EXPECT_TRUE(GameConfig::IS_ABNORMAL_STATUS_ACTIVE(always)) << always;
        // The first pinned value is still unread, so these ailments act without touching the
        // random sequence.
        EXPECT_EQ(nextDraw(), 1u) << "no draw for " << always;
    }
    for (int halfTheTime : {kStatusParalysis, kStatusConfusion, kStatusPhantom}) {
        PinnedRandom random({2, 3});
        // An even draw lets the ailment act and an odd one does not; each call takes one draw, 2
        // and then 3.
        EXPECT_TRUE(GameConfig::IS_ABNORMAL_STATUS_ACTIVE(halfTheTime)) << halfTheTime;
        EXPECT_FALSE(GameConfig::IS_ABNORMAL_STATUS_ACTIVE(halfTheTime)) << halfTheTime;
    }
    for (int never : std::initializer_list<int>{kStatusNormal, kStatusDead, 8, -1}) {
        // A draw of 0 would let a half-the-time ailment act, so the false below comes from the
        // status itself. The values 8 and -1 stand for numbers outside the known statuses.
        PinnedRandom random({0});
        EXPECT_FALSE(GameConfig::IS_ABNORMAL_STATUS_ACTIVE(never)) << never;
    }
}

TEST(Growth, WeightRangesPerGrowthType) {
    // A pinned draw repeated eight times sends every point to the stat whose range holds it.
    struct Case {
        int growthType;
        uint32_t draw;
        int stat;  // 0 attack, 1 defence, 2 special attack, 3 special defence, 4 agility
    };
    // Most rows sit on the edge of a range. For kGrowthTypeAtk, 34 still goes to attack and 35 to
    // defence, so attack has a weight of 35. The unknown type 42 sends 20 to defence, as an even
    // split in steps of 20 would, and 134 is reduced to 34.
    const Case cases[] = {
        {kGrowthTypeAtk, 34, 0},       {kGrowthTypeAtk, 35, 1},  {kGrowthTypeAtk, 55, 2},
        {kGrowthTypeAtk, 68, 3},       {kGrowthTypeAtk, 80, 4},  {kGrowthTypeDef, 19, 0},
        {kGrowthTypeDef, 54, 1},       {kGrowthTypeDef, 55, 2},  {kGrowthTypeDef, 88, 4},
        {kGrowthTypeMatk, 11, 0},      {kGrowthTypeMatk, 59, 2}, {kGrowthTypeMatk, 60, 3},
        {kGrowthTypeMdef, 32, 1},      {kGrowthTypeMdef, 87, 3}, {kGrowthTypeMdef, 88, 4},
        {kGrowthTypeAgi, 67, 3},       {kGrowthTypeAgi, 68, 4},  {kGrowthTypeBalance, 39, 1},
        {kGrowthTypeBalance, 40, 2},   {kGrowthTypeNone, 99, 4}, {42, 20, 1},
        {kGrowthTypeAtk, 100 + 34, 0},  // reduced modulo the weight sum
    };
    for (const auto& c : cases) {
        PinnedRandom random({c.draw});
        std::vector<int> expected(5, 0);
        // All eight points land on one stat; starting from 10, none comes near the limit of 255.
        expected[c.stat] = 8;
        EXPECT_EQ(GameConfig::GET_AUTO_ASSIGN_STATUS_POINT(c.growthType, {10, 10, 10, 10, 10}),
                  expected)
            << "growth " << c.growthType << ", r = " << c.draw;
    }
}

TEST(Growth, NoStatPasses255) {
    {
        PinnedRandom random({0});
        EXPECT_EQ(
            GameConfig::GET_AUTO_ASSIGN_STATUS_POINT(kGrowthTypeAtk, {255, 255, 255, 255, 255}),
            (std::vector<int>{0, 0, 0, 0, 0}));
        EXPECT_EQ(nextDraw(), 0u);
    }
    {
        // One point brings attack to 255 and nothing else has room, so the other seven are dropped
        // rather than forced in. A stat already above the limit, such as 300, counts as full and
        // is not lowered.
        PinnedRandom random({0});
        EXPECT_EQ(
            GameConfig::GET_AUTO_ASSIGN_STATUS_POINT(kGrowthTypeAtk, {254, 255, 255, 255, 300}),
            (std::vector<int>{1, 0, 0, 0, 0}));
    }
    {
        // Attack fills up after five points; the rest go by the remaining weights (sum 65).
        PinnedRandom random({0});
        // Once attack is out, a draw of 0 falls in the first range still open, which is defence,
        // so it gets the remaining three points.
        EXPECT_EQ(GameConfig::GET_AUTO_ASSIGN_STATUS_POINT(kGrowthTypeAtk, {250, 0, 0, 0, 0}),
                  (std::vector<int>{5, 3, 0, 0, 0}));
    }
    {
        // Balance with draws spread over the ranges 0-19, 20-39, 40-59, 60-79, 80-99.
        PinnedRandom random({0, 19, 20, 39, 40, 60, 80, 99});
        // The eight points use the eight draws in turn: 0 and 19 go to attack, 20 and 39 to
        // defence, one each to the two special stats, and 80 and 99 to agility.
        EXPECT_EQ(GameConfig::GET_AUTO_ASSIGN_STATUS_POINT(kGrowthTypeBalance, {1, 2, 3, 4, 5}),
                  (std::vector<int>{2, 2, 1, 1, 2}));
    }
}

}  // namespace
}  // namespace game
