/*
 * Runs the item shop from two lists, a stock list read from the master database and a sell list
 * copied from the player's items, both held in rows_ and drawn by one table. setCellData fills
 * rows_, rowCount_ and buyMode_ together, and the table has to be reloaded after it. A touched row
 * becomes the selection and opens the quantity panel of the base class, which asks tradeRule for
 * price and limit. Confirming there leads to doTrade, which changes the owned quantity and the
 * money, refills the rows and closes the panel.
 */
#include "game/shops/item_shop_window.h"

#include <algorithm>
#include <string>

#include "engine/base/create.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/table_view_cell.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/core/game_state_access.h"
#include "game/core/game_state_sql.h"
#include "game/core/master_rows.h"
#include "game/core/window.h"
#include "game/field/field_hand_back.h"

namespace game {

namespace {

constexpr engine::Color3B kHighlight{254, 219, 24};
constexpr const char* kKeyItem = "大事な物";

}  // namespace

ItemShopWindow* ItemShopWindow::create(engine::Node* parent, const std::vector<int>& itemNumbers) {
    return engine::createWithInit<ItemShopWindow>(parent, itemNumbers);
}

// initShop comes first because the builders below read winSize_, margin_ and app_. The money
// window from buildPanel must exist before its labels are filled, and setCellData must run before
// buildList, which reloads the table and scrolls by rowCount_.
bool ItemShopWindow::init(engine::Node* parent, const std::vector<int>& itemNumbers) {
    if (!initShop(parent)) {
        return false;
    }
    itemNumbers_ = itemNumbers;
    selectedItemNo_ = -1;
    // Same width as the bar, which starts 10 to the left of the screen: on a screen 300 wide w is
    // 320, so the buy picture at 128 shows at 118.
    const float w = winSize_.width + 20;
    buildBar({
        {"menu_facility_exit.png", 50.0f / 2 + 14, -1, -1, nullptr,
         [this] { exitItemShopWindow(); }},
        {"menu_button_buy.png", w * 2 / 5, kTagBuyPicture, -1, &kHighlight,
         [this] { changeShopItemMode(true); }},
        {"menu_button_sell.png", w * 3 / 5, kTagSellPicture, -1, nullptr,
         [this] { changeShopItemMode(false); }},
    });
    Window* money = buildPanel();
    const float mw = money->getContentSize().width;
    const float mh = money->getContentSize().height;
    if (engine::Label* owned = CommonFunction::createLabel("持有数", 8)) {
        owned->setAnchorPoint(engine::Vec2(0, 1));
        owned->setPosition(12, mh - margin_);
        money->addChild(owned, 3);
    }
    if (engine::Label* count = CommonFunction::createAlphabetLabel("", 16)) {
        count->setAnchorPoint(engine::Vec2(1, 0.5f));
        count->setPosition(mw / 2 - 15, mh / 2 - 2);
        money->addChild(count, 3, kTagCountA);
    }
    updateMoneyLabel(app_->current_game_set.money);
    updateQtyLabel(0);
    setCellData(true);
    buildList(kListWidth);
    return true;
}

// Adds no rows when the database is not open, the stock list is empty or the query cannot be
// prepared; the buy list is then blank.
void ItemShopWindow::readStock() {
    MasterConnection connection;
    if (!connection.isOpen() || itemNumbers_.empty()) {
        return;
    }
    std::string numbers;
    for (int no : itemNumbers_) {
        // The first number goes without a leading comma, so a stock of 3 and 7 gives '3' , '7'
        // inside the brackets.
        numbers += (numbers.empty() ? " '" : ",  '") + std::to_string(no) + "' ";
    }
    if (!connection.prepare("SELECT no, name, type, value, buy_price, sell_price, description, "
                            "property FROM main.table_item WHERE no IN ( " +
                            numbers + " ) ORDER BY no ASC ")) {
        return;
    }
    auto& owned = app_->current_game_set.item_list;
    while (connection.step()) {
        const int no = readInt(connection.row(), 0);
        // An owned item is copied whole from the player's record, so its qty is at hand for the
        // count label and for the purchase limit in tradeRule.
        if (const STRUCT_ITEM_DATA* mine = findOwned(owned, no)) {
            rows_.push_back(*mine);
            continue;
        }
        STRUCT_ITEM_DATA row;
        row.no = no;
        readItemColumns(connection.row(), 1, row);
        rows_.push_back(std::move(row));
    }
}

// rows_ holds copies, so this has to run again after a trade or a mode change before the table can
// show the new state.
void ItemShopWindow::setCellData(bool buy) {
    rows_.clear();
    if (buy) {
        readStock();
    } else {
        for (const STRUCT_ITEM_DATA& item : app_->current_game_set.item_list) {
            // Items with the kKeyItem property are listed too; fillCell shows them without a price
            // and tradeRule marks them as not sellable.
            if (item.qty > 0) {
                rows_.push_back(item);
            }
        }
    }
    rowCount_ = static_cast<int>(rows_.size());
    buyMode_ = buy;
}

void ItemShopWindow::updateQtyLabel(int count) {
    setCountLabel(kTagCountA, count, true);
}

// Cells are reused for other rows, so colour, name and price are all written again on each call.
void ItemShopWindow::fillCell(engine::TableViewCell* cell, const STRUCT_ITEM_DATA& row) const {
    if (engine::Node* back = cell->getChildByTag(kTagRowBackground)) {
        back->setColor(rowBackColor(row.no == selectedItemNo_));
    }
    if (auto* name = cell->getChildByTag<engine::Label>(kTagRowName)) {
        name->setString(row.name);
    }
    if (auto* price = cell->getChildByTag<engine::Label>(kTagRowPrice)) {
        const bool unsellable = !buyMode_ && row.property == kKeyItem;
        // The G is joined to the number alone, so a key item in sell mode shows just three dashes.
        price->setString(
            unsellable ? "---" : std::to_string(buyMode_ ? row.buy_price : row.sell_price) + "G");
    }
}

engine::TableViewCell* ItemShopWindow::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    const STRUCT_ITEM_DATA& row = rows_[static_cast<size_t>(idx)];
    engine::TableViewCell* cell = table->dequeueCell();
    // A recycled cell still has its boxes and labels under the same tags, so they are built for
    // new cells only and fillCell does the rest.
    if (cell == nullptr) {
        cell = engine::TableViewCell::create();
        // The right 30 units are left to the scroll column, which lies over that part of the list:
        // 300 - 30 = 270.
        const float w = listWidth_ - 30;
        const float h = kRowHeight;
        const engine::Color4B black(0, 0, 0, 255);
        const engine::Color4B grey(127, 127, 127, 255);
        addBoxes(cell,
                 {
                     {{0, 0, w, h}, engine::Color4B(rowBackColor(false), 255), kTagRowBackground},
                     {{0, 0, w, 6}, black, -1},
                     {{w - 82, 0, 82, 20}, black, -1},
                     {{0, 0, w, h}, engine::Color4B(0, 0, 0, 92), kTagRowShade},
                     {{0, 0, w, 4}, grey, -1},
                     {{0, 0, 10, h}, grey, -1},
                     {{10, 4, 2, 2}, grey, -1},
                     {{10, 44, 2, 2}, grey, -1},
                 });
        if (engine::Label* name = CommonFunction::createLabel("", 16)) {
            name->setScale(0.9f);
            name->setColor(engine::Color3B::BLACK);
            name->setAnchorPoint(engine::Vec2(0, 0.5f));
            name->setPosition(14, h / 2);
            cell->addChild(name, 0, kTagRowName);
        }
        if (engine::Label* price = CommonFunction::createAlphabetLabel("", 16)) {
            price->setScale(0.75f);
            price->setAnchorPoint(engine::Vec2(1, 0));
            price->setPosition(w - 2, 6);
            cell->addChild(price, 0, kTagRowPrice);
        }
    }
    fillCell(cell, row);
    return cell;
}

