#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/skill_records.h"

namespace game {

// One character as the party and the menus see it; no -1 = empty party slot, 0 = the hero.
struct STRUCT_STATUS_DATA {
    int no = -1;
    std::string name;
    std::string sex;  // "男" or "女"
    std::string file_source;
    int growth_type = 0;  // kGrowthType
    // Capsules brought at given levels: {level, capsule-top no, capsule-bottom no}.
    std::vector<std::vector<int>> lv_up_bonus_list;
    int current_hp = 0;
    int current_mp = 0;
    std::vector<int> current_status;  // kStatus codes, ascending
    int exp = 0;
    // The highest level whose level-up capsules were already received.
    int lv_up_bonus = 100;
    int lv = 1;
    int atk = 0;
    int def = 0;
    int matk = 0;
    int mdef = 0;
    int agi = 0;
    // Slot 0 is the main skill, slots 1 to 3 the sub skills.
    std::array<STRUCT_EQUIP_SKILL_DATA_TOP, 4> equip_skill_top;
    std::array<STRUCT_EQUIP_SKILL_DATA_BOTTOM, 4> equip_skill_bottom;
    bool is_possible_party = false;
    bool is_leave_party = true;
    int entry_party = 0;  // joins so far, stopping at the largest int

    void reset();
    bool operator==(const STRUCT_STATUS_DATA&) const = default;
};

}  // namespace game
