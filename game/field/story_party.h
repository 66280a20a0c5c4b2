#pragma once

#include "game/core/rule_enums.h"
#include "game/core/status_records.h"

namespace game {

// Full HP and SP and no ailment, as a night at the inn gives: HP = level + defence + special
// defence, SP = level + attack + special attack.
inline void healAsAtInn(STRUCT_STATUS_DATA& member) {
    member.current_hp = member.lv + member.def + member.mdef;
    member.current_mp = member.lv + member.atk + member.matk;
    member.current_status = {kStatusNormal};
}

}  // namespace game