void ItemShopWindow::tableCellTouched(engine::TableView* /*table*/, engine::TableViewCell* cell) {
    const ssize_t idx = cell->getIdx();
    if (idx < 0 || idx >= rowCount_) {
        return;
    }
    const STRUCT_ITEM_DATA row = rows_[static_cast<size_t>(idx)];
    // The selection is set before the reload so that fillCell colours the new row, and before
    // popUpQtyWindow, which does nothing without one.
    selectedRow_ = static_cast<int>(idx);
    selectedItemNo_ = row.no;
    CommonFunction::playEffect("decision.m4a");
    simpleReloadDataTableView();
    updateDescriptionLabel(row.description);
    updateQtyLabel(row.qty);
    popUpQtyWindow();
}

// hasSelection tests both fields and fillCell compares the item number, so the two are reset
// together.
void ItemShopWindow::clearSelection() {
    selectedRow_ = -1;
    selectedItemNo_ = -1;
}

// Needs a selection, since selectedRow_ indexes rows_; updateQtyWindow tests hasSelection first.
// When buying, the limit is the room left, so with 3 owned it is kQtyLimit - 3. When selling, it
// is the owned quantity.
ShopWindow::TradeRule ItemShopWindow::tradeRule() const {
    const STRUCT_ITEM_DATA& row = rows_[static_cast<size_t>(selectedRow_)];
    if (buyMode_) {
        return {row.buy_price, kQtyLimit - row.qty, true};
    }
    return {row.sell_price, row.qty, row.property != kKeyItem};
}

