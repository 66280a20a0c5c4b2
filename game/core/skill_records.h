#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/rule_enums.h"

namespace game {

// The top half of one equipped skill (a capsule top), a copy of its master row; no 0 = empty.
struct STRUCT_EQUIP_SKILL_DATA_TOP {
    int no = 0;
    std::string name;
    std::string element;  // "0" to "4"
    int rare = 0;
    int buy_price = 0;
    int sell_price = 0;
    std::string description;
    std::string property;

    void reset();
    bool operator==(const STRUCT_EQUIP_SKILL_DATA_TOP&) const = default;
};

// The bottom half of one equipped skill (a capsule bottom); no 0 = empty.
struct STRUCT_EQUIP_SKILL_DATA_BOTTOM {
    int no = 0;
    std::string name;
    int mp = 0;  // SP cost
    std::vector<kSkillType> type;
    std::vector<int> value;  // one per entry of type
    int hit = 0;
    std::string category;
    int rare = 0;
    int buy_price = 0;
    int sell_price = 0;
    std::string description;
    std::string property;
    int effect_no = 0;

    void reset();
    bool operator==(const STRUCT_EQUIP_SKILL_DATA_BOTTOM&) const = default;
};

// One owned kind of capsule top; qty counts the copies not equipped (0 keeps the entry).
// The master data follows qty and get_date field for field as in STRUCT_EQUIP_SKILL_DATA_TOP.
struct STRUCT_SKILL_DATA_TOP {
    int qty = 0;
    std::string get_date;  // last quantity change, local "%d-%02d-%02d %02d:%02d:%02d"
    int no = 0;
    std::string name;
    std::string element;
    int rare = 0;
    int buy_price = 0;
    int sell_price = 0;
    std::string description;
    std::string property;

    bool operator==(const STRUCT_SKILL_DATA_TOP&) const = default;
};

// One owned kind of capsule bottom.
// The master data follows as in STRUCT_EQUIP_SKILL_DATA_BOTTOM.
struct STRUCT_SKILL_DATA_BOTTOM {
    int qty = 0;
    std::string get_date;
    int no = 0;
    std::string name;
    int mp = 0;
    std::vector<kSkillType> type;
    std::vector<int> value;
    int hit = 0;
    std::string category;
    int rare = 0;
    int buy_price = 0;
    int sell_price = 0;
    std::string description;
    std::string property;
    int effect_no = 0;

    bool operator==(const STRUCT_SKILL_DATA_BOTTOM&) const = default;
};

// One saved skill loadout: the eight halves of four skill slots.
struct STRUCT_MYSET_DATA {
    std::array<STRUCT_EQUIP_SKILL_DATA_TOP, 4> equip_skill_top;
    std::array<STRUCT_EQUIP_SKILL_DATA_BOTTOM, 4> equip_skill_bottom;
    bool is_unlocked = true;

    void reset();
    bool operator==(const STRUCT_MYSET_DATA&) const = default;
};

}  // namespace game
