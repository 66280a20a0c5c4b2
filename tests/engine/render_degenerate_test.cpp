#include <gtest/gtest.h>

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

}  // namespace
