/*
 * Checks the harness that other engine tests can use to step a director frame by frame, find nodes
 * in the scene and tap them. Stepping is checked through frame counts and summed time, and tapping
 * through a menu item whose callback records each tap that reaches it.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/view.h"
#include "engine/scene/layer.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "tests/support/engine_harness.h"

namespace {

using namespace engine;
using testing_support::EngineHarness;

TEST(EngineHarness, StepsWholeFramesAndFailsAtTheFrameCap) {
    EngineHarness h;
    h.stepSeconds(1.0);
    EXPECT_EQ(h.frames(), 60u) << "1 s at 1/60 is 60 frames, not 61";
    h.stepSeconds(0.001);
    EXPECT_EQ(h.frames(), 61u) << "a part frame rounds up";
    h.stepBy(0.5);
    // 61 whole frames and one step of 0.5 s give about 1.5167 s. The frame length is a float
    // widened to double; an exact 1/60 would be off by about 5e-8 after 61 frames, more than the
    // tolerance.
    EXPECT_NEAR(h.steppedTime(), 61 * double(1.0f / 60.0f) + 0.5, 1e-9);
    EXPECT_EQ(h.director().getFrameCount(), 62u);

    EXPECT_TRUE(h.stepUntil([&] { return h.frames() >= 70; }));
    // The macro swallows the failure that the harness reports at its cap of 5 frames, and fails
    // the test if none is reported.
    EXPECT_NONFATAL_FAILURE(h.stepUntil([] { return false; }, 5), "within 5 frames");
}

TEST(EngineHarness, FindsNodesAndTapsThemWhereTheyAreDrawn) {
    EngineHarness h;
    Layer* window = Layer::create();
    h.scene()->addChild(window, 100, 30);
    std::vector<std::string> taps;
    auto* item = MenuItem::create(LayerColor::create(Color4B(), 40, 20), nullptr,
                                  [&](MenuItem*) { taps.push_back("ok"); });
    item->setPosition(200, 300);
    item->setName("ok");
    Menu* menu = Menu::create(item);
    menu->setPosition(0, 0);
    window->addChild(menu, 0, 2);
    item->setTag(1);

    // The path goes down one level per tag: window 30, menu 2, item 1. The item gets its tag after
    // it was added to the menu.
    EXPECT_EQ(h.findByTagPath({30, 2, 1}), item);
    EXPECT_EQ(h.findByTagPath({30, 9}), nullptr);
    EXPECT_EQ(h.findByName("ok"), item);
    EXPECT_EQ(h.findByType<Menu>(), menu);
    EXPECT_EQ(h.findAll([](const Node* n) { return dynamic_cast<const LayerColor*>(n); }).size(),
              1u);
    // The item is centred on its position: 200 - 40/2 = 180 and 300 - 20/2 = 290.
    EXPECT_EQ(EngineHarness::worldBoundingBox(item), Rect(180, 290, 40, 20));

    EXPECT_TRUE(h.tapNode(item));
    window->setOpacity(0);
    window->setCascadeOpacityEnabled(true);
    // The item's own opacity is untouched; the window's zero reaches it through cascading.
    EXPECT_FALSE(EngineHarness::isEffectivelyVisible(item));
    window->setOpacity(255);
    window->setVisible(false);
    EXPECT_FALSE(h.tapNode(item)) << "hidden by an ancestor";
    window->setVisible(true);

    // Frame pixels of a 640 x 960 window, origin top-left.
    h.director().setView(View::create("crownband", Size(640, 960)));
    // The window is twice the design size, so x 400 is design x 200, and 600 pixels above the
    // bottom edge is design y 300: the item's centre.
    h.tapFramePixel(400, 960 - 600);
    EXPECT_EQ(taps, (std::vector<std::string>{"ok", "ok"}));
}

}  // namespace
