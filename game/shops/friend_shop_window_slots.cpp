/*
 * Runs the party strip of the friend shop window, four slots in which the selected character joins
 * or leaves the party. popUpPartyWindow builds the strip from current_game_set.party and from the
 * selection in selectedRow_ and selectedNumber_, and the slot buttons lead to entryParty,
 * leaveParty or alreadyParty. Those handlers change the party or the selection, then rebuild the
 * strip and reload the table. The lists hold copies of the character records, so they are
 * refreshed from what the party functions return. The table's lower edge and scroll offset are
 * moved together to keep rows steady on screen.
 */
#include <algorithm>
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/shops/friend_shop_window.h"
#include "game/shops/friend_shop_window_parts.h"

namespace game {

namespace {

constexpr engine::Color3B kStripFill{208, 208, 208};
constexpr engine::Color3B kOwnArrow{254, 219, 24};
constexpr engine::Color3B kIconDim{96, 96, 96};
constexpr int kPartySize = 4;

// Wait, one step up, wait, one step down, for ever.
void bob(engine::Node* arrow) {
    // The moves of -2 and +2 cancel within a one-second cycle, so the arrow doesn't drift from its
    // place.
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::MoveBy::create(0, engine::Vec2(0, -2)),
        engine::DelayTime::create(0.5f), engine::MoveBy::create(0, engine::Vec2(0, 2)))));
}

engine::MenuItem* barCancelButton(Window* bar) {
    engine::Node* menu = bar->getContentNode()->getChildByTag(FriendShopWindow::kTagBarMenu);
    return menu != nullptr
               ? menu->getChildByTag<engine::MenuItem>(FriendShopWindow::kTagBarCancelButton)
               : nullptr;
}

}  // namespace

Window* FriendShopWindow::getPartyStrip() const {
    return listArea_ != nullptr ? listArea_->getChildByTag<Window>(kTagPartyStrip) : nullptr;
}

void FriendShopWindow::popUpPartyWindow() {
    // Removing the old strip first lets the handlers call this again as a refresh without stacking
    // strips.
    listArea_->removeChildByTag(kTagPartyStrip);
    const float w = listArea_->getContentSize().width;
    const float h = kStripHeight;
    Window* strip = Window::create(engine::Color3B::BLACK, 255, w, h);
    strip->getBackLayer()->setColor(kStripFill);
    listArea_->addChild(strip, 100, kTagPartyStrip);
    // Taps on the strip outside the enabled slots stop here.
    const ButtonLook none{0, engine::Color3B::WHITE};
    engine::MenuItem* swallow =
        friendshop::createButton(engine::Size(w, h), none, none, nullptr, {});
    swallow->setPosition(w / 2, h / 2);
    engine::Menu* under = engine::Menu::create(swallow);
    under->setPosition(0, 0);
    strip->getContentNode()->addChild(under, -1);

    // Worked out before the slots are built, since one slot's action depends on the whole party. A
    // selectedNumber_ of -1 equals the no of an empty slot: with party numbers 5, -1, 7, 9 and
    // nothing selected the result is true, and the occupied slots then get alreadyParty.
    bool selectedInParty = false;
    for (const STRUCT_STATUS_DATA& member : app_->current_game_set.party) {
        selectedInParty = selectedInParty || member.no == selectedNumber_;
    }
    for (int slot = 0; slot < kPartySize; ++slot) {
        buildSlot(strip, slot, selectedInParty);
    }
    bar_->getContentNode()->getChildByTag(kTagBarCancelIcon)->setColor(engine::Color3B::WHITE);
    if (engine::MenuItem* cancel = barCancelButton(bar_)) {
        cancel->setEnabled(true);
    }
}

