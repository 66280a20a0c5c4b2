#pragma once

#include <string>

#include "engine/base/ref_ptr.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

// A node whose sprite children share one texture. It draws them as ordinary children; the
// capacity is only a hint, and a child with another texture is drawn anyway, with a log line.
class SpriteBatch : public Node {
  public:
    // None (with a log line) when the image cannot be loaded.
    static SpriteBatch* create(const std::string& file, int capacity = 29);
    static SpriteBatch* createWithTexture(Texture* texture, int capacity = 29);

    Texture* getTexture() const { return texture_.get(); }
    using Node::addChild;
    void addChild(Node* child, int z, int tag) override;

  private:
    RefPtr<Texture> texture_;
};

}  // namespace engine
