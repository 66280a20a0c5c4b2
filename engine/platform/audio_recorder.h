#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class AudioCallKind {
    PreloadEffect,
    PlayEffect,
    StopEffect,
    StopAllEffects,
    SetEffectsVolume,
    PlayMusic,
    PauseMusic,
    ResumeMusic,
    StopMusic,
    SetMusicVolume,
    End,
};

struct AudioCall {
    AudioCallKind kind = AudioCallKind::End;
    std::string path;
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    float volume = 0.0f;
    unsigned id = 0;
    uint64_t frame = 0;
};

// Keeps every call in order and the state a player would be in, so tests can read what plays.
class AudioRecorder {
  public:
    void record(AudioCall call);

    const std::vector<AudioCall>& calls() const { return calls_; }
    std::vector<AudioCall> callsOf(AudioCallKind kind) const;
    // Paths of the effects played, in order.
    std::vector<std::string> effectPaths() const;
    void clear() { calls_.clear(); }

    const std::string& currentMusic() const { return music_; }
    bool musicLooping() const { return musicLoop_; }
    bool musicPaused() const { return musicPaused_; }
    bool musicPlaying() const { return !music_.empty() && !musicPaused_; }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

    // Where the frame number of each call comes from (the director's counter).
    void setFrameCounter(std::function<uint64_t()> counter) { frameCounter_ = std::move(counter); }

  private:
    std::vector<AudioCall> calls_;
    std::function<uint64_t()> frameCounter_;
    std::string music_;
    bool musicLoop_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace engine
