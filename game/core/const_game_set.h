#pragma once

#include <array>
#include <string>
#include <vector>

namespace game {

// One gift mail waiting in the global database.
struct STRUCT_MAIL_DATA {
    int no = 0;  // row key of table_mail
    std::string post_date;
    std::string message;
    std::string data_type;  // "金钱" or "dure"
    int data_qty = 0;

    bool operator==(const STRUCT_MAIL_DATA&) const = default;
};

// What the slot window shows of one save slot; used when save_date is not empty.
struct STRUCT_SAVE_DATA {
    std::string player_name;
    int lv = 1;
    std::string map_name;
    std::string save_date;  // local "%d/%d/%d %02d:%02d"
    int ending_count = 0;
    int new_game_count = 0;
    // The slot's file is there but cannot be read now (a full disk, an input/output error):
    // neither an empty slot nor one to start a new game in.
    bool unavailable = false;

    void reset();
    bool operator==(const STRUCT_SAVE_DATA&) const = default;
};

// State that outlives a game; loading never changes it.
struct STRUCT_CONST_GAME_SET {
    std::string support_id;
    std::string support_pass;
    std::string last_login_date;
    std::vector<STRUCT_MAIL_DATA> mail_list;
    // While a window shows mail_list, reloads from the database wait until it lets go.
    bool mail_list_held = false;
    std::string sound_extension;                // ".m4a" from launch on
    int game_no = 0;                            // save slot 1 to 3 of the game in play
    std::array<STRUCT_SAVE_DATA, 3> save_data;  // index = slot - 1

    bool operator==(const STRUCT_CONST_GAME_SET&) const = default;
};

}  // namespace game
