#pragma once

// Helpers of the asset checks: where the built tree is and how to read its files.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace asset_tree {

inline std::filesystem::path imageDir() {
    return std::filesystem::path(CROWNBAND_TEST_ASSETS) / "image";
}

// The plain master database sits beside the asset root: "<build>/content/master.db".
inline std::filesystem::path masterDb() {
    return std::filesystem::path(CROWNBAND_TEST_ASSETS).parent_path() / "content" / "master.db";
}

inline std::filesystem::path sourceDir() {
    return std::filesystem::path(CROWNBAND_FIXTURES).parent_path().parent_path();
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct PngHeader {
    int width = 0, height = 0, depth = 0, colourType = 0;
};

// Reads the IHDR of a PNG file; nothing when the file is missing or not a PNG.
inline std::optional<PngHeader> readPngHeader(const std::filesystem::path& path) {
    std::string bytes = readFile(path);
    if (bytes.size() < 33 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        return std::nullopt;
    }
    auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        }
        return static_cast<int>(v);
    };
    return PngHeader{u32(16), u32(20), static_cast<unsigned char>(bytes[24]),
                     static_cast<unsigned char>(bytes[25])};
}

struct Pixel {
    std::uint8_t r, g, b, a;
};

// A decoded picture (through SDL2_image, independent of the generator's writer).
class Picture {
  public:
    explicit Picture(const std::filesystem::path& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(loaded);
        }
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Pixel at(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const std::uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

  private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

}  // namespace asset_tree
