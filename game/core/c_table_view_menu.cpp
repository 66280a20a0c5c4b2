/*
 * Replaces the base menu's touch listener with one that does not swallow touches and forwards its
 * events to the base handlers. Moves and ends first pass the distance test, which may turn them
 * into a cancel. Events after the first touch count only while isTracking() reports a press.
 */
#include "game/core/c_table_view_menu.h"

#include "engine/director/director.h"
#include "engine/director/touch.h"

namespace game {

CTableViewMenu* CTableViewMenu::createWithArray(const std::vector<engine::MenuItem*>& items) {
    auto* menu = new CTableViewMenu();
    // A menu that fails to initialise is not yet in the autorelease pool, so it is deleted here.
    // Otherwise the caller gets an autoreleased menu and has to retain it, or add it to a parent,
    // to keep it.
    if (!menu->initWithItems(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

CTableViewMenu::~CTableViewMenu() {
    // The callbacks hold a bare `this`, so the listener must not stay in the dispatcher after the
    // menu is gone. Without a director there is no dispatcher to remove it from.
    if (listener_ && listener_->isRegistered()) {
        if (engine::Director* director = engine::Director::peekInstance()) {
            director->getTouchDispatcher().removeListener(listener_);
        }
    }
}

bool CTableViewMenu::initWithItems(const std::vector<engine::MenuItem*>& items) {
    if (!engine::Menu::initWithItems(items)) {
        return false;
    }
    setEnabled(true);
    removeDefaultTouchListener();
    listener_ = engine::TouchListener::create();
    listener_->setSwallowTouches(false);
    listener_->onTouchBegan = [this](engine::Touch* t) { return touchBegan(t); };
    listener_->onTouchMoved = [this](engine::Touch* t) { touchMoved(t); };
    listener_->onTouchEnded = [this](engine::Touch* t) { touchEnded(t); };
    listener_->onTouchCancelled = [this](engine::Touch* t) { touchCancelled(t); };
    engine::Director::getInstance().getTouchDispatcher().addListener(listener_, this);
    return true;
}

bool CTableViewMenu::touchBegan(engine::Touch* touch) {
    return onTouchBegan(touch);
}

bool CTableViewMenu::cancelIfTravelled(engine::Touch* touch) {
    // Measured in a straight line from the start; exactly 20 points still keeps the press.
    if (touch->getLocation().distance(touch->getStartLocation()) > kCancelDistance) {
        onTouchCancelled(touch);
        return true;
    }
    return false;
}

void CTableViewMenu::touchMoved(engine::Touch* touch) {
    if (isTracking() && !cancelIfTravelled(touch)) {
        onTouchMoved(touch);
    }
}

void CTableViewMenu::touchEnded(engine::Touch* touch) {
    if (isTracking() && !cancelIfTravelled(touch)) {
        onTouchEnded(touch);
    }
}

void CTableViewMenu::touchCancelled(engine::Touch* touch) {
    if (isTracking()) {
        onTouchCancelled(touch);
    }
}

}  // namespace game
