/*
 * Drives a table view with simulated touches and frames, and checks its content offset, which rows
 * hold cells and the order of its callbacks. Rows is both data source and delegate: it hands out
 * cells and logs touch callbacks as text for the tests to compare. Row 0 has the highest y in the
 * content, so an offset y of view height minus content height shows the first row at the top, and
 * 0 shows the last row at the bottom. A touch lands on content y = touch y - table y - offset y.
 */
#include "engine/ui/table_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/touch_listener.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "tests/support/engine_harness.h"

namespace {

using engine::Size;
using engine::TableView;
using engine::TableViewCell;
using engine::Vec2;

// Rows of one height; counts the cells it had to make and the ones it got back.
class Rows : public engine::TableViewDataSource, public engine::TableViewDelegate {
  public:
    Rows(ssize_t count, float height) : count_(count), height_(height) {}

    Size cellSizeForTable(TableView*) override { return {320, height_}; }
    ssize_t numberOfCellsInTableView(TableView*) override { return count_; }
    // A null from dequeueCell means no spare cell was waiting, so a new one is made. Each call
    // adds one to either made or reused, so their sum counts the table's requests.
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        TableViewCell* cell = table->dequeueCell();
        if (cell == nullptr) {
            cell = TableViewCell::create();
            ++made;
        } else {
            ++reused;
        }
        cell->setTag(static_cast<int>(idx));
        return cell;
    }
    // The index is written into the text at the time of the call, so the log stays right when the
    // cell later serves another row.
    void tableCellTouched(TableView*, TableViewCell* cell) override {
        events.push_back("touched " + std::to_string(cell->getIdx()));
    }
    void tableCellHighlight(TableView*, TableViewCell* cell) override {
        events.push_back("highlight " + std::to_string(cell->getIdx()));
    }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override {
        events.push_back("unhighlight " + std::to_string(cell->getIdx()));
    }
    void scrollViewDidScroll(engine::ScrollView*) override { ++scrolls; }

    ssize_t count_;
    float height_;
    int made = 0;
    int reused = 0;
    int scrolls = 0;
    std::vector<std::string> events;
};

class TableViewTest : public ::testing::Test {
  protected:
    TableView* makeTable(Rows& rows, Size view, Vec2 at = Vec2(0, 100)) {
        TableView* table = TableView::create(&rows, view);
        table->setDelegate(&rows);
        table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        table->setPosition(at);
        harness.scene()->addChild(table);
        return table;
    }
    // Indices of the rows that have cells, checking each sits where the convention says.
    static std::vector<ssize_t> shownRows(TableView* table, float rowHeight) {
        std::vector<ssize_t> out;
        float hc = rowHeight * static_cast<float>(table->numberOfCells());
        for (ssize_t i = 0; i < table->numberOfCells(); ++i) {
            if (TableViewCell* cell = table->cellAtIndex(i)) {
                EXPECT_EQ(cell->getIdx(), i);
                EXPECT_EQ(cell->getParent(), table->getContainer());
                // Rows stack downwards from the content's top edge: with 10 rows of 50, hc is 500,
                // row 0 sits at y 450 and row 9 at 0.
                EXPECT_FLOAT_EQ(cell->getPositionY(), hc - static_cast<float>(i + 1) * rowHeight);
                out.push_back(i);
            }
        }
        return out;
    }

    testing_support::EngineHarness harness;
};

