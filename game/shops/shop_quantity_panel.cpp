/*
 * Lets the player choose how many of the selected row to trade, in a panel that slides no rows out
 * of reach: the list is shortened and scrolled to make room. popUpQtyWindow builds the panel, and
 * the arrows go through selectQtyWindow to updateQtyWindow, which recomputes the total and
 * switches the buttons. Price, limit and sellability come from tradeRule, and confirming calls
 * doTrade, both supplied by the concrete shop. Closing clears the selection and gives the list its
 * full height back.
 */
#include <algorithm>
#include <string>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/kk_menu_item_sprite.h"
#include "game/core/window.h"
#include "game/shops/shop_button.h"
#include "game/shops/shop_window.h"

namespace game {

namespace {

constexpr engine::Color3B kBuyPanel{245, 178, 83};
constexpr engine::Color3B kSalePanel{95, 135, 175};
constexpr engine::Color3B kChoiceBar{208, 208, 208};

engine::Sprite* arrowPicture(const char* frame, const engine::Color3B& color) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    // An empty sprite stands in for a missing frame, so there is still an object to tint and to
    // hand to the button.
    if (picture == nullptr) {
        picture = engine::Sprite::create();
    }
    picture->setColor(color);
    return picture;
}

engine::MenuItem* arrowButton(const char* frame, int tag, const engine::Vec2& position,
                              engine::MenuItem::Callback callback) {
    // Three separate sprites of the same frame, told apart by their tint alone, serve as the
    // states of the button.
    KKMenuItemSprite* item = KKMenuItemSprite::create(
        arrowPicture(frame, engine::Color3B(250, 250, 250)),
        arrowPicture(frame, engine::Color3B(166, 166, 166)),
        arrowPicture(frame, engine::Color3B(64, 64, 64)), std::move(callback));
    item->setScale(2);
    item->setPosition(position);
    item->setTag(tag);
    return item;
}

engine::Label* choiceLabel(engine::Node* parent, const std::string& text,
                           const engine::Vec2& position) {
    engine::Label* label = CommonFunction::createLabel(text, 16);
    if (label != nullptr) {
        label->setColor(engine::Color3B::BLACK);
        label->setScale(0.75f);
        label->setPosition(position);
        parent->addChild(label, 3);
    }
    return label;
}

}  // namespace

void ShopWindow::popUpQtyWindow() {
    if (!hasSelection()) {
        return;
    }
    // Touching another row while the panel is open comes here again, so the old panel is dropped
    // before a new one is built.
    panel_->removeChildByTag(kTagQtyWindow);
    const float w = panel_->getContentSize().width;
    const float h = kQtyPanelHeight;
    const float c = kQtyChoiceHeight;
    Window* window = Window::create(engine::Color3B::BLACK, 255, w, h);
    window->getBackLayer()->setColor(buyMode_ ? kBuyPanel : kSalePanel);
    window->addHorizontalLine(w, engine::Vec2(0, c));
    panel_->addChild(window, 101, kTagQtyWindow);

    // Touches on the panel stop here instead of reaching the list.
    engine::Menu* cover = engine::Menu::create(
        createShopButton(engine::Size(w, h), engine::Vec2(w / 2, h / 2),
                         ButtonLook{128, engine::Color3B::WHITE}, [](engine::MenuItem*) {}));
    cover->setPosition(0, 0);
    window->getBackLayer()->addChild(cover);

    engine::Node* content = window->getContentNode();
    // The space above the choice bar is split in three, with the quantity on the lower division
    // and the total on the upper. For a height of 100 and a bar of 40, third is 20 and the labels
    // sit at 60 and 80.
    const float third = (h - c) / 3;
    for (const auto& [tag, y] : {std::pair{kTagQtyLabel, static_cast<int>(third + c)},
                                 std::pair{kTagQtyTotal, static_cast<int>(third * 2 + c)}}) {
        engine::Label* label = CommonFunction::createAlphabetLabel("", 16);
        label->setColor(engine::Color3B::BLACK);
        label->setPosition(w / 2, static_cast<float>(y));
        content->addChild(label, 0, tag);
    }

    auto select = [this](engine::MenuItem* sender) { selectQtyWindow(sender); };
    engine::Sprite* sample = engine::Sprite::createWithSpriteFrameName("menu_assign/minus.png");
    // The arrows are drawn at scale 2, so the plain sprite height is half of their drawn height;
    // this sets them just above the choice bar. 16 replaces the height when the frame is missing.
    const float arrowY =
        margin_ + (sample != nullptr ? sample->getContentSize().height : 16.0f) + c - 1;
    engine::Menu* arrows = engine::Menu::create(
        arrowButton("menu_assign/minus.png", kTagQtyMinus,
                    engine::Vec2(static_cast<int>(w / 5), arrowY), select),
        arrowButton("menu_assign/plus.png", kTagQtyPlus,
                    engine::Vec2(static_cast<int>(w * 4 / 5), arrowY), select));
    arrows->setPosition(0, 0);
    content->addChild(arrows, 0, kTagQtyArrows);

    window->addVerticalLine(c + 1, engine::Vec2(w / 2, 0));
    engine::LayerColor* bar = engine::LayerColor::create(engine::Color4B(kChoiceBar, 255), w, c);
    window->getBackLayer()->addChild(bar);

    const engine::Vec2 confirmAt(static_cast<int>(w / 4), c / 2);
    const engine::Vec2 cancelAt(static_cast<int>(w * 3 / 4), c / 2);
    choiceLabel(window, "确定", confirmAt);
    choiceLabel(window, "放弃", cancelAt);
    const ButtonLook pressed{64, engine::Color3B::BLACK};
    const ButtonLook disabled{255, engine::Color3B(64, 64, 64)};
    engine::MenuItem* confirm = createShopButton(
        engine::Size(w / 2, c), confirmAt, pressed, [this](engine::MenuItem*) { doTrade(); },
        &disabled);
    confirm->setTag(kTagQtyConfirm);
    engine::MenuItem* cancel = createShopButton(
        engine::Size(w / 2, c), cancelAt, pressed,
        [this](engine::MenuItem*) { popDownQtyWindowAndSE(); }, &disabled);
    engine::Menu* choices = engine::Menu::create(confirm, cancel);
    choices->setPosition(0, 0);
    window->getBackLayer()->addChild(choices, 2, kTagQtyChoices);

    // Starting from 0 and stepping by 1 opens the panel at quantity 1 and fills the labels and
    // button states through the usual path. It must follow the building above, because
    // updateQtyWindow finds the parts by tag.
    quantity_ = 0;
    updateQtyWindow(+1);
    // margin_ is added again inside, so the list's lower edge ends up at h, the height of the
    // panel.
    setContentOffsetAndReloadData(h - margin_);
}