// Clearing the selection first makes popDownQtyWindow leave the scroll offset as scrollToTop set
// it. buyMode_ must already hold the new mode by then, because the prompt written there depends on
// it.
void ItemShopWindow::changeShopItemMode(bool buy) {
    CommonFunction::playEffect("decision.m4a");
    clearSelection();
    setCellData(buy);
    tintModePictures(buy);
    table_->reloadData();
    scrollToTop();
    popDownQtyWindow();
}

void ItemShopWindow::doTrade() {
    if (!hasSelection()) {
        return;
    }
    CommonFunction::playEffect("decision.m4a");
    const STRUCT_ITEM_DATA row = rows_[static_cast<size_t>(selectedRow_)];
    auto& money = app_->current_game_set.money;
    // Summed as long long so that a large sale does not overflow an int before clampMoney cuts it
    // to the limit. With 100 money, selling 3 at 20 gives 160.
    long long result = money;
    if (buyMode_) {
        CommonFunction::setItemQty(row.no, quantity_);
        result -= static_cast<long long>(quantity_) * row.buy_price;
    } else {
        CommonFunction::setItemQty(row.no, -quantity_);
        result += static_cast<long long>(quantity_) * row.sell_price;
    }
    money = clampMoney(result);
    const bool bought = buyMode_;
    // The rows are refilled before the panel closes, since popDownQtyWindow reloads the table from
    // them. An item whose qty is down to 0 is left out of the sell list.
    setCellData(buyMode_);
    popDownQtyWindow();
    updateMoneyLabel(money);
    // Comes after popDownQtyWindow, which writes its own prompt into the same label.
    updateDescriptionLabel(bought ? "感谢您的消费。" : "感谢您的光顾。");
}

void ItemShopWindow::exitItemShopWindow() {
    CommonFunction::playEffect("cancel.m4a");
    // The field removes this window; it stays alive until the end of the frame.
    retain();
    autorelease();
    // A parent that is not a FieldHandBack gets no call, and nothing else here closes the window.
    if (auto* field = dynamic_cast<FieldHandBack*>(parent_)) {
        field->feedBackItemShopWindow();
    }
}

}  // namespace game
