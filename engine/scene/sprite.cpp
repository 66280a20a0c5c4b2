/*
 * Builds textured quads from image files, cached frames or textures, and draws them with trim,
 * flips and tint applied. Creation from any of these sources runs an init method that fails
 * without a texture. Every change of rectangle passes through the three-argument setTextureRect,
 * which also sets the content size and clears the trim offset. Drawing uses a kept turned picture
 * where one applies and otherwise a plain textured quad.
 */
#include "engine/scene/sprite.h"

#include <utility>

#include "engine/base/create.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite_frame_cache.h"

namespace engine {

Sprite* Sprite::create() {
    return createWithInit<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return autoreleaseIfInit(new Sprite(), [&](Sprite& s) { return s.initWithFile(file); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(name));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        return nullptr;
    }
    return autoreleaseIfInit(new Sprite(), [&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) {
        return nullptr;
    }
    return createWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    return autoreleaseIfInit(new Sprite(),
                             [&](Sprite& s) { return s.initWithTexture(texture, rect, rotated); });
}

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture) {
        return false;
    }
    return initWithTexture(texture, Rect(Vec2(), texture->getContentSize()), false);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !frame->getTexture()) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!texture) {
        return false;
    }
    texture_ = texture;
    // Passing the rectangle's own size as the untrimmed size means no trim.
    setTextureRect(rect, rotated, rect.size);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    // An empty sprite takes the whole of its first texture. Later textures keep the existing
    // rectangle, even if their size differs.
    if (texture && !hasRect_) {
        setTextureRect(Rect(Vec2(), texture->getContentSize()));
    }
}

bool Sprite::setTexture(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture) {
        return false;
    }
    setTexture(texture);
    return true;
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rotated_ = rotated;
    hasRect_ = true;
    offset_ = Vec2();
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        return;
    }
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // Must follow setTextureRect, which resets offset_ to zero.
    offset_ = frame->getOffset();
}

bool Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (!frame) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) {
        return;
    }
    const Size& content = getContentSize();
    float w = rect_.size.width, h = rect_.size.height;
    // The trim offset is measured from the centre, so mirroring the picture flips its sign too.
    float ox = flippedX_ ? -offset_.x : offset_.x;
    float oy = flippedY_ ? -offset_.y : offset_.y;
    // For content 100 x 80, a rectangle of 60 x 40 and offset (5, -3), the quad starts at (25,
    // 17); flipped in x it starts at (15, 17).
    Rect quad((content.width - w) * 0.5f + ox, (content.height - h) * 0.5f + oy, w, h);
    QuadTexels texels = texelsOf(rect_, rotated_, Rect(0, 0, w, h));
    // Only the texel corners trade places; the quad stays put. Both flips together exchange
    // opposite corners, which equals a half turn.
    if (flippedX_) {
        std::swap(texels[0], texels[1]);
        std::swap(texels[2], texels[3]);
    }
    if (flippedY_) {
        std::swap(texels[0], texels[3]);
        std::swap(texels[1], texels[2]);
    }
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    auto* sdl = dynamic_cast<SdlRenderer*>(&renderer);
    // Nonzero b or c means the sprite is turned or sheared. Once turned_ exists it is also tried
    // when the sprite is upright again.
    if (sdl && sdl->keptPictures() && (world.b != 0 || world.c != 0 || turned_)) {
        if (!turned_) {
            turned_ = std::make_unique<TurnedPicture>();
        }
        // A false result falls through to the ordinary draw below.
        if (turned_->draw(*sdl, world, *texture_, quad, texels, color)) {
            return;
        }
    }
    renderer.drawTexture(world, *texture_, quad, texels, color);
}

}  // namespace engine
