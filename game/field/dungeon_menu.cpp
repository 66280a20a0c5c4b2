/*
 * Builds the field's menu bar and opens and closes the windows behind its five buttons. A tap runs
 * the popUp method from kButtons, which asks preMenu for leave, plays a sound and adds the window
 * under kTagMenuWindow. That tag is the shared state: while a child carries it, tick stands still
 * and preMenu refuses another window, until popDownMenuChildWindow removes it. The way back to the
 * title and the log lines and pauses around reward videos are here too.
 */
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "engine/director/director.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/log.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/field_buttons.h"
#include "game/core/field_menu_windows.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"
#include "game/title/title.h"

namespace game {

namespace {

constexpr float kBarWidth = 340.0f;  // overhangs both screen edges by 10 points
constexpr float kBarHeight = 50.0f;
constexpr int kMenuZ = 100;

struct ButtonSpec {
    const char* icon;
    void (Dungeon::*open)();
};

// The order matters: index plus 1 is the button's number, which tags both its icon and its menu
// item, is looked up in map_menu_on, and as 4 finds the mail icon for the badge.
const ButtonSpec kButtons[5] = {
    {"menu_status.png", &Dungeon::popUpStatusWindow},
    {"menu_net_shop.png", &Dungeon::popUpNetShopWindow},
    {"menu_dictionary.png", &Dungeon::popUpDictionaryWindow},
    {"menu_mail.png", &Dungeon::popUpMailWindow},
    {"menu_save.png", &Dungeon::popUpSaveWindow},
};

// Gives null when the window, its content or the child is missing, so callers need one check.
// Icons and the button menu share this content node, so kTagMenuButtons must stay clear of the
// tags 1 to 5.
engine::Node* buttonContent(Window* window, int tag) {
    engine::Node* content = window ? window->getContentNode() : nullptr;
    return content ? content->getChildByTag(tag) : nullptr;
}

}  // namespace

void Dungeon::buildMenuBar() {
    const float w = kBarWidth, h = kBarHeight;
    menuWindow_ = Window::create(engine::Color3B::BLACK, 255, w, h);
    addChild(menuWindow_, kMenuZ, kTagMenuBar);
    menuWindow_->setPosition(menuWindowPosition_);
    engine::LayerColor* back = menuWindow_->getBackLayer();
    back->setColor(engine::Color3B::BLACK);
    auto* light = engine::LayerColor::create(engine::Color4B(255, 255, 255, 32), w, h / 2);
    light->setPosition(0, h / 2);
    back->addChild(light);
    auto* lip = engine::LayerColor::create(engine::Color4B(back->getColor(), 255), w, 6);
    lip->setPosition(0, 0);
    back->addChild(lip, 5);

    // Lies over the whole bar at half strength. Its visibility is switched together with the
    // menu's enabled state, so the bar looks dark while it takes no taps.
    auto* dimmer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), w, h);
    menuWindow_->addChild(dimmer, 100, kTagMenuDimmer);

    const float r = h / 2 + 14;
    const float s = (w / 2 - r) / 2;
    // With a width of 340 and a height of 50, r is 39 and s is 65.5, which puts the icons at 39,
    // 104, 170, 235 and 301. The casts drop the half points of the second and fourth.
    const float iconX[5] = {r, float(int(w / 2 - s)), w / 2, float(int(s + w / 2)), w - r};
    engine::Node* content = menuWindow_->getContentNode();
    std::vector<engine::MenuItem*> items;
    for (int i = 0; i < 5; ++i) {
        const int number = i + 1;
        if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(kButtons[i].icon)) {
            icon->setPosition(iconX[i], h / 2);
            content->addChild(icon, 1, number);
        }
        auto open = kButtons[i].open;
        // The button has no picture of its own: at opacity 0 it is unseen, and a press shows it as
        // a half-clear white patch behind the icon, which is added at a higher z.
        engine::MenuItem* item = createFieldButton(
            {0, engine::Color3B::WHITE}, {128, engine::Color3B::WHITE}, engine::Size(h, h - 12),
            [this, open](engine::MenuItem*) { (this->*open)(); });
        item->setPosition(iconX[i] - (number == 1 || number == 5 ? 1.0f : 0.0f), h / 2);
        item->setTag(number);
        items.push_back(item);
    }
    engine::Menu* menu = engine::Menu::create(items);
    menu->setPosition(0, 0);
    content->addChild(menu, 0, kTagMenuButtons);

    // These three find their nodes by tag, so they have to follow the loop and the adding of the
    // menu.
    setEnableMenuWindow();
    setEnableMenuCurrentAll();
    updateMailBadge();
}

