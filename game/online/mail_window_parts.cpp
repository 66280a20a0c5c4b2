/*
 * Makes the small pieces that the mail and shop windows share: labels, amount texts, transparent
 * buttons and the lit header bar. The helpers that make a node return it, so the caller can tag,
 * move or extend it. Only addMailLabel attaches its node to a parent; buttons and bars have to be
 * added by the caller.
 */
#include "game/online/mail_window_parts.h"

#include <utility>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "game/core/common_function.h"
#include "game/core/field_buttons.h"
#include "game/core/window.h"

namespace game {

engine::Label* addMailLabel(engine::Node* parent, const std::string& text, float size,
                            const engine::Vec2& anchor, const engine::Vec2& position,
                            const engine::Color3B& color, bool alphabet) {
    engine::Label* label = alphabet ? CommonFunction::createAlphabetLabel(text, size)
                                    : CommonFunction::createLabel(text, size);
    // With no label nothing is added, and the null goes back to the caller, who has to test it
    // before use.
    if (label) {
        label->setAnchorPoint(anchor);
        label->setPosition(position);
        label->setColor(color);
        parent->addChild(label);
    }
    return label;
}

std::string mailAmountText(int amount) {
    return (amount < 0 ? "－" : "") + CommonFunction::convertItoEm(amount);
}

engine::MenuItem* createMailButton(const engine::Size& area, const engine::Vec2& centre,
                                   engine::MenuItem::Callback callback, uint8_t pressedOpacity) {
    // The idle state has opacity 0, so the button shows only while pressed. With pressedOpacity 0
    // it stays invisible even then, as the result window's tap blocker does.
    engine::MenuItem* item =
        createFieldButton({0, engine::Color3B::WHITE}, {pressedOpacity, engine::Color3B::WHITE},
                          area, std::move(callback));
    item->setPosition(centre);
    return item;
}

Window* createLitHeaderBar(float width, float height) {
    Window* bar = Window::create(engine::Color3B::BLACK, 255, width, height);
    engine::LayerColor* back = bar->getBackLayer();
    auto* light = engine::LayerColor::create(engine::Color4B(255, 255, 255, 32), width, height / 2);
    light->setPosition(0, height / 2);
    back->addChild(light);
    auto* lip = engine::LayerColor::create(engine::Color4B(back->getColor(), 255), width, 6);
    lip->setPosition(0, 0);
    back->addChild(lip, 5);
    return bar;
}

}  // namespace game
