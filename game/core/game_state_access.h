#pragma once

#include <algorithm>

#include "game/core/game_state.h"

namespace game {

// The records of the running application, for the game-state operations.
inline STRUCT_CURRENT_GAME_SET& currentGame() {
    return GameState::getInstance()->current_game_set;
}
inline STRUCT_CONST_GAME_SET& constGame() {
    return GameState::getInstance()->const_game_set;
}

// The first party slot holding characterNo (-1 finds an empty slot); -1 when there is none.
inline int partySlotOf(int characterNo) {
    const auto& party = currentGame().party;
    for (int i = 0; i < static_cast<int>(party.size()); ++i) {
        if (party[i].no == characterNo) {
            return i;
        }
    }
    return -1;
}

// The first owned entry (item or capsule half) with this number, or null.
template <typename List>
auto* findOwned(List& list, int no) {
    auto it = std::find_if(list.begin(), list.end(), [no](const auto& e) { return e.no == no; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace game
