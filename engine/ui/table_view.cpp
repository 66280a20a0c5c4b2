/*
 * Lays out a list of rows in a scrolling container and keeps cells only for the rows in view. An
 * offset change reaches didScroll(), where layoutVisibleRows() recycles the rows that left and
 * asks the data source for those that came in, which it may build from dequeueCell(). Heights are
 * read only by reloadData(), so the tops, heights and content height agree until the next reload.
 * A touch highlights the row it begins on and counts as a tap only without a drag.
 */
#include "engine/ui/table_view.h"

#include <algorithm>

#include "engine/base/create.h"

namespace engine {

// The data source goes in before the init, because initWithViewSize() already loads the rows from
// it.
TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    return autoreleaseIfInit(new TableView(), [&](TableView& table) {
        table.dataSource_ = dataSource;
        return table.initWithViewSize(viewSize);
    });
}

bool TableView::initWithViewSize(const Size& viewSize) {
    if (!ScrollView::initWithViewSize(viewSize, nullptr)) {
        return false;
    }
    setDirection(Direction::Vertical);
    reloadData();
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

// Tops are running sums of the heights: rows of 40, 60 and 50 give tops 0, 40 and 100 and a
// content height of 150. A negative count is taken as no rows.
void TableView::measureRows() {
    rowTops_.clear();
    rowHeights_.clear();
    contentHeight_ = 0;
    ssize_t count =
        dataSource_ ? std::max<ssize_t>(0, dataSource_->numberOfCellsInTableView(this)) : 0;
    for (ssize_t i = 0; i < count; ++i) {
        float h = dataSource_->tableCellSizeForIndex(this, i).height;
        rowTops_.push_back(contentHeight_);
        rowHeights_.push_back(h);
        contentHeight_ += h;
    }
    setContainerSize(Size(getViewSize().width, contentHeight_));
}

void TableView::reloadData() {
    touched_ = nullptr;
    while (!used_.empty()) {
        recycle(used_.begin()->first);
    }
    measureRows();
    stopMotion();
    // A content height of 150 in a view of 100 gives -50; one of 60 gives 40, so a short list
    // still hangs from the top.
    moveContainer(Vec2(0, getViewSize().height - contentHeight_));
}

float TableView::rowOriginY(ssize_t idx) const {
    auto i = static_cast<size_t>(idx);
    return contentHeight_ - rowTops_[i] - rowHeights_[i];
}

ssize_t TableView::indexAtContainerPoint(const Vec2& point) const {
    if (point.x < 0 || point.x > getViewSize().width) {
        return -1;
    }
    float fromTop = contentHeight_ - point.y;
    // Finds the first top beyond the point and steps back one. With tops 0, 40 and 100, a point 40
    // down gives row 1, so a shared edge belongs to the lower row.
    auto after = std::upper_bound(rowTops_.begin(), rowTops_.end(), fromTop);
    if (after == rowTops_.begin()) {
        return -1;
    }
    auto idx = static_cast<size_t>(after - rowTops_.begin() - 1);
    return fromTop < rowTops_[idx] + rowHeights_[idx] ? static_cast<ssize_t>(idx) : -1;
}

void TableView::didScroll() {
    layoutVisibleRows();
    ScrollView::didScroll();
}

void TableView::layoutVisibleRows() {
    if (laying_ || dataSource_ == nullptr) {
        return;
    }
    // Keeps a data source that moves the offset inside its callback from starting a second layout.
    laying_ = true;
    // The slice of the rows, measured from the container's top, that the view shows.
    float offsetY = getContentOffset().y;
    float showTop = contentHeight_ + offsetY - getViewSize().height;
    float showBottom = contentHeight_ + offsetY;
    // This empty range stays when no row shows: all used rows then leave and none is requested.
    ssize_t first = numberOfCells();
    ssize_t last = -1;
    for (size_t i = 0; i < rowTops_.size(); ++i) {
        if (rowTops_[i] + rowHeights_[i] > showTop && rowTops_[i] < showBottom) {
            first = std::min(first, static_cast<ssize_t>(i));
            last = static_cast<ssize_t>(i);
        }
    }
    // Collected first, because recycle() erases from the map being walked.
    std::vector<ssize_t> leaving;
    for (const auto& [idx, cell] : used_) {
        if (idx < first || idx > last) {
            leaving.push_back(idx);
        }
    }
    for (ssize_t idx : leaving) {
        recycle(idx);
    }
    for (ssize_t idx = first; idx <= last; ++idx) {
        if (used_.count(idx) == 0) {
            if (TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx)) {
                placeCell(cell, idx);
            }
        }
    }
    laying_ = false;
}

