#include <string>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/window.h"
#include "game/field/field_buttons.h"
#include "game/status/status_window.h"

namespace game {

namespace {

// A bar picture with an invisible 50 x 38 button one point further left.
engine::MenuItem* addBarButton(Window* bar, engine::Menu* menu, const std::string& frame, float x,
                               engine::MenuItem::Callback callback) {
    if (auto* picture = engine::Sprite::createWithSpriteFrameName(frame)) {
        picture->setPosition(x, 25);
        bar->getContentNode()->addChild(picture);
    }
    engine::MenuItem* button =
        createFieldButton({0, engine::Color3B::WHITE}, {128, engine::Color3B::WHITE},
                          engine::Size(50, 38), std::move(callback));
    button->setPosition(x - 1, 25);
    menu->addChild(button);
    return button;
}

}  // namespace

void StatusWindow::showStatusDetail() {
    if (currentTab < 0 || currentTab > 3 || members[currentTab].no == -1) {
        return;
    }
    const STATUS_DATA& member = members[currentTab];
    baseLayer->removeAllChildren();
    bottomBar->getContentNode()->removeAllChildren();
    const float barWidth = bottomBar->getContentSize().width;
    auto* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    bottomBar->getContentNode()->addChild(menu, 1, 1);
    addBarButton(bottomBar, menu, "menu_exit.png", 25 + 14,
                 [this](engine::MenuItem*) { exitStatusWindow(); });
    addBarButton(bottomBar, menu, "menu_button_myset.png", barWidth / 2, [this](engine::MenuItem*) {
        CommonFunction::playEffect("decision.m4a");
        standInPopUpMySetWindow();
    });
    addBarButton(bottomBar, menu, "menu_party_sort.png", barWidth - 25 - 14,
                 [this](engine::MenuItem*) { preparationSortParty(); });

    if (auto* name = CommonFunction::createLabel(member.name, 16)) {
        name->setAnchorPoint(engine::Vec2(0, 0.5f));
        name->setPosition(80, baseLayer->getContentSize().height - 50);
        baseLayer->addChild(name);
    }
}

Window* StatusWindow::createSkillWindowOfCharacter(const SKILL_DATA_TOP* /*tops*/,
                                                   const SKILL_DATA_BOTTOM* /*bottoms*/,
                                                   const RowAction& /*action*/) {
    return Window::create(engine::Color3B::BLACK, 255, 240, 4 * 40);
}

}  // namespace game
