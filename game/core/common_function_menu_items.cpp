/*
 * Builds menu items from plain colour layers of the asked size: one item is fully transparent, the
 * other pairs an invisible white layer with a white one at about half opacity (128 of 255).
 */
#include "engine/scene/layer_color.h"
#include "engine/ui/menu_item.h"
#include "game/core/common_function.h"

namespace game {

engine::MenuItem* CommonFunction::createMenuItemNone(const engine::Size& size) {
    return engine::MenuItem::create(
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), size.width, size.height));
}

engine::MenuItem* CommonFunction::createMenuItemMenu(const engine::Size& size) {
    return engine::MenuItem::create(
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 0), size.width, size.height),
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 128), size.width, size.height));
}

}  // namespace game
