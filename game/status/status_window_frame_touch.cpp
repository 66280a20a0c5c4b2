/*
 * Turns touches on the status window into paging of the skill confirm card or scrolling of the
 * saved loadouts list, and refreshes the gauge, the use button or the item list once points or
 * quantities have changed. The touch handlers look the card up by tag on each call, and its
 * presence decides which of the two reacts. lastTouch carries the finger position from one event
 * to the next.
 */
#include "engine/director/touch.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/list_view.h"
#include "engine/ui/menu.h"
#include "game/core/field_buttons.h"
#include "game/core/game_state.h"
#include "game/core/gauge.h"
#include "game/core/window.h"
#include "game/status/status_item_table_view.h"
#include "game/status/status_window.h"

namespace game {

bool StatusWindow::onTouchBegan(engine::Touch* touch) {
    lastTouch = touch->getLocation();
    return true;
}

void StatusWindow::onTouchMoved(engine::Touch* touch) {
    auto* card = dynamic_cast<Window*>(baseLayer ? baseLayer->getChildByTag(kTagSkillConfirmHolder)
                                                 : nullptr);
    if (card) {
        // Adds only the distance since the previous event, so lastTouch has to advance on each
        // move: touches at x 100, 110 and 115 shift the card by 10 and then by 5.
        card->setPositionX(card->getPositionX() + touch->getLocation().x - lastTouch.x);
        lastTouch = touch->getLocation();
        return;
    }
    if (engine::Node* centred = centredMySetItem()) {
        if (centred->getTag() != mySetCursor) {
            updateMySetList(centred->getTag());
        }
    }
}

engine::Node* StatusWindow::centredMySetItem() const {
    auto* list = dynamic_cast<engine::ListView*>(baseLayer ? baseLayer->getChildByTag(kTagMySetList)
                                                           : nullptr);
    return list ? list->getCenterItemInCurrentView() : nullptr;
}

void StatusWindow::onTouchEnded(engine::Touch* /*touch*/) {
    auto* card = dynamic_cast<Window*>(baseLayer ? baseLayer->getChildByTag(kTagSkillConfirmHolder)
                                                 : nullptr);
    if (!card) {
        engine::Node* centred = centredMySetItem();
        if (!centred) {
            return;
        }
        if (centred->getTag() != mySetCursor) {
            updateMySetList(centred->getTag());
        }
        // The static cast holds because centredMySetItem has just found this list by dynamic cast,
        // so updateMySetList must leave both the list and the item in place.
        auto* list = static_cast<engine::ListView*>(baseLayer->getChildByTag(kTagMySetList));
        list->scrollToItem(list->getIndex(centred), engine::Vec2(0.5f, 0), engine::Vec2(0.5f, 0));
        return;
    }
    const float cardWidth = card->getContentSize().width;
    // The x at which the card is centred. With a base of 320 and a card of 240 it is 40, so a
    // release below -80 goes to the next slot, one above 160 to the previous slot, and anything
    // between snaps back.
    const float rest = baseLayer->getContentSize().width / 2 - cardWidth / 2;
    if (card->getPositionX() < rest - cardWidth / 2) {
        currentSkillSlot = currentSkillSlot >= 3 ? 0 : currentSkillSlot + 1;
        moveStartSkillConfirmHolderWindow();
    } else if (card->getPositionX() > rest + cardWidth / 2) {
        currentSkillSlot = currentSkillSlot <= 0 ? 3 : currentSkillSlot - 1;
        moveStartSkillConfirmHolderWindow();
    } else {
        card->setPositionX(rest);
    }
}

void StatusWindow::onTouchCancelled(engine::Touch* /*touch*/) {}

void StatusWindow::moveStartSkillConfirmHolderWindow() {
    // Dropping an earlier blocker first keeps a second swipe from stacking another one under the
    // same tag.
    removeChildByTag(kTagTouchBlocker);
    engine::Menu* blocker =
        createScreenButtonMenu(getContentSize(), {0, engine::Color3B::WHITE}, {});
    addChild(blocker, 100, kTagTouchBlocker);
    schedule(&StatusWindow::tickSkillConfirmHolderWindow, 0.01f);
}

void StatusWindow::updateMySetList(int index) {
    // The saved loadouts window draws the cursor's cell, dots, arrows and load and save states.
    updateMySetListState(index);
}

void StatusWindow::feedBackStatusUseSkillWindow(bool changed) {
    if (changed) {
        setALLDbData();
    }
    if (currentTab <= 3) {
        updateUseSkillWindow();
    } else {
        updateItems();
    }
}

void StatusWindow::updateUseSkillWindow() {
    if (currentTab > 3 || currentSkillSlot < 0 || currentSkillSlot > 3 || !baseLayer) {
        return;
    }
    const STATUS_DATA& member = members[currentTab];
    if (engine::Node* holder = baseLayer->getChildByTag(16)) {
        if (auto* gauge = dynamic_cast<Gauge*>(holder->getChildByTag(1))) {
            gauge->updateVG(member.current_mp);
        }
    }
    // Equality is enough: with a cost of 8, 8 points leave the button alone and 7 disable it.
    // Nothing here enables it again.
    if (member.current_mp >= member.bottoms[currentSkillSlot].mp) {
        return;
    }
    auto* window = dynamic_cast<Window*>(baseLayer->getChildByTag(14));
    if (!window)
        return;
    if (engine::Node* menu = window->getContentNode()->getChildByTag(1)) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(menu->getChildByTag(1))) {
            item->setEnabled(false);
        }
    }
}

void StatusWindow::updateItems() {
    auto* list = baseLayer
                     ? dynamic_cast<StatusItemTableView*>(baseLayer->getChildByTag(kTagItemList))
                     : nullptr;
    if (!list || !app) {
        return;
    }
    for (const STRUCT_ITEM_DATA& item : app->current_game_set.item_list) {
        // The title still describes the selected item, so its text is cleared once that item has
        // run out.
        if (item.no == list->getSelectedItem() && item.qty < 1) {
            if (auto* title = dynamic_cast<Window*>(baseLayer->getChildByTag(kTagTitleBar))) {
                title->getContentNode()->removeAllChildren();
            }
        }
    }
    list->setContentOffsetAndReloadData(list->getSavedOffset());
    showNoItemNoticeWhenEmpty();
}

}  // namespace game
