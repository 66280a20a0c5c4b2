/*
 * Wraps one texture in an autoreleased node and compares the sprites passed to addChild with it; a
 * mismatch changes nothing but the log.
 */
#include "engine/scene/sprite_batch.h"

#include "engine/platform/log.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"

namespace engine {

SpriteBatch* SpriteBatch::create(const std::string& file, int capacity) {
    return createWithTexture(TextureCache::instance().addImage(file), capacity);
}

SpriteBatch* SpriteBatch::createWithTexture(Texture* texture, int /*capacity*/) {
    // A batch made here therefore holds a texture, which addChild relies on when it logs the path
    // of texture_.
    if (!texture) {
        return nullptr;
    }
    auto* batch = new SpriteBatch();
    batch->texture_ = texture;
    batch->autorelease();
    return batch;
}

void SpriteBatch::addChild(Node* child, int z, int tag) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    // A child that is not a sprite gives a null cast and skips the check.
    if (sprite && sprite->getTexture() != texture_.get()) {
        logf(kLogWarn, "spritebatch", "child texture %s differs from the batch's %s",
             sprite->getTexture() ? sprite->getTexture()->getPath().c_str() : "(none)",
             texture_->getPath().c_str());
    }
    Node::addChild(child, z, tag);
}

}  // namespace engine
