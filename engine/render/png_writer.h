#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// RGBA pixels, 4 bytes each, rows `width * 4` bytes apart.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // Bottom-left origin, y up, like design points; (0, 0, 0, 0) outside.
    uint32_t pixelAt(int x, int yUp) const;
};

// Writes a PNG with alpha, top row first. False, with a log line, when it cannot.
bool writePng(const std::string& path, const PixelImage& image);
// Reads a PNG as RGBA; none (width 0) when it cannot.
PixelImage readPng(const std::string& path);

}  // namespace engine
