#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "game/core/item_records.h"
#include "game/core/skill_records.h"
#include "game/core/status_records.h"

namespace game {

// The running game: row 0 of the working save's table_save plus the party, the owned capsule
// halves and items, the known characters and the saved loadouts. Positions are tile positions.
struct STRUCT_CURRENT_GAME_SET {
    bool is_game_loaded = false;       // a saved game was just loaded; the next field clears it
    float transition_duration = 1.0f;  // seconds of the next scene transition
    std::string sex = "男";
    std::string player_name;
    int player_growth_type = 0;  // kGrowthType
    int money = 0;               // 0 to 999,999,999
    int rare_money = 0;          // 0 to 999,999,999
    // What an open gift-mail window has added to money and rare_money for mail it has not
    // claimed yet. Every save leaves it out: no save may hold a gift whose mail still waits.
    int unclaimed_money = 0;
    int unclaimed_rare_money = 0;
    std::vector<int> map_menu_on;  // released field-menu buttons (1 to 5)
    std::string map_type;
    std::string map_name;
    engine::Vec2 map_pos;
    int map_direction = 0;  // 0 down, 1 up, 2 left, 3 right
    std::string current_bgm;
    std::string dungeon_gate_map_type;
    std::string dungeon_gate_map_name;
    engine::Vec2 dungeon_gate_pos;
    bool dungeon_no_escape = false;
    bool dungeon_no_encount = false;
    int dungeon_encount_change_count = 0;  // >0 no encounters, <0 more encounters
    std::string nearest_facility_map_type;
    std::string nearest_facility_map_name;
    engine::Vec2 nearest_facility_map_pos;
    bool nearest_facility_in_dungeon = false;
    std::string nearest_facility_in_dungeon_tmp_dungeon_gate_map_type;
    std::string nearest_facility_in_dungeon_tmp_dungeon_gate_map_name;
    engine::Vec2 nearest_facility_in_dungeon_tmp_dungeon_gate_pos;
    std::string status_sort_skill_condition;
    std::string friend_sort_condition;
    std::string player_file_source;  // "charas/player_male.png" or "charas/player_female.png"
    std::array<STRUCT_STATUS_DATA, 4> party;  // slot 0 leads
    std::vector<STRUCT_SKILL_DATA_TOP> skill_top_list;
    std::vector<STRUCT_SKILL_DATA_BOTTOM> skill_bottom_list;
    std::vector<STRUCT_ITEM_DATA> item_list;  // sorted by no
    std::vector<int> character_list;          // sorted, no duplicates
    std::vector<STRUCT_MYSET_DATA> myset_list;
    int ending_count = 0;
    int new_game_count = 0;
    int purchase_price = 0;
    float current_version = 0.0f;  // data version of the save
    // One per gift-mail close this game has saved: lets a close cut short between the two
    // databases be finished or undone at the next start-up.
    std::vector<std::string> mail_receipts;

    void reset();
    bool operator==(const STRUCT_CURRENT_GAME_SET&) const = default;
};

}  // namespace game
