/*
 * Builds the buttons, labels and endless actions that the command windows are put together from.
 * The pieces are returned unattached, so the caller places and adds or runs them; addButton is the
 * one that attaches its item to a parent.
 */
#include "game/battle/battle_setup_command_parts.h"

#include "engine/actions/composite_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "game/core/common_function.h"

namespace game::battle_parts {

engine::MenuItem* makeButton(const engine::Size& size, std::function<void(engine::MenuItem*)> onTap,
                             const engine::Color3B& selected, int opacity) {
    // Both states have the same size, so the button's area does not change when pressed. The
    // opacity is narrowed to uint8_t and must stay within 0 to 255: 256 would wrap to 0.
    auto* normal =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 0), size.width, size.height);
    auto* pressed = engine::LayerColor::create(engine::Color4B(selected, uint8_t(opacity)),
                                               size.width, size.height);
    return engine::MenuItem::create(normal, pressed, std::move(onTap));
}

engine::Label* makeLabel(const std::string& text, float scale, const engine::Color3B& color,
                         const engine::Vec2& anchor) {
    engine::Label* label = CommonFunction::createLabel(text, 16);
    label->setScale(scale);
    label->setColor(color);
    label->setAnchorPoint(anchor);
    return label;
}

// The two moves cancel out, so the node is back at its starting height after each 0.4 s cycle and
// does not drift.
engine::Action* bobForever() {
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0, engine::Vec2(0, -1)), engine::DelayTime::create(0.2f),
        engine::MoveBy::create(0, engine::Vec2(0, 1)), engine::DelayTime::create(0.2f)));
}

engine::Action* blinkGreyForever() {
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::TintTo::create(0, kGrey),
        engine::DelayTime::create(0.5f), engine::TintTo::create(0, engine::Color3B::WHITE)));
}

void addButton(engine::Node* parent, engine::MenuItem* item, const engine::Vec2& centre) {
    item->setPosition(centre);
    engine::Menu* menu = engine::Menu::create(item);
    // With the menu at the origin, the item's centre can be given directly in the parent's
    // coordinates.
    menu->setPosition(0, 0);
    parent->addChild(menu);
}

}  // namespace game::battle_parts
