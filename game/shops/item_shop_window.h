#pragma once

#include <vector>

#include "game/core/item_records.h"
#include "game/shops/shop_window.h"

namespace game {

// The item shop the event command "#アイテム屋:" opens over the field: it sells the listed
// items and buys back any owned item that can be sold. It saves nothing.
class ItemShopWindow : public ShopWindow {
  public:
    static constexpr float kListWidth = 300;
    static constexpr float kRowHeight = 46;

    // itemNumbers: the stock, ascending and without repeats.
    static ItemShopWindow* create(engine::Node* parent, const std::vector<int>& itemNumbers);
    bool init(engine::Node* parent, const std::vector<int>& itemNumbers);

    void changeShopItemMode(bool buy);
    void buyItemMode() { changeShopItemMode(true); }
    void sellItemMode() { changeShopItemMode(false); }
    void setCellData(bool buy);
    void updateQtyLabel(int count);
    void doTrade() override;
    void exitItemShopWindow();

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    const std::vector<int>& getItemNumbers() const { return itemNumbers_; }
    const std::vector<STRUCT_ITEM_DATA>& getRows() const { return rows_; }
    int getSelectedItemNo() const { return selectedItemNo_; }

  protected:
    float rowHeight() const override { return kRowHeight; }
    bool hasSelection() const override { return selectedRow_ >= 0 && selectedItemNo_ >= 0; }
    void clearSelection() override;
    TradeRule tradeRule() const override;
    void resetQtyLabels() override { updateQtyLabel(0); }

    // Made only with arguments: the bare init stays out of the public overloads.
    using ShopWindow::init;

  private:
    void readStock();
    void fillCell(engine::TableViewCell* cell, const STRUCT_ITEM_DATA& row) const;

    std::vector<int> itemNumbers_;
    std::vector<STRUCT_ITEM_DATA> rows_;
    int selectedItemNo_ = -1;
};

}  // namespace game
