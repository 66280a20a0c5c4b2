/*
 * Carries out the sound commands of an event script: sound effects, background music and music
 * volume. Each handler reads its tags from the command text and ends with runNextEvent(), so the
 * script does not wait for a sound or a fade to finish.
 */
#include <cstdlib>
#include <string>

#include "engine/platform/audio_engine.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/field/dungeon.h"

namespace game {

void Dungeon::runEventSoundEffect(const std::string& text) {
    const std::string name = getEventTagValue(text, "#効果音:");
    if (name == "停止") {
        engine::audioEngine().stopAllEffects();
    } else if (!name.empty()) {
        // Effects loop only on an explicit "する", whereas music below loops unless told "しない".
        CommonFunction::playEffect(name, getEventTagValue(text, "ループ:") == "する");
    }
    runNextEvent();
}

void Dungeon::runEventBGM(const std::string& text) {
    STRUCT_CURRENT_GAME_SET& game = GameState::getInstance()->current_game_set;
    const std::string value = getEventTagValue(text, "#BGM:");
    if (value == "停止") {
        sceneBgm_.clear();
        game.current_bgm.clear();
        CommonFunction::stopBackgroundMusic();
    } else if (!value.empty()) {
        const std::string music = value == "デフォルト" ? mapBgm_ : value;
        // The music that already plays is not started again.
        if (game.current_bgm != music) {
            sceneBgm_ = music;
            game.current_bgm = music;
            CommonFunction::playBackgroundMusic(music,
                                                getEventTagValue(text, "ループ:") != "しない");
        }
    }

    const std::string volume = getEventTagValue(text, "音量:");
    if (!volume.empty()) {
        const float target = static_cast<float>(std::atof(volume.c_str()));
        const std::string fade = getEventTagValue(text, "フェード:");
        if (fade.empty()) {
            engine::audioEngine().setMusicVolume(target);
        } else {
            // A fade that is still running is dropped first, as both would share the target and
            // step fields.
            unschedule(&Dungeon::bgmTick);
            float steps = static_cast<float>(std::atof(fade.c_str())) / kTickInterval;
            // A fade of zero, or one that is not a number, would divide by zero below; it becomes
            // one step. From volume 1.0 to 0.5, ten steps give -0.05 per tick.
            if (steps == 0) {
                steps = 1;
            }
            bgmTargetVolume_ = target;
            bgmVolumeStep_ = (target - engine::audioEngine().musicVolume()) / steps;
            schedule(&Dungeon::bgmTick, kTickInterval);
        }
    }
    runNextEvent();
}

}  // namespace game
