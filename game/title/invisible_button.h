#pragma once

#include <cstdint>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/ui/menu_item.h"

namespace engine {
class Menu;
}

namespace game {

// A button that shows nothing until pressed: the one-point white picture at opacity 0,
// lighting to `pressedColor` at `pressedOpacity` while held, scaled over `size` and centred
// on `centre`. An empty callback makes a button that only swallows taps.
engine::MenuItem* createInvisibleButton(
    const engine::Size& size, const engine::Vec2& centre, engine::MenuItem::Callback callback = {},
    uint8_t pressedOpacity = 128, const engine::Color3B& pressedColor = engine::Color3B::WHITE);

// A menu at (0, 0) holding the given button.
engine::Menu* createMenuAtOrigin(engine::MenuItem* item);

}  // namespace game
