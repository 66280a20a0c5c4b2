/*
 * Runs the page where one skill slot of a member gets another top or bottom half. Opening it
 * paints the description window and then the list. A touched cell goes from the table view through
 * the list adapter to selectCustomSkill, which writes the member's half, reports the change and
 * asks for a redraw. Redraws pass through updateCustomSkillTableView, which rebuilds the entries,
 * the list, the yellow frame and the bottom bar in that order. The page's shared state is
 * currentTab and currentSkillSlot, which say whose half is edited, and capsuleMode, which says
 * which half.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/ui/menu.h"
#include "engine/ui/table_view.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/status/status_window.h"
#include "game/status/status_window_capsule_halves.h"
#include "game/status/status_window_capsule_parts.h"

namespace game {

namespace {

constexpr engine::Color3B kYellow{254, 219, 24};
constexpr engine::Color3B kUnavailable{96, 96, 96};
// The cell size and the scroll offset are both worked out from this height, so they stay in step
// when it changes.
constexpr float kCellHeight = 60;

// Serves for member tabs and skill slots alike, since both run from 0 to 3. A value that passes
// may be used as an index into members, tops and bottoms.
bool validSlot(int n) {
    return n >= 0 && n <= 3;
}

}  // namespace

// The table view asks the status window, which hands the questions to this list.
class StatusWindow::CustomSkillList : public engine::TableViewDataSource,
                                      public engine::TableViewDelegate {
  public:
    // The adapter keeps a plain pointer back to the window, while the window owns the adapter
    // through a shared pointer, so the two do not keep each other alive.
    explicit CustomSkillList(StatusWindow* owner) : owner_(owner) {}
    engine::Size cellSizeForTable(engine::TableView* /*table*/) override {
        return engine::Size(owner_->baseLayer->getContentSize().width, kCellHeight);
    }
    ssize_t numberOfCellsInTableView(engine::TableView* /*table*/) override {
        // The count dates from the last setCellData call, so a table view has to be reloaded after
        // that call or its rows and this number disagree.
        return owner_->entryCount;
    }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override {
        return owner_->customSkillCellAtIndex(table, idx);
    }
    void tableCellTouched(engine::TableView* /*table*/, engine::TableViewCell* cell) override {
        // The cell index is also the index into topEntries or bottomEntries, because rows are
        // shown in the order of those vectors.
        owner_->selectCustomSkill(static_cast<int>(cell->getIdx()));
    }
    void tableCellHighlight(engine::TableView* /*table*/, engine::TableViewCell* cell) override {
        // The shade is found by its tag, and a cell that has none simply shows no highlight.
        if (engine::Node* shade = cell->getChildByTag(kTagCellShade)) {
            shade->setVisible(true);
        }
    }
    void tableCellUnhighlight(engine::TableView* /*table*/, engine::TableViewCell* cell) override {
        if (engine::Node* shade = cell->getChildByTag(kTagCellShade)) {
            shade->setVisible(false);
        }
    }

  private:
    StatusWindow* owner_;
};

// Gives null when the child is missing or is not a Window. The methods below take that to mean the
// page is not open and leave early.
Window* StatusWindow::customSkillDescriptionWindow() const {
    return dynamic_cast<Window*>(baseLayer->getChildByTag(kTagDescriptionWindow));
}

// The list is looked up in the base layer each time and not kept in a field, so no stale pointer
// remains once the layer's children are removed.
engine::TableView* StatusWindow::customSkillTableView() const {
    return dynamic_cast<engine::TableView*>(baseLayer->getChildByTag(kTagCapsuleList));
}

void StatusWindow::popUpCustomSkillWindow() {
    CommonFunction::playEffect("decision.m4a");
    const int member = currentTab;
    const int slot = currentSkillSlot;
    if (!validSlot(member) || !validSlot(slot)) {
        return;
    }
    for (int tag : {12, 14, 15, 16, 18}) {
        baseLayer->removeChildByTag(tag);
    }
    // The window is expected to be there already. This page takes it over and repaints it instead
    // of making a new one.
    Window* description = customSkillDescriptionWindow();
    if (description == nullptr) {
        return;
    }
    // In spite of its name this is a reference into members, not a copy.
    const STATUS_DATA& copy = members[static_cast<size_t>(member)];
    const SKILL_DATA_TOP& top = copy.tops[static_cast<size_t>(slot)];
    const SKILL_DATA_BOTTOM& bottom = copy.bottoms[static_cast<size_t>(slot)];
    updateDCustomMode(description, true);
    updateDCustomCapsleTop(description, top.element);
    updateDSkillName(description, false, top.name);
    updateDSkillName(description, true, bottom.name);
    updateDCustomMpBottom(description, true, bottom.mp);
    // The main top of anyone but the hero is the character's own.
    updateCustomSkillTableView(!(slot == 0 && copy.no != 0), true);
}

