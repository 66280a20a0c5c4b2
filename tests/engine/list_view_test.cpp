/*
 * Exercises a horizontal list of three wide cells through jumps, drags and animated scrolls. The
 * fixture puts the list under an owner layer in the harness scene, and each test reads the
 * resulting content offset or centre item. Offsets run from 0 at the first item down to -480 at
 * the last, and time moves on only when the harness steps it.
 */
#include "engine/ui/list_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/director/touch_listener.h"
#include "engine/scene/layer.h"
#include "tests/support/engine_harness.h"

namespace {

using engine::ListView;
using engine::Vec2;

// Used for both the item and the view, this lines up their horizontal centres.
const Vec2 kMiddleBottom(0.5f, 0.0f);

// The saved-loadout list: full window, 40-point margins, cells 80 narrower than the list.
class ListViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        owner = engine::Layer::create();
        harness.scene()->addChild(owner);
        list = ListView::create({320, 480});
        list->setTouchEnabled(true);
        list->setClippingToBounds(false);
        list->setSwallowTouches(false);
        list->setScrollBarEnabled(false);
        list->setPadding(40, 40);
        for (int i = 0; i < 3; ++i) {
            auto* cell = engine::Node::create();
            cell->setContentSize({240, 480});
            cell->setTag(i);
            list->pushBackItem(cell);
        }
        owner->addChild(list);
        harness.stepFrames(1);
    }

    // The scene graph owns the layer and the list; the raw pointers below stay usable only while
    // the nodes remain in it.
    testing_support::EngineHarness harness;
    engine::Layer* owner = nullptr;
    ListView* list = nullptr;
};

TEST_F(ListViewTest, ItemsSitBetweenTheMarginsAndJumpsCentreThem) {
    EXPECT_EQ(list->getItemCount(), 3);
    EXPECT_EQ(list->getContainerSize().width, 40 + 3 * 240 + 40);
    EXPECT_EQ(list->getItem(1)->getTag(), 1);
    // Left margin 40 plus one cell of 240.
    EXPECT_EQ(list->getItem(1)->getPositionX(), 280);
    EXPECT_EQ(list->getItem(3), nullptr);

    // Item 2 spans 520..760 with its centre at 640; bringing that to the view centre at 160 takes
    // -480. Index 1 comes last so that the invalid jump below starts from -240, a value neither
    // end of the range would give.
    const std::pair<ssize_t, float> jumps[] = {{2, -480}, {0, 0}, {1, -240}};
    for (auto [index, offset] : jumps) {
        list->jumpToItem(index, kMiddleBottom, kMiddleBottom);
        EXPECT_EQ(list->getContentOffset(), Vec2(offset, 0)) << index;
        EXPECT_EQ(list->getCenterItemIndex(), index);
    }
    list->jumpToItem(7, kMiddleBottom, kMiddleBottom);  // no such item: nothing moves
    EXPECT_EQ(list->getContentOffset(), Vec2(-240, 0));
}

TEST_F(ListViewTest, DragMovesWithoutGlideAndTheOwnerSeesTheMoveInItsOwnHandler) {
    std::vector<ssize_t> centresSeen;
    auto* listener = engine::TouchListener::create();
    // Returning true claims the touch, without which no moves would be delivered here. The list
    // does not swallow, so both can hold the same touch.
    listener->onTouchBegan = [](engine::Touch*) { return true; };
    listener->onTouchMoved = [&](engine::Touch*) {
        centresSeen.push_back(list->getCenterItemIndex());
    };
    harness.director().getTouchDispatcher().addListener(listener, owner);
    harness.stepFrames(1);

    harness.press({200, 100});
    harness.moveTo({189, 100});  // past the threshold: the drag starts
    harness.moveTo({60, 100});
    // The offset counts from the press, including the move that crossed the threshold: 60 - 200 =
    // -140.
    EXPECT_EQ(list->getContentOffset(), Vec2(-140, 0));
    // At -140 the view centre is at 300 in the container, 100 from item 1's centre and 140 from
    // item 0's. Seeing 1 here shows that the list had already moved when the owner's handler ran.
    EXPECT_EQ(centresSeen, (std::vector<ssize_t>{0, 1}));
    harness.release({60, 100});
    harness.stepSeconds(1);
    EXPECT_EQ(list->getContentOffset(), Vec2(-140, 0));  // no inertia, inside the range
}

TEST_F(ListViewTest, AnimatedScrollTakesAFifthOfASecondAndANewOneCancelsIt) {
    list->scrollToItem(2, kMiddleBottom, kMiddleBottom);
    harness.stepSeconds(0.1);
    // Only strict bounds are checked midway, so the test does not depend on the easing curve.
    float halfway = list->getContentOffset().x;
    EXPECT_LT(halfway, 0);
    EXPECT_GT(halfway, -480);
    harness.stepSeconds(0.1);
    harness.stepFrames(1);
    EXPECT_EQ(list->getContentOffset(), Vec2(-480, 0));

    list->scrollToItem(0, kMiddleBottom, kMiddleBottom);
    harness.stepSeconds(0.1);
    // Starts while the scroll to item 0 is still under way; if both kept running, the list would
    // not settle at -240.
    list->scrollToItem(1, kMiddleBottom, kMiddleBottom);
    harness.stepSeconds(0.3);
    EXPECT_EQ(list->getContentOffset(), Vec2(-240, 0));
    EXPECT_FALSE(list->isMoving());
}

}  // namespace
