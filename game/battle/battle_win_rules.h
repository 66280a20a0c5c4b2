#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/battle/battle.h"

namespace game::battle_win {

constexpr int kMaxLevel = 100;
constexpr int kMaxExp = 1000000;
constexpr int kMaxMoney = 999999999;

// Experience a character of that level has reached: L cubed.
int levelExp(int level);
// What one beaten enemy gives; a positive option value wins over the level formula.
int enemyExp(int level, int optionExp);
int enemyMoney(int level, int optionMoney);
// Experience counted up per frame for a member of that level.
int expCountStep(int level);
// One roll against a rate in percent with 0.001 resolution; an empty rate never drops.
bool rollDropRate(const std::string& rate);

// Level-up capsule table entries {level, top, bottom} given when a member goes past
// `alreadyGiven` up to `level`; entries without exactly three numbers are skipped.
std::vector<std::array<int, 3>> dueLevelUpCapsules(const std::vector<std::vector<int>>& table,
                                                   int alreadyGiven, int level);

// Raises the base stats of a member for the levels from `fromLevel` to its `lv`, keeps its HP
// and SP share of the new maxima and sets its battle values back to the base. Returns the
// summed increments of attack, defence, special attack, special defence and agility.
std::array<int, 5> applyLevelUps(Battle::CHARACTER_DATA& member, int growthType, int fromLevel);

}  // namespace game::battle_win
