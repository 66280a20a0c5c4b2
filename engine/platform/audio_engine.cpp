/*
 * Records every audio request and passes it on to the back end when one is installed. The recorder
 * is the source of the readable state, such as volumes and whether music plays or is paused, so
 * that state is the same with or without sound. Ids are given out here too, which lets callers use
 * them even when silent. A new request should follow the same order: record first, then forward.
 */
#include "engine/platform/audio_engine.h"

#include "engine/director/director.h"

namespace engine {

namespace {

AudioCall callOf(AudioCallKind kind, std::string path = {}) {
    AudioCall call;
    call.kind = kind;
    call.path = std::move(path);
    return call;
}

AudioCall volumeCall(AudioCallKind kind, float volume) {
    AudioCall call = callOf(kind);
    call.volume = volume;
    return call;
}

}  // namespace

AudioEngine::AudioEngine() {
    recorder_.setFrameCounter([] {
        // Peeks at the director on each call, so sound requested while there is none is stamped
        // with frame 0.
        Director* director = Director::peekInstance();
        return director ? director->getFrameCount() : 0;
    });
}

void AudioEngine::preloadEffect(const std::string& path) {
    recorder_.record(callOf(AudioCallKind::PreloadEffect, path));
    if (backend_) {
        backend_->preloadEffect(path);
    }
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                 float gain) {
    // The counter wraps to 0 after the largest unsigned value; 0 is skipped so that a returned id
    // is never 0.
    if (++lastId_ == 0) {
        lastId_ = 1;
    }
    AudioCall call = callOf(AudioCallKind::PlayEffect, path);
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    // The recorder, the back end and the caller all see this same id, which is what stopEffect()
    // later takes.
    call.id = lastId_;
    recorder_.record(std::move(call));
    if (backend_) {
        backend_->playEffect(lastId_, path, loop, pitch, pan, gain);
    }
    return lastId_;
}

void AudioEngine::stopEffect(unsigned id) {
    AudioCall call = callOf(AudioCallKind::StopEffect);
    call.id = id;
    recorder_.record(std::move(call));
    if (backend_) {
        // The id is forwarded unchecked, so a back end has to cope with effects that have already
        // finished.
        backend_->stopEffect(id);
    }
}

void AudioEngine::stopAllEffects() {
    recorder_.record(callOf(AudioCallKind::StopAllEffects));
    if (backend_) {
        backend_->stopAllEffects();
    }
}

void AudioEngine::setEffectsVolume(float volume) {
    recorder_.record(volumeCall(AudioCallKind::SetEffectsVolume, volume));
    if (backend_) {
        backend_->setEffectsVolume(volume);
    }
}

void AudioEngine::playMusic(const std::string& path, bool loop) {
    AudioCall call = callOf(AudioCallKind::PlayMusic, path);
    call.loop = loop;
    recorder_.record(std::move(call));
    if (backend_) {
        backend_->playMusic(path, loop);
    }
}

void AudioEngine::pauseMusic() {
    // Read before recording, because the decision must rest on the state before this call. The
    // request is recorded even when nothing is playing, but the back end hears of it only if there
    // is music to pause.
    bool wasPlaying = recorder_.musicPlaying();
    recorder_.record(callOf(AudioCallKind::PauseMusic));
    if (backend_ && wasPlaying) {
        backend_->pauseMusic();
    }
}

void AudioEngine::resumeMusic() {
    // Same order as in pauseMusic(): the earlier state decides whether the back end is told.
    bool wasPaused = recorder_.musicPaused();
    recorder_.record(callOf(AudioCallKind::ResumeMusic));
    if (backend_ && wasPaused) {
        backend_->resumeMusic();
    }
}

void AudioEngine::stopMusic() {
    recorder_.record(callOf(AudioCallKind::StopMusic));
    if (backend_) {
        backend_->stopMusic();
    }
}

void AudioEngine::setMusicVolume(float volume) {
    recorder_.record(volumeCall(AudioCallKind::SetMusicVolume, volume));
    if (backend_) {
        backend_->setMusicVolume(volume);
    }
}

void AudioEngine::end() {
    recorder_.record(callOf(AudioCallKind::End));
    if (backend_) {
        // The back end stays installed, so a later setBackend() calls end() on it again.
        backend_->end();
    }
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (backend_) {
        backend_->end();
    }
    backend_ = std::move(backend);
    if (backend_) {
        // Volumes set earlier, even while silent, are carried over to the new back end.
        backend_->setMusicVolume(recorder_.musicVolume());
        backend_->setEffectsVolume(recorder_.effectsVolume());
    }
}

AudioEngine& audioEngine() {
    // Built on the first call and shared by all callers from then on.
    static AudioEngine engine;
    return engine;
}

}  // namespace engine