void ShopWindow::selectQtyWindow(engine::MenuItem* sender) {
    if (sender == nullptr || sender->getTag() == -1) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    // Any tag other than the plus button's counts as a step down.
    updateQtyWindow(sender->getTag() == kTagQtyPlus ? +1 : -1);
}

// A sale never pays past the money limit: once its proceeds reach it, the total is what still
// fits under it and the quantity can grow no more.
bool ShopWindow::isSaleAtMoneyLimit(long long proceeds) const {
    // For whole numbers this equals money + proceeds >= kMoneyLimit, the same border at which
    // updateQtyWindow starts to cap the total.
    return app_->current_game_set.money + proceeds > kMoneyLimit - 1;
}

void ShopWindow::updateQtyWindow(int delta) {
    Window* window = getQtyWindow();
    if (!hasSelection() || window == nullptr) {
        return;
    }
    engine::Node* content = window->getContentNode();
    auto* qtyLabel = content->getChildByTag<engine::Label>(kTagQtyLabel);
    auto* totalLabel = content->getChildByTag<engine::Label>(kTagQtyTotal);
    engine::Node* arrows = content->getChildByTag(kTagQtyArrows);
    engine::Node* choices = window->getBackLayer()->getChildByTag(kTagQtyChoices);
    auto* minus = arrows ? arrows->getChildByTag<engine::MenuItem>(kTagQtyMinus) : nullptr;
    auto* plus = arrows ? arrows->getChildByTag<engine::MenuItem>(kTagQtyPlus) : nullptr;
    auto* confirm = choices ? choices->getChildByTag<engine::MenuItem>(kTagQtyConfirm) : nullptr;
    // Leaving before quantity_ changes keeps the number in step with what the label shows.
    if (!qtyLabel || !totalLabel || !minus || !plus || !confirm) {
        return;
    }
    quantity_ += delta;
    qtyLabel->setString("x" + std::to_string(quantity_));

    const TradeRule rule = tradeRule();
    const long long money = app_->current_game_set.money;
    const long long price = static_cast<long long>(quantity_) * rule.unitPrice;
    long long total = price;
    bool atMoneyLimit = false;
    if (!buyMode_) {
        // A sale that would pass the limit shows what still fits: with money 30 below kMoneyLimit,
        // proceeds of 50 show as 30. doTrade reaches the same sum through clampMoney.
        total = money + price < kMoneyLimit ? price : kMoneyLimit - money;
        atMoneyLimit = isSaleAtMoneyLimit(price);
    }
    totalLabel->setString(std::to_string(total) + "G");

    // When buying, one more must still be affordable: with 100 money and a price of 30, plus goes
    // off at 3, since 90 + 30 is above 100.
    plus->setEnabled(
        !((buyMode_ && money < total + rule.unitPrice) || quantity_ >= rule.limit || atMoneyLimit));
    minus->setEnabled(quantity_ > 1);
    if (buyMode_) {
        // The panel opens at 1 even when nothing can be bought, so the limit and the money are
        // tested here as well. A limit of 0 keeps confirm off.
        confirm->setEnabled(!(money < total || rule.limit < quantity_));
    } else {
        // A total of 0 for an item with a price means that the money is already full, so the sale
        // is blocked. An item whose price is 0 can still be sold for nothing.
        confirm->setEnabled(!(rule.limit < quantity_ || (rule.unitPrice >= 1 && total == 0)));
        // Comes after the general rules so that it overrides whatever they switched on.
        if (!rule.sellable) {
            totalLabel->setString("---");
            plus->setEnabled(false);
            minus->setEnabled(false);
            confirm->setEnabled(false);
        }
    }
}

