/*
 * Fills characters with everyone who takes part in the battle. setBattleData copies the party from
 * the game state, appends the enemies from the database, sets the battle values of both and then
 * attaches the skills. readSkills fetches the skills of all combatants in one query and matches
 * rows to characters by index, and takePartySkills then replaces the party's skill texts and
 * numbers with those in the game state. The steps depend on this order, and characters must not be
 * reordered between them.
 */
#include <cstdio>
#include <string>

#include "game/battle/battle.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/game_state_sql.h"

namespace game {

namespace {

std::string textAt(sqlite3_stmt* row, int column) {
    std::string text;
    readText(row, column, text);
    return text;
}

// Fills the slot's description and completeness from the two halves' names.
void completeSkill(Battle::SKILL_DATA& skill, const std::string& topDescription,
                   const std::string& bottomDescription) {
    // With one half missing, the flag and description are left untouched, so both callers clear
    // them beforehand.
    if (!skill.top_name.empty() && !skill.bottom_name.empty()) {
        skill.is_complete = true;
        skill.description = topDescription + "\n" + bottomDescription;
    }
}

// Values as long as the types: copies of the first value (0 when there is none).
void matchValues(Battle::SKILL_DATA& skill) {
    // Lets types and values be walked with one index. With three types and the values 50, 20 the
    // result is 50, 50, 50; lists that already match in length are kept.
    if (skill.value.size() != skill.type.size()) {
        const int first = skill.value.empty() ? 0 : skill.value.front();
        skill.value.assign(skill.type.size(), first);
    }
}

}  // namespace

// Party members come first in characters and enemies after them. Both sides number their positions
// from 1, so a position identifies a combatant only together with is_enemy.
void Battle::setBattleData() {
    characters.clear();
    const auto& party = app->current_game_set.party;
    for (size_t i = 0; i < party.size(); ++i) {
        const STRUCT_STATUS_DATA& record = party[i];
        if (record.no == -1) {
            continue;
        }
        CHARACTER_DATA c;
        // Taken from the slot and not from the number of members found: with slots 0 and 2 filled,
        // the positions are 1 and 3.
        c.position = int(i) + 1;
        c.no = record.no;
        c.name = record.name;
        c.file_source = record.file_source;
        c.lv = record.lv;
        c.atk = record.atk;
        c.def = record.def;
        c.matk = record.matk;
        c.mdef = record.mdef;
        c.agi = record.agi;
        // The maximums are derived and not stored: level 10, defence 20 and magic defence 15 give
        // 45 HP. SP uses the two attack values in the same way.
        c.max_hp = c.lv + c.def + c.mdef;
        c.max_mp = c.lv + c.atk + c.matk;
        c.current_hp = record.current_hp;
        c.current_mp = record.current_mp;
        c.current_status = record.current_status;
        c.exp = record.exp;
        c.is_save_data = true;
        // A member who enters the battle fallen counts as having acted, so no action is expected
        // from them.
        c.is_action_already = !c.isLiving();
        for (size_t k = 0; k < 4; ++k) {
            c.equip_skill_no[k] = {record.equip_skill_top[k].no, record.equip_skill_bottom[k].no};
        }
        characters.push_back(c);
    }
    readEnemies();
    // Runs after readEnemies so that enemies get their battle values too. The plain values stay as
    // the base, while the battle_ copies can change during the fight.
    for (CHARACTER_DATA& c : characters) {
        c.battle_lv = c.lv;
        c.battle_atk = c.atk;
        c.battle_def = c.def;
        c.battle_matk = c.matk;
        c.battle_mdef = c.mdef;
        c.battle_agi = c.agi;
        c.battle_max_hp = c.max_hp;
        c.battle_max_mp = c.max_mp;
    }
    readSkills();
    takePartySkills();
}

// Turns the four enemy columns of the group row into four rows, then joins the character data to
// each. On a failed query no enemies are added.
void Battle::readEnemies() {
    MasterConnection connection;
    std::string groups;
    for (int slot = 1; slot <= 4; ++slot) {
        // UNION ALL keeps duplicates, so the same enemy can fill two slots; a plain UNION would
        // merge them. The first SELECT names the columns for all four, and they share ?1, so one
        // bound value serves them all.
        groups += slot == 1 ? "SELECT " : " UNION ALL SELECT ";
        groups += "enemy_no_" + std::to_string(slot) +
                  (slot == 1 ? " AS c_no, 1 AS is_enemy" : ", 1") +
                  " FROM main.table_battle_enemy_group WHERE no = ?1";
    }
    const std::string sql =
        "SELECT _1.c_no, _1.is_enemy, _2.name, _2.lv, _2.atk, _2.def, _2.matk, _2.mdef, _2.agi, "
        "_2.master_skill_no_1_t, _2.master_skill_no_1_b, _2.master_skill_no_2_t, "
        "_2.master_skill_no_2_b, _2.master_skill_no_3_t, _2.master_skill_no_3_b, "
        "_2.master_skill_no_4_t, _2.master_skill_no_4_b, _2.file_source, "
        "_2.battle_file_source, _2.ai, _2.actions, _3.no, _2.option_hp, _2.option_mp, "
        "_2.resists, _2.option_money, _2.option_exp, _2.drop_detail, _2.is_possible_party "
        "FROM ((" +
        groups +
        ") AS _1 LEFT JOIN main.table_character AS _2 ON _1.c_no = _2.no) "
        "LEFT JOIN save.table_character AS _3 ON _1.c_no = _3.no";
    if (!connection.isOpen() || !connection.prepare(sql, {std::int64_t(enemyGroupNo)})) {
        return;
    }
    int position = 0;
    while (connection.step()) {
        sqlite3_stmt* row = connection.row();
        // Counted before the empty slot is skipped, so gaps are kept: the numbers 5, -1, 7, -1
        // give positions 1 and 3. This also relies on the rows arriving in slot order.
        ++position;
        if (readInt(row, 0) == -1) {
            continue;
        }
        CHARACTER_DATA c;
        c.position = position;
        c.no = readInt(row, 0);
        c.is_enemy = readInt(row, 1) != 0;
        c.name = textAt(row, 2);
        c.lv = readInt(row, 3);
        c.atk = readInt(row, 4);
        c.def = readInt(row, 5);
        c.matk = readInt(row, 6);
        c.mdef = readInt(row, 7);
        c.agi = readInt(row, 8);
        for (int k = 0; k < 4; ++k) {
            // The pairs of top and bottom numbers fill columns 9 to 16; for k = 1 these are 11 and
            // 12.
            c.equip_skill_no[size_t(k)] = {readInt(row, 9 + 2 * k), readInt(row, 10 + 2 * k)};
        }
        c.file_source = textAt(row, 17);
        c.battle_file_source = textAt(row, 18);
        // A battle picture of this kind is really a character sheet. Moving it to file_source and
        // clearing the other field makes initEnemy cut a single cell from it instead of halving
        // it.
        if (c.battle_file_source.size() > 9 &&
            c.battle_file_source.find("_CHIP_.png") != std::string::npos) {
            c.file_source = c.battle_file_source;
            c.battle_file_source.clear();
        }
        c.ai = CommonFunction::convertStringToVectorInt(textAt(row, 19));
        // A stored count of 0 or less still gives the enemy one action.
        c.actions = std::max(1, readInt(row, 20));
        // True when the save table holds a character with the enemy's number. initEnemy uses it to
        // choose the colour of the name.
        c.is_save_data = readInt(row, 21) != 0;
        // A positive stored value replaces the formula that the party uses; 0 or less means the
        // formula applies.
        c.max_hp = readInt(row, 22) > 0 ? readInt(row, 22) : c.lv + c.def + c.mdef;
        c.max_mp = readInt(row, 23) > 0 ? readInt(row, 23) : c.lv + c.atk + c.matk;
        c.resists = CommonFunction::convertStringToVectorInt(textAt(row, 24));
        c.option_money = readInt(row, 25);
        c.option_exp = readInt(row, 26);
        c.drop_detail = textAt(row, 27);
        c.is_possible_party = readInt(row, 28) != 0;
        c.current_hp = c.max_hp;
        c.current_mp = c.max_mp;
        c.current_status = {0};
        characters.push_back(c);
    }
}

// Loads the four skills of every combatant at once. The result has 80 columns: ten per skill in 0
// to 39, three from the top half and seven from the bottom half, then ten effects per skill in 40
// to 79. The reading loop depends on this layout, so a new column shifts every index after it.
void Battle::readSkills() {
    // Without combatants the inner SELECT would be empty and the statement invalid.
    if (characters.empty()) {
        return;
    }
    std::string select = "SELECT ";
    for (int k = 1; k <= 4; ++k) {
        const std::string t = "_tmst" + std::to_string(k);
        const std::string b = "_tmsb" + std::to_string(k);
        select += t + ".name, " + t + ".element, " + t + ".description, " + b + ".name, " + b +
                  ".mp, " + b + ".type, " + b + ".value, " + b + ".hit, " + b + ".category, " + b +
                  ".description, ";
    }
    for (int k = 1; k <= 4; ++k) {
        for (int e = 1; e <= 10; ++e) {
            select += "_se" + std::to_string(k) + ".effect_" + std::to_string(e) +
                      (k == 4 && e == 10 ? " " : ", ");
        }
    }
    // One literal row per combatant; table_save row 0 is a source of exactly one row.
    std::string rows;
    for (size_t j = 0; j < characters.size(); ++j) {
        rows += j == 0 ? "SELECT " : " UNION ALL SELECT ";
        for (int k = 1; k <= 4; ++k) {
            char part[64];
            const auto& halves = characters[j].equip_skill_no[size_t(k - 1)];
            // Numbers 12 and 34 in the first slot give "12 AS ms1t, 34 AS ms1b ". Even two
            // integers of eleven characters need 42 bytes with the terminator, so the text fits.
            std::snprintf(part, sizeof part, "%d AS ms%dt, %d AS ms%db ", halves.first, k,
                          halves.second, k);
            rows += (k == 1 ? "" : ", ") + std::string(part);
        }
        rows += " FROM save.table_save WHERE no = 0 ";
    }
    std::string sql = select + "FROM (" + rows + ") AS _1";
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        // Left joins keep the row when a half is missing and leave its columns null. Dropping the
        // row would shift all later combatants onto the wrong skills. Effects hang on the bottom
        // half alone.
        sql += " LEFT JOIN main.table_skill_top AS _tmst" + n + " ON _1.ms" + n + "t = _tmst" + n +
               ".no LEFT JOIN main.table_skill_bottom AS _tmsb" + n + " ON _1.ms" + n +
               "b = _tmsb" + n + ".no LEFT JOIN main.table_skill_effect AS _se" + n + " ON _tmsb" +
               n + ".effect_no = _se" + n + ".no";
    }
    MasterConnection connection;
    if (!connection.isOpen() || !connection.prepare(sql)) {
        return;
    }
    for (size_t j = 0; j < characters.size() && connection.step(); ++j) {
        sqlite3_stmt* row = connection.row();
        CHARACTER_DATA& c = characters[j];
        for (int k = 0; k < 4; ++k) {
            const int at = 10 * k;
            SKILL_DATA& skill = c.skill[size_t(k)];
            // Starts from a blank skill so that no flag, description or effect survives from an
            // earlier read.
            skill = SKILL_DATA{};
            skill.top_name = textAt(row, at);
            skill.element = textAt(row, at + 1);
            skill.bottom_name = textAt(row, at + 3);
            skill.mp = readInt(row, at + 4);
            skill.type = CommonFunction::convertStringToVectorSkillType(textAt(row, at + 5));
            skill.value = CommonFunction::convertStringToVectorInt(textAt(row, at + 6));
            skill.hit = readInt(row, at + 7);
            skill.category = textAt(row, at + 8);
            matchValues(skill);
            completeSkill(skill, textAt(row, at + 2), textAt(row, at + 9));
            for (int e = 0; e < 10; ++e) {
                // The third skill, k = 2, has its top name in column 20 and its effects from
                // column 60.
                const int column = 40 + 10 * k + e;
                // The first null ends the list: with effects 1 and 2 set and 3 null, two are
                // stored and anything behind the gap is ignored.
                if (isNull(row, column)) {
                    break;
                }
                skill.effects.push_back(textAt(row, column));
            }
        }
        // A combatant's element is that of the top half of the first skill.
        c.element = c.skill[0].element;
    }
}

