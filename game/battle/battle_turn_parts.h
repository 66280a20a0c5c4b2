#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "game/battle/battle.h"

namespace engine {
class Node;
}

namespace game::battle_turn {

// Runs `step` on `node` after `seconds`, as an action sequence of that node.
void runAfter(engine::Node* node, float seconds, std::function<void()> step);
bool hasStatus(const Battle::CHARACTER_DATA& character, int status);
bool hasType(const std::vector<kSkillType>& types, int type);
// battle value / base value - 1 of one of the five stats (0 attack .. 4 agility); 0 when the
// base is 0, which the master data can hold.
float statRatio(const Battle::CHARACTER_DATA& character, int stat);
int& battleStat(Battle::CHARACTER_DATA& character, int stat);
int baseStat(const Battle::CHARACTER_DATA& character, int stat);
// A text label of size 16 with the black outline of 2, coloured.
engine::Node* outlinedLabel(const std::string& text, const engine::Color3B& color);

}  // namespace game::battle_turn
