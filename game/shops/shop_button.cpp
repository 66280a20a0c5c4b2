/*
 * Makes the see-through button of the shop windows from the shared field button, then adds its
 * position and the optional switched-off look.
 */
#include "game/shops/shop_button.h"

#include "engine/scene/sprite.h"

namespace game {

engine::MenuItem* createShopButton(const engine::Size& area, const engine::Vec2& centre,
                                   const ButtonLook& pressed, engine::MenuItem::Callback callback,
                                   const ButtonLook* disabled) {
    engine::MenuItem* item = createFieldButton(ButtonLook{0, engine::Color3B::WHITE}, pressed, area,
                                               std::move(callback));
    item->setPosition(centre);
    // Without a disabled look no disabled image is set; if the picture cannot be created, the
    // button is returned without one.
    if (disabled != nullptr) {
        if (engine::Sprite* image = engine::Sprite::create("menus/menu_button_background.png")) {
            image->setOpacity(disabled->opacity);
            image->setColor(disabled->color);
            item->setDisabledImage(image);
        }
    }
    return item;
}

}  // namespace game
