#pragma once

#include <memory>
#include <string>

#include "engine/platform/audio_recorder.h"

namespace engine {

// What actually makes sound. The engine keeps the ids and the readable state; a back end
// only plays. Every call arrives on the engine thread.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan,
                            float gain) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void end() = 0;
};

// The simple audio player the game talks to. It always records (for tests) and forwards to
// the installed back end, if any; without one it is silent.
class AudioEngine {
  public:
    // Calls are stamped with the director's frame number.
    AudioEngine();

    void preloadEffect(const std::string& path);
    // Returns a non-zero id, unique for the life of the process.
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float effectsVolume() const { return recorder_.effectsVolume(); }

    // New music replaces the current one; the same path starts again from the beginning.
    void playMusic(const std::string& path, bool loop);
    void pauseMusic();
    // Nothing happens unless music is paused.
    void resumeMusic();
    void stopMusic();
    // Reads back exactly the value last set; the back end gets its own clamped copy.
    void setMusicVolume(float volume);
    float musicVolume() const { return recorder_.musicVolume(); }
    bool isMusicPlaying() const { return recorder_.musicPlaying(); }
    void end();

    // Replaces the back end (null = silent). The old one is ended first.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* backend() const { return backend_.get(); }
    AudioRecorder& recorder() { return recorder_; }
    const AudioRecorder& recorder() const { return recorder_; }

  private:
    AudioRecorder recorder_;
    std::unique_ptr<AudioBackend> backend_;
    unsigned lastId_ = 0;
};

AudioEngine& audioEngine();

}  // namespace engine
