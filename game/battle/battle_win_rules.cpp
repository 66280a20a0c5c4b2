/*
 * Does the arithmetic that follows a won battle: what enemies give, how fast experience counts up,
 * whether something drops, which capsules are due and how a member grows. The enemy formulas and
 * the count-up step come from the difference between the cubes of two neighbouring levels. The
 * functions keep no state between calls, and applyLevelUps is the one that changes its argument.
 */
#include "game/battle/battle_win_rules.h"

#include <algorithm>
#include <cstdlib>

#include "engine/platform/random.h"
#include "game/core/game_config.h"

namespace game::battle_win {

int levelExp(int level) {
    return level * level * level;
}

namespace {
// Integer part of the experience a level needs per level held. A level of 0 from the master
// data is divided as 1.
int levelQuotient(int level) {
    // Level 10 needs 1331 - 1000 = 331, so the quotient is 33. Without option values enemyExp then
    // gives 33 and enemyMoney 10 + 33 / 2 = 26.
    const double need = double(levelExp(level + 1)) - double(levelExp(level));
    return int(need / double(std::max(level, 1)));
}
}  // namespace

int enemyExp(int level, int optionExp) {
    if (optionExp > 0) {
        return optionExp;
    }
    return std::max(1, levelQuotient(level));
}

int enemyMoney(int level, int optionMoney) {
    if (optionMoney > 0) {
        return optionMoney;
    }
    const int quotient = levelQuotient(level);
    return std::max(1, quotient < 1 ? level : level + quotient / 2);
}

int expCountStep(int level) {
    const float need = float(levelExp(level + 1) - levelExp(level));
    // The added 1 keeps the step from being 0 at low levels; level 10 gives int(9.93 + 1) = 10.
    return int(need * 0.03f + 1.0f);
}

bool rollDropRate(const std::string& rate) {
    if (rate.empty()) {
        return false;
    }
    // "12.5" becomes 12500 out of 100000. Text that is no number reads as 0 and never hits.
    const int threshold = int(std::strtof(rate.c_str(), nullptr) * 1000.0f);
    return int(engine::randomU32() % 100000u) < threshold;
}

std::vector<std::array<int, 3>> dueLevelUpCapsules(const std::vector<std::vector<int>>& table,
                                                   int alreadyGiven, int level) {
    std::vector<std::array<int, 3>> due;
    for (const std::vector<int>& entry : table) {
        if (entry.size() == 3 && entry[0] > alreadyGiven && entry[0] <= level) {
            due.push_back({entry[0], entry[1], entry[2]});
        }
    }
    return due;
}

namespace {
// HP or SP kept at the same share of a new maximum.
int keepShare(int current, int oldMaximum, int newMaximum) {
    // Without an old maximum there is no share to keep, and the division would be by 0.
    if (oldMaximum <= 0) {
        return current;
    }
    return int(float(current) / float(oldMaximum) * float(newMaximum));
}
}  // namespace

std::array<int, 5> applyLevelUps(Battle::CHARACTER_DATA& m, int growthType, int fromLevel) {
    std::array<int, 5> sums{};
    std::array<int*, 5> stats = {&m.atk, &m.def, &m.matk, &m.mdef, &m.agi};
    for (int level = fromLevel; level < m.lv; ++level) {
        // Asked anew for each level, with the stats as raised so far.
        const std::vector<int> plus = GameConfig::GET_AUTO_ASSIGN_STATUS_POINT(
            growthType, {m.atk, m.def, m.matk, m.mdef, m.agi});
        for (size_t i = 0; i < sums.size() && i < plus.size(); ++i) {
            *stats[i] += plus[i];
            sums[i] += plus[i];
        }
    }
    // Read before the maxima are overwritten, as keepShare needs both: 30 of 40 HP becomes 45 of
    // 60.
    const int oldMaxHp = m.max_hp;
    const int oldMaxMp = m.max_mp;
    m.max_hp = m.lv + m.def + m.mdef;
    m.max_mp = m.lv + m.atk + m.matk;
    m.current_hp = keepShare(m.current_hp, oldMaxHp, m.max_hp);
    m.current_mp = keepShare(m.current_mp, oldMaxMp, m.max_mp);
    m.battle_lv = m.lv;
    m.battle_atk = m.atk;
    m.battle_def = m.def;
    m.battle_matk = m.matk;
    m.battle_mdef = m.mdef;
    m.battle_agi = m.agi;
    m.battle_max_hp = m.max_hp;
    m.battle_max_mp = m.max_mp;
    return sums;
}

}  // namespace game::battle_win