TEST_F(TableViewTest, HundredRowsMakeOnlyTheVisibleCellsAndReuseTheRest) {
    Rows rows(100, 40);
    TableView* table = makeTable(rows, {320, 200});
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 200 - 4000));  // first row at the top
    EXPECT_EQ(shownRows(table, 40), (std::vector<ssize_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(rows.made, 5);

    // Steps of 7 are shorter than a row, so no row is jumped over and the requests can add up to
    // exactly 100. At y = -3793 the view covers content y 3793 to 3993, which cuts through rows 0
    // and 5, hence the limit of six.
    for (float y = -3800; y <= 0; y += 7) {
        table->setContentOffset(Vec2(0, y));
        ASSERT_LE(shownRows(table, 40).size(), 6u) << y;
    }
    table->setContentOffset(Vec2(0, 0));  // last row at the bottom
    EXPECT_EQ(shownRows(table, 40), (std::vector<ssize_t>{95, 96, 97, 98, 99}));
    EXPECT_EQ(table->cellAtIndex(99)->getPositionY(), 0.0f);
    EXPECT_LE(rows.made, 6);                  // one more for the frames where six rows peek in
    EXPECT_EQ(rows.made + rows.reused, 100);  // scrolling one way asks for each row once
    harness.stepFrames(2);                    // the pool drains; the cells in use stay
    EXPECT_EQ(shownRows(table, 40).size(), 5u);
}

TEST_F(TableViewTest, OffsetsAreSetAsGivenAndReloadGoesBackToTheTop) {
    Rows rows(10, 50);  // Hc 500, Hv 200
    TableView* table = makeTable(rows, {320, 200});
    // The scrolling range here is 200 - 500 = -300 up to 0. The last two offsets lie outside it
    // and must still be kept as given.
    const Vec2 given[] = {{0, -300}, {0, 0}, {0, 75}, {0, -999}};
    for (Vec2 offset : given) {
        table->setContentOffset(offset);
        EXPECT_EQ(table->getContentOffset(), offset);  // no clamp, positive values included
    }
    table->setContentOffset(Vec2(0, -120));
    // The view covers content y 120 to 320: row 3 spans 300 to 350 and row 7 spans 100 to 150, so
    // both are cut but need cells.
    EXPECT_EQ(shownRows(table, 50), (std::vector<ssize_t>{3, 4, 5, 6, 7}));
    table->reloadData();
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -300));
    EXPECT_EQ(shownRows(table, 50), (std::vector<ssize_t>{0, 1, 2, 3}));

    // Short content: y = Hv - Hc is positive and puts the rows at the view's top.
    Rows few(3, 50);
    TableView* shortTable = makeTable(few, {320, 200});
    EXPECT_EQ(shortTable->getContentOffset(), Vec2(0, 50));
    EXPECT_EQ(shortTable->cellAtIndex(0)->convertToWorldSpace(Vec2(0, 50)).y, 100 + 200);
    EXPECT_EQ(shownRows(shortTable, 50), (std::vector<ssize_t>{0, 1, 2}));
}

TEST_F(TableViewTest, TapHighlightsThenTouchesTheRowUnderTheFinger) {
    Rows rows(10, 50);
    TableView* table = makeTable(rows, {320, 200}, Vec2(0, 100));
    harness.stepFrames(1);
    // World y 225 is content y 225 - 100 + 300 = 425, inside row 1, which spans 400 to 450.
    harness.tap(100, 100 + 200 - 75);  // second row from the top
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight 1", "unhighlight 1", "touched 1"}));
    rows.events.clear();
    harness.tap(100, 50);  // below the view: not claimed
    EXPECT_TRUE(rows.events.empty());
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -300));
}

// A touch taken away (focus lost, a window opening) must not count as a tap on the row.
TEST_F(TableViewTest, ACancelledTouchUnhighlightsAndTouchesNothing) {
    Rows rows(10, 50);
    makeTable(rows, {320, 200}, Vec2(0, 100));
    harness.stepFrames(1);
    harness.press(Vec2(100, 100 + 200 - 75));
    harness.stepFrames(1);
    harness.cancel();
    harness.stepFrames(2);
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight 1", "unhighlight 1"}));
}

TEST_F(TableViewTest, DragPastTenPointsScrollsWithinRangeAndTouchesNothing) {
    Rows rows(10, 50);
    TableView* table = makeTable(rows, {320, 200}, Vec2(0, 100));
    table->setBounceable(false);
    harness.stepFrames(1);
    // Content y is 150 - 100 + 300 = 350, the edge shared by rows 2 and 3; the table gives it to
    // row 3, the lower one.
    harness.press({100, 150});
    harness.moveTo({100, 158});
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight 3"}));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -300));  // within the threshold
    harness.moveTo({100, 190});
    harness.moveTo({100, 230});
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight 3", "unhighlight 3"}));
    // The 8 points moved inside the threshold are not made up later: only 190 - 158 = 32 and 230 -
    // 190 = 40 count.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -300 + 72));  // the moves after the threshold
    harness.release({100, 230});
    harness.stepSeconds(2);  // glide, then settle inside the range
    float y = table->getContentOffset().y;
    EXPECT_GE(y, -300);
    EXPECT_LE(y, 0);
    EXPECT_FALSE(table->isMoving());

    rows.events.clear();
    // The finger rises 690 points, more than twice the range of 300, so the offset must stop at 0;
    // the next drag falls as far and must stop at -300.
    harness.drag({{100, 110}, {100, 400}, {100, 600}, {100, 800}});  // far past the end
    harness.stepSeconds(2);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
    harness.drag({{100, 290}, {100, 100}, {100, -400}});
    harness.stepSeconds(2);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -300));
    EXPECT_GT(rows.scrolls, 0);
}

