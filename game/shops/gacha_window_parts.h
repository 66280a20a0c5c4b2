#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/label.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/field_buttons.h"

// Building blocks the capsule machine's files share.
namespace game::gacha_parts {

inline constexpr engine::Color3B kHighlight{254, 219, 24};
inline constexpr engine::Color3B kUnavailable{96, 96, 96};
inline constexpr engine::Color3B kShortOf{255, 0, 0};
// Above a Window's back layer (z 1) and content node (z 2).
inline constexpr int kLabelZ = 3;

// A transparent button over `area`, centred on `centre`: it flashes white while pressed.
inline engine::MenuItem* transparentButton(const engine::Size& area, const engine::Vec2& centre,
                                           engine::MenuItem::Callback callback) {
    engine::MenuItem* item =
        createFieldButton(ButtonLook{0, engine::Color3B::WHITE},
                          ButtonLook{128, engine::Color3B::WHITE}, area, std::move(callback));
    item->setPosition(centre);
    return item;
}

// A menu at (0, 0) of the given items.
inline engine::Menu* menuOf(std::vector<engine::MenuItem*> items) {
    engine::Menu* menu = engine::Menu::create(items);
    menu->setPosition(0, 0);
    return menu;
}

// A label of the game's font (or the alphabet font) placed and added; null when no font.
inline engine::Label* addLabel(engine::Node* parent, const std::string& text, float size,
                               const engine::Vec2& anchor, const engine::Vec2& position,
                               bool alphabet = false, int z = kLabelZ, int tag = -1) {
    engine::Label* label = alphabet ? CommonFunction::createAlphabetLabel(text, size)
                                    : CommonFunction::createLabel(text, size);
    if (label != nullptr) {
        label->setAnchorPoint(anchor);
        label->setPosition(position);
        parent->addChild(label, z, tag);
    }
    return label;
}

}  // namespace game::gacha_parts
