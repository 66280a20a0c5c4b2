/*
 * Checks how a window draws its border: a coloured rim, a thin line with cut corners on top of it,
 * and dividers built the same way. The tests look at it from two sides, first through the tagged
 * child nodes and their rectangles, then through pixels of a screenshot taken over a plain
 * backdrop. The two tags matter throughout, because frame pieces take the frame colour while rim
 * pieces keep the window's own.
 */
#include "game/core/window.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/layer_color.h"
#include "tests/support/test_host.h"

namespace game {
namespace {

using engine::Color3B;
using engine::LayerColor;
using engine::Rect;
using testing_support::TestHost;

// The pieces of a tag in the back layer, as rectangles in the window's space.
std::vector<Rect> piecesTagged(const Window* window, int tag) {
    std::vector<Rect> rects;
    for (engine::Node* child : window->getBackLayer()->getChildren()) {
        if (child->getTag() == tag) {
            rects.emplace_back(child->getPosition(), child->getContentSize());
        }
    }
    return rects;
}

bool holds(const std::vector<Rect>& rects, const Rect& r) {
    for (const Rect& x : rects) {
        // Exact comparison of floats is fine here, as the layouts tested fall on small whole
        // numbers that a float holds exactly.
        if (x.origin == r.origin && x.size == r.size) {
            return true;
        }
    }
    return false;
}

class WindowTest : public ::testing::Test {
  protected:
    // A grey backdrop over the title, so what the window leaves open shows.
    void SetUp() override {
        backdrop_ = LayerColor::create(engine::Color4B(40, 80, 120, 255), 320, 480);
        host.scene()->addChild(backdrop_, 10);
    }
    // Puts the window above the backdrop at z 10 and returns it, so creating and placing fit in
    // one expression.
    Window* place(Window* window, float x, float y) {
        window->setPosition(x, y);
        host.scene()->addChild(window, 11);
        return window;
    }
    TestHost host;
    LayerColor* backdrop_ = nullptr;
};

TEST_F(WindowTest, FramePiecesSitWhereTheLayoutSays) {
    Window* window = Window::create(Color3B::BLACK, 220, 100, 44);
    EXPECT_EQ(window->getContentSize(), engine::Size(100, 44));
    EXPECT_EQ(window->getBackLayer()->getLocalZOrder(), 1);
    EXPECT_EQ(window->getBackLayer()->getOpacity(), 220);
    EXPECT_EQ(window->getContentNode()->getLocalZOrder(), 2);
    EXPECT_EQ(window->getContentNode()->getContentSize(), engine::Size(100, 44));

    // The line is 2 thick and starts 2 in from the edge. For a 100 x 44 window the top one is at
    // 44 - 4 = 40 with length 100 - 8 = 92, and the sides are 44 - 8 = 36 high. The two sizes
    // below rule out extra pieces, since holds() merely tells that a given one is there.
    const std::vector<Rect> frame = piecesTagged(window, Window::kFramePieceTag);
    const std::vector<Rect> rim = piecesTagged(window, Window::kBackPieceTag);
    EXPECT_EQ(frame.size(), 8u);
    EXPECT_EQ(rim.size(), 4u);
    // Top line at y 40 from x 4 to 96; dots one step in at the corners.
    for (const Rect& r :
         {Rect(4, 40, 92, 2), Rect(4, 2, 92, 2), Rect(2, 4, 2, 36), Rect(96, 4, 2, 36),
          Rect(4, 4, 2, 2), Rect(94, 38, 2, 2), Rect(4, 38, 2, 2), Rect(94, 4, 2, 2)}) {
        EXPECT_TRUE(holds(frame, r)) << r.origin.x << "," << r.origin.y;
    }
    // The rim strips are 6 thick and run the full length, so they overlap at the corners. With the
    // line at 2 to 4, a band of rim 2 wide stays visible on either side of it.
    for (const Rect& r :
         {Rect(0, 38, 100, 6), Rect(0, 0, 100, 6), Rect(0, 0, 6, 44), Rect(94, 0, 6, 44)}) {
        EXPECT_TRUE(holds(rim, r)) << r.origin.x << "," << r.origin.y;
    }
    for (engine::Node* child : window->getBackLayer()->getChildren()) {
        // The pieces stay fully opaque although the back layer has 220: its opacity applies to the
        // inside alone. Frame pieces are at z 4, over the rim at 2, or the rim would hide the
        // line.
        EXPECT_EQ(child->getOpacity(), 255);
        EXPECT_EQ(child->getLocalZOrder(), child->getTag() == Window::kFramePieceTag ? 4 : 2);
    }
}

TEST_F(WindowTest, PictureShowsRimLineDotsAndTranslucentInside) {
    place(Window::create(Color3B(0, 0, 160), 128, 100, 44), 20, 300);
    place(Window::create(Color3B(200, 0, 0), 0, 120, 60), 100, 100);
    const engine::PixelImage shot = host.screenshot();
    TestHost::keepPicture(shot, "window.png");

    struct Probe {
        int x, y;
        uint32_t color;
        const char* what;
    };
    const uint32_t white = TestHost::rgba(255, 255, 255);
    // Probes are scene coordinates with y going up, so take off the window's position to get the
    // place in it: (60, 341) is (40, 41) in the first window, within its top line at 40 to 42.
    // (22, 302) is (2, 2), where neither the left nor the bottom line has begun.
    for (const Probe& p : {
             Probe{20, 300, TestHost::rgba(0, 0, 160), "outer corner is rim, not line"},
             Probe{22, 310, white, "left line"},
             Probe{60, 341, white, "top line"},
             Probe{24, 304, white, "lower left dot"},
             Probe{22, 302, TestHost::rgba(0, 0, 160), "cut corner outside the dot"},
             Probe{60, 303, white, "bottom line"},
             Probe{60, 298, TestHost::rgba(40, 80, 120), "backdrop below"},
             // Opacity 0: only the rim and the frame show; the inside is the backdrop.
             Probe{160, 130, TestHost::rgba(40, 80, 120), "clear inside"},
             Probe{101, 101, TestHost::rgba(200, 0, 0), "opaque rim of a clear window"},
             Probe{102, 130, white, "its left line"},
         }) {
        EXPECT_EQ(shot.pixelAt(p.x, p.y), p.color) << p.what;
    }
    // Half-opaque blue over the backdrop.
    const uint32_t inside = shot.pixelAt(60, 320);
    // Blue is in bits 8 to 15 and red in the top byte. Opacity 128 of 255 is about a half, so blue
    // is near (120 + 160) / 2 = 140 and red near 40 / 2 = 20. The tolerance of 2 takes up
    // rounding.
    EXPECT_NEAR(int(inside >> 8 & 0xFF), (120 + 160) / 2, 2);
    EXPECT_NEAR(int(inside >> 24), 20, 2);
}

TEST_F(WindowTest, FrameColourReachesDividersBeforeAndAfterButNotTheRim) {
    Window* window = place(Window::create(Color3B::BLACK, 255, 200, 100), 60, 200);
    window->addHorizontalLine(200, engine::Vec2(0, 50));
    window->addVerticalLine(100, engine::Vec2(100, 0));
    const std::vector<Rect> frame = piecesTagged(window, Window::kFramePieceTag);
    const std::vector<Rect> rim = piecesTagged(window, Window::kBackPieceTag);
    // A divider is centred on the given height: at y 50 the line covers 49 to 51 and its band 47
    // to 53. Both start 2 in from each end, so 200 becomes 196. The upright one follows the same
    // rule with the axes swapped.
    EXPECT_TRUE(holds(frame, Rect(2, 49, 196, 2)));
    EXPECT_TRUE(holds(rim, Rect(2, 47, 196, 6)));
    EXPECT_TRUE(holds(frame, Rect(99, 2, 2, 96)));
    EXPECT_TRUE(holds(rim, Rect(97, 2, 6, 96)));

    const Color3B gold(254, 219, 24);
    window->setFrameColor(gold);
    // Added after the colour change on purpose: the window has to remember the colour for later
    // pieces, not just repaint those it already has.
    window->addHorizontalLine(200, engine::Vec2(0, 25));
    for (engine::Node* child : window->getBackLayer()->getChildren()) {
        EXPECT_EQ(child->getColor(),
                  child->getTag() == Window::kFramePieceTag ? gold : Color3B::BLACK);
    }
    const engine::PixelImage shot = host.screenshot();
    TestHost::keepPicture(shot, "window_dividers.png");
    const uint32_t goldPixel = TestHost::rgba(254, 219, 24);
    // The window stands at (60, 200), hence the sums. The added divider at height 25 covers 24 to
    // 26, and 47 is the lowest row of the first divider's band, below its line.
    EXPECT_EQ(shot.pixelAt(60 + 50, 200 + 49), goldPixel);                // first divider
    EXPECT_EQ(shot.pixelAt(60 + 99, 200 + 70), goldPixel);                // upright divider
    EXPECT_EQ(shot.pixelAt(60 + 50, 200 + 24), goldPixel);                // divider added after
    EXPECT_EQ(shot.pixelAt(60 + 50, 200 + 47), TestHost::rgba(0, 0, 0));  // its band
}

}  // namespace
}  // namespace game
