#pragma once

#include <vector>

#include "game/core/rule_enums.h"

namespace game {

// One power value per effect type: when the lengths differ, the values become as many copies
// of the first value read (0 when there was none) as there are types. Applied whenever a
// capsule bottom or an item is read from the database.
std::vector<int> fitEffectValues(const std::vector<kSkillType>& types,
                                 const std::vector<int>& values);

}  // namespace game