void Dungeon::setEnableMenuWindow() {
    if (!menuWindow_) {
        return;
    }
    if (engine::Node* dimmer = menuWindow_->getChildByTag(kTagMenuDimmer)) {
        dimmer->setVisible(false);
    }
    if (auto* menu = dynamic_cast<engine::Menu*>(buttonContent(menuWindow_, kTagMenuButtons))) {
        menu->setEnabled(true);
    }
}

// Switches the menu as a whole and leaves each item's own state alone, so after
// setEnableMenuWindow the buttons that were not released are still off.
void Dungeon::setDisableMenuWindow() {
    if (!menuWindow_) {
        return;
    }
    if (auto* menu = dynamic_cast<engine::Menu*>(buttonContent(menuWindow_, kTagMenuButtons))) {
        menu->setEnabled(false);
    }
    if (engine::Node* dimmer = menuWindow_->getChildByTag(kTagMenuDimmer)) {
        dimmer->setVisible(true);
    }
}

// A number missing from map_menu_on turns its button off and hides the icon; a number listed twice
// has no further effect.
void Dungeon::setEnableMenuCurrentAll() {
    const std::vector<int>& released = app_->current_game_set.map_menu_on;
    for (int number = 1; number <= 5; ++number) {
        const bool on = std::find(released.begin(), released.end(), number) != released.end();
        setEnableMenu(on, number);
    }
}

void Dungeon::setEnableMenu(bool enabled, int number) {
    engine::Node* menu = buttonContent(menuWindow_, kTagMenuButtons);
    auto* item = menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(number)) : nullptr;
    engine::Node* icon = buttonContent(menuWindow_, number);
    if (!item || !icon) {
        return;
    }
    item->setEnabled(enabled);
    icon->setVisible(enabled);
}

