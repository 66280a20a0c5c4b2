/*
 * Hands the field over to a battle. readyBattle freezes the field, picks one enemy group, writes
 * what the battle and the later return need into the shared game state and starts a white flash;
 * the flash's last action calls goBattle, which replaces the scene. isBattle_ is the lock for the
 * hand-over: tick, isEncount and readyBattle itself stop on it.
 */
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/director/director.h"
#include "engine/director/transition.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/random.h"
#include "engine/scene/layer_color.h"
#include "game/battle/battle.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/game_state_sql.h"
#include "game/field/dungeon.h"

namespace game {

void Dungeon::readyBattle(const std::string& enemyGroups) {
    if (isBattle_) {
        return;  // one hand-over at a time
    }
    isBattle_ = true;
    setDisableMenuWindow();
    hiddenMapDisplay();
    encountSteps = 0;

    const std::vector<int> groups = CommonFunction::convertStringToVectorInt(enemyGroups);
    // An empty list falls back to group 1. Otherwise the entries have about equal chances, so a
    // group that fills two of three entries comes up about two times in three.
    const int group =
        groups.empty() ? 1 : groups[engine::randomU32() % static_cast<unsigned>(groups.size())];

    std::string encountBgm;
    std::string battleBgm;
    float encountDuration = 0;
    {
        MasterConnection connection;
        if (connection.isOpen() &&
            connection.prepare("SELECT encount_bgm,encount_duration,battle_bgm FROM "
                               "main.table_battle_staging WHERE no = ?1",
                               {std::int64_t(battleStaging_)})) {
            // With no matching row both names stay empty and the duration stays 0, so the field's
            // music plays on and no effect sounds.
            while (connection.step()) {
                sqlite3_stmt* row = connection.row();
                readText(row, 0, encountBgm);
                encountDuration = float(sqlite3_column_double(row, 1));
                readText(row, 2, battleBgm);
            }
        }
    }

    STRUCT_CURRENT_GAME_SET& game = app_->current_game_set;
    STRUCT_CURRENT_BATTLE_STATUS& battle = app_->current_battle_status;
    battle.enemy_group_no = group;
    battle.battle_staging_no = battleStaging_;
    // arrivalMusicFirst compares this with current_bgm to see whether the field's music has to be
    // started again.
    battle.return_bgm = game.current_bgm;
    game.transition_duration = encountDuration;
    if (hero_) {
        game.map_pos = hero_->getTilePos();
        game.map_direction = hero_->getDirection();
    }
    if (!battleBgm.empty()) {
        CommonFunction::stopBackgroundMusic();
    }
    if (!encountBgm.empty()) {
        engine::audioEngine().stopAllEffects();
        CommonFunction::playEffect(encountBgm);
    }

    auto* flash = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), winSize_.width,
                                             winSize_.height);
    flash->setPosition(0, 0);
    addChild(flash, kTagBattleFlash);
    flash->runAction(engine::Sequence::create(engine::Blink::create(0.3f, 3),
                                              engine::FadeOut::create(0.0f),
                                              engine::CallFunc::create([this] { goBattle(); })));
}

// A staging duration of 1.0 leaves 0.7 s for the row transition; one of 0.2 gives 0, not a
// negative time.
void Dungeon::goBattle() {
    STRUCT_CURRENT_GAME_SET& game = app_->current_game_set;
    // The flash's 0.3 s come out of the staging's duration.
    game.transition_duration = std::max(0.0f, game.transition_duration - 0.3f);
    engine::Director::getInstance().replaceScene(
        Battle::scene(), engine::Transition::splitRows(game.transition_duration));
}

}  // namespace game