// Shows the given half's list and brings everything that depends on it up to date. With
// resetScroll the first row moves to the top; without it the player's place in the list is kept as
// far as the new row count allows.
void StatusWindow::updateCustomSkillTableView(bool topMode, bool resetScroll) {
    const int member = currentTab;
    const int slot = currentSkillSlot;
    Window* description = customSkillDescriptionWindow();
    if (!validSlot(member) || !validSlot(slot) || description == nullptr) {
        return;
    }
    // The mode has to be set before setCellData, which reads it to decide which of the two entry
    // vectors to fill.
    capsuleMode = topMode;
    setCellData();

    const float width = baseLayer->getContentSize().width;
    // The list takes the space from the bottom of the base layer up to the description window's y
    // position.
    const float listHeight = description->getPositionY();
    engine::TableView* list = customSkillTableView();
    // The list, the arrow strip and the black sides are made together once. Later calls find the
    // list by its tag and only reload it.
    if (list == nullptr) {
        // The adapter outlives the table view, so when the page is opened again and a new list is
        // made, the same adapter serves it.
        if (!customSkillList) {
            customSkillList = std::make_shared<CustomSkillList>(this);
        }
        // The handlers are in place before the table view is created, because the view may ask for
        // sizes and counts as soon as it has a data source.
        setCapsuleListHandlers(customSkillList.get(), customSkillList.get());
        list = engine::TableView::create(this, engine::Size(width, listHeight));
        list->setDirection(engine::ScrollView::Direction::Vertical);
        list->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
        list->setDelegate(this);
        list->setPosition(0, 0);
        baseLayer->addChild(list, 0, kTagCapsuleList);

        // An opaque strip on layer 1 covers the right 30 points of the list, which is on layer 0,
        // so the arrows never lie over row content.
        auto* strip = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 30, listHeight);
        strip->setPosition(width - 30, 0);
        baseLayer->addChild(strip, 1, kTagCapsuleListStrip);
        // One picture serves both ends of the strip: as it is at the bottom, flipped at the top.
        for (bool upper : {false, true}) {
            engine::Sprite* arrow = capsule_parts::frameSprite("menu_message_next.png");
            arrow->setPosition(15, upper ? listHeight - 15 : 15);
            arrow->setFlippedY(upper);
            arrow->runAction(capsule_parts::blinkForever());
            strip->addChild(arrow, 1);
        }
        for (float x : {0.0f, width - 6}) {
            auto* side =
                engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 6, listHeight + 6);
            side->setPosition(x, 0);
            baseLayer->addChild(side, 1, kTagCapsuleListSide);
        }
    }
    // This offset puts the first row at the top edge. With a listHeight of 300, 10 rows give 300 -
    // 600 = -300. With 3 rows it is 300 - 180 = 120, which lifts the short list to the top instead
    // of leaving it at the bottom.
    const float topOffset = listHeight - kCellHeight * static_cast<float>(entryCount);
    float offsetY = list->getContentOffset().y;
    // A kept offset can be too low once rows have gone. If it was -300 with 10 rows in a height of
    // 300 and 8 rows are left, topOffset is -180 and the offset is raised to that.
    if (resetScroll || offsetY < topOffset) {
        offsetY = topOffset;
    }
    // The old offset was read before this reload and is set again after it, so the reload cannot
    // lose the player's place.
    list->reloadData();
    list->setContentOffset(engine::Vec2(0, offsetY), false);

    const float descriptionWidth = description->getContentSize().width;
    engine::Node* frame = baseLayer->getChildByTag(kTagCapsuleFrame);
    // Four thin bars form an outline around half of the description window. They are built once,
    // and afterwards the whole node only moves sideways.
    if (frame == nullptr) {
        frame = engine::Node::create();
        const float edge = descriptionWidth / 2 - 1;
        const engine::Color4B yellow(kYellow, 255);
        for (const engine::Rect& r :
             {engine::Rect(0, 0, edge, 2), engine::Rect(0, 37, edge, 2), engine::Rect(0, 0, 2, 37),
              engine::Rect(edge - 2, 0, 2, 37)}) {
            auto* piece = engine::LayerColor::create(yellow, r.size.width, r.size.height);
            piece->setPosition(r.origin);
            frame->addChild(piece);
        }
        frame->setPosition(2, description->getPositionY() + 2);
        baseLayer->addChild(frame, 3, kTagCapsuleFrame);
    }
    // With a description width of 320 the frame stands at x 2 for the top half and at x 159 for
    // the bottom half.
    frame->setPositionX(capsuleMode ? 2 : descriptionWidth / 2 - 1);
    buildCustomSkillBar();
}

