#include "game/title/invisible_button.h"

#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"

namespace game {

namespace {

constexpr const char* kButtonPicture = "menus/menu_button_background.png";

engine::Sprite* buttonImage(uint8_t opacity, const engine::Color3B& color) {
    engine::Sprite* image = engine::Sprite::create(kButtonPicture);
    if (image) {
        image->setOpacity(opacity);
        image->setColor(color);
    }
    return image;
}

}  // namespace

engine::MenuItem* createInvisibleButton(const engine::Size& size, const engine::Vec2& centre,
                                        engine::MenuItem::Callback callback, uint8_t pressedOpacity,
                                        const engine::Color3B& pressedColor) {
    engine::MenuItem* item =
        engine::MenuItem::create(buttonImage(0, engine::Color3B::WHITE),
                                 buttonImage(pressedOpacity, pressedColor), std::move(callback));
    // The picture is one point wide, so the scale is the button's size.
    item->setScale(size.width, size.height);
    item->setPosition(centre);
    return item;
}

engine::Menu* createMenuAtOrigin(engine::MenuItem* item) {
    engine::Menu* menu = engine::Menu::create(item);
    menu->setPosition(0, 0);
    return menu;
}

}  // namespace game
