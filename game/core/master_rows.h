#pragma once

#include <vector>

#include "game/core/item_records.h"
#include "game/core/rule_enums.h"
#include "game/core/skill_records.h"

struct sqlite3_stmt;

namespace game {

// Readers of the master's columns of a capsule half or an item, in the order the owned lists
// and their additions select them, from column first on.

// type and value (two text columns): the effect kinds and one value per kind.
void readEffects(sqlite3_stmt* row, int first, std::vector<kSkillType>& type,
                 std::vector<int>& value);
// name, element, rare, buy_price, sell_price, description, property.
void readTopColumns(sqlite3_stmt* row, int first, STRUCT_SKILL_DATA_TOP& top);
// name, mp, type, value, hit, category, rare, buy_price, sell_price, description, property.
void readBottomColumns(sqlite3_stmt* row, int first, STRUCT_SKILL_DATA_BOTTOM& bottom);
// name, type, value, buy_price, sell_price, description, property.
void readItemColumns(sqlite3_stmt* row, int first, STRUCT_ITEM_DATA& item);

}  // namespace game