// Draws one slot, then chooses what a tap on it does. If the selection is in the party, its own
// slot offers leaveParty and other occupied slots offer alreadyParty. If it is outside the party,
// empty slots and members with is_leave_party take it through entryParty. A disabled button
// darkens its slot with the black look at opacity 168.
void FriendShopWindow::buildSlot(Window* strip, int slot, bool selectedInParty) {
    const STRUCT_STATUS_DATA& member = app_->current_game_set.party[static_cast<size_t>(slot)];
    const float h = kStripHeight;
    const float b = strip->getContentSize().width / kPartySize;
    const float x = static_cast<float>(slot) * b;
    const float cx = x + b / 2;
    engine::Node* content = strip->getContentNode();
    if (slot > 0) {
        strip->addVerticalLine(h, engine::Vec2(x, 0));
    }
    const bool empty = member.no == -1;
    const bool usable = empty || member.is_leave_party;
    if (empty) {
        if (engine::Label* in = CommonFunction::createLabel("ＩＮ", 16)) {
            in->setColor(engine::Color3B::BLACK);
            in->setPosition(cx, h / 2 - 1);
            content->addChild(in);
        }
    } else {
        engine::LayerColor* back = engine::LayerColor::create(
            engine::Color4B(GameConfig::ELEMENT_COLOR_BACK(member.equip_skill_top[0].element), 255),
            b, h);
        back->setPosition(x, 0);
        content->addChild(back);
        engine::Sprite* face = friendshop::createFace(member.file_source);
        face->setScale(2);
        face->setPosition(cx, h / 2);
        content->addChild(face);
        engine::LayerColor* band = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), b, 18);
        band->setPosition(x, 0);
        content->addChild(band);
        if (engine::Label* name = CommonFunction::createLabel(member.name, 8)) {
            name->setPosition(cx, 18 - name->getContentSize().height / 2 - 3);
            content->addChild(name);
        }
    }

    using Handler = void (FriendShopWindow::*)(engine::MenuItem*);
    Handler action = nullptr;
    bool enabled = false;
    bool arrow = false;
    bool bobbing = false;
    engine::Color3B arrowColor = engine::Color3B::WHITE;
    if (selectedInParty) {
        if (empty) {
            // Nothing to do with an empty slot while a member is selected.
        } else if (member.no == selectedNumber_) {
            action = &FriendShopWindow::leaveParty;
            enabled = usable;
            arrow = true;
            bobbing = usable;
            arrowColor = kOwnArrow;
        } else {
            action = &FriendShopWindow::alreadyParty;
            enabled = true;
        }
    } else if (selectedRow_ != -1 || selectedNumber_ != -1) {
        action = &FriendShopWindow::entryParty;
        enabled = usable;
        arrow = usable;
        bobbing = usable;
    } else {
        return;  // nothing selected and no empty slot: the slots are only shown
    }

    const ButtonLook normal{0, engine::Color3B::WHITE};
    const ButtonLook pressed{64, engine::Color3B::BLACK};
    const ButtonLook disabled{168, engine::Color3B::BLACK};
    // The callback outlives this call, so action is captured by value. It stays null for an empty
    // slot that has nothing to offer.
    engine::MenuItem* button = friendshop::createButton(
        engine::Size(b, h), normal, pressed, &disabled, [this, action](engine::MenuItem* sender) {
            if (action != nullptr) {
                (this->*action)(sender);
            }
        });
    button->setPosition(cx, h / 2);
    button->setTag(slot);
    button->setEnabled(enabled);
    engine::Menu* menu = engine::Menu::create(button);
    menu->setPosition(0, 0);
    content->addChild(menu);
    if (arrow) {
        engine::Sprite* mark = friendshop::createPicture("menu_arrow.png");
        mark->setFlippedY(true);
        mark->setColor(arrowColor);
        mark->setPosition(cx, h);
        content->addChild(mark, 1, slot);
        if (bobbing) {
            bob(mark);
        }
    }
}

void FriendShopWindow::popDownPartyWindow() {
    listArea_->removeChildByTag(kTagPartyStrip);
    bar_->getContentNode()->getChildByTag(kTagBarCancelIcon)->setColor(kIconDim);
    if (engine::MenuItem* cancel = barCancelButton(bar_)) {
        cancel->setEnabled(false);
    }
    // The table's lower edge drops to 0 and its height returns to listHeight_. Adding the strip's
    // height to the offset makes up for the drop, so rows don't jump: with a strip of 60, -200
    // becomes -140. An offset of -40 is left alone, since +20 would open a gap below the last row.
    if (engine::TableView* table = getTableView()) {
        engine::Vec2 offset = table->getContentOffset();
        if (offset.y <= -kStripHeight) {
            offset.y += kStripHeight;
            table->setContentOffset(offset, false);
        }
        table->setViewSize(engine::Size(table->getViewSize().width, listHeight_));
        table->setPositionY(0);
    }
    simpleReloadDataTableView();
}

void FriendShopWindow::popDownPartyWindowAndSE() {
    CommonFunction::playEffect("cancel.m4a");
    popDownPartyWindow();
}

