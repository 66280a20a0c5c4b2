/*
 * Runs the skill shop: builds its frame, switches between buying and selling, and carries out the
 * trade on the selected row. When buying, a row is a top and a bottom half sold together; when
 * selling, only the half chosen by topMode_ counts. A touch on a row stores selectedRow_, shows
 * the row's details and opens the quantity panel, which gets price and limit from tradeRule and
 * ends in doTrade. selectedRow_ is an index into rows_, so a mode change clears it before the rows
 * are refilled.
 */
#include "game/shops/skill_shop_window.h"

#include <algorithm>
#include <string>

#include "engine/base/create.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/ui/menu.h"
#include "engine/ui/table_view_cell.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/core/window.h"
#include "game/field/field_hand_back.h"

namespace game {

namespace {

constexpr engine::Color3B kHighlight{254, 219, 24};
constexpr engine::Color3B kUnavailable{96, 96, 96};
constexpr const char* kKeyItem = "大事な物";
constexpr int kLabelZ = 3;

void addCount(Window* money, const char* text, float size, const engine::Vec2& anchor,
              const engine::Vec2& position, int tag, bool alphabet) {
    engine::Label* label = alphabet ? CommonFunction::createAlphabetLabel(text, size)
                                    : CommonFunction::createLabel(text, size);
    if (label != nullptr) {
        label->setAnchorPoint(anchor);
        label->setPosition(position);
        money->addChild(label, kLabelZ, tag);
    }
}

}  // namespace

SkillShopWindow* SkillShopWindow::create(engine::Node* parent,
                                         const std::vector<std::vector<int>>& stock) {
    return engine::createWithInit<SkillShopWindow>(parent, stock);
}

bool SkillShopWindow::init(engine::Node* parent, const std::vector<std::vector<int>>& stock) {
    if (!initShop(parent)) {
        return false;
    }
    stock_ = stock;
    topMode_ = true;
    readSortCondition(app_->current_game_set.status_sort_skill_condition);

    // With a screen 320 wide, w is 340 and e is 38, which puts the buttons at 39, 104, 170, 236
    // and 301: about 66 apart around the centre.
    const float w = winSize_.width + 20;
    const float exitX = 50.0f / 2 + 14;
    const float e = exitX - 1;
    buildBar({
        {"menu_facility_exit.png", exitX, -1, -1, nullptr, [this] { exitSkillShopWindow(); }},
        {"menu_button_buy.png", w / 2 - (w / 2 - e) / 2, kTagBuyPicture, -1, &kHighlight,
         [this] { changeShopSkillMode(true); }},
        {"menu_button_sell.png", w / 2, kTagSellPicture, -1, nullptr,
         [this] { changeShopSkillMode(false); }},
        {"menu_button_segmented_top.png", w / 2 + (w / 2 - e) / 2, kTagTopBottomPicture,
         kTagTopBottomButton, &kUnavailable, [this] { pressCurrentSkillIsTop(); }},
        {"menu_button_skill_sort.png", w - 39, kTagSortPicture, kTagSortButton, &kUnavailable,
         [this] { popUpSortSkillWindow(); }},
    });
    // The shop opens in buy mode, where the half switch and sorting are off. The tints passed to
    // buildBar only grey the pictures; these calls also disable the buttons.
    setBarButtonEnabled(kTagTopBottomPicture, kTagTopBottomButton, false);
    setBarButtonEnabled(kTagSortPicture, kTagSortButton, false);

    Window* money = buildPanel();
    const float mw = money->getContentSize().width;
    const float mh = money->getContentSize().height;
    addCount(money, "持有数目", 11, engine::Vec2(0, 1), engine::Vec2(12, mh - margin_), -1, false);
    // Anchored at the right edge, so longer counts grow to the left. Both labels start empty and
    // are filled by tag through updateQtyLabel.
    addCount(money, "", 16, engine::Vec2(1, 0.5f), engine::Vec2(mw / 4 - 15, mh / 2 - 2),
             kTagCountA, true);
    addCount(money, "", 16, engine::Vec2(1, 0.5f), engine::Vec2(mw / 2 - 15, mh / 2 - 2),
             kTagCountB, true);
    updateMoneyLabel(app_->current_game_set.money);
    updateQtyLabel(0, 0);
    setCellData(true, true);
    buildList(winSize_.width);
    return true;
}

void SkillShopWindow::updateQtyLabel(int a, int b) {
    // Two counts are needed only when buying, where a row has two halves; when selling, the first
    // is blank and the second stands alone.
    setCountLabel(kTagCountA, a, buyMode_);
    setCountLabel(kTagCountB, b, true);
}

void SkillShopWindow::updateDescriptionLabel(const std::string& text, const std::string& number) {
    engine::Node* message = panel_->getChildByTag(kTagMessageWindow);
    message->removeChildByTag(kTagMessageText);
    engine::Node* holder = engine::Node::create();
    // The holder takes the tag even if no label can be made, so the next call removes the whole
    // message, text and number, by one tag.
    message->addChild(holder, kLabelZ, kTagMessageText);
    engine::Label* label = CommonFunction::createLabel(text, 16);
    if (label == nullptr) {
        return;
    }
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setPosition(15, 26);
    holder->addChild(label);
    if (engine::Label* value = CommonFunction::createAlphabetLabel(number, 16)) {
        value->setAnchorPoint(engine::Vec2(0, 0.5f));
        value->setPosition(15 + label->getContentSize().width + 8, 27);
        holder->addChild(value);
    }
}

void SkillShopWindow::setBarButtonEnabled(int pictureTag, int buttonTag, bool enabled) {
    engine::Node* content = getBarContent();
    if (engine::Node* picture = content->getChildByTag(pictureTag)) {
        picture->setColor(enabled ? engine::Color3B::WHITE : kUnavailable);
    }
    // The button sits in the bar's menu, not beside its picture, so the two are looked up
    // separately; the colour alone wouldn't stop touches.
    if (engine::Node* menu = content->getChildByTag(kTagBarMenu)) {
        if (auto* button = menu->getChildByTag<engine::MenuItem>(buttonTag)) {
            button->setEnabled(enabled);
        }
    }
}

void SkillShopWindow::setEnableTopBottomButton(bool enabled) {
    setBarButtonEnabled(kTagTopBottomPicture, kTagTopBottomButton, enabled);
}

void SkillShopWindow::setEnableSkillSortButton(bool enabled) {
    setBarButtonEnabled(kTagSortPicture, kTagSortButton, enabled);
}

void SkillShopWindow::tableCellTouched(engine::TableView* /*table*/, engine::TableViewCell* cell) {
    const ssize_t idx = cell->getIdx();
    if (idx < 0 || idx >= rowCount_) {
        return;
    }
    selectedRow_ = static_cast<int>(idx);
    CommonFunction::playEffect("decision.m4a");
    simpleReloadDataTableView();
    const CELL_DATA row = rows_[static_cast<size_t>(idx)];
    // Buying describes the bottom half whatever topMode_ says. A first value of 0, or no value,
    // shows as "---"; 120 shows as "120".
    if (buyMode_ || !topMode_) {
        const int first = row.bottom.value.empty() ? 0 : row.bottom.value.front();
        updateDescriptionLabel(GameConfig::SKILL_TYPE_NAME(row.bottom.type) + ":",
                               first == 0 ? "---" : std::to_string(first));
    } else {
        updateDescriptionLabel("属性: " + GameConfig::ELEMENT_NAME(row.top.element), "");
    }
    if (buyMode_) {
        updateQtyLabel(row.top.qty, row.bottom.qty);
    } else {
        updateQtyLabel(topMode_ ? row.top.qty : row.bottom.qty);
    }
    popUpQtyWindow();
}

ShopWindow::TradeRule SkillShopWindow::tradeRule() const {
    // Needs a selected row: with selectedRow_ at -1 the cast gives a huge index.
    const CELL_DATA& row = rows_[static_cast<size_t>(selectedRow_)];
    if (buyMode_) {
        // The quantity is added to both halves, so the fuller one sets the limit: owning 990 and 5
        // leaves room for 9.
        return {row.top.buy_price + row.bottom.buy_price,
                kQtyLimit - std::max(row.top.qty, row.bottom.qty), true};
    }
    if (topMode_) {
        return {row.top.sell_price, row.top.qty, row.top.property != kKeyItem};
    }
    return {row.bottom.sell_price, row.bottom.qty, row.bottom.property != kKeyItem};
}

void SkillShopWindow::changeShopSkillMode(bool buy) {
    CommonFunction::playEffect("decision.m4a");
    selectedRow_ = -1;
    setCellData(buy, topMode_);
    setEnableTopBottomButton(!buy);
    setEnableSkillSortButton(!buy);
    // Must follow setCellData, so the table asks for the cells of the new rows. The scroll to the
    // top comes next because the old offset belonged to a list that may have had another length.
    table_->reloadData();
    scrollToTop();
    tintModePictures(buy);
    popDownQtyWindow();
}

void SkillShopWindow::changeCurrentSkillIsTop(bool top) {
    if (auto* picture = getBarContent()->getChildByTag<engine::Sprite>(kTagTopBottomPicture)) {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().getSpriteFrameByName(
                top ? "menu_button_segmented_top.png" : "menu_button_segmented_bottom.png")) {
            picture->setSpriteFrame(frame);
        }
    }
    // Stored before changeShopSkillMode, which passes topMode_ on to setCellData.
    topMode_ = top;
    changeShopSkillMode(buyMode_);
}

