/*
 * Fills a fresh battle record from the script command, with the places where the script resumes,
 * then starts the battle through readyBattle.
 */
#include <cstdlib>
#include <string>

#include "game/core/game_state.h"
#include "game/field/dungeon.h"

namespace game {

void Dungeon::runEventBattle(const std::string& text) {
    const std::string groups = getEventTagValue(text, "#戦闘:");
    const std::string staging = getEventTagValue(text, "戦闘演出:");
    const std::string lose = getEventTagValue(text, "負け:");

    STRUCT_CURRENT_BATTLE_STATUS& battle = app_->current_battle_status;
    // Clearing the whole record first keeps values of an earlier battle out of this one.
    battle = STRUCT_CURRENT_BATTLE_STATUS{};
    battle.is_event_battle = true;
    battle.resume_event_no = runningEvent_ ? runningEvent_->getEventNo() : -1;
    // A battle at index 4 resumes at 5.
    battle.resume_command_index = (runningEvent_ ? runningEvent_->getCommandIndex() : 0) + 1;
    // "負け:" counts commands from 1; the record keeps an index.
    battle.lose_command_index = lose.empty() ? -1 : std::atoi(lose.c_str()) - 1;
    if (!staging.empty()) {
        battleStaging_ = std::atoi(staging.c_str());
    }
    readyBattle(groups);
}

}  // namespace game