void ShopWindow::popDownQtyWindow() {
    panel_->removeChildByTag(kTagQtyWindow);
    // Must be read before clearSelection, as it decides below whether the offset is shifted.
    const bool wasSelected = hasSelection();
    clearSelection();
    updateDescriptionLabel(buyMode_ ? "要买什么呢？" : "要卖什么呢？");
    resetQtyLabels();
    const float viewHeight = table_->getViewSize().height;
    if (viewHeight != listHeight_) {
        const engine::Vec2 offset = table_->getContentOffset();
        table_->setViewSize(engine::Size(table_->getViewSize().width, listHeight_));
        table_->setPositionY(margin_);
        if (wasSelected) {
            // The view grows downwards, so the offset rises by the same amount to hold the rows in
            // place, but not above 0. Growing from 200 to 294, an offset of -120 becomes -26 and
            // one of -50 becomes 0.
            table_->setContentOffset(
                engine::Vec2(offset.x, std::min(0.0f, listHeight_ - viewHeight + offset.y)));
        }
    }
    // Runs after the view has its full height again, because the lowest offset is worked out from
    // that height.
    simpleReloadDataTableView();
}

void ShopWindow::popDownQtyWindowAndSE() {
    CommonFunction::playEffect("cancel.m4a");
    popDownQtyWindow();
}

// Moves the list's lower edge to margin_ + raise while its upper edge stays put, and picks an
// offset that keeps the selected row in view. Without a selection nothing moves.
void ShopWindow::setContentOffsetAndReloadData(float raise) {
    if (!hasSelection() || table_ == nullptr) {
        return;
    }
    const engine::Vec2 offset = table_->getContentOffset();
    const float listY = table_->getPositionY();
    const float bottom = margin_ + raise;
    float moved = offset.y;
    if (listY <= bottom) {
        const float d = bottom - listY;
        moved = offset.y - d;
        // Rows keep their place on screen unless the selected one would sink under the panel.
        const float e = static_cast<float>(rowCount_ - selectedRow_ - 1) * rowHeight() + offset.y;
        // e is the height of the selected row's lower edge within the view. With one 46-high row
        // below it and an offset of -20, e is 26; if d is 94, moved becomes -46 and the row rests
        // on the new lower edge.
        if (e < d) {
            moved = offset.y - e;
        }
    } else {
        moved = std::min(0.0f, listY - bottom + offset.y);
    }
    // Position plus height stays listHeight_ + margin_, which is what keeps the upper edge in
    // place.
    table_->setViewSize(engine::Size(table_->getViewSize().width, listHeight_ - bottom + margin_));
    table_->setPositionY(bottom);
    table_->reloadData();
    table_->setContentOffset(engine::Vec2(offset.x, moved));
}

// The offset is kept within the valid range of the list's present view.
void ShopWindow::simpleReloadDataTableView() {
    const engine::Vec2 offset = table_->getContentOffset();
    table_->reloadData();
    // At this offset the first row touches the top of the view. Ten rows of 46 in a view of 294
    // give -166, so -200 is raised to that; three rows give 156, which hangs a short list from the
    // top.
    const float lowest = table_->getViewSize().height - rowHeight() * static_cast<float>(rowCount_);
    table_->setContentOffset(engine::Vec2(offset.x, std::max(offset.y, lowest)));
}

}  // namespace game
