/*
 * Looks up combatants by linear search through their lists and puts the pending command back to
 * neutral values.
 */
#include <algorithm>

#include "game/battle/battle.h"

namespace game {

bool Battle::CHARACTER_DATA::isLiving() const {
    return std::find(current_status.begin(), current_status.end(), kStatusDead) ==
           current_status.end();
}

void Battle::resetSelection() {
    commandKind = 0;
    commandSkillSlot = 4;
    commandEffectStep = 0;
    commandItemIndex = -1;
    commandTarget = -1;
}

// Points into characters itself, so a later sort can leave another combatant behind the same
// pointer.
Battle::CHARACTER_DATA* Battle::findCharacter(bool enemy, int position) {
    for (auto& character : characters) {
        if (character.is_enemy == enemy && character.position == position) {
            return &character;
        }
    }
    return nullptr;
}

}  // namespace game