// Replaces what readSkills found for party members with the halves stored in their record. The
// effects are not part of this copy, so those read from the database stay in place.
void Battle::takePartySkills() {
    const auto& party = app->current_game_set.party;
    for (CHARACTER_DATA& c : characters) {
        if (c.is_enemy) {
            continue;
        }
        const STRUCT_STATUS_DATA* record = nullptr;
        for (const auto& candidate : party) {
            if (candidate.no == c.no) {
                record = &candidate;
                break;
            }
        }
        if (!record) {
            continue;
        }
        for (size_t k = 0; k < 4; ++k) {
            const auto& top = record->equip_skill_top[k];
            const auto& bottom = record->equip_skill_bottom[k];
            SKILL_DATA& skill = c.skill[k];
            // The record decides: a half missing there leaves the slot incomplete.
            skill.is_complete = false;
            skill.description.clear();
            skill.top_name = top.name;
            skill.element = top.element;
            skill.bottom_name = bottom.name;
            skill.mp = bottom.mp;
            skill.type = bottom.type;
            skill.value = bottom.value;
            skill.hit = bottom.hit;
            skill.category = bottom.category;
            completeSkill(skill, top.description, bottom.description);
        }
        // Taken again because the first skill's element may just have changed; the party panel's
        // bar is coloured by it.
        c.element = c.skill[0].element;
    }
}

}  // namespace game
