#pragma once

#include <string>

#include "game/core/skill_records.h"

struct sqlite3_stmt;

namespace game {

// The four equipped skill slots as the character and loadout queries read them: for each slot
// 16 columns, six of the master top and ten of the master bottom.
inline constexpr int kSkillSlotColumns = 16;

// "_s1t.no, ... _s4b.property, " (ends with ", ").
std::string skillSlotSelect();
// The LEFT JOINs of the slots' master halves on owner's save_skill_no_<k>_t / _b columns.
std::string skillSlotJoins(const std::string& owner);
// Reads one slot from column first on; the prices and effect_no stay 0.
void readSkillSlot(sqlite3_stmt* row, int first, STRUCT_EQUIP_SKILL_DATA_TOP& top,
                   STRUCT_EQUIP_SKILL_DATA_BOTTOM& bottom);

}  // namespace game
