/*
 * Checks the rules applied after a won battle: enemy rewards, drop rolls, capsules due on a
 * level-up and stat growth. The rules are called directly and compared with values worked out by
 * hand. Tests of chance swap the global random source for a FixedRolls sequence, which must be in
 * place before the rule draws. The level-up tests install no such sequence, so they check sums and
 * limits that hold however the points fall.
 */
#include "game/battle/battle_win_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "game/battle/battle.h"

namespace {

using game::Battle;
namespace win = game::battle_win;

// Feeds the given numbers to every random draw of one test, then goes back to a seeded source.
class FixedRolls {
  public:
    explicit FixedRolls(std::vector<uint32_t> values) {
        engine::setRandomSource(std::make_unique<engine::SequenceRandom>(std::move(values)));
    }
    ~FixedRolls() { engine::setRandomSource(std::make_unique<engine::SeededRandom>(1)); }
};

struct EnemyCase {
    int level, optionExp, optionMoney, exp, money;
};

TEST(BattleWinRules, EnemyExperienceAndMoneyFollowTheLevelUnlessGivenOutright) {
    const EnemyCase cases[] = {
        {1, 0, 0, 7, 4},                              // (8 - 1) / 1 = 7, money 1 + 7 / 2
        {10, 0, 0, 33, 26},                           // 331 / 10 = 33.1
        {2, 0, 0, 9, 6},                              // 19 / 2 = 9.5
        {5, 120, 300, 120, 300}, {3, -5, -1, 12, 9},  // non-positive options fall back to the level
        {0, 0, 0, 1, 1},  // a level of 0 in the data divides by 1, never by 0
    };
    // Level 3 gives (64 - 27) / 3 = 12 experience and 3 + 12 / 2 = 9 money. enemyMoney is not
    // given the experience option, so the half it adds comes from the level's own experience.
    for (const EnemyCase& c : cases) {
        EXPECT_EQ(win::enemyExp(c.level, c.optionExp), c.exp) << c.level;
        EXPECT_EQ(win::enemyMoney(c.level, c.optionMoney), c.money) << c.level;
    }
}

TEST(BattleWinRules, CountStepIsThreePercentOfTheLevelsNeedPlusOne) {
    EXPECT_EQ(win::expCountStep(1), 1);     // 7 x 0.03 + 1
    EXPECT_EQ(win::expCountStep(10), 10);   // 331 x 0.03 + 1 = 10.93
    EXPECT_EQ(win::expCountStep(99), 892);  // 29701 x 0.03 + 1
}

TEST(BattleWinRules, DropRateHasAResolutionOfOneThousandthPercent) {
    struct Case {
        std::string rate;
        uint32_t roll;
        bool drops;
    };
    // A rate becomes a threshold in thousandths of a percent and the roll must be below it: 12.5
    // gives 12500, so 12499 drops and 12500 does not. 0.0005 is less than one unit and text
    // without a number counts as 0, so even a roll of 0 fails.
    const Case cases[] = {
        {"100", 99999, true},         {"250", 99999, true}, {"12.5", 12499, true},
        {"12.5", 12500, false},       {"0.001", 0, true},   {"0.001", 1, false},
        {"0.0005", 0, false},         {"", 0, false},       {"abc", 0, false},
        {"30", 100000 + 29999, true},  // the roll is reduced modulo 100,000
    };
    for (const Case& c : cases) {
        FixedRolls rolls({c.roll});
        EXPECT_EQ(win::rollDropRate(c.rate), c.drops) << c.rate << " " << c.roll;
    }
}

TEST(BattleWinRules, DropTextsGiveTheirNumbersOnlyWhenTheRollSucceeds) {
    {
        // Three draws follow from a list of one number, so the single 0 has to serve them all.
        FixedRolls rolls({0});
        EXPECT_EQ(Battle::getDropItemNo("道具:[12]:100"), 12);
        EXPECT_EQ(Battle::getDropRareMoney("道具:[4]:30\n稀有货币:[4]:90"), 4);
        int pair[2] = {-1, -1};
        Battle::getDropSkillNo("道具:[8]:15\n技能:[1,10]:5", pair, 2);
        EXPECT_EQ(pair[0], 1);
        EXPECT_EQ(pair[1], 10);
    }
    {
        FixedRolls rolls({99999});
        EXPECT_EQ(Battle::getDropItemNo("道具:[12]:99"), -1);
        EXPECT_EQ(Battle::getDropRareMoney("稀有货币:[4]:90"), 0);
        int pair[2] = {-1, -1};
        Battle::getDropSkillNo("技能:[2,5]:10", pair, 2);
        EXPECT_EQ(pair[0], -1);
        EXPECT_EQ(pair[1], -1);
    }
    FixedRolls rolls({0});
    EXPECT_EQ(Battle::getDropItemNo(""), -1);
    EXPECT_EQ(Battle::getDropItemNo("技能:[2,5]:10"), -1);
    EXPECT_EQ(Battle::getDropRareMoney(""), 0);
    int untouched[2] = {-1, -1};
    Battle::getDropSkillNo("技能:[2,5]:100", untouched, 3);  // only a pair is filled
    EXPECT_EQ(untouched[0], -1);
}

TEST(BattleWinRules, EachRateIsLookedUpByItsValueText) {
    // The currency's "5]:" is found first in the item entry, so both roll at 10 percent.
    const std::string text = "道具:[5]:10\n稀有货币:[5]:80";
    // 10 percent is a threshold of 10000: the first draw, 9999, passes and the second, 10000,
    // fails, although it would pass at the currency's own 80 percent.
    FixedRolls rolls({9999, 10000});
    EXPECT_EQ(Battle::getDropItemNo(text), 5);
    EXPECT_EQ(Battle::getDropRareMoney(text), 0);
}

TEST(BattleWinRules, LevelUpCapsulesAreThoseAboveTheGivenLevelUpToTheNewOne) {
    // A row is due only with exactly three numbers, the level and a pair. {4, 1} and {6, 2, 2, 2}
    // have levels inside the ranges asked for below and are still left out.
    const std::vector<std::vector<int>> table = {{3, 6, 7}, {5, 7, 9}, {4, 1}, {6, 2, 2, 2}};
    using Due = std::vector<std::array<int, 3>>;
    EXPECT_EQ(win::dueLevelUpCapsules(table, 2, 5), (Due{{3, 6, 7}, {5, 7, 9}}));
    EXPECT_EQ(win::dueLevelUpCapsules(table, 4, 6), (Due{{5, 7, 9}}));
    EXPECT_EQ(win::dueLevelUpCapsules(table, 5, 6), Due{});
    EXPECT_EQ(win::dueLevelUpCapsules(table, 1, 2), Due{});
}

Battle::CHARACTER_DATA member(int level, int stat) {
    Battle::CHARACTER_DATA m;
    m.lv = level;
    m.atk = m.def = m.matk = m.mdef = m.agi = stat;
    m.max_hp = m.max_mp = 1 + 2 * stat;
    m.battle_max_hp = m.battle_max_mp = m.max_hp;
    m.battle_atk = stat + 7;  // a raise from the battle ends with the level-up
    return m;
}

TEST(BattleWinRules, ALevelSpreadsEightPointsAndKeepsTheHpShare) {
    Battle::CHARACTER_DATA m = member(2, 10);
    m.current_hp = 10;  // 10 of 21
    m.current_mp = 21;
    // The member's level is already the new one when applyLevelUps runs. The last argument is the
    // level before, so 1 to 2 is one level here, and 2 to 5 in the next test is three levels, 24
    // points.
    const std::array<int, 5> sums = win::applyLevelUps(m, 6, 1);
    EXPECT_EQ(std::accumulate(sums.begin(), sums.end(), 0), 8);
    EXPECT_EQ(m.atk + m.def + m.matk + m.mdef + m.agi, 58);
    EXPECT_EQ(m.max_hp, 2 + m.def + m.mdef);
    EXPECT_EQ(m.max_mp, 2 + m.atk + m.matk);
    // The share of 10 / 21 dates from before the maximum grew, and the product is cut to a whole
    // number: a new maximum of 26 would give 12.
    EXPECT_EQ(m.current_hp, int(10.0f / 21.0f * float(m.max_hp)));
    EXPECT_EQ(m.current_mp, m.max_mp);
    EXPECT_EQ(m.battle_atk, m.atk);
    EXPECT_EQ(m.battle_max_hp, m.max_hp);
    EXPECT_EQ(m.battle_lv, 2);
}

TEST(BattleWinRules, SeveralLevelsSumTheirIncrementsAndStatsStopAt255) {
    Battle::CHARACTER_DATA m = member(5, 10);
    const std::array<int, 5> sums = win::applyLevelUps(m, 6, 2);
    EXPECT_EQ(std::accumulate(sums.begin(), sums.end(), 0), 24);

    Battle::CHARACTER_DATA near = member(2, 255);
    near.def = 254;
    const std::array<int, 5> one = win::applyLevelUps(near, 2, 1);
    // Four stats already stand at 255 and def has room for 1, so one of the eight points lands, at
    // index 1, the place of def.
    EXPECT_EQ(one, (std::array<int, 5>{0, 1, 0, 0, 0}));
    EXPECT_EQ(near.def, 255);

    Battle::CHARACTER_DATA full = member(3, 255);
    EXPECT_EQ(win::applyLevelUps(full, 1, 1), (std::array<int, 5>{}));
    // The maximum is rebuilt from level, def and mdef even when no stat could grow: 511 becomes
    // 513.
    EXPECT_EQ(full.max_hp, 3 + 510);
}

TEST(BattleWinRules, AnEmptyMaximumKeepsItsValueInsteadOfDividingByZero) {
    Battle::CHARACTER_DATA m = member(2, 0);
    m.max_hp = m.max_mp = 0;
    m.current_hp = 0;
    win::applyLevelUps(m, 6, 1);
    EXPECT_EQ(m.current_hp, 0);
    EXPECT_EQ(m.max_hp, 2 + m.def + m.mdef);
}

}  // namespace
