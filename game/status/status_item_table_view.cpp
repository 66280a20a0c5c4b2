/*
 * Shows the owned items as a scrolling table and resizes that table when its lower part has to
 * make room. setCellData turns the game's item list into a list of indices, and the table
 * callbacks draw and select rows through it. A tap records the row and item number, then notifies
 * the owner. setContentOffsetAndReloadData needs that selection: it lifts the table's bottom edge
 * while keeping the chosen row in view, and resetContentOffset restores the full height. Offsets
 * count from the bottom, so view height minus content height shows the first row at the top.
 */
#include "game/status/status_item_table_view.h"

#include <algorithm>
#include <string>

#include "engine/actions/composite_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/director/director.h"
#include "engine/director/node_touches.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/table_view_cell.h"
#include "game/core/common_function.h"
#include "game/core/game_state.h"
#include "game/status/status_window.h"

namespace game {

namespace {

// Used for both the arrow column and the painted row width, so rows end where the column begins.
constexpr float kColumnWidth = 30.0f;
constexpr engine::Color3B kSelectedRow{254, 219, 24};
constexpr engine::Color3B kRow{255, 233, 212};

engine::LayerColor* colorLayer(const engine::Color4B& color, float w, float h, float x, float y) {
    auto* layer = engine::LayerColor::create(color, w, h);
    layer->setPosition(x, y);
    return layer;
}

}  // namespace

StatusItemTableView* StatusItemTableView::create(engine::Node* owner, const engine::Size& size) {
    auto* view = new StatusItemTableView();
    if (!view->init(owner, size)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

// The listener's callback captures this, so it is stopped before the object goes. The table holds
// this view as data source and delegate, so it is removed while those methods still exist.
StatusItemTableView::~StatusItemTableView() {
    engine::stopListening(touchListener);
    removeAllChildrenWithCleanup(true);
}

// The order matters: app must be set before setCellData can find items, and the row count and
// tableHeight must be ready before the table is created and loaded. The owner is kept as a plain
// pointer and is not retained.
bool StatusItemTableView::init(engine::Node* ownerNode, const engine::Size& size) {
    if (!engine::Layer::init()) {
        return false;
    }
    owner = ownerNode;
    requestedSize = size;
    touchListener = engine::TouchListener::create();
    // Touches are left for other listeners too, even though onTouchBegan accepts them all.
    touchListener->setSwallowTouches(false);
    touchListener->onTouchBegan = [this](engine::Touch* t) { return onTouchBegan(t); };
    engine::Director::getInstance().getTouchDispatcher().addListener(touchListener.get(), this);
    app = GameState::getInstance();
    windowSize = engine::Director::getInstance().getWinSize();
    setContentSize(size);
    savedOffset = 0;
    setCellData();
    margin = 6.0f;
    tableHeight = size.height - 6;

    engine::TableView* table =
        engine::TableView::create(this, engine::Size(size.width, tableHeight));
    table->setDelegate(this);
    table->setDirection(engine::ScrollView::Direction::Vertical);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    table->setPosition(0, 0);
    addChild(table, 0, kTagTable);
    buildScrollColumn();

    table->reloadData();
    engine::Vec2 offset = table->getContentOffset();
    // Starts the list at its first row. With a height of 200 and 10 rows the offset is 200 - 460 =
    // -260; with 3 rows it is 200 - 138 = 62, which leaves the gap below the rows.
    offset.y = std::max(offset.y, tableHeight - kRowHeight * float(count));
    table->setContentOffset(offset);
    return true;
}

void StatusItemTableView::buildScrollColumn() {
    const float x = requestedSize.width - kColumnWidth;
    engine::LayerColor* column =
        colorLayer(engine::Color4B(0, 0, 0, 255), kColumnWidth, tableHeight, x, 0);
    column->addChild(colorLayer(engine::Color4B(255, 255, 255, 255), 2, tableHeight, 2, 0));
    for (int i = 0; i < 2; ++i) {
        auto* arrow = engine::Sprite::createWithSpriteFrameName("menu_message_next.png");
        if (!arrow)
            continue;
        arrow->setPosition(15, i == 0 ? 15 : tableHeight - 15);
        // The second arrow is the same picture mirrored, placed at the top to point the other way.
        if (i == 1)
            arrow->setScaleY(-1);
        // The tints take no time and the delays hold them, so the arrow switches between grey and
        // white every half second.
        arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::TintTo::create(0, 128, 128, 128), engine::DelayTime::create(0.5f),
            engine::TintTo::create(0, 255, 255, 255), engine::DelayTime::create(0.5f))));
        column->addChild(arrow);
    }
    addChild(column);
}

engine::TableView* StatusItemTableView::getTable() const {
    // Tags are looked up among direct children only, so this 1 does not clash with the
    // background's 1 inside a cell.
    return dynamic_cast<engine::TableView*>(getChildByTag(kTagTable));
}

