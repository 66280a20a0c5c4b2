/*
 * Small builders for the capsule screens: a blinking action, sprites that are never null, tinted
 * buttons and a red close box. The buttons are all made by the same function, which only positions
 * them; putting them in a menu is left to its caller, and addCloseBox does that for itself.
 */
#include "game/status/status_window_capsule_parts.h"

#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "game/core/c_table_view_menu.h"
#include "game/core/common_function.h"
#include "game/core/window.h"

namespace game::capsule_parts {

// The tints take no time, so the colour jumps between grey and white, each held for half a second,
// one full cycle per second.
engine::Action* blinkForever() {
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::TintTo::create(0, 128, 128, 128), engine::DelayTime::create(0.5f),
        engine::TintTo::create(0, 255, 255, 255), engine::DelayTime::create(0.5f)));
}

// Falls back to an empty sprite for an unknown frame name, so barButton can position and add the
// result without a null test.
engine::Sprite* frameSprite(const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

engine::MenuItem* button(const engine::Size& area, const engine::Vec2& centre,
                         const ButtonLook& normal, const ButtonLook& pressed,
                         engine::MenuItem::Callback callback, const ButtonLook* disabled) {
    engine::MenuItem* item = createFieldButton(normal, pressed, area, std::move(callback));
    // Without a disabled look, or if the picture can't be loaded, the item keeps the disabled
    // image it was created with.
    if (disabled != nullptr) {
        if (engine::Sprite* image = engine::Sprite::create("menus/menu_button_background.png")) {
            image->setOpacity(disabled->opacity);
            image->setColor(disabled->color);
            item->setDisabledImage(image);
        }
    }
    item->setPosition(centre);
    return item;
}

// The picture goes into content as a separate sprite under pictureTag, so it can be found and
// changed apart from the button. The button is invisible until pressed and is returned for the
// caller to add to a menu. A bar height of 44 gives a touch area of 44 by 32.
engine::MenuItem* barButton(engine::Node* content, const std::string& picture,
                            const engine::Vec2& centre, float barHeight, int pictureTag,
                            engine::MenuItem::Callback callback) {
    engine::Sprite* image = frameSprite(picture);
    image->setPosition(centre);
    content->addChild(image, 1, pictureTag);
    return button(engine::Size(barHeight, barHeight - 12), centre, ButtonLook{0, {255, 255, 255}},
                  ButtonLook{128, {255, 255, 255}}, std::move(callback));
}

engine::Node* addCloseBox(engine::Node* parent, const engine::Vec2& position,
                          engine::MenuItem::Callback callback, bool inList) {
    Window* box = Window::create(engine::Color3B::BLACK, 220, 50, 36);
    box->getBackLayer()->setColor(engine::Color3B(255, 0, 0));
    box->setPosition(position);
    if (engine::Label* cross = CommonFunction::createLabel("×", 16)) {
        cross->setPosition(25, 17);
        box->getContentNode()->addChild(cross, 1);
    }
    engine::MenuItem* item =
        button(engine::Size(50, 36), engine::Vec2(25, 18), ButtonLook{0, {255, 255, 255}},
               ButtonLook{64, {0, 0, 0}}, std::move(callback));
    // Inside a list the item needs the table view's own menu type; elsewhere a plain menu does.
    engine::Menu* menu = inList ? CTableViewMenu::createWithArray({item})
                                : engine::Menu::create(std::vector<engine::MenuItem*>{item});
    menu->setPosition(0, 0);
    box->getContentNode()->addChild(menu, 2, 1);
    // The box is already attached to the parent when it is returned, so callers must not add it
    // again.
    parent->addChild(box, 10);
    return box;
}

}  // namespace game::capsule_parts