// Builds the bar from nothing on each redraw, so no disabled button or tint has to be undone. It
// uses currentTab and currentSkillSlot as indexes without testing them, so callers must do that
// first, as updateCustomSkillTableView does.
void StatusWindow::buildCustomSkillBar() {
    engine::Node* content = bottomBar->getContentNode();
    content->removeAllChildren();
    const float w = content->getContentSize().width;
    const float h = content->getContentSize().height;
    // Half the distance from the back button to the middle of the bar, which spaces the five
    // buttons evenly. With w 320 and h 48, g is (160 - 38) / 2 = 61 and the centres are 38, 99,
    // 160, 221 and 282.
    const float g = (w / 2 - (h / 2 + 14)) / 2;
    const int slot = currentSkillSlot;
    const bool fixedTop = slot == 0 && members[static_cast<size_t>(currentTab)].no != 0;

    engine::MenuItem* back = capsule_parts::barButton(
        content, "menu_back.png", engine::Vec2(h / 2 + 14, h / 2), h, kTagBarBackPicture,
        [this](engine::MenuItem*) { popDownCustomSkillWindow(); });
    back->setPositionX(back->getPositionX() - 1);
    engine::MenuItem* topBottom = capsule_parts::barButton(
        content, capsuleMode ? "menu_button_segmented_top.png" : "menu_button_segmented_bottom.png",
        engine::Vec2(static_cast<float>(static_cast<int>(w / 2 - g)), h / 2), h,
        kTagBarTopBottomPicture,
        [this](engine::MenuItem* item) { selectCustomSkillTopBottom(item); });
    // The tag records the half on show, 0 for top and 1 for bottom. selectCustomSkillTopBottom
    // reads it to find the half to change to.
    topBottom->setTag(capsuleMode ? 0 : 1);
    engine::MenuItem* release = capsule_parts::barButton(
        content, "menu_button_release_skill.png", engine::Vec2(w / 2, h / 2), h,
        kTagBarReleasePicture, [this](engine::MenuItem*) { unsetCustomSkill(); });
    engine::MenuItem* search = capsule_parts::barButton(
        content, "menu_button_skill_search.png",
        engine::Vec2(static_cast<float>(static_cast<int>(g + w / 2)), h / 2), h, kTagSearchPicture,
        [this](engine::MenuItem*) { popUpSearchCustomSkillWindow(); });
    engine::MenuItem* sort = capsule_parts::barButton(
        content, "menu_button_skill_sort.png", engine::Vec2(w - h / 2 - 14, h / 2), h,
        kTagSortPicture, [this](engine::MenuItem*) { popUpSortCustomSkillWindow(); });
    engine::Menu* menu = engine::Menu::create({back, topBottom, release, search, sort});
    menu->setPosition(0, 0);
    content->addChild(menu, 2, kTagBarMenu);

    // The search and sort windows are children of the status window itself, so they can stay open
    // while the bar is rebuilt. Their new pictures must then be coloured again.
    if (getChildByTag(kTagSearchWindow) != nullptr) {
        content->getChildByTag(kTagSearchPicture)->setColor(kYellow);
    }
    if (getChildByTag(kTagSortWindow) != nullptr) {
        content->getChildByTag(kTagSortPicture)->setColor(kYellow);
    }
    // The picture is a child of its own beside the menu, so disabling the item is not enough and
    // the picture is greyed as well.
    if (fixedTop) {
        topBottom->setEnabled(false);
        content->getChildByTag(kTagBarTopBottomPicture)->setColor(kUnavailable);
    }
    const auto& copy = members[static_cast<size_t>(currentTab)];
    // A number of 0 means the half is empty. The top of slot 0 cannot be released whoever the
    // member is, not even where it can be exchanged.
    const bool nothingToRelease = capsuleMode
                                      ? (slot == 0 || copy.tops[static_cast<size_t>(slot)].no == 0)
                                      : copy.bottoms[static_cast<size_t>(slot)].no == 0;
    if (nothingToRelease) {
        release->setEnabled(false);
        content->getChildByTag(kTagBarReleasePicture)->setColor(kUnavailable);
    }
}