void Dungeon::updateMailBadge() {
    engine::Node* icon = buttonContent(menuWindow_, 4);
    if (!icon) {
        return;
    }
    // The old badge goes first, so repeated calls do not stack badges and a count of 0 leaves
    // none.
    icon->removeChildByTag(kTagMailBadge);
    const size_t count = app_->const_game_set.mail_list.size();
    if (count == 0) {
        return;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d", int(count));
    engine::Sprite* badge = CommonFunction::createNumberLabel(text, "font_075");
    if (!badge) {
        return;
    }
    const engine::Size iconSize = icon->getContentSize();
    const engine::Size size = badge->getContentSize();
    badge->setAnchorPoint(engine::Vec2(0, 0));
    // Centres the badge on a point 8 in from the icon's upper right corner. For an icon of 40 by
    // 40 and a badge of 12 by 10 its lower left corner comes to (26, 27).
    badge->setPosition(float(int(iconSize.width - 8 - size.width / 2)),
                       float(int(iconSize.height - 8 - size.height / 2)));
    badge->setColor(engine::Color3B(254, 219, 24));
    // As a child of the icon the badge disappears with it when setEnableMenu hides the button.
    icon->addChild(badge, 0, kTagMailBadge);
}

// The gate for each popUp method. It refuses during an event, a change of area or while a window
// is open; on true the hero has been halted, so it is not left between two tiles while tick stands
// still.
bool Dungeon::preMenu() {
    if (isEventRunning_ || isMoveArea_ || getChildByTag(kTagMenuWindow)) {
        return false;
    }
    // A walking hero stops on the tile it last reached.
    walkRoute_.clear();
    correctionPos(hero_);
    return true;
}

void Dungeon::openMenuWindow(engine::Node* window, const engine::Vec2& position) {
    addChild(window, kMenuZ, kTagMenuWindow);
    window->setPosition(position);
}

namespace {

// A window of another screen, or a log line when that screen has not registered it.
engine::Node* makeWindow(const char* name, const std::function<engine::Node*()>& make) {
    // Covers both an empty function and one that returns null. The caller then adds nothing, so
    // the field carries on, though the hero has already been stopped.
    engine::Node* window = make ? make() : nullptr;
    if (!window) {
        engine::logf(engine::kLogWarn, "Dungeon", "%s is not available", name);
    }
    return window;
}

}  // namespace

void Dungeon::popUpStatusWindow() {
    if (!preMenu()) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    if (engine::Node* w = makeWindow("StatusWindow", FieldMenuWindows::statusWindow)) {
        openMenuWindow(w, engine::Vec2(0, 50));
    }
}

void Dungeon::popUpNetShopWindow() {
    if (!preMenu()) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    if (engine::Node* w = makeWindow("NetShopWindow", FieldMenuWindows::netShopWindow)) {
        openMenuWindow(w, engine::Vec2(0, 0));
    }
}

void Dungeon::popUpDictionaryWindow() {
    if (!preMenu()) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    if (engine::Node* w = makeWindow("DictionaryWindow", FieldMenuWindows::dictionaryWindow)) {
        openMenuWindow(w, engine::Vec2(0, 50));
    }
}

void Dungeon::popUpMailWindow() {
    if (!preMenu()) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    std::function<engine::Node*()> make;
    // A lambda counts as a filled function, so wrapping an unset mailWindow would get past the
    // check in makeWindow. Left empty, make leads to the log line instead.
    if (FieldMenuWindows::mailWindow) {
        make = [this] { return FieldMenuWindows::mailWindow(this); };
    }
    if (engine::Node* w = makeWindow("MailWindow", make)) {
        openMenuWindow(w, engine::Vec2(0, 50));
    }
}

void Dungeon::feedBackNetShopWindow(bool flag) {
    engine::Node* window = getChildByTag(kTagMenuWindow);
    // With no window open or no handler registered, the answer is dropped.
    if (window && FieldMenuWindows::netShopFeedBackCharge) {
        FieldMenuWindows::netShopFeedBackCharge(window, flag);
    }
}

void Dungeon::feedBackMailWindow(bool changed) {
    if (changed) {
        updateMailBadge();
    }
}

void Dungeon::popDownMenuChildWindow() {
    CommonFunction::playEffect("cancel.m4a");
    // With the tag gone tick works again and preMenu lets the next window open.
    removeChildByTag(kTagMenuWindow, true);
}

void Dungeon::goTitle() {
    // The counter is static and outlives this scene, so without the reset the next game would
    // start with this one's steps.
    encountSteps = 0;
    engine::Director::getInstance().replaceScene(
        Title::createScene(), engine::Transition::fade(app_->current_game_set.transition_duration,
                                                       engine::Color3B::WHITE));
}

void Dungeon::goBackTitle() {
    // The window goes before the tap catcher is added, so nothing of it stays on screen during the
    // fade to the title.
    if (getChildByTag(kTagMenuWindow)) {
        popDownMenuChildWindow();
    }
    // Swallows every tap until the title replaces the field.
    addChild(createScreenButtonMenu(winSize_, {}, [](engine::MenuItem*) {}), kMenuZ);
    goTitle();
}

void Dungeon::prepareSuccess(const std::string& id) {
    engine::logf(engine::kLogDebug, "Dungeon", "prepareSuccess %s", id.c_str());
    engine::log(engine::kLogDebug, "Dungeon", "Reward 準備完了");
}

void Dungeon::startPlaying(const std::string& id, const std::string& name) {
    engine::logf(engine::kLogDebug, "Dungeon", "startPlaying %s %s", id.c_str(), name.c_str());
    engine::log(engine::kLogDebug, "Dungeon", "Reward 再生開始(" + name + ")");
    // Pausing keeps the music's place, while running effects are cut off.
    engine::audioEngine().pauseMusic();
    engine::audioEngine().stopAllEffects();
    engine::Director::getInstance().pause();
    engine::Director::getInstance().stopAnimation();
}

void Dungeon::finishedPlaying(const std::string& id) {
    engine::logf(engine::kLogDebug, "Dungeon", "finishedPlaying %s", id.c_str());
    engine::log(engine::kLogDebug, "Dungeon", "Reward 再生完了");
}

void Dungeon::failedPlaying(const std::string& id) {
    engine::logf(engine::kLogDebug, "Dungeon", "failedPlaying %s", id.c_str());
    engine::log(engine::kLogDebug, "Dungeon", "Reward 再生失敗");
}

void Dungeon::adClose(const std::string& id) {
    engine::logf(engine::kLogDebug, "Dungeon", "adClose %s", id.c_str());
    engine::log(engine::kLogDebug, "Dungeon", "Reward 動画を閉じた");
}

}  // namespace game
