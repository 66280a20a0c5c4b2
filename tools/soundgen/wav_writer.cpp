/*
 * Builds the whole WAV file in memory, header first, then writes it in one go, replacing any
 * existing file.
 */
#include "tools/soundgen/wav_writer.h"

#include <cstdio>
#include <fstream>
#include <string_view>

namespace soundgen {
namespace {

// Emits the lowest byte first whatever the host's byte order: 22050 (0x5622) becomes 22 56.
void putLe(std::vector<char>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

void putTag(std::vector<char>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

bool writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<char> out;
    putTag(out, "RIFF");
    // Counts everything after this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header, plus the samples.
    putLe(out, 36 + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLe(out, 16, 4);  // chunk size
    putLe(out, 1, 2);   // PCM
    putLe(out, 1, 2);   // mono
    putLe(out, kSampleRate, 4);
    putLe(out, kSampleRate * 2, 4);  // byte rate
    putLe(out, 2, 2);                // block align
    putLe(out, 16, 2);               // bits per sample
    putTag(out, "data");
    putLe(out, dataBytes, 4);
    for (std::int16_t s : samples) {
        putLe(out, static_cast<std::uint16_t>(s), 2);
    }
    // The error code keeps this call from throwing; if the folder is missing afterwards, opening
    // the file fails and is reported below.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace soundgen
