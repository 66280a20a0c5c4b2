#include <gtest/gtest.h>

#include "engine/director/view.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/scene.h"
#include "render_fixture.h"

namespace {

using render_test::rgba;

// The frame drawn into a window of any size puts the design area where the view maps touches:
// a touch on a drawn thing lands on that thing.
class FrameLayoutTest : public render_test::RenderTest {};

TEST_F(FrameLayoutTest, DrawnFrameMatchesTheViewsMapping) {
    const engine::Size frames[] = {{500, 700}, {1000, 1000}, {703, 1001}, {160, 300}, {250, 600}};
    for (const engine::Size& frame : frames) {
        SCOPED_TRACE(testing::Message() << frame.width << " x " << frame.height);
        engine::RefPtr<engine::View> view(engine::View::create("crownband", frame));
        engine::OffscreenRenderer out(int(frame.width), int(frame.height));
        ASSERT_TRUE(out.ok());
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255)));
        auto* mark = engine::LayerColor::create(engine::Color4B(0, 255, 0, 255), 40, 40);
        mark->setPosition(100, 300);
        scene->addChild(mark);
        engine::PixelImage shot = out.drawNode(scene);
        ASSERT_EQ(shot.width, int(frame.width));
        // Frame pixels are y down; the picture is read y up.
        auto at = [&](engine::Vec2 p) {
            return shot.pixelAt(int(p.x), shot.height - 1 - int(p.y));
        };
        auto design = [&](float x, float y) { return view->designToFrame(engine::Vec2(x, y)); };
        EXPECT_EQ(at(design(120, 320)), rgba(0, 255, 0));
        EXPECT_EQ(at(design(1, 1)), rgba(255, 0, 0));
        EXPECT_EQ(at(design(319, 479)), rgba(255, 0, 0));
        engine::Rect area = view->getViewport();
        if (area.origin.x >= 1) {
            EXPECT_EQ(at(engine::Vec2(area.origin.x - 1, area.origin.y + area.size.height / 2)),
                      rgba(0, 0, 0));
            EXPECT_EQ(at(engine::Vec2(area.getMaxX() + 1, area.origin.y + area.size.height / 2)),
                      rgba(0, 0, 0));
        }
        if (area.origin.y >= 1) {
            EXPECT_EQ(at(engine::Vec2(area.origin.x + area.size.width / 2, area.origin.y - 1)),
                      rgba(0, 0, 0));
            EXPECT_EQ(at(engine::Vec2(area.origin.x + area.size.width / 2, area.getMaxY() + 1)),
                      rgba(0, 0, 0));
        }
        // And back: the mark's centre pixel is the mark's centre in design points.
        engine::Vec2 back = view->frameToDesign(design(120, 320));
        EXPECT_NEAR(back.x, 120, 1e-3);
        EXPECT_NEAR(back.y, 320, 1e-3);
    }
}

}  // namespace