// Rows in view keep their place on screen; a selected row the strip would cover moves up
// to stand on the strip's top edge.
void FriendShopWindow::setContentOffsetAndReloadData(float d) {
    engine::TableView* table = getTableView();
    if (selectedRow_ == -1 || selectedNumber_ == -1 || table == nullptr) {
        return;
    }
    const engine::Vec2 read = table->getContentOffset();
    engine::Vec2 offset = read;
    const float y = table->getPositionY();
    if (d >= y) {
        // Lowering the offset by as much as the edge rises cancels the shift on screen: from y = 0
        // to d = 60, -200 becomes -260.
        offset.y -= d - y;
        // Lower edge of the selected row in the old view. With 10 rows of height 40, row 8 and an
        // offset of -10 it is 2 * 40 - 40 - 10 = 30. After a rise of 60 the strip would cover it
        // by 30, so the offset ends at -10 - 60 + 30 = -40.
        const float bottom =
            static_cast<float>(rowCount_ - selectedRow_) * kRowHeight - kRowHeight + read.y;
        if (bottom < d - y) {
            offset.y += d - y - bottom;
        }
    } else {
        // The reverse shift, capped at 0 so that no gap opens below the last row: from y = 60 to d
        // = 0, -200 becomes -140 and -40 becomes 0.
        offset.y = std::min(0.0f, y - d + offset.y);
    }
    table->setViewSize(engine::Size(table->getViewSize().width, listHeight_ - d));
    table->setPositionY(d);
    table->reloadData();
    table->setContentOffset(offset, false);
}

void FriendShopWindow::entryParty(engine::MenuItem* sender) {
    if (sender == nullptr || (selectedRow_ == -1 && selectedNumber_ == -1)) {
        return;
    }
    // The tag is the slot number. It is read before popUpPartyWindow, which removes the strip that
    // holds the sender.
    const int t = sender->getTag();
    if (t < 0 || t >= kPartySize) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    // The order matters: the two leave calls, first for the character and then for the slot,
    // return records that are copied into rows_. The selected row is handed to setEntryParty after
    // that, so it carries the refreshed record.
    updateCellDataAndCharacterRecordData(
        CommonFunction::setLeavePartyByCharacterNo(selectedNumber_));
    updateCellDataAndCharacterRecordData(CommonFunction::setLeavePartyByPartyNo(t));
    if (selectedRow_ >= 0 && selectedRow_ < rowCount_) {
        CommonFunction::setEntryParty(t, rows_[static_cast<size_t>(selectedRow_)]);
    }
    simpleReloadDataTableView();
    popUpPartyWindow();
}

// Selects the tapped member for updateDescriptionLayer, then drops the selection again before the
// strip is rebuilt, because buildSlot picks the actions from it. Whether the member may leave is
// checked here as well as in the button's enabled state.
void FriendShopWindow::leaveParty(engine::MenuItem* sender) {
    const int t = sender != nullptr ? sender->getTag() : -1;
    if (t < 0 || t >= kPartySize) {
        return;
    }
    const STRUCT_STATUS_DATA& member = app_->current_game_set.party[static_cast<size_t>(t)];
    if (member.no == -1) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    // member refers straight into party, so its values are copied before setLeaveParty is given
    // that slot.
    const int no = member.no;
    const bool mayLeave = member.is_leave_party;
    selectedNumber_ = no;
    for (int i = 0; i < rowCount_; ++i) {
        if (rows_[static_cast<size_t>(i)].no == no) {
            selectedRow_ = i;
            break;
        }
    }
    updateDescriptionLayer();
    if (mayLeave) {
        updateCellDataAndCharacterRecordData(CommonFunction::setLeaveParty(t, no));
    }
    clearSelection();
    showTitle();
    popUpPartyWindow();
    simpleReloadDataTableView();
}

// Moves the selection to the tapped member and leaves the party itself unchanged. The rebuilt
// strip then gives that member's slot the arrow and the leaveParty action.
void FriendShopWindow::alreadyParty(engine::MenuItem* sender) {
    const int t = sender != nullptr ? sender->getTag() : -1;
    if (t < 0 || t >= kPartySize) {
        return;
    }
    const int no = app_->current_game_set.party[static_cast<size_t>(t)].no;
    if (no == -1) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    selectedNumber_ = no;
    for (int i = 0; i < rowCount_; ++i) {
        if (rows_[static_cast<size_t>(i)].no == no) {
            selectedRow_ = i;
            break;
        }
    }
    updateDescriptionLayer();
    popUpPartyWindow();
    simpleReloadDataTableView();
}

// Copies a record over the first entry with the same no in both lists. A no of -1 means there is
// nothing to copy, and a number missing from a list is skipped, not added.
void FriendShopWindow::updateCellDataAndCharacterRecordData(const STRUCT_STATUS_DATA& record) {
    if (record.no == -1) {
        return;
    }
    for (std::vector<STRUCT_STATUS_DATA>* list : {&rosterRecords_, &rows_}) {
        auto found =
            std::find_if(list->begin(), list->end(),
                         [&record](const STRUCT_STATUS_DATA& r) { return r.no == record.no; });
        if (found != list->end()) {
            *found = record;
        }
    }
}

}  // namespace game
