#pragma once

#include <cstdint>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/ui/menu_item.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine

namespace game {

// Invisible buttons: the one-point image "menus/menu_button_background.png" scaled to the
// touch area, with a look for each state.
struct ButtonLook {
    uint8_t opacity = 0;
    engine::Color3B color = engine::Color3B::WHITE;
};

// The button picture in one look; a blank sprite when the picture is missing.
engine::Sprite* createButtonImage(const ButtonLook& look);

engine::MenuItem* createFieldButton(const ButtonLook& normal, const ButtonLook& pressed,
                                    const engine::Size& area, engine::MenuItem::Callback callback);

// A menu at (0, 0) holding one button over the whole screen; it swallows every tap.
engine::Menu* createScreenButtonMenu(const engine::Size& screen, const ButtonLook& look,
                                     engine::MenuItem::Callback callback);

}  // namespace game
