/*
 * Checks a menu meant for cells of a scrolling view: it must fire its buttons and still let the
 * view underneath see the same touch, so that a scroll can start on a button. The fixture stacks
 * such a menu on a layer with its own listener and counts button fires, touches begun and touches
 * ended. The tests then send taps, drags and a cancel, and compare the counters. A finger that
 * travels too far is scrolling, and gives up the press.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/director/touch_listener.h"
#include "engine/scene/layer_color.h"
#include "game/core/c_table_view_menu.h"
#include "tests/support/test_host.h"

namespace game {
namespace {

using engine::Vec2;
using testing_support::TestHost;

// A 200 x 200 button centred at (160, 240) in a table-cell menu over a layer whose own
// listener stands for the scrolling view below.
class TableViewMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Layer* view = engine::Layer::create();
        host.scene()->addChild(view, 10);
        listener_ = engine::TouchListener::create();
        listener_->setSwallowTouches(true);
        // Returning true claims the touch. Without that the listener would get no end event, and
        // viewEnds_ would stay 0.
        listener_->onTouchBegan = [this](engine::Touch*) {
            ++viewTouches_;
            return true;
        };
        listener_->onTouchEnded = [this](engine::Touch*) { ++viewEnds_; };
        host.director().getTouchDispatcher().addListener(listener_, view);

        item_ = engine::MenuItem::create(
            engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 200, 200), nullptr, nullptr,
            [this](engine::MenuItem*) { ++fires_; });
        item_->setPosition(160, 240);
        menu_ = CTableViewMenu::createWithArray({item_});
        // With the menu at the origin, the item's position is also its place on the screen.
        menu_->setPosition(0, 0);
        view->addChild(menu_, 1);
    }

    TestHost host;
    engine::TouchListener* listener_ = nullptr;
    engine::MenuItem* item_ = nullptr;
    CTableViewMenu* menu_ = nullptr;
    int fires_ = 0;
    int viewTouches_ = 0;
    int viewEnds_ = 0;
};

TEST_F(TableViewMenuTest, IsAnEnabledWindowSizedMenuThatLetsTouchesThrough) {
    EXPECT_TRUE(menu_->isEnabled());
    EXPECT_TRUE(menu_->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(menu_->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The menu covers the whole 320 x 480 window, not just its button.
    EXPECT_EQ(menu_->getContentSize(), engine::Size(320, 480));
    EXPECT_EQ(item_->getLocalZOrder(), 0);
    EXPECT_EQ(menu_->getTouchListener(), nullptr);  // the swallowing default is gone

    host.tap(160, 240);
    EXPECT_EQ(fires_, 1);
    // The view below saw the same touch from start to end.
    EXPECT_EQ(viewTouches_, 1);
    EXPECT_EQ(viewEnds_, 1);
}

TEST_F(TableViewMenuTest, PressIsGivenUpOnceTheFingerTravelsPastTwentyPoints) {
    struct Case {
        std::vector<Vec2> path;
        int fires;
        const char* what;
    };
    const Vec2 start(160, 240);
    // The limit is straight-line distance from the press, and exactly 20 still counts as a press:
    // (172, 256) is 12 right and 16 up, and the root of 144 + 256 is 20. At 21 the press is lost,
    // and coming back does not revive it. The button reaches 100 points to each side, so none of
    // these paths leaves it and distance alone decides.
    for (const Case& c : {
             Case{{start, Vec2(160, 261), start}, 0, "21 points away and back"},
             Case{{start, Vec2(172, 256), start, Vec2(160, 260)}, 1, "wanders 20 and is released"},
             Case{{start, Vec2(181, 240)}, 0, "released 21 away"},
             Case{{start, Vec2(140, 240)}, 1, "released 20 away"},
         }) {
        SCOPED_TRACE(c.what);
        // Reset for each case, unlike viewTouches_, which runs on to one touch per case, 4 in all,
        // whether the press was kept or not.
        fires_ = 0;
        host.drag(c.path);
        EXPECT_EQ(fires_, c.fires);
        EXPECT_FALSE(menu_->isTracking());
        EXPECT_FALSE(item_->isSelected());
    }
    EXPECT_EQ(viewTouches_, 4);
}

TEST_F(TableViewMenuTest, CancelledTouchUnselectsWithoutFiring) {
    host.press(Vec2(160, 240));
    EXPECT_TRUE(item_->isSelected());
    // The finger is still on the middle of the button, where a release would fire it. A cancel
    // must clear the selection and the tracking but run no callback.
    host.cancel();
    EXPECT_FALSE(item_->isSelected());
    EXPECT_FALSE(menu_->isTracking());
    EXPECT_EQ(fires_, 0);
}

}  // namespace
}  // namespace game
