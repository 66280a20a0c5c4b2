#include "game/core/game_records.h"

namespace game {

// Each reset restores the defaults of the member initialisers, so a field added later with its
// default cannot be forgotten here.

void STRUCT_EQUIP_SKILL_DATA_TOP::reset() {
    *this = STRUCT_EQUIP_SKILL_DATA_TOP{};
}

void STRUCT_EQUIP_SKILL_DATA_BOTTOM::reset() {
    *this = STRUCT_EQUIP_SKILL_DATA_BOTTOM{};
}

void STRUCT_MYSET_DATA::reset() {
    *this = STRUCT_MYSET_DATA{};
}

void STRUCT_STATUS_DATA::reset() {
    *this = STRUCT_STATUS_DATA{};
}

void STRUCT_SAVE_DATA::reset() {
    *this = STRUCT_SAVE_DATA{};
}

void STRUCT_CURRENT_GAME_SET::reset() {
    *this = STRUCT_CURRENT_GAME_SET{};
}

}  // namespace game