bool StatusItemTableView::onTouchBegan(engine::Touch* /*touch*/) {
    return true;
}

// Rebuilds the index list and clears the selection, because an old row number may now mean another
// item. Quantities 2, 0, 5 give the list {0, 2} and a count of 2. The entries are positions, so
// the list must be rebuilt whenever the item list gains, loses or moves items.
void StatusItemTableView::setCellData() {
    selectedCell = -1;
    selectedItem = -1;
    list.clear();
    if (app) {
        const std::vector<STRUCT_ITEM_DATA>& items = app->current_game_set.item_list;
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].qty > 0)
                list.push_back(int(i));
        }
    }
    count = int(list.size());
}

// Redraws the rows at the same scroll position by putting the offset back after the reload. The
// index list is not rebuilt, so an item that has dropped to 0 stays as "x0" until setCellData
// runs.
void StatusItemTableView::simpleReloadDataTableView() {
    engine::TableView* table = getTable();
    if (!table)
        return;
    const engine::Vec2 offset = table->getContentOffset();
    table->reloadData();
    table->setContentOffset(offset);
}

void StatusItemTableView::resetContentOffset() {
    engine::TableView* table = getTable();
    if (!table)
        return;
    // Read before the view size changes, because the height difference is what keeps the same row
    // at the top edge. Growing from 120 to 200 with an offset of -100 gives 200 - 120 - 100 = -20:
    // the top edge is at content height 220 both times.
    const float previous = table->getViewSize().height;
    table->setViewSize(engine::Size(requestedSize.width, tableHeight));
    table->setPositionY(0);
    engine::Vec2 o = table->getContentOffset();
    // Capping at 0 prevents a gap below the last row.
    o.y = std::min(0.0f, tableHeight - previous + o.y);
    table->setContentOffset(o);
    table->reloadData();
    const float contentHeight = table->getContainerSize().height;
    // The content height is taken after the reload. A list shorter than the view gets a positive
    // offset here, which moves its rows up to the top.
    o.y = std::max(o.y, -(contentHeight - tableHeight));
    table->setContentOffset(o);
}

// Moves the table's bottom edge to y and shortens the view by the same amount, so its top edge
// stays put. Does nothing without a selected row and item.
void StatusItemTableView::setContentOffsetAndReloadData(float y) {
    engine::TableView* table = getTable();
    if (!table || selectedCell < 0 || selectedItem < 0)
        return;
    savedOffset = y;
    engine::Vec2 o = table->getContentOffset();
    const float ty = table->getPositionY();
    if (y >= ty) {
        // Lowering the offset by the distance the table rises keeps the rows still on screen.
        o.y -= (y - ty);
        const float d = y - ty;
        // The height of the selected row's bottom edge above the current view bottom. If it is
        // less than the rise, the row would be cut off, so the offset goes up by the shortfall.
        // With 10 rows, row 7 selected, offset -50 and a rise of 80: a = 138 - 46 - 50 = 42, and
        // the offset becomes -130 + 38 = -92, which puts the row exactly on the new edge.
        const float a =
            float(count - selectedCell) * kRowHeight - kRowHeight + table->getContentOffset().y;
        if (a < d)
            o.y += d - a;
    } else {
        o.y = std::min(0.0f, ty - y + o.y);
        // Stored at once because the used-up case below reads the offset back from the table.
        table->setContentOffset(o);
    }
    if (app) {
        for (const STRUCT_ITEM_DATA& item : app->current_game_set.item_list) {
            // The selected item has run out, so its row disappears and the content gets 46
            // shorter. Raising the offset by one row height makes up for that at an unchanged view
            // height. setCellData also clears selectedItem, which the loop compares against, so
            // the loop ends here.
            if (item.no == selectedItem && item.qty < 1) {
                o.y = table->getContentOffset().y + kRowHeight;
                setCellData();
                break;
            }
        }
    }
    table->setViewSize(engine::Size(requestedSize.width, tableHeight - y));
    table->setPositionY(y);
    table->reloadData();
    const float viewHeight = table->getViewSize().height;
    const float contentHeight = table->getContainerSize().height;
    // Checked after the reload, when the container has its new height. Rows that don't fill the
    // view are aligned to the top: a view of 200 with 138 of content gives 62.
    if (contentHeight < viewHeight)
        o.y = viewHeight - contentHeight;
    table->setContentOffset(o);
}

engine::Size StatusItemTableView::cellSizeForTable(engine::TableView* /*table*/) {
    // Cells span the full width, including the part under the arrow column, although only the left
    // part is painted.
    return engine::Size(requestedSize.width, kRowHeight);
}

engine::Size StatusItemTableView::tableCellSizeForIndex(engine::TableView* table, ssize_t) {
    return cellSizeForTable(table);
}

ssize_t StatusItemTableView::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return count;
}

