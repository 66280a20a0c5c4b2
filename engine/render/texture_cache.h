#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/ref_ptr.h"
#include "engine/render/texture.h"

namespace engine {

// One shared texture per resolved image path. PNG pictures are found through FileUtils.
class TextureCache {
  public:
    // The widest and tallest picture loaded, in pixels: the game's own are at most 600.
    static constexpr int kMaxImageSide = 4096;

    static TextureCache& instance();

    // None, with one log line, for an empty name, a file found nowhere, one that is not a PNG,
    // is larger than kMaxImageSide on a side (known from its header, before decoding) or cannot
    // be decoded; never aborts.
    Texture* addImage(const std::string& name);
    // The texture already loaded for `name`, or none; loads nothing.
    Texture* getTextureForKey(const std::string& name) const;
    void removeTexture(Texture* texture);
    void removeAllTextures();

  private:
    TextureCache() = default;
    std::unordered_map<std::string, RefPtr<Texture>> textures_;  // by full path
};

}  // namespace engine
