/*
 * Checks what colour and gradient layers send to the renderer when a node tree is visited. Each
 * test builds a tree without a running scene, calls visit() with an identity transform, and
 * compares the fills gathered by a recording renderer. Because fills are kept in call order, the
 * same recording proves position, colour and drawing order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/director/director.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/layer_gradient.h"

namespace {

using engine::Color4B;
using engine::Rect;
using engine::Vec2;

// Keeps the world-space corners and colours of what is filled.
struct RecordingRenderer : engine::Renderer {
    struct Fill {
        Rect world;
        Color4B bottom, top;
    };
    std::vector<Fill> fills;

    // A solid fill stores its colour as both bottom and top, so tests read it like a gradient.
    void fillRect(const engine::AffineTransform& m, const Rect& r, const Color4B& c) override {
        fills.push_back({m.apply(r), c, c});
    }
    void fillVerticalGradient(const engine::AffineTransform& m, const Rect& r, const Color4B& b,
                              const Color4B& t) override {
        fills.push_back({m.apply(r), b, t});
    }
};

class LayerTest : public ::testing::Test {
  protected:
    // The director is one shared instance, so it is reset on both sides of a test to keep state
    // from leaking.
    void SetUp() override { engine::Director::getInstance().reset(); }
    void TearDown() override { engine::Director::getInstance().reset(); }
};

TEST_F(LayerTest, NegativeWidthFlashCoversTheGainedPartAndShrinksTowardItsEnd) {
    // The fill ends at x = 200; the flash covers the 30 points just gained, to its left.
    engine::RefPtr<engine::LayerColor> flash(
        engine::LayerColor::create(Color4B(255, 255, 255, 200), -30, 10));
    // With the anchor honoured at (0, 0), local x = 0 lands on 200, and the width of -30 spans
    // local -30..0, which is world 170..200.
    flash->setIgnoreAnchorPointForPosition(false);
    flash->setAnchorPoint(Vec2(0, 0));
    flash->setPosition(200, 50);
    RecordingRenderer r;
    flash->visit(r, engine::AffineTransform::identity());
    ASSERT_EQ(r.fills.size(), 1u);
    EXPECT_EQ(r.fills[0].world, Rect(170, 50, 30, 10));
    EXPECT_EQ(r.fills[0].bottom, Color4B(255, 255, 255, 200));

    // Scaling pivots on the anchor at x = 200, so the right end stays put: -30 * 0.5 = -15 gives
    // 185..200.
    flash->setScale(0.5f, 1);
    flash->setColor(engine::Color3B(10, 20, 30));
    flash->setOpacity(40);
    // visit() appends, so without this fills[0] would still be the unscaled flash.
    r.fills.clear();
    flash->visit(r, engine::AffineTransform::identity());
    EXPECT_EQ(r.fills[0].world, Rect(185, 50, 15, 10));
    EXPECT_EQ(r.fills[0].bottom, Color4B(10, 20, 30, 40));
}

TEST_F(LayerTest, GradientRunsBottomToTopAndFadesWithTheNode) {
    engine::RefPtr<engine::LayerGradient> g(engine::LayerGradient::create(
        Color4B(200, 100, 0, 32), Color4B(200, 100, 0, 255), 320, 100));
    RecordingRenderer r;
    g->visit(r, engine::AffineTransform::identity());
    ASSERT_EQ(r.fills.size(), 1u);
    EXPECT_EQ(r.fills[0].world, Rect(0, 0, 320, 100));
    EXPECT_EQ(r.fills[0].bottom, Color4B(200, 100, 0, 32));
    EXPECT_EQ(r.fills[0].top, Color4B(200, 100, 0, 255));

    // Node opacity scales the alpha of both ends: 255 * 128 / 255 = 128 for the end colour.
    g->setOpacity(0);
    EXPECT_EQ(g->getDisplayedStart().a, 0);
    EXPECT_EQ(g->getDisplayedEnd().a, 0);
    g->setOpacity(128);
    EXPECT_EQ(g->getDisplayedEnd().a, 128);
}

TEST_F(LayerTest, InvisibleSubtreesAreNotDrawnAndNegativeZDrawsFirst) {
    // The red channel serves as an id, so the recorded fills can be read back as a drawing order.
    engine::RefPtr<engine::LayerColor> root(engine::LayerColor::create(Color4B(1, 0, 0, 255)));
    root->addChild(engine::LayerColor::create(Color4B(2, 0, 0, 255)), -1);
    root->addChild(engine::LayerColor::create(Color4B(3, 0, 0, 255)), 1);
    auto* hidden = engine::LayerColor::create(Color4B(4, 0, 0, 255));
    // This child stays visible itself; its absence from the order shows that the walk stops at a
    // hidden parent.
    hidden->addChild(engine::LayerColor::create(Color4B(5, 0, 0, 255)));
    hidden->setVisible(false);
    root->addChild(hidden, 0);
    RecordingRenderer r;
    root->visit(r, engine::AffineTransform::identity());
    std::vector<int> order;
    for (const auto& f : r.fills) {
        order.push_back(f.bottom.r);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

}  // namespace
