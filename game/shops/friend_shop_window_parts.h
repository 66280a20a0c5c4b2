#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/ui/menu_item.h"
#include "game/core/field_buttons.h"

namespace engine {
class Sprite;
}

namespace game::friendshop {

// A picture of the menu sheet, or the file of that name when the sheet lacks it; an empty
// sprite when neither exists, so that the caller's tags and positions still hold.
engine::Sprite* createPicture(const std::string& name);
// Pixel art keeps its hard edges when scaled.
void sharpen(engine::Sprite* sprite);
// The face: the 18 x 18 region at the top left of a character picture, sharp.
engine::Sprite* createFace(const std::string& file);
void setFaceTexture(engine::Sprite* face, const std::string& file);
// A button of "menus/menu_button_background.png" scaled over `area` in each look; the
// disabled look is left out when null.
engine::MenuItem* createButton(const engine::Size& area, const ButtonLook& normal,
                               const ButtonLook& pressed, const ButtonLook* disabled,
                               engine::MenuItem::Callback callback);
// Invisible at rest, white at opacity 128 while pressed.
engine::MenuItem* createTransparentButton(const engine::Size& area,
                                          engine::MenuItem::Callback callback);

}  // namespace game::friendshop