// Puts the capsule at this index into the current slot, or empties the half when the index is
// outside the list. The window's own data is changed before the description is painted, since the
// painting reads it.
void StatusWindow::selectCustomSkill(int index) {
    const int member = currentTab;
    const int slot = currentSkillSlot;
    Window* description = customSkillDescriptionWindow();
    if (!validSlot(member) || !validSlot(slot) || description == nullptr ||
        customSkillTableView() == nullptr) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    STATUS_DATA& copy = members[static_cast<size_t>(member)];
    SKILL_DATA_TOP& top = copy.tops[static_cast<size_t>(slot)];
    SKILL_DATA_BOTTOM& bottom = copy.bottoms[static_cast<size_t>(slot)];
    // An index out of range is a request and not an error. With 5 entries, 0 to 4 equip a capsule
    // and 5 releases the half.
    const bool release = index < 0 || index >= entryCount;
    if (capsuleMode) {
        if (release) {
            capsule_halves::resetTop(top);
            CommonFunction::setReleaseEquipSkill(member, slot, true);
        } else {
            // The half is assigned by value into the member's slot. This matters because the
            // rebuild at the end clears topEntries, and nothing may still refer to an entry by
            // then.
            top = topEntries[static_cast<size_t>(index)].top;
            CommonFunction::setEquipSkill(member, slot, top.no, true);
        }
    } else {
        if (release) {
            capsule_halves::resetBottom(bottom);
            CommonFunction::setReleaseEquipSkill(member, slot, false);
        } else {
            bottom = bottomEntries[static_cast<size_t>(index)].bottom;
            CommonFunction::setEquipSkill(member, slot, bottom.no, false);
        }
    }
    // An imperfect skill shows its half's text; only an empty slot says so.
    const bool anyHalf = !top.name.empty() || !bottom.name.empty();
    // The text is made from both halves after the change, so exchanging one half can alter the
    // whole description.
    const std::string text = getSkillDescription(top.description, bottom.description);
    if (capsuleMode) {
        updateDDescription(description, anyHalf, top.name + bottom.name, text);
        updateDCustomCapsleTop(description, top.element);
        updateDSkillName(description, false, top.name);
    } else {
        updateDCategory(description, bottom.category);
        updateDDescription(description, anyHalf, top.name + bottom.name, text);
        updateDSkillName(description, true, bottom.name);
        updateDMp(description, true, bottom.mp);
        // A bottom may have no values, and front() on an empty vector is undefined, so 0 is passed
        // in that case.
        updateDType(description, bottom.type, bottom.value.empty() ? 0 : bottom.value.front());
    }
    // The held capsule decides which entries without stock are listed, so the list is rebuilt
    // after a change. The scroll position is kept so the player can go on choosing from the same
    // place.
    updateCustomSkillTableView(capsuleMode, false);
}

// Passes the index just past the last entry, which selectCustomSkill reads as a release of the
// half that capsuleMode names.
void StatusWindow::unsetCustomSkill() {
    selectCustomSkill(entryCount);
}

void StatusWindow::selectCustomSkillTopBottom(engine::MenuItem* sender) {
    if (customSkillTableView() == nullptr) {
        return;
    }
    // The tag names the half being left: 1 leads to the top and 0 to the bottom. Without a sender
    // the top is shown.
    const bool top = sender == nullptr || sender->getTag() != 0;
    CommonFunction::playEffect("decision.m4a");
    // The two halves have different entries, so a scroll position from one means nothing in the
    // other and is reset.
    updateCustomSkillTableView(top, true);
}

void StatusWindow::popDownCustomSkillWindow() {
    CommonFunction::playEffect("cancel.m4a");
    renderSkillConfirmWindow();
}

void StatusWindow::updateDCustomCapsleTop(Window* window, const std::string& element) {
    if (window == nullptr) {
        return;
    }
    auto* capsule = window->getContentNode()->getChildByTag<engine::Sprite>(5);
    if (capsule == nullptr) {
        return;
    }
    capsule->setVisible(true);
    capsule->setSpriteFrame("menu_capsle_half_top.png");
    capsule->setColor(GameConfig::ELEMENT_COLOR_BACK(element));
}

// Shows a new cost by exchanging the number node, because the digits are built when the node is
// created. The new node takes over the place, anchor and tag of the old one. If either of the two
// is missing, the old content stays.
void StatusWindow::updateDCustomMpBottom(Window* window, bool visible, int cost) {
    if (window == nullptr) {
        return;
    }
    engine::Node* content = window->getContentNode();
    engine::Node* old = content->getChildByTag(9);
    engine::Sprite* number = CommonFunction::createNumberLabel(std::to_string(cost), "font_075");
    if (old != nullptr && number != nullptr) {
        number->setAnchorPoint(old->getAnchorPoint());
        number->setPosition(old->getPosition());
        // The order is read before the removal, as the old node may be destroyed by it.
        const int z = old->getLocalZOrder();
        content->removeChild(old);
        content->addChild(number, z, 9);
    }
    if (engine::Node* box = content->getChildByTag(8)) {
        box->setVisible(visible);
    }
    // Looked up afresh, since tag 9 now belongs to the new number if the exchange took place and
    // to the old one if not.
    if (engine::Node* now = content->getChildByTag(9)) {
        now->setVisible(visible);
    }
}

}  // namespace game
