#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/ref_ptr.h"
#include "engine/render/texture.h"

namespace engine {

// One shared texture per resolved image path. PNGs (and whatever else the image library reads)
// are found through FileUtils.
class TextureCache {
  public:
    static TextureCache& instance();

    // None, with one log line, for an empty name, a file found nowhere or one that cannot be
    // decoded; never aborts.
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
