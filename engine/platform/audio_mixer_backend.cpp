/*
 * Plays sound effects on a fixed set of SDL_mixer channels and one music track at a time. A game
 * path is turned into a list of disk files, and the first one that decodes is used. Decoded
 * effects stay in chunks_ until end(), while music is loaded anew for each playMusic. voices_ runs
 * parallel to the mixer channels, index for index, and keeps the id, loop flag, gain and start
 * order of the sound last put on each. Once end() has cleared open_, the playback calls return
 * without touching the mixer.
 */
#include "engine/platform/audio_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"

namespace engine {

namespace {

constexpr const char* kTag = "audio";

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Loads the first candidate that decodes; the name's extension says nothing about the content.
template <typename T, typename Load>
T* loadFirst(const std::vector<std::string>& files, Load load) {
    for (const std::string& file : files) {
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        if (rw == nullptr) {
            continue;
        }
        // The loader owns rw from here, even when decoding fails: both callers pass 1 as
        // SDL_mixer's free-source flag, so closing it here would free it twice.
        if (T* loaded = load(rw)) {
            return loaded;
        }
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(PathResolver resolver) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logf(kLogWarn, kTag, "no audio: %s", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logf(kLogWarn, kTag, "no audio device: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kVoices);
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend(std::move(resolver)));
    // Set once the device is open, because end(), which the destructor also calls, tears down
    // nothing while this is false.
    backend->open_ = true;
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    end();
}

std::vector<std::string> MixerAudioBackend::candidates(const std::string& path) const {
    std::string base = path;
    size_t dot = base.find_last_of('.');
    // A dot followed by a slash belongs to a folder, not to an extension: "a.b/c" stays whole,
    // while "sound/x.m4a" becomes "sound/x" and is tried as x.m4a, x.ogg and x.wav in that order.
    if (dot != std::string::npos && base.find('/', dot) == std::string::npos) {
        base.resize(dot);
    }
    std::vector<std::string> files;
    for (const std::string& name : {path, base + ".ogg", base + ".wav"}) {
        std::string file = resolver_ ? resolver_(name) : name;
        // Drops names that resolve to nothing and repeats: "x.ogg" would otherwise be tried twice
        // before "x.wav".
        if (!file.empty() && std::find(files.begin(), files.end(), file) == files.end()) {
            files.push_back(file);
        }
    }
    return files;
}

Mix_Chunk* MixerAudioBackend::chunkFor(const std::string& path) {
    auto found = chunks_.find(path);
    if (found != chunks_.end()) {
        return found->second;
    }
    Mix_Chunk* chunk =
        loadFirst<Mix_Chunk>(candidates(path), [](SDL_RWops* rw) { return Mix_LoadWAV_RW(rw, 1); });
    if (chunk == nullptr) {
        logf(kLogWarn, kTag, "cannot decode sound %s", path.c_str());
    }
    // A failure is stored as null too, so a bad path is searched and logged once and later plays
    // of it stay silent.
    chunks_[path] = chunk;
    return chunk;
}

void MixerAudioBackend::preloadEffect(const std::string& path) {
    if (open_) {
        chunkFor(path);
    }
}

// Takes the first idle channel; with none idle, the one-shot that started longest ago gives way.
// Loops are never cut off: with busy channels started at 7, 3 (looping) and 5, the one at 5 is
// chosen. Returns -1 when every channel holds a loop.
int MixerAudioBackend::pickChannel() const {
    int oldest = -1;
    for (int ch = 0; ch < kVoices; ++ch) {
        if (Mix_Playing(ch) == 0) {
            return ch;
        }
        const Voice& v = voices_[static_cast<size_t>(ch)];
        if (!v.loop && (oldest < 0 || v.started < voices_[static_cast<size_t>(oldest)].started)) {
            oldest = ch;
        }
    }
    return oldest;
}

void MixerAudioBackend::applyVoiceVolume(int channel) {
    // The product is clamped, not each factor: gain 2.0 at effects volume 0.25 gives 0.5, which is
    // mixer volume 64.
    Mix_Volume(channel, mixerVolume(voices_[static_cast<size_t>(channel)].gain * effectsVolume_));
}

void MixerAudioBackend::playEffect(unsigned id, const std::string& path, bool loop, float /*pitch*/,
                                   float pan, float gain) {
    if (!open_) {
        return;
    }
    Mix_Chunk* chunk = chunkFor(path);
    if (chunk == nullptr) {
        return;
    }
    int channel = pickChannel();
    if (channel < 0) {
        logf(kLogWarn, kTag, "all voices loop; %s dropped", path.c_str());
        return;
    }
    // The halt must come before the panning below, since SDL_mixer removes a channel's effects,
    // panning among them, when its sound ends.
    Mix_HaltChannel(channel);
    // Filled before applyVoiceVolume, which reads the gain from here. The growing count gives
    // pickChannel its order of age.
    voices_[static_cast<size_t>(channel)] = {id, loop, gain, ++playCount_};
    applyVoiceVolume(channel);
    float p = std::clamp(pan, -1.0f, 1.0f);
    // Panning lowers the far side and leaves the near one at full level: pan 0.5 gives left 128
    // and right 255, and pan 0 gives 255 on both.
    auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
    auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(channel, left, right);
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void MixerAudioBackend::stopEffect(unsigned id) {
    for (int ch = 0; open_ && ch < kVoices; ++ch) {
        // The scan goes on after a match, so every channel started under this id is stopped.
        if (voices_[static_cast<size_t>(ch)].id == id) {
            Mix_HaltChannel(ch);
            voices_[static_cast<size_t>(ch)] = Voice{};
        }
    }
}

void MixerAudioBackend::stopAllEffects() {
    if (open_) {
        Mix_HaltChannel(-1);
        std::fill(voices_.begin(), voices_.end(), Voice{});
    }
}

void MixerAudioBackend::setEffectsVolume(float volume) {
    // Kept even when closed, and applied below to voices already sounding; later effects pick it
    // up through applyVoiceVolume.
    effectsVolume_ = volume;
    for (int ch = 0; open_ && ch < kVoices; ++ch) {
        applyVoiceVolume(ch);
    }
}

void MixerAudioBackend::playMusic(const std::string& path, bool loop) {
    if (!open_) {
        return;
    }
    // The old track is freed before the new one is loaded, so a track that fails to decode leaves
    // silence, not the previous music.
    stopMusic();
    music_ = loadFirst<Mix_Music>(
        candidates(path), [](SDL_RWops* rw) { return Mix_LoadMUSType_RW(rw, MUS_NONE, 1); });
    if (music_ == nullptr) {
        logf(kLogWarn, kTag, "cannot decode music %s", path.c_str());
        return;
    }
    Mix_PlayMusic(music_, loop ? -1 : 0);
}

void MixerAudioBackend::pauseMusic() {
    if (open_) {
        Mix_PauseMusic();
    }
}

void MixerAudioBackend::resumeMusic() {
    if (open_) {
        Mix_ResumeMusic();
    }
}

void MixerAudioBackend::stopMusic() {
    if (!open_ || music_ == nullptr) {
        return;
    }
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void MixerAudioBackend::setMusicVolume(float volume) {
    if (open_) {
        Mix_VolumeMusic(mixerVolume(volume));
    }
}

void MixerAudioBackend::end() {
    if (!open_) {
        return;
    }
    Mix_HaltChannel(-1);
    // Must run while open_ is still true, or stopMusic would return early and leave the track
    // unfreed. Channels are halted first so that no chunk is playing when it is freed.
    stopMusic();
    for (auto& [path, chunk] : chunks_) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

int MixerAudioBackend::playingVoices() const {
    return open_ ? Mix_Playing(-1) : 0;
}

bool MixerAudioBackend::musicActive() const {
    // Paused music still counts as active; a one-shot track that has run out does not, although
    // music_ stays set until stopMusic.
    return open_ && music_ != nullptr && Mix_PlayingMusic() != 0;
}

bool MixerAudioBackend::musicPaused() const {
    return open_ && Mix_PausedMusic() != 0;
}

}  // namespace engine
