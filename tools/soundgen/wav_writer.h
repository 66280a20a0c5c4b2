#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 22050;

// Writes RIFF/WAVE, PCM 16-bit mono at kSampleRate (creating parent folders).
bool writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples);

}  // namespace soundgen
