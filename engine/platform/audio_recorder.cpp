/*
 * Logs audio calls and folds each one into a small model of the player: current track, loop flag,
 * pause flag and the two volumes. record() is the single way in, and the queries read either the
 * log or the model. Clearing the log leaves the model as it was.
 */
#include "engine/platform/audio_recorder.h"

namespace engine {

void AudioRecorder::record(AudioCall call) {
    if (frameCounter_) {
        // Overwrites any frame the caller filled in; without a counter the caller's value stays.
        call.frame = frameCounter_();
    }
    switch (call.kind) {
        case AudioCallKind::PlayMusic:
            music_ = call.path;
            musicLoop_ = call.loop;
            musicPaused_ = false;
            break;
        case AudioCallKind::PauseMusic:
            // Pausing with no track has no effect, so the flag cannot be set while music_ is
            // empty.
            musicPaused_ = !music_.empty();
            break;
        case AudioCallKind::ResumeMusic:
            musicPaused_ = false;
            break;
        case AudioCallKind::StopMusic:
        case AudioCallKind::End:
            music_.clear();
            musicPaused_ = false;
            break;
        case AudioCallKind::SetMusicVolume:
            musicVolume_ = call.volume;
            break;
        case AudioCallKind::SetEffectsVolume:
            effectsVolume_ = call.volume;
            break;
        default:
            break;
    }
    // Comes last because the move empties call, which the switch still reads.
    calls_.push_back(std::move(call));
}

std::vector<AudioCall> AudioRecorder::callsOf(AudioCallKind kind) const {
    std::vector<AudioCall> out;
    for (const AudioCall& c : calls_) {
        if (c.kind == kind) {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<std::string> AudioRecorder::effectPaths() const {
    std::vector<std::string> out;
    for (const AudioCall& c : calls_) {
        if (c.kind == AudioCallKind::PlayEffect) {
            out.push_back(c.path);
        }
    }
    return out;
}

}  // namespace engine
