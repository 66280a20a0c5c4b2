// soundgen: writes the sample game's music and effects as WAV data under ".m4a" names
// (the audio back end decodes by content).
// Usage: soundgen <image-dir>
#include <cstdio>
#include <filesystem>

#include "tools/soundgen/sound_table.h"
#include "tools/soundgen/wav_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <image-dir>\n");
        return 2;
    }
    const std::filesystem::path root = std::filesystem::path(argv[1]) / "sound";
    bool ok = true;
    for (const soundgen::Sound& s : soundgen::effects()) {
        ok = soundgen::writeWav(root / "effect" / (s.name + ".m4a"),
                                soundgen::render(s.notes, s.wave, true, 0.4f)) &&
             ok;
    }
    for (const soundgen::Sound& s : soundgen::music()) {
        ok = soundgen::writeWav(root / "bgm" / (s.name + ".m4a"),
                                soundgen::render(s.notes, s.wave, false, 0.2f)) &&
             ok;
    }
    // "Stopping" the music plays this track once: a quarter second of silence.
    ok = soundgen::writeWav(root / "bgm" / "__silent__.m4a",
                            std::vector<std::int16_t>(soundgen::kSampleRate / 4, 0)) &&
         ok;
    return ok ? 0 : 1;
}
