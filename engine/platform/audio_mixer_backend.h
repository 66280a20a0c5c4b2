#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/audio_engine.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// SDL2_mixer playback. Files are decoded by their content, whatever their name says; a file
// that cannot be decoded is tried again as ".ogg" and ".wav" of the same base, else skipped
// with one log line.
class MixerAudioBackend : public AudioBackend {
  public:
    // Maps a game path ("sound/effect/x.m4a") to a file on disk; empty when there is none.
    using PathResolver = std::function<std::string(const std::string&)>;

    // Null when the audio device cannot be opened.
    static std::unique_ptr<MixerAudioBackend> open(PathResolver resolver);
    ~MixerAudioBackend() override;

    void preloadEffect(const std::string& path) override;
    void playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan,
                    float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void end() override;

    int playingVoices() const;
    bool musicActive() const;
    bool musicPaused() const;

    static constexpr int kVoices = 16;

  private:
    struct Voice {
        unsigned id = 0;
        bool loop = false;
        float gain = 1.0f;
        uint64_t started = 0;
    };

    explicit MixerAudioBackend(PathResolver resolver) : resolver_(std::move(resolver)) {}
    std::vector<std::string> candidates(const std::string& path) const;
    Mix_Chunk* chunkFor(const std::string& path);
    int pickChannel() const;
    void applyVoiceVolume(int channel);

    PathResolver resolver_;
    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null = could not be decoded
    std::vector<Voice> voices_ = std::vector<Voice>(kVoices);
    uint64_t playCount_ = 0;
    float effectsVolume_ = 1.0f;
    _Mix_Music* music_ = nullptr;
};

}  // namespace engine