void TableView::placeCell(TableViewCell* cell, ssize_t idx) {
    cell->setIdx(idx);
    cell->setPosition(Vec2(0, rowOriginY(idx)));
    if (cell->getParent() != getContainer()) {
        cell->removeFromParentAndCleanup(false);
        getContainer()->addChild(cell);
    }
    used_[idx] = cell;
}

void TableView::recycle(ssize_t idx) {
    auto found = used_.find(idx);
    if (found == used_.end()) {
        return;
    }
    // Holds the cell while the map entry and the parent let go of it.
    RefPtr<TableViewCell> cell = std::move(found->second);
    used_.erase(found);
    // Without clean-up: the menus inside keep their listeners for when the cell comes back.
    cell->removeFromParentAndCleanup(false);
    cell->reset();
    free_.push_back(cell);
}

TableViewCell* TableView::dequeueCell() {
    if (free_.empty()) {
        return nullptr;
    }
    TableViewCell* cell = free_.front().get();
    // The free list's reference goes to the pool, so an unused cell dies at the frame's end.
    cell->retain();
    cell->autorelease();
    // Popped only after the retain, since the list's reference may be the last one.
    free_.pop_front();
    return cell;
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
    auto found = used_.find(idx);
    return found == used_.end() ? nullptr : found->second.get();
}

// The old cell is freed first, so the data source can dequeue it. The row keeps its measured
// height; a new height needs reloadData().
void TableView::updateCellAtIndex(ssize_t idx) {
    if (dataSource_ == nullptr || idx < 0 || idx >= numberOfCells() || used_.count(idx) == 0) {
        return;
    }
    recycle(idx);
    if (TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx)) {
        placeCell(cell, idx);
    }
}

TableViewCell* TableView::cellUnder(const Vec2& world) const {
    Vec2 local;
    if (!viewContainsWorldPoint(world) || !getContainer()->convertToNodeSpace(world, &local)) {
        return nullptr;
    }
    return cellAtIndex(indexAtContainerPoint(local));
}

void TableView::unhighlightTouched() {
    // Emptied before the callback, so repeated calls unhighlight the cell once.
    RefPtr<TableViewCell> cell = std::move(touched_);
    if (cell && tableDelegate_ != nullptr) {
        tableDelegate_->tableCellUnhighlight(this, cell);
    }
}

bool TableView::touchBegan(Touch* touch) {
    if (!ScrollView::touchBegan(touch)) {
        return false;
    }
    touched_ = cellUnder(touch->getLocation());
    if (touched_ && tableDelegate_ != nullptr) {
        tableDelegate_->tableCellHighlight(this, touched_);
    }
    return true;
}

void TableView::touchMoved(Touch* touch) {
    ScrollView::touchMoved(touch);
    if (touchDragged()) {
        unhighlightTouched();
    }
}

void TableView::touchEnded(Touch* touch) {
    bool claimed = touchClaimed();
    bool dragged = touchDragged();
    ScrollView::touchEnded(touch);
    if (!claimed) {
        return;
    }
    RefPtr<Node> self(this);  // a delegate may remove the table
    unhighlightTouched();
    if (!dragged && tableDelegate_ != nullptr) {
        // Looked up again at the release point: a touch that slid without becoming a drag picks
        // the row it ends on, not the highlighted one.
        RefPtr<TableViewCell> cell(cellUnder(touch->getLocation()));
        if (cell) {
            tableDelegate_->tableCellTouched(this, cell);
        }
    }
}

void TableView::touchCancelled(Touch* touch) {
    ScrollView::touchCancelled(touch);
    unhighlightTouched();
}

}  // namespace engine
