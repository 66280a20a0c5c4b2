#pragma once

#include <functional>
#include <string>

#include "engine/base/ref_ptr.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

// An off-screen picture of W × H pixels drawn with the active renderer: one unit is one
// pixel, origin bottom-left. The texture is stored bottom row first, so a plain sprite shows
// it upside down; saved PNGs are upright.
class RenderTexture : public Node {
  public:
    using SavedCallback = std::function<void(RenderTexture* texture, const std::string& path)>;

    // None (with a log line) without an active renderer or when the target cannot be made.
    static RenderTexture* create(int width, int height);

    Texture* getTexture() const { return texture_.get(); }

    // Starts drawing into the texture, cleared to transparent.
    bool begin();
    // Draws `node` and its subtree with the node's world transform.
    void render(Node* node);
    void end();

    // Writes the picture as a PNG with alpha to `fileName` in the writable directory. On
    // success `callback` gets the full path on a later frame (a posted task), and this texture
    // stays alive until then. On failure: false, one log line, no callback.
    bool saveToFile(const std::string& fileName, SavedCallback callback = {});

  private:
    RefPtr<Texture> texture_;
    bool drawing_ = false;
};

}  // namespace engine
