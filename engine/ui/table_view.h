#pragma once

#include <sys/types.h>

#include <deque>
#include <map>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/table_view_cell.h"

namespace engine {

class TableView;

class TableViewDataSource {
  public:
    virtual ~TableViewDataSource() = default;
    virtual Size cellSizeForTable(TableView* /*table*/) { return {}; }
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t /*idx*/) {
        return cellSizeForTable(table);
    }
    // Takes a free cell with dequeueCell() or makes a new one.
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
  public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
    virtual void tableCellUnhighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
};

// A vertical list of rows filled top-down that keeps only the rows in view as nodes; rows
// leaving the view go to a free list for the data source to reuse. With Hc the sum of the row
// heights and Hv the view height, the first row is at the top when the offset's y = Hv - Hc and
// the last row at the bottom when it is 0; row i covers container y from Hc - (i+1)h to Hc - ih.
class TableView : public ScrollView {
  public:
    enum class VerticalFillOrder { TopDown };

    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);
    bool initWithViewSize(const Size& viewSize);

    void setDataSource(TableViewDataSource* source) { dataSource_ = source; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getTableDelegate() const { return tableDelegate_; }
    void setVerticalFillOrder(VerticalFillOrder order) { fillOrder_ = order; }
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Returns every row to the free list, asks the data source again and puts the first row at
    // the top; callers that want their place back set the offset again.
    void reloadData();
    // A free cell, or null when there is none.
    TableViewCell* dequeueCell();
    // The row's cell while it is in view, else null.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    // Asks the data source for that row again if it is in view.
    void updateCellAtIndex(ssize_t idx);
    ssize_t numberOfCells() const { return static_cast<ssize_t>(rowTops_.size()); }
    // Container y of the row's lower edge.
    float rowOriginY(ssize_t idx) const;
    // The row under a point in container space, or -1.
    ssize_t indexAtContainerPoint(const Vec2& point) const;

  protected:
    TableView() = default;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void didScroll() override;

  private:
    void measureRows();
    void layoutVisibleRows();
    void placeCell(TableViewCell* cell, ssize_t idx);
    void recycle(ssize_t idx);
    TableViewCell* cellUnder(const Vec2& world) const;
    void unhighlightTouched();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::TopDown;
    std::vector<float> rowTops_;  // distance of each row's top from the container's top
    std::vector<float> rowHeights_;
    float contentHeight_ = 0;
    std::map<ssize_t, RefPtr<TableViewCell>> used_;
    std::deque<RefPtr<TableViewCell>> free_;
    RefPtr<TableViewCell> touched_;
    bool laying_ = false;
};

}  // namespace engine
