#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Square };

struct Note {
    float semitone;  // above A3 (220 Hz); NaN-free: use kRest for silence
    float seconds;
};

inline constexpr float kRest = -1000.0f;

float frequency(float semitone);

// Renders the notes one after another. Effects decay within each note; music notes hold
// and release gently so a loop has no click at its seam.
std::vector<std::int16_t> render(const std::vector<Note>& notes, Wave wave, bool decay,
                                 float volume);

}  // namespace soundgen
