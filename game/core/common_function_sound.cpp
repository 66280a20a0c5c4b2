/*
 * Maps bare sound names to files in the effect or music folder and passes them to the audio
 * engine. Playing and preloading an effect share one path builder, so both ask for the same file.
 */
#include <string>

#include "engine/platform/audio_engine.h"
#include "game/core/common_function.h"
#include "game/core/game_state_access.h"

namespace game {

namespace {

std::string soundPath(const std::string& folder, const std::string& name) {
    // The name is cut at its first dot, so "hit.v2.wav" becomes "hit" plus the current
    // sound_extension; that field must be set before any sound is requested.
    return folder + CommonFunction::getDelimiterCutValue(name, ".") + constGame().sound_extension;
}

std::string effectPath(const std::string& name) {
    return soundPath("sound/effect/", name);
}

}  // namespace

unsigned CommonFunction::playEffect(const std::string& name, bool loop) {
    return engine::audioEngine().playEffect(effectPath(name), loop, 1.0f, 0.0f, 1.0f);
}

void CommonFunction::preloadEffect(const std::string& name) {
    engine::audioEngine().preloadEffect(effectPath(name));
}

std::string CommonFunction::getMusicPath(const std::string& name) {
    return soundPath("sound/bgm/", name);
}

void CommonFunction::playBackgroundMusic(const std::string& name, bool loop) {
    engine::audioEngine().playMusic(getMusicPath(name), loop);
}

void CommonFunction::stopBackgroundMusic() {
    playBackgroundMusic("__silent__.m4a", false);
}

}  // namespace game
