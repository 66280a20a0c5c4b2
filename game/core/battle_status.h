#pragma once

#include <string>

namespace game {

// The hand-over from the field to a battle and back; enemy_group_no -1 = no battle pending.
struct STRUCT_CURRENT_BATTLE_STATUS {
    int enemy_group_no = -1;
    int battle_staging_no = -1;
    std::string return_bgm;  // field music to restore after the battle
    bool is_event_battle = false;
    int resume_event_no = -1;
    int resume_command_index = -1;  // command to run after the battle
    int lose_command_index = -1;    // -1 = a defeat is a normal defeat

    bool operator==(const STRUCT_CURRENT_BATTLE_STATUS&) const = default;
};

}  // namespace game
