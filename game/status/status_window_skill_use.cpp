#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "game/core/common_function.h"
#include "game/core/window.h"
#include "game/status/status_use_skill_parts.h"
#include "game/status/status_use_skill_single_window.h"
#include "game/status/status_window.h"

namespace game {

namespace {

constexpr int kTagSingleWindow = 1;
constexpr int kTagCancelButton = 1;
constexpr int kTagCancelIcon = 2;
constexpr engine::Color3B kGreyIcon{96, 96, 96};

}  // namespace

void StatusWindow::popUpUseSkillSingleWindow() {
    if (currentTab < 0 || currentTab > 3) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    removeBaseLayersChildren();
    engine::Node* content = bottomBar->getContentNode();
    const float h = bottomBar->getContentSize().height;
    const float w = bottomBar->getContentSize().width;
    const engine::Size area(h, h - 12);

    const engine::Vec2 backAt(h / 2 + 14, h / 2);
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("menu_back.png")) {
        icon->setPosition(backAt);
        content->addChild(icon);
    }
    engine::MenuItem* back = usedskill::createBarButton(
        area, [this](engine::MenuItem*) { popDownUseSkillSingleWindow(); });
    back->setPosition(backAt.x - 1, backAt.y);

    const engine::Vec2 cancelAt(w - h / 2 - 14, h / 2);
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("menu_cancel.png")) {
        icon->setPosition(cancelAt);
        icon->setColor(kGreyIcon);
        content->addChild(icon, 0, kTagCancelIcon);
    }
    engine::MenuItem* cancel = usedskill::createBarButton(
        area, [this](engine::MenuItem*) { removeUseSkillSingleUseSkillWindow(); });
    cancel->setPosition(cancelAt.x - 1, cancelAt.y);
    cancel->setTag(kTagCancelButton);
    cancel->setEnabled(false);

    engine::Menu* menu = engine::Menu::create(back, cancel);
    menu->setPosition(0, 0);
    content->addChild(menu, 0, kTagBarMenu);

    if (StatusUseSkillSingleWindow* list =
            StatusUseSkillSingleWindow::create(baseLayer->getContentSize(), currentTab)) {
        list->setPosition(0, 0);
        baseLayer->addChild(list, 0, kTagSingleWindow);
    }
}

void StatusWindow::popDownUseSkillSingleWindow() {
    CommonFunction::playEffect("cancel.m4a");
    auto* list = baseLayer->getChildByTag<StatusUseSkillSingleWindow>(kTagSingleWindow);
    if (list && list->isChanged()) {
        setALLDbData();
    }
    removeBaseLayersChildren();
    createTab();
    changeTab(currentTab);
}

void StatusWindow::enableUseSkillSingleCancelButton(bool on) {
    engine::Node* content = bottomBar->getContentNode();
    if (engine::Node* menu = content->getChildByTag(kTagBarMenu)) {
        if (auto* item = menu->getChildByTag<engine::MenuItem>(kTagCancelButton)) {
            item->setEnabled(on);
        }
    }
    if (engine::Node* icon = content->getChildByTag(kTagCancelIcon)) {
        icon->setColor(on ? engine::Color3B::WHITE : kGreyIcon);
    }
}

void StatusWindow::removeUseSkillSingleUseSkillWindow() {
    if (auto* list = baseLayer->getChildByTag<StatusUseSkillSingleWindow>(kTagSingleWindow)) {
        list->removeUseSkillWindow();
        list->resetDescriptionMessage();
    }
    enableUseSkillSingleCancelButton(false);
}

}  // namespace game
