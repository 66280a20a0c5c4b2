/*
 * Converts between PixelImage and PNG files through SDL_image. Both directions use SDL's RGBA32
 * format, whose bytes lie in memory as R, G, B, A on either byte order, matching the layout of
 * PixelImage.
 */
#include "engine/render/png_writer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/platform/log.h"

namespace engine {

uint32_t PixelImage::pixelAt(int x, int yUp) const {
    // Rows are stored top first, so in a picture 480 high yUp 0 reads row 479. The result packs as
    // 0xRRGGBBAA.
    int row = height - 1 - yUp;
    if (x < 0 || x >= width || row < 0 || row >= height) {
        return 0;
    }
    const uint8_t* p = rgba.data() + (size_t(row) * width + x) * 4;
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

bool writePng(const std::string& path, const PixelImage& image) {
    // A 2 × 3 picture needs 24 bytes; a shorter buffer would be read past its end.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < size_t(image.width) * image.height * 4) {
        logf(kLogError, "png", "no picture to write to %s", path.c_str());
        return false;
    }
    // The surface borrows the vector's memory without copying, so freeing it leaves the pixels
    // alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        logf(kLogError, "png", "cannot wrap the picture for %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    int rc = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) {
        logf(kLogError, "png", "cannot write %s: %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

PixelImage readPng(const std::string& path) {
    PixelImage image;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        return image;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        return image;
    }
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(size_t(rgba->w) * rgba->h * 4);
    // Copied row by row because SDL may pad a surface's rows: pitch can exceed width * 4.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.rgba.data() + size_t(y) * rgba->w * 4,
                    static_cast<uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                    size_t(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
