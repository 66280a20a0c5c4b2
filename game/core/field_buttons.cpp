/*
 * Builds tappable areas by stretching a tiny picture: a screen menu wraps one field button, which
 * wraps two button images, one per state.
 */
#include "game/core/field_buttons.h"

#include <vector>

#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"

namespace game {

engine::Sprite* createButtonImage(const ButtonLook& look) {
    engine::Sprite* image = engine::Sprite::create("menus/menu_button_background.png");
    if (!image) {
        // Gives the menu item an image to hold even without the picture.
        image = engine::Sprite::create();
    }
    image->setOpacity(look.opacity);
    image->setColor(look.color);
    return image;
}

engine::MenuItem* createFieldButton(const ButtonLook& normal, const ButtonLook& pressed,
                                    const engine::Size& area, engine::MenuItem::Callback callback) {
    engine::MenuItem* item = engine::MenuItem::create(
        createButtonImage(normal), createButtonImage(pressed), std::move(callback));
    // The picture is one point in size, so the scale factors equal the area: 120 by 40 gives a 120
    // by 40 button.
    item->setScale(area.width, area.height);
    return item;
}

engine::Menu* createScreenButtonMenu(const engine::Size& screen, const ButtonLook& look,
                                     engine::MenuItem::Callback callback) {
    // The same look serves both states, so a press shows no change.
    engine::MenuItem* item = createFieldButton(look, look, screen, std::move(callback));
    item->setPosition(screen.width / 2, screen.height / 2);
    engine::Menu* menu = engine::Menu::create(std::vector<engine::MenuItem*>{item});
    menu->setPosition(0, 0);
    return menu;
}

}  // namespace game
