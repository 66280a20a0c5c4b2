/*
 * Carries the outcome of a battle back to the game state and leaves for the field. The party's
 * records are written first, then a win updates the enemies' entries, and last the return point is
 * chosen. A win or an escape goes straight back, a lost event battle may resume its event, and
 * other defeats lead to the nearest facility.
 */
#include <algorithm>

#include "engine/director/director.h"
#include "engine/director/transition.h"
#include "game/battle/battle.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/field/field_hand_back.h"

namespace game {

namespace {

// Ailments that outlast the battle: fallen, poison, paralysis, sleep.
bool outlastsBattle(int status) {
    return status == kStatusDead || status == kStatusPoison || status == kStatusParalysis ||
           status == kStatusSleep;
}

}  // namespace

void Battle::setFeedbackData() {
    auto& party = app->current_game_set.party;
    for (const CHARACTER_DATA& member : characters) {
        // Positions count from 1, so position 3 writes party[2]. Positions outside the party are
        // skipped and cannot index past the vector.
        if (member.is_enemy || member.position < 1 || member.position > int(party.size())) {
            continue;
        }
        STRUCT_STATUS_DATA& record = party[size_t(member.position - 1)];
        record.current_hp = member.current_hp;
        record.current_mp = member.current_mp;
        // back_inserter appends, so without this the ailments from before the battle would stay. A
        // member with poison and confusion comes out with poison alone.
        record.current_status.clear();
        std::copy_if(member.current_status.begin(), member.current_status.end(),
                     std::back_inserter(record.current_status), outlastsBattle);
        record.exp = member.exp;
        record.lv = member.lv;
        record.atk = member.atk;
        record.def = member.def;
        record.matk = member.matk;
        record.mdef = member.mdef;
        record.agi = member.agi;
    }
    if (isWin) {
        for (const CHARACTER_DATA& enemy : characters) {
            if (!enemy.is_enemy || enemy.is_ran_away) {
                continue;
            }
            if (!enemy.is_save_data) {
                CommonFunction::setDefaultStatus(enemy.no);
            } else if (enemy.is_possible_party) {
                CommonFunction::setIsPossibleParty(enemy.no, true);
            }
        }
    }
    goBackDungeon();
}

void Battle::goBackDungeon() {
    // A second call must not replace the scene again or overwrite the return point.
    if (isGoBackDungeon) {
        return;
    }
    isGoBackDungeon = true;
    STRUCT_CURRENT_GAME_SET& game = app->current_game_set;
    STRUCT_CURRENT_BATTLE_STATUS& battle = app->current_battle_status;
    engine::Director& director = engine::Director::getInstance();
    if (isEscape || isWin) {
        game.transition_duration = 1.0f;
        director.replaceScene(FieldHandBack::makeScene(), engine::Transition::fade(1.0f));
        return;
    }
    // A negative index means the event has no branch for defeat, and the loss is then treated like
    // that of an ordinary battle.
    if (battle.is_event_battle && battle.lose_command_index >= 0) {
        battle.resume_command_index = battle.lose_command_index;
        game.transition_duration = 1.0f;
        director.replaceScene(FieldHandBack::makeScene(), engine::Transition::fade(1.0f));
        return;
    }
    battle = STRUCT_CURRENT_BATTLE_STATUS{};
    game.map_type = game.nearest_facility_map_type;
    game.map_name = game.nearest_facility_map_name;
    game.map_pos = game.nearest_facility_map_pos;
    game.map_direction = 0;
    // The dungeon gate is forgotten when the facility lies outside the dungeon, unless escape is
    // barred.
    if (!game.dungeon_no_escape && !game.nearest_facility_in_dungeon) {
        game.dungeon_gate_map_type.clear();
        game.dungeon_gate_map_name.clear();
        game.dungeon_gate_pos = engine::Vec2(0, 0);
        game.dungeon_no_encount = false;
    }
    director.replaceScene(FieldHandBack::makeScene(),
                          engine::Transition::fade(1.0f, engine::Color3B::WHITE));
}

}  // namespace game
