#include <gtest/gtest.h>

#include <utility>

#include "engine/scene/layer_color.h"
#include "engine/scene/node.h"
#include "tests/engine/render_fixture.h"

namespace {

using render_test::rgba;

class DegenerateDrawTest : public render_test::RenderTest {};

// Shapes with no area draw nothing: an empty gauge fill or a pop-in at scale 0 must not leave a
// one-pixel sliver behind.
TEST_F(DegenerateDrawTest, ShapesWithoutAreaDrawNothing) {
    engine::Node* root = engine::Node::create();
    auto add = [&](float x, float w, float h, float scaleX, float scaleY) {
        engine::LayerColor* layer =
            engine::LayerColor::create(engine::Color4B(0, 255, 0, 255), w, h);
        layer->setPosition(x, 100);
        layer->setScale(scaleX, scaleY);
        root->addChild(layer);
    };
    add(40, 0, 50, 1, 1);    // zero width
    add(120, 50, 0, 1, 1);   // zero height
    add(200, 50, 50, 0, 1);  // flattened in x
    add(260, 50, 50, 1, 0);  // flattened in y
    engine::PixelImage frame = renderer_->drawNode(root);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            ASSERT_EQ(frame.pixelAt(x, y), rgba(0, 0, 0)) << "at " << x << "," << y << " (y up)";
        }
    }
    // A real one still shows, so the check above is not vacuous.
    add(10, 4, 4, 1, 1);
    frame = renderer_->drawNode(root);
    EXPECT_EQ(frame.pixelAt(12, 102), rgba(0, 255, 0));
}

// A band growing out of a strip, as the ending's black bands do: wherever the band's top edge
// falls, the two share their common edge, at scales where a point is a fraction of pixels.
TEST_F(DegenerateDrawTest, NeighbouringFillsShareTheirEdgeAtEveryScale) {
    engine::Node* root = engine::Node::create();
    root->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 320, 480));
    engine::LayerColor* strip = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 320, 50);
    engine::LayerColor* band = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 320, 120);
    band->setIgnoreAnchorPointForPosition(false);
    band->setAnchorPoint(engine::Vec2(0, 0));  // grows up from the strip's top
    band->setPosition(0, 50);
    root->addChild(strip);
    root->addChild(band);
    for (auto [w, h] : {std::pair{640, 960}, {333, 500}, {479, 719}, {250, 375}, {1001, 1501}}) {
        engine::OffscreenRenderer frame(w, h);
        ASSERT_TRUE(frame.ok());
        for (int step = 0; step <= 100; ++step) {
            band->setScaleY(float(step) / 100.0f);
            const engine::PixelImage picture = frame.drawNode(root);
            // Up the middle column to half height: black, then white, and never black again.
            bool white = false;
            for (int y = 0; y < picture.height / 2; ++y) {
                const bool black = picture.pixelAt(picture.width / 2, y) == rgba(0, 0, 0);
                ASSERT_FALSE(white && black) << w << " x " << h << ", band at " << step
                                             << "%: a gap below row " << y << " (y up)";
                white = white || !black;
            }
            ASSERT_TRUE(white) << w << " x " << h << ", band at " << step << "%";
        }
    }
}

}  // namespace
