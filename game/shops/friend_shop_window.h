#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/touch_listener.h"
#include "engine/scene/layer.h"
#include "engine/ui/table_view.h"
#include "game/core/status_records.h"

namespace engine {
class LayerColor;
class MenuItem;
}  // namespace engine

namespace game {

class GameState;
class Window;

// The party-formation window: the recruited characters in a list that can be filtered by
// element and sorted, the tapped character's details in the header, and a strip of the four
// party slots in which it is put in, taken out or swapped for another member. Joining and
// leaving go through the shared roster operations; the window writes only the sort condition.
// Split by family: frame, rows and detail view (friend_shop_window.cpp), list, search and sort
// (friend_shop_window_list.cpp), party slots (friend_shop_window_slots.cpp).
class FriendShopWindow : public engine::Layer,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate {
  public:
    // In the bar's content.
    static constexpr int kTagBarCancelIcon = 1;
    static constexpr int kTagBarMenu = 2;
    static constexpr int kTagBarCancelButton = 2;  // in the bar's menu
    static constexpr int kTagBarSearchIcon = 4;
    static constexpr int kTagBarSortIcon = 5;
    // In the list area.
    static constexpr int kTagTable = 10;
    static constexpr int kTagPartyStrip = 11;
    // In the header: the title, then the detail view's nodes 2 to 13.
    static constexpr int kTagTitle = 1;
    static constexpr int kTagDetailGauge = 2;  // 2 to 6, one per stat
    static constexpr int kTagDetailSkill = 7;
    static constexpr int kTagDetailName = 8;
    static constexpr int kTagDetailHp = 9;
    static constexpr int kTagDetailSp = 10;
    static constexpr int kTagDetailFace = 11;
    static constexpr int kTagDetailLevel = 12;
    static constexpr int kTagDetailLevelCaption = 13;
    // In a row.
    static constexpr int kTagRowBackground = 1;
    static constexpr int kTagRowOverlay = 2;
    static constexpr int kTagRowLvCaption = 5;
    static constexpr int kTagRowKeyCaption = 6;
    static constexpr int kTagRowValue = 7;
    static constexpr int kTagRowSkill = 8;
    static constexpr int kTagRowName = 9;
    static constexpr int kTagRowSexLine = 10;
    static constexpr int kTagRowFace = 12;
    // On the window: the search and sort panels; in the sort panel the arrow.
    static constexpr int kTagSearchPanel = 20;
    static constexpr int kTagSortPanel = 21;
    static constexpr int kTagSortArrow = 16;
    static constexpr int kTagSortLabelOffset = 8;  // sort label u has tag u + 8
    static constexpr int kFilterReset = 7;         // the "初始化" entry of the search panel

    static constexpr float kRowHeight = 60;
    static constexpr float kHeaderHeight = 100;
    static constexpr float kStripHeight = 50;

    static FriendShopWindow* create(engine::Node* parent);
    ~FriendShopWindow() override;
    bool init(engine::Node* parent);

    void exitFriendShopWindow();

    // ---- Rows and the detail view ----
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void updateDescriptionLayer();
    void simpleReloadDataTableView();

    // ---- List, element search and sort (friend_shop_window_list.cpp) ----
    void setCharacterRecordData();
    void setCellData();
    void sortCellData();
    void popUpSearchCustomWindow();
    void searchCustom(engine::MenuItem* sender);
    void popDownSearchCustomWindow();
    void popUpSortCustomWindow();
    void sortCustom(engine::MenuItem* sender);
    void popDownSortCustomWindow();
    // The key and direction of a stored condition "key:flag".
    static void readSortCondition(const std::string& condition, std::string* key, bool* descending);

    // ---- Party slots and party changes (friend_shop_window_slots.cpp) ----
    void popUpPartyWindow();
    void popDownPartyWindow();
    void popDownPartyWindowAndSE();
    void entryParty(engine::MenuItem* sender);
    void leaveParty(engine::MenuItem* sender);
    void alreadyParty(engine::MenuItem* sender);
    void setContentOffsetAndReloadData(float d);
    void updateCellDataAndCharacterRecordData(const STRUCT_STATUS_DATA& record);

    // ---- State read by the tests ----
    const std::vector<STRUCT_STATUS_DATA>& getRows() const { return rows_; }
    const std::vector<STRUCT_STATUS_DATA>& getRosterRecords() const { return rosterRecords_; }
    int getSelectedRow() const { return selectedRow_; }
    int getSelectedNumber() const { return selectedNumber_; }
    const std::vector<int>& getElementFilter() const { return elementFilter_; }
    const std::string& getSortKey() const { return sortKey_; }
    bool isDescending() const { return descending_; }
    float getListHeight() const { return listHeight_; }
    Window* getBar() const { return bar_; }
    engine::LayerColor* getListArea() const { return listArea_; }
    engine::LayerColor* getHeader() const { return header_; }
    engine::TableView* getTableView() const;
    Window* getPartyStrip() const;

  protected:
    FriendShopWindow() = default;

    // Made only with arguments: the bare init stays out of the public overloads.
    using engine::Layer::init;

  private:
    void buildBar();
    void buildHeader();
    void buildTable();
    void buildCell(engine::TableViewCell* cell, const STRUCT_STATUS_DATA& row);
    void refreshCell(engine::TableViewCell* cell, const STRUCT_STATUS_DATA& row);
    void buildDetail(const STRUCT_STATUS_DATA& row);
    void refreshDetail(const STRUCT_STATUS_DATA& row);
    void clearSelection();
    void showTitle();
    bool inParty(int no) const;
    // The search and sort panels share their frame: panel, veil, swallowing cover, close box.
    Window* popUpCustomPanel(int tag, void (FriendShopWindow::*close)());
    void placeSortArrow(engine::Node* label);
    void buildSlot(Window* strip, int slot, bool selectedInParty);

    engine::RefPtr<engine::TouchListener> listener_;
    GameState* app_ = nullptr;
    engine::Size winSize_{320, 480};
    engine::Node* opener_ = nullptr;
    Window* bar_ = nullptr;
    engine::LayerColor* listArea_ = nullptr;
    engine::LayerColor* header_ = nullptr;
    float margin_ = 6;
    float listHeight_ = 0;
    float listWidth_ = 0;
    std::vector<STRUCT_STATUS_DATA> rosterRecords_;
    std::vector<STRUCT_STATUS_DATA> rows_;
    int rowCount_ = 0;
    int selectedRow_ = -1;
    int selectedNumber_ = -1;
    std::vector<int> elementFilter_;
    std::array<std::string, 8> sortKeyLabels_;
    std::string sortKey_;
    bool descending_ = false;
};

}  // namespace game
