#pragma once

#include <string>
#include <vector>

#include "game/core/skill_records.h"
#include "game/shops/shop_window.h"

namespace game {

// The capsule shop the event command "#スキル屋:" opens over the field: it sells whole skills
// (a top and a bottom) from the command's stock and buys back owned halves, tops or bottoms,
// one kind at a time, in the order of a sort condition. It saves nothing.
class SkillShopWindow : public ShopWindow {
  public:
    static constexpr float kRowHeight = 60;
    // In the bar's content.
    static constexpr int kTagTopBottomPicture = 5;
    static constexpr int kTagSortPicture = 6;
    static constexpr int kTagTopBottomButton = 5;
    static constexpr int kTagSortButton = 6;
    // On the shop window.
    static constexpr int kTagSortWindow = 14;
    // In a row, besides the shared ones.
    static constexpr int kTagRowStars = 3;
    static constexpr int kTagRowCapsule = 4;
    static constexpr int kTagRowCount = 6;
    static constexpr int kTagRowInfo = 7;
    static constexpr int kTagRowSpBox = 9;
    static constexpr int kTagSpCost = 1;

    // One row: a stock row fills both halves, a sale row one of them.
    struct CELL_DATA {
        STRUCT_SKILL_DATA_TOP top;
        STRUCT_SKILL_DATA_BOTTOM bottom;
    };
    using Comparator = bool (*)(const CELL_DATA&, const CELL_DATA&);

    // stock: one entry per offered skill, the top number first and the bottom number last.
    static SkillShopWindow* create(engine::Node* parent,
                                   const std::vector<std::vector<int>>& stock);
    bool init(engine::Node* parent, const std::vector<std::vector<int>>& stock);

    void changeShopSkillMode(bool buy);
    void buySkillMode() { changeShopSkillMode(true); }
    void sellSkillMode() { changeShopSkillMode(false); }
    void changeCurrentSkillIsTop(bool top);
    void pressCurrentSkillIsTop() { changeCurrentSkillIsTop(!topMode_); }
    void setCellData(bool buy, bool top);
    void setEnableTopBottomButton(bool enabled);
    void setEnableSkillSortButton(bool enabled);
    void updateQtyLabel(int a, int b);
    void updateQtyLabel(int count) { updateQtyLabel(count, count); }
    using ShopWindow::updateDescriptionLabel;
    void updateDescriptionLabel(const std::string& text, const std::string& number);
    void doTrade() override;
    void exitSkillShopWindow();

    // ---- Sort window and sort orders (skill_shop_sort_window.cpp, skill_shop_sort_orders.cpp)
    void popUpSortSkillWindow();
    void popDownSortSkillWindow();
    void sortSkill(engine::MenuItem* sender);
    // Reads the running game's capsule sort condition into the current keys and flags.
    void readSortCondition(const std::string& condition);
    static const std::vector<std::string>& topSortKeys();
    static const std::vector<std::string>& bottomSortKeys();
    // The comparator of a key index, normal or reversed; null outside the kind's keys.
    static Comparator sortComparator(bool top, int index, bool reverse);

    static bool sortRareT(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortRareTReverse(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortABCT(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortABCTReverse(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortDateT(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortDateTReverse(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortQtyT(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortQtyTReverse(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortElementT(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortElementTReverse(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortSellPriceT(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortSellPriceTReverse(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortRareB(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortRareBReverse(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortABCB(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortABCBReverse(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortDateB(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortDateBReverse(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortQtyB(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortQtyBReverse(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortValueB(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortValueBReverse(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortTypeB(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortTypeBReverse(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortCategoryB(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortCategoryBReverse(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortMpB(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortMpBReverse(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortSellPriceB(const CELL_DATA& a, const CELL_DATA& b);
    static bool sortSellPriceBReverse(const CELL_DATA& a, const CELL_DATA& b);

    // ---- List ----
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    // ---- State read by the tests ----
    const std::vector<std::vector<int>>& getStock() const { return stock_; }
    const std::vector<CELL_DATA>& getRows() const { return rows_; }
    bool isTopMode() const { return topMode_; }
    const std::string& getTopSortKey() const { return topSortKey_; }
    const std::string& getBottomSortKey() const { return bottomSortKey_; }
    bool isTopSortReverse() const { return topSortReverse_; }
    bool isBottomSortReverse() const { return bottomSortReverse_; }

  protected:
    float rowHeight() const override { return kRowHeight; }
    TradeRule tradeRule() const override;
    void resetQtyLabels() override { updateQtyLabel(0, 0); }

    // Made only with arguments: the bare init stays out of the public overloads.
    using ShopWindow::init;

  private:
    void readStock();
    void sortRows();
    void fillCell(engine::TableViewCell* cell, const CELL_DATA& row) const;
    void buildCell(engine::TableViewCell* cell) const;
    void setBarButtonEnabled(int pictureTag, int buttonTag, bool enabled);
    void recolourSortOptions();

    std::vector<std::vector<int>> stock_;
    std::vector<CELL_DATA> rows_;
    bool topMode_ = true;
    std::string topSortKey_;
    std::string bottomSortKey_;
    bool topSortReverse_ = false;
    bool bottomSortReverse_ = false;
};

}  // namespace game
