#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/ui/menu_item.h"
#include "game/core/field_buttons.h"

namespace engine {
class Action;
class Node;
class Sprite;
}  // namespace engine

namespace game::capsule_parts {

// Tint at once to grey, wait 0.5 s, back to white, wait 0.5 s, for ever.
engine::Action* blinkForever();
// A sheet frame, or an empty sprite when the sheet lacks it.
engine::Sprite* frameSprite(const std::string& name);
// A transparent button over `area` centred at `centre`; a disabled look is optional.
engine::MenuItem* button(const engine::Size& area, const engine::Vec2& centre,
                         const ButtonLook& normal, const ButtonLook& pressed,
                         engine::MenuItem::Callback callback, const ButtonLook* disabled = nullptr);
// A bar picture with the usual white-at-128 button over H x (H - 12) around it.
engine::MenuItem* barButton(engine::Node* content, const std::string& picture,
                            const engine::Vec2& centre, float barHeight, int pictureTag,
                            engine::MenuItem::Callback callback);
// The red 50 x 36 box with its "×" at `position` in parent; its button calls back. In a
// scrolling list the button sits in a menu that lets the list scroll.
engine::Node* addCloseBox(engine::Node* parent, const engine::Vec2& position,
                          engine::MenuItem::Callback callback, bool inList = false);

}  // namespace game::capsule_parts