// Two rows of 50 in a view of 200 rest at 200 - 100 = 100. The range is this one offset, so the
// table must be back on it after the drag.
TEST_F(TableViewTest, ShortContentCannotBeDraggedAwayFromTheTop) {
    Rows few(2, 50);
    TableView* table = makeTable(few, {320, 200}, Vec2(0, 100));
    harness.stepFrames(1);
    harness.drag({{100, 250}, {100, 200}, {100, 120}});
    harness.stepSeconds(2);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 100));
}

TEST_F(TableViewTest, ListenerInsideACellHearsTheTouchFirstAndLetsTheTableScroll) {
    Rows rows(10, 50);
    TableView* table = makeTable(rows, {320, 200}, Vec2(0, 100));
    std::vector<std::string> order;
    auto* listener = engine::TouchListener::create();
    listener->onTouchBegan = [&](engine::Touch*) {
        order.push_back("cell listener");
        return true;  // claims, but does not swallow
    };
    harness.director().getTouchDispatcher().addListener(listener, table->cellAtIndex(0));
    harness.stepFrames(1);
    harness.press({100, 290});
    harness.moveTo({100, 270});
    harness.moveTo({100, 250});
    order.insert(order.end(), rows.events.begin(), rows.events.end());
    EXPECT_EQ(order, (std::vector<std::string>{"cell listener", "highlight 0", "unhighlight 0"}));
    // The first move of 20 already passes the threshold, so both moves count, 40 points in all.
    // Beyond the range half of that is applied, giving -320.
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -300 - 20));  // past the top: half the way
    harness.release({100, 250});
    harness.stepSeconds(1);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -300));  // bounced back
}

TEST_F(TableViewTest, NonSwallowingMenuInACellFiresOnTapAndStillLetsTheTableScroll) {
    Rows rows(10, 50);
    TableView* table = makeTable(rows, {320, 200}, Vec2(0, 100));
    int fired = 0;
    auto* item = engine::MenuItem::create(
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 60, 40), nullptr,
        [&](engine::MenuItem*) { ++fired; });
    item->setPosition(Vec2(280, 25));
    auto* menu = engine::Menu::create(item);
    menu->setPosition(Vec2(0, 0));
    // Left unswallowed, the touch reaches both the item and the table, so one tap fires the item
    // and also touches row 0.
    menu->setSwallowTouches(false);
    table->cellAtIndex(0)->addChild(menu);  // the buy button of the first row
    harness.stepFrames(1);

    // Row 0 spans world y 250 to 300, so the item's position (280, 25) in the cell is world point
    // (280, 275).
    harness.tap(280, 275);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight 0", "unhighlight 0", "touched 0"}));
    rows.events.clear();
    harness.press({280, 275});
    harness.moveTo({280, 295});
    harness.moveTo({280, 330});
    EXPECT_EQ(table->getContentOffset().y, -300 + 55);
    harness.release({280, 330});
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight 0", "unhighlight 0"}));
}

TEST_F(TableViewTest, ViewSizeChangeShowsMoreRowsAndRemovalInsideTouchIsSafe) {
    Rows rows(10, 50);
    TableView* table = makeTable(rows, {320, 200}, Vec2(0, 100));
    table->setViewSize({320, 300});
    table->reloadData();
    EXPECT_EQ(table->getContentOffset(), Vec2(0, -200));
    EXPECT_EQ(shownRows(table, 50).size(), 6u);

    // Takes the table out of the scene from inside its own callback, while it is still handling
    // the touch. The frames stepped after the tap must pass without trouble too.
    struct Closer : Rows {
        using Rows::Rows;
        void tableCellTouched(TableView* t, TableViewCell* cell) override {
            Rows::tableCellTouched(t, cell);
            t->removeFromParent();
        }
    } closer(10, 50);
    makeTable(closer, {320, 200}, Vec2(0, 100));
    harness.stepFrames(1);
    // Both tables cover the tapped point. With the first one hidden, the touch must go to the
    // closer's table and leave the first log empty.
    table->setVisible(false);  // hidden views take no touches
    harness.tap(100, 290);
    harness.stepFrames(2);
    EXPECT_EQ(closer.events.back(), "touched 0");
    EXPECT_TRUE(rows.events.empty());
}

}  // namespace
