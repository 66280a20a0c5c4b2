/*
 * Copies the current row of a statement into capsule and item records by fixed offsets from a
 * first column. The SELECT list must therefore keep the exact order read here. Both effect columns
 * go through readEffects, which turns their texts into lists.
 */
#include "game/core/master_rows.h"

#include <string>

#include "game/core/common_function.h"
#include "game/core/effect_values.h"
#include "game/core/game_state_sql.h"

namespace game {

void readEffects(sqlite3_stmt* row, int first, std::vector<kSkillType>& type,
                 std::vector<int>& value) {
    std::string types;
    std::string values;
    readText(row, first, types);
    readText(row, first + 1, values);
    type = CommonFunction::convertStringToVectorSkillType(types);
    // The values are fitted to the kinds, so type has to be converted first.
    value = fitEffectValues(type, CommonFunction::convertStringToVectorInt(values));
}

void readTopColumns(sqlite3_stmt* row, int c, STRUCT_SKILL_DATA_TOP& top) {
    readText(row, c, top.name);
    readText(row, c + 1, top.element);
    top.rare = readInt(row, c + 2);
    top.buy_price = readInt(row, c + 3);
    top.sell_price = readInt(row, c + 4);
    readText(row, c + 5, top.description);
    readText(row, c + 6, top.property);
}

void readBottomColumns(sqlite3_stmt* row, int c, STRUCT_SKILL_DATA_BOTTOM& bottom) {
    readText(row, c, bottom.name);
    bottom.mp = readInt(row, c + 1);
    // Takes two columns, c + 2 and c + 3, so hit follows at c + 4. With c = 1 the kinds are in
    // column 3, the values in 4 and hit in 5.
    readEffects(row, c + 2, bottom.type, bottom.value);
    bottom.hit = readInt(row, c + 4);
    readText(row, c + 5, bottom.category);
    bottom.rare = readInt(row, c + 6);
    bottom.buy_price = readInt(row, c + 7);
    bottom.sell_price = readInt(row, c + 8);
    readText(row, c + 9, bottom.description);
    readText(row, c + 10, bottom.property);
}

// Leaves no and qty as they are; the caller sets them.
void readItemColumns(sqlite3_stmt* row, int c, STRUCT_ITEM_DATA& item) {
    readText(row, c, item.name);
    readEffects(row, c + 1, item.type, item.value);
    item.buy_price = readInt(row, c + 3);
    item.sell_price = readInt(row, c + 4);
    readText(row, c + 5, item.description);
    readText(row, c + 6, item.property);
}

}  // namespace game
