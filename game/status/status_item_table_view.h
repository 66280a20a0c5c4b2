#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/touch_listener.h"
#include "engine/scene/layer.h"
#include "engine/ui/table_view.h"

namespace engine {
class Touch;
}

namespace game {

class GameState;

// The item page's list: every owned item with a quantity above 0, name and "x" quantity per
// row, the selected row yellow. A tap hands the item's no to the owning status window.
class StatusItemTableView : public engine::Layer,
                            public engine::TableViewDataSource,
                            public engine::TableViewDelegate {
  public:
    static constexpr int kTagTable = 1;
    static constexpr int kTagBackground = 1;
    static constexpr int kTagHighlight = 2;
    static constexpr int kTagName = 5;
    static constexpr int kTagQuantity = 6;
    static constexpr float kRowHeight = 46.0f;

    static StatusItemTableView* create(engine::Node* owner, const engine::Size& size);
    ~StatusItemTableView() override;
    bool init(engine::Node* owner, const engine::Size& size);

    bool onTouchBegan(engine::Touch* touch);

    void setCellData();
    void simpleReloadDataTableView();
    void resetContentOffset();
    void setContentOffsetAndReloadData(float y);

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    int getEntryCount() const { return count; }
    // Indices into the running game's item list, in its order.
    const std::vector<int>& getEntries() const { return list; }
    int getSelectedCell() const { return selectedCell; }
    int getSelectedItem() const { return selectedItem; }
    void setSelection(int cell, int item) {
        selectedCell = cell;
        selectedItem = item;
    }
    float getSavedOffset() const { return savedOffset; }
    engine::TableView* getTable() const;

  protected:
    // Made only with arguments: the bare init stays out of the public overloads.
    using engine::Layer::init;

  private:
    void buildScrollColumn();
    void fillCell(engine::TableViewCell* cell, ssize_t idx);

    engine::Node* owner = nullptr;
    engine::Size requestedSize;
    float savedOffset = 0;
    engine::RefPtr<engine::TouchListener> touchListener;
    GameState* app = nullptr;
    engine::Size windowSize;
    float margin = 6.0f;
    int count = 0;
    std::vector<int> list;
    int selectedCell = -1;
    int selectedItem = -1;
    float tableHeight = 0;
};

}  // namespace game
