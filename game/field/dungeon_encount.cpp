/*
 * Decides whether a step brings a battle: a counter has to pass a threshold before a random roll
 * is made, and a temporary rate change counts down beside it.
 */
#include "engine/platform/random.h"
#include "game/core/game_state.h"
#include "game/field/dungeon.h"

namespace game {

int Dungeon::isEncount() {
    const STRUCT_CURRENT_GAME_SET& game = app_->current_game_set;
    if (game.dungeon_no_encount || encount_ <= 0 || isBattle_) {
        return 0;
    }
    const int change = game.dungeon_encount_change_count;
    if (change > 0) {
        return 0;
    }
    // With encount_ 10 and base 100 the counter grows by 5 a call, so the twentieth call is the
    // first to roll, at 10 in 100. With base 20 it is the fourth, at 10 in 20.
    const unsigned base = change < 0 ? 20u : 100u;
    // No roll until the counter has passed the threshold.
    if (int(float(base) - encount_ - encountSteps) < 0) {
        if (float(engine::randomU32() % base) < encount_) {
            return 1;
        }
    }
    encountSteps += encount_ * 0.5f;
    return 0;
}

bool Dungeon::countEncountStep() {
    int& change = app_->current_game_set.dungeon_encount_change_count;
    if (change != 0) {
        change += change > 0 ? -1 : 1;
        if (change == 0) {
            // The changed rate ran out: the field's own notice instead of a roll.
            walkRoute_.clear();
            runningEvent_ = nullptr;
            isEventRunning_ = true;
            setDisableMenuWindow();
            hiddenMapDisplay();
            runEventMessage("#メッセージ:\nふんいきが　もとに　もどった！");
            return true;
        }
    }
    if (isEncount() == 1) {
        readyBattle(enemyGroups_);
        return true;
    }
    return false;
}

}  // namespace game
