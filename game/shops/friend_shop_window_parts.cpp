/*
 * Builds the sprites and buttons used for the friend shop's pictures, faces and tap areas. The
 * sprite creators fall back to an empty sprite when an image can't be loaded, so a caller can set
 * scale, position and tag without a null check. Button looks come from one background image,
 * tinted and faded by ButtonLook.
 */
#include "game/shops/friend_shop_window_parts.h"

#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"

namespace game::friendshop {

namespace {

constexpr engine::Rect kFaceRect{0, 0, 18, 18};

engine::Sprite* lookImage(const ButtonLook& look) {
    engine::Sprite* image = engine::Sprite::create("menus/menu_button_background.png");
    if (image == nullptr) {
        image = engine::Sprite::create();
    }
    image->setOpacity(look.opacity);
    image->setColor(look.color);
    return image;
}

}  // namespace

engine::Sprite* createPicture(const std::string& name) {
    engine::Sprite* sprite = nullptr;
    if (engine::SpriteFrameCache::instance().hasSpriteFrame(name)) {
        sprite = engine::Sprite::createWithSpriteFrameName(name);
    } else {
        sprite = engine::Sprite::create(name);
    }
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

void sharpen(engine::Sprite* sprite) {
    // The filter belongs to the texture, so it changes for whatever else draws from the same
    // texture. A sprite without a texture is left alone.
    if (sprite != nullptr && sprite->getTexture() != nullptr) {
        sprite->getTexture()->setFilter(engine::TextureFilter::Nearest);
    }
}

engine::Sprite* createFace(const std::string& file) {
    engine::Sprite* face = file.empty() ? nullptr : engine::Sprite::create(file);
    if (face == nullptr) {
        return engine::Sprite::create();
    }
    face->setTextureRect(kFaceRect);
    sharpen(face);
    return face;
}

void setFaceTexture(engine::Sprite* face, const std::string& file) {
    engine::Texture* texture =
        file.empty() ? nullptr : engine::TextureCache::instance().addImage(file);
    // A picture that can't be loaded leaves the old face in place, and a texture already shown
    // needs no work.
    if (texture == nullptr || texture == face->getTexture()) {
        return;
    }
    face->setTexture(texture);
    face->setTextureRect(kFaceRect);
    sharpen(face);
}

engine::MenuItem* createButton(const engine::Size& area, const ButtonLook& normal,
                               const ButtonLook& pressed, const ButtonLook* disabled,
                               engine::MenuItem::Callback callback) {
    engine::MenuItem* item = engine::MenuItem::create(
        lookImage(normal), lookImage(pressed), disabled != nullptr ? lookImage(*disabled) : nullptr,
        std::move(callback));
    // The area serves as scale factors: a 1 x 1 image scaled by 80 and 60 covers 80 x 60.
    item->setScale(area.width, area.height);
    return item;
}

engine::MenuItem* createTransparentButton(const engine::Size& area,
                                          engine::MenuItem::Callback callback) {
    return createButton(area, ButtonLook{0, engine::Color3B::WHITE},
                        ButtonLook{128, engine::Color3B::WHITE}, nullptr, std::move(callback));
}

}  // namespace game::friendshop
