/*
 * Makes a sprite whose texture is sampled with nearest filtering, so enlarged pixels keep hard
 * edges.
 */
#include "game/online/net_shop_window_parts.h"

#include "engine/render/texture.h"
#include "engine/scene/sprite.h"

namespace game {

engine::Sprite* createPixelSharpSprite(const std::string& name, bool frame) {
    engine::Sprite* sprite =
        frame ? engine::Sprite::createWithSpriteFrameName(name) : engine::Sprite::create(name);
    if (sprite && sprite->getTexture()) {
        // The filter belongs to the texture, so other sprites sharing it change too.
        sprite->getTexture()->setFilter(engine::TextureFilter::Nearest);
    }
    return sprite;
}

}  // namespace game