engine::TableViewCell* StatusItemTableView::tableCellAtIndex(engine::TableView* table,
                                                             ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    const float cw = requestedSize.width - kColumnWidth;
    // Fixed parts are created once per cell. Tagged children are those that fillCell or the
    // highlight callbacks look up later.
    if (!cell) {
        cell = engine::TableViewCell::create();
        const engine::Color4B blue(StatusWindow::kBaseBlue, 255);
        cell->addChild(colorLayer(engine::Color4B(kRow, 255), cw, kRowHeight, 0, 0), 0,
                       kTagBackground);
        cell->addChild(colorLayer(engine::Color4B(0, 0, 0, 255), 38, 20, cw - 38, 0));
        cell->addChild(colorLayer(engine::Color4B(0, 0, 0, 255), cw, 6, 0, 0));
        engine::LayerColor* highlight =
            colorLayer(engine::Color4B(0, 0, 0, 92), cw, kRowHeight, 0, 0);
        highlight->setVisible(false);
        cell->addChild(highlight, 0, kTagHighlight);
        // Added after the black strip of height 6, so 2 units of black remain visible above the
        // blue line.
        cell->addChild(colorLayer(blue, cw, 4, 0, 0));
        cell->addChild(colorLayer(blue, 2, 2, 2, 4));
        cell->addChild(colorLayer(blue, 2, 2, 2, 44));
        cell->addChild(colorLayer(blue, 2, kRowHeight, 0, 0));
        if (auto* name = CommonFunction::createLabel("", 16)) {
            name->setAnchorPoint(engine::Vec2(0, 0.5f));
            name->setPosition(15, 23);
            name->setColor(engine::Color3B::BLACK);
            name->setScale(0.9f);
            cell->addChild(name, 0, kTagName);
        }
        if (auto* qty = CommonFunction::createAlphabetLabel("", 16)) {
            qty->setAnchorPoint(engine::Vec2(1, 0));
            qty->setPosition(cw - 2, 6);
            qty->setColor(engine::Color3B::WHITE);
            qty->setScale(0.75f);
            cell->addChild(qty, 0, kTagQuantity);
        }
    }
    fillCell(cell, idx);
    return cell;
}

// Both the row and the item index are checked, since the item list can change after setCellData.
// If either is out of range, the cell keeps what it showed before.
void StatusItemTableView::fillCell(engine::TableViewCell* cell, ssize_t idx) {
    if (!app || idx < 0 || idx >= ssize_t(list.size()))
        return;
    const std::vector<STRUCT_ITEM_DATA>& items = app->current_game_set.item_list;
    const int index = list[size_t(idx)];
    if (index < 0 || index >= int(items.size()))
        return;
    const STRUCT_ITEM_DATA& item = items[size_t(index)];
    if (engine::Node* back = cell->getChildByTag(kTagBackground)) {
        // The match is by item number, not by row, so it also holds for a cell reused for another
        // row.
        back->setColor(item.no == selectedItem ? kSelectedRow : kRow);
    }
    if (auto* name = cell->getChildByTag<engine::Label>(kTagName))
        name->setString(item.name);
    if (auto* qty = cell->getChildByTag<engine::Label>(kTagQuantity)) {
        qty->setString("x" + std::to_string(item.qty));
    }
}

// Records the selection before notifying the owner, so the owner can read it or resize the table
// during the call. Nothing is redrawn here: the yellow background appears when fillCell next runs
// for the row. An owner that is not a StatusWindow gets no call, but the selection still stands.
void StatusItemTableView::tableCellTouched(engine::TableView* /*table*/,
                                           engine::TableViewCell* cell) {
    selectedCell = int(cell->getIdx());
    if (!app || selectedCell < 0 || selectedCell >= int(list.size()))
        return;
    const std::vector<STRUCT_ITEM_DATA>& items = app->current_game_set.item_list;
    const int index = list[size_t(selectedCell)];
    if (index < 0 || index >= int(items.size()))
        return;
    CommonFunction::playEffect("decision.m4a");
    selectedItem = items[size_t(index)].no;
    if (auto* window = dynamic_cast<StatusWindow*>(owner)) {
        window->feedBackStatusItemTableView(selectedItem);
    }
}

// Shows the translucent layer that tableCellAtIndex adds hidden; tableCellUnhighlight hides it
// again. This is separate from the yellow selection colour.
void StatusItemTableView::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
    if (engine::Node* h = cell->getChildByTag(kTagHighlight))
        h->setVisible(true);
}

void StatusItemTableView::tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) {
    if (engine::Node* h = cell->getChildByTag(kTagHighlight))
        h->setVisible(false);
}

// Scrolling needs no bookkeeping, as the other methods read the offset from the table when they
// need it.
void StatusItemTableView::scrollViewDidScroll(engine::ScrollView*) {}

void StatusItemTableView::scrollViewDidZoom(engine::ScrollView*) {}

}  // namespace game
