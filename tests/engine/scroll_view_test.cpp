/*
 * Checks ScrollView from two sides: DrawLog stands in for the renderer and records what a visit of
 * the scene draws, and EngineHarness plays touches whose effect is read from the content offset.
 * The offset runs from view size minus content size up to 0 on an axis, so the expected numbers
 * can be worked out from the two sizes.
 */
#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/layer_color.h"
#include "tests/support/engine_harness.h"

namespace {

using engine::Rect;
using engine::ScrollView;
using engine::Vec2;

// Writes calls down in order instead of drawing, so one comparison covers both the clip and what
// is drawn inside it. Fills are logged in world coordinates, cut to whole numbers, and clips just
// as they arrive.
class DrawLog : public engine::Renderer {
  public:
    void fillRect(const engine::AffineTransform& world, const Rect& rect,
                  const engine::Color4B&) override {
        Rect r = world.apply(rect);
        lines.push_back("fill " + std::to_string(int(r.origin.y)) + " " +
                        std::to_string(int(r.size.height)));
    }
    void fillVerticalGradient(const engine::AffineTransform&, const Rect&, const engine::Color4B&,
                              const engine::Color4B&) override {}
    void pushClip(const Rect& r) override {
        lines.push_back("clip " + std::to_string(int(r.origin.x)) + " " +
                        std::to_string(int(r.origin.y)) + " " + std::to_string(int(r.size.width)) +
                        " " + std::to_string(int(r.size.height)));
    }
    void popClip() override { lines.push_back("unclip"); }
    std::vector<std::string> lines;
};

class ScrollViewTest : public ::testing::Test {
  protected:
    testing_support::EngineHarness harness;
};

TEST_F(ScrollViewTest, CreditsRollOpensAtItsTopAndDrawsClipped) {
    // The credits: a 320 x 1570 roll in a 320 x 436 view at y 0.
    auto* roll = engine::LayerColor::create(engine::Color4B(255, 255, 255, 32), 320, 1570);
    ScrollView* view = ScrollView::create({320, 436}, roll);
    view->setDirection(ScrollView::Direction::Vertical);
    // 436 - 1570 = -1134 puts the roll's bottom that far below the view and its top at -1134 +
    // 1570 = 436. An offset of 0 would open at the bottom instead.
    view->setContentOffset(Vec2(0, 436 - 1570));
    harness.scene()->addChild(view);
    EXPECT_EQ(roll->convertToWorldSpace(Vec2(0, 1570)).y, 436);  // the roll's top at the view's

    DrawLog log;
    harness.scene()->visit(log, engine::AffineTransform::identity());
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"clip 0 0 320 436", "fill -1134 1570", "unclip"}));
    view->setClippingToBounds(false);
    log.lines.clear();
    harness.scene()->visit(log, engine::AffineTransform::identity());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"fill -1134 1570"}));
}

TEST_F(ScrollViewTest, DragFollowsTheDirectionAndStaysInRangeWithoutBounce) {
    ScrollView* view = ScrollView::create({200, 200});
    view->setContainerSize({600, 600});
    view->setPosition(Vec2(50, 50));
    view->setBounceable(false);
    view->setDirection(ScrollView::Direction::Horizontal);
    harness.scene()->addChild(view);
    harness.stepFrames(1);
    harness.press({150, 150});
    harness.moveTo({120, 170});
    // From the press the finger has gone 50 left and 80 up; the 80 must be ignored.
    harness.moveTo({100, 230});
    EXPECT_EQ(view->getContentOffset(), Vec2(-50, 0));  // y is not this view's axis
    harness.moveTo({400, 230});                         // far to the right: held at 0
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    harness.release({400, 230});
    // Leaves time for any movement after the release, which must not carry the content out of
    // range.
    harness.stepSeconds(1);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));

    view->setDirection(ScrollView::Direction::Both);
    // The finger travels 600 left and down, more than the 200 - 600 = -400 that the range allows.
    harness.drag({{100, 100}, {80, 80}, {-500, -500}});
    harness.stepSeconds(2);
    EXPECT_EQ(view->getContentOffset(), Vec2(-400, -400));  // both at view - content
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewOrWhileHiddenAreNotClaimed) {
    ScrollView* view = ScrollView::create({100, 100});
    view->setContainerSize({100, 400});
    view->setContentOffset(Vec2(0, -300));
    harness.scene()->addChild(view);
    harness.stepFrames(1);
    // The view ends at x 100. Had it claimed this drag, the content would have followed 80 points
    // up, to -220.
    harness.drag({{150, 50}, {150, 90}, {150, 130}});  // beside it
    harness.stepSeconds(1);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
    // Hides the parent and leaves the view's own flag alone, so the view has to heed its
    // ancestors.
    view->getParent()->setVisible(false);
    harness.drag({{50, 50}, {50, 90}, {50, 130}});
    harness.stepSeconds(1);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
    view->getParent()->setVisible(true);
    harness.press({50, 20});
    harness.moveTo({50, 40});
    harness.moveTo({50, 60});
    // The finger rose from 20 to 60, and -300 + 40 = -260. Read before the release, so no later
    // motion can blur the number.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -260));
    harness.release({50, 60});
}

}  // namespace
