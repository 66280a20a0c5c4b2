/*
 * Builds the query pieces that fetch the four skill slots, and reads one slot back from a result
 * row. The select list and the joins share the aliases _s1t to _s4b, so a query needs both.
 * readSkillSlot counts on the column order of skillSlotSelect, so the two must change together;
 * slot k starts 16 * (k - 1) columns after slot 1.
 */
#include "game/core/skill_slot_sql.h"

#include "game/core/common_function.h"
#include "game/core/game_state_sql.h"
#include "game/core/master_rows.h"

namespace game {

namespace {

// "#" stands for the skill slot number 1 to 4.
std::string forEachSlot(const std::string& piece) {
    std::string text;
    for (int k = 1; k <= 4; ++k) {
        text += CommonFunction::replaceString(piece, "#", std::to_string(k));
    }
    return text;
}

}  // namespace

std::string skillSlotSelect() {
    return forEachSlot(
        "_s#t.no, _s#t.name, _s#t.element, _s#t.rare, _s#t.description, _s#t.property, "
        "_s#b.no, _s#b.name, _s#b.mp, _s#b.type, _s#b.value, _s#b.hit, _s#b.category, "
        "_s#b.rare, _s#b.description, _s#b.property, ");
}

// LEFT JOIN keeps the owner's row when a slot has no matching master row. owner passes through the
// slot replacement too, so it must not contain "#".
std::string skillSlotJoins(const std::string& owner) {
    return forEachSlot("LEFT JOIN main.table_skill_top AS _s#t ON " + owner +
                       ".save_skill_no_#_t = _s#t.no LEFT JOIN main.table_skill_bottom AS _s#b "
                       "ON " +
                       owner + ".save_skill_no_#_b = _s#b.no ");
}

void readSkillSlot(sqlite3_stmt* row, int c, STRUCT_EQUIP_SKILL_DATA_TOP& top,
                   STRUCT_EQUIP_SKILL_DATA_BOTTOM& bottom) {
    top.no = readInt(row, c);
    readText(row, c + 1, top.name);
    readText(row, c + 2, top.element);
    top.rare = readInt(row, c + 3);
    readText(row, c + 4, top.description);
    readText(row, c + 5, top.property);
    bottom.no = readInt(row, c + 6);
    readText(row, c + 7, bottom.name);
    bottom.mp = readInt(row, c + 8);
    // Takes two columns, type at c + 9 and value at c + 10, so hit follows at c + 11.
    readEffects(row, c + 9, bottom.type, bottom.value);
    bottom.hit = readInt(row, c + 11);
    readText(row, c + 12, bottom.category);
    bottom.rare = readInt(row, c + 13);
    readText(row, c + 14, bottom.description);
    readText(row, c + 15, bottom.property);
}

}  // namespace game
