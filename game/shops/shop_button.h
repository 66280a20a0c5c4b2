#pragma once

#include "engine/base/geometry.h"
#include "engine/ui/menu_item.h"
#include "game/core/field_buttons.h"

namespace game {

// A transparent button of the shops: invisible at rest, `pressed` while held and `disabled`
// (when given) while switched off, scaled over `area` and centred on `centre`.
engine::MenuItem* createShopButton(const engine::Size& area, const engine::Vec2& centre,
                                   const ButtonLook& pressed, engine::MenuItem::Callback callback,
                                   const ButtonLook* disabled = nullptr);

}  // namespace game
