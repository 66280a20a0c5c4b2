/*
 * Loads PNG files into textures and keeps them in a map keyed by resolved path, so two names that
 * lead to the same file share one texture. A request goes from name to path to map and, on a miss,
 * on to file bytes, header check, decoding and texture, which enters the map as the last step. A
 * failure returns before that step and leaves the map as it was, so the next request tries the
 * file again.
 */
#include "engine/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstdint>
#include <optional>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

struct PixelSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

// The size a PNG's header gives, read without decoding; none, with the reason in `why`, for a
// file that is not a PNG.
std::optional<PixelSize> pngSize(const FileData& data, std::string& why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // On failure libpng releases its own read state and leaves the reason in `message`.
    if (!png_image_begin_read_from_memory(&image, data.bytes.data(), data.bytes.size())) {
        why = image.message;
        return std::nullopt;
    }
    PixelSize size{image.width, image.height};
    // The pixels are not read through this handle, so the state opened above has to be released
    // here, after the size is copied out.
    png_image_free(&image);
    return size;
}

}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& name) {
    if (name.empty()) {
        log(kLogWarn, "texture", "no image name given");
        return nullptr;
    }
    FileUtils& files = FileUtils::instance();
    std::string path = files.fullPathForFilename(name);
    if (path.empty()) {
        logf(kLogWarn, "texture", "image %s not found", name.c_str());
        return nullptr;
    }
    if (auto it = textures_.find(path); it != textures_.end()) {
        return it->second.get();
    }
    FileData data = FileUtils::readFile(path);
    if (!data.ok) {
        logf(kLogWarn, "texture", "image %s cannot be read", path.c_str());
        return nullptr;
    }
    // Decoding allocates the whole picture: a small file can claim gigabytes.
    std::string why;
    std::optional<PixelSize> size = pngSize(data, why);
    if (!size) {
        logf(kLogWarn, "texture", "image %s is not a PNG: %s", path.c_str(), why.c_str());
        return nullptr;
    }
    // The limit is inclusive: 4096 x 4096 goes on, at 64 MiB with four bytes a pixel, while 4097 x
    // 1 is refused.
    if (size->width > kMaxImageSide || size->height > kMaxImageSide) {
        logf(kLogWarn, "texture", "image %s is %u x %u pixels, more than %d x %d: not loaded",
             path.c_str(), size->width, size->height, kMaxImageSide, kMaxImageSide);
        return nullptr;
    }
    // The stream reads the bytes in place, so `data` must outlive the decoding.
    SDL_RWops* rw = SDL_RWFromConstMem(data.bytes.data(), int(data.bytes.size()));
    // The 1 hands the stream over: SDL_image closes it whether or not decoding succeeds.
    SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
    SDL_Surface* rgba =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) {
        SDL_FreeSurface(loaded);
    }
    Texture* texture = Texture::createFromSurface(rgba);
    if (!texture) {
        logf(kLogWarn, "texture", "image %s cannot be decoded: %s", path.c_str(), IMG_GetError());
        return nullptr;
    }
    texture->setPath(path);
    textures_[path] = texture;
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& name) const {
    std::string path = FileUtils::instance().fullPathForFilename(name);
    auto it = textures_.find(path);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            // Erasing invalidates `it`, so the loop has to end here.
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

}  // namespace engine
