/*
 * Turns notes into 16-bit samples by computing a waveform, shaping it with an envelope and scaling
 * it by the volume.
 */
#include "tools/soundgen/synth.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/wav_writer.h"

namespace soundgen {

float frequency(float semitone) {
    return 220.0f * std::pow(2.0f, semitone / 12.0f);
}

std::vector<std::int16_t> render(const std::vector<Note>& notes, Wave wave, bool decay,
                                 float volume) {
    constexpr double kTwoPi = 6.283185307179586;
    std::vector<std::int16_t> out;
    for (const Note& note : notes) {
        const int count = static_cast<int>(std::lround(note.seconds * kSampleRate));
        const double f = frequency(note.semitone);
        // A quarter of the note at most, so the two fades never overlap. Below four samples this
        // is zero and neither fade branch runs, which avoids dividing by zero.
        const int edge = std::min(count / 4, kSampleRate / 200);  // 5 ms fade in and out
        for (int i = 0; i < count; ++i) {
            if (note.semitone == kRest) {
                out.push_back(0);
                continue;
            }
            double phase = std::fmod(f * i / kSampleRate, 1.0);
            double v = wave == Wave::Sine ? std::sin(kTwoPi * phase) : (phase < 0.5 ? 1.0 : -1.0);
            // Falls from 1 to about 0.02 over the note, whatever its length.
            double env = decay ? std::exp(-4.0 * i / count) : 1.0;
            if (i < edge) {
                env *= static_cast<double>(i) / edge;
            }
            if (i >= count - edge) {
                env *= static_cast<double>(count - 1 - i) / edge;
            }
            // Volume must stay within 0 to 1 to fit 16 bits; 0.4 peaks near 13107.
            out.push_back(static_cast<std::int16_t>(std::lround(v * env * volume * 32767.0)));
        }
    }
    return out;
}

}  // namespace soundgen