void SkillShopWindow::doTrade() {
    if (!hasSelection()) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    const CELL_DATA row = rows_[static_cast<size_t>(selectedRow_)];
    auto& money = app_->current_game_set.money;
    // Widened so that quantity times price can't overflow an int before the clamp: 999 pieces at
    // 3,000,000 make 2,997,000,000, above the 32-bit maximum of 2,147,483,647.
    long long result = money;
    if (buyMode_) {
        CommonFunction::setSkillQty(row.top.no, quantity_, true);
        CommonFunction::setSkillQty(row.bottom.no, quantity_, false);
        result -= static_cast<long long>(quantity_) * (row.top.buy_price + row.bottom.buy_price);
    } else {
        // Selling passes a negative quantity; the last argument tells which half the number
        // belongs to.
        CommonFunction::setSkillQty(topMode_ ? row.top.no : row.bottom.no, -quantity_, topMode_);
        result += static_cast<long long>(quantity_) *
                  (topMode_ ? row.top.sell_price : row.bottom.sell_price);
    }
    // money is a reference, so this writes straight into the game state. Selling for 500 with
    // 999,999,900 in hand stops at 999,999,999.
    money = clampMoney(result);
    const bool bought = buyMode_;
    setCellData(buyMode_, topMode_);
    popDownQtyWindow();
    updateMoneyLabel(money);
    updateDescriptionLabel(bought ? "感谢您的购买。" : "感谢您的光临。");
}

void SkillShopWindow::exitSkillShopWindow() {
    CommonFunction::playEffect("cancel.m4a");
    // The field removes this window; it stays alive until the end of the frame.
    retain();
    // The pair leaves the reference count balanced: retain adds one and autorelease gives it back
    // later. Without it, the removal could delete this object while its own button callback is
    // still running.
    autorelease();
    if (auto* field = dynamic_cast<FieldHandBack*>(parent_)) {
        field->feedBackSkillShopWindow();
    }
}

}  // namespace game
