// Blended copies skip the clear margins of their pictures; the frame must not change by it.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/texture_cache.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "render_fixture.h"

namespace {

using engine::Color4B;
using engine::Rect;

class InkTrimmingTest : public render_test::RenderTest {};

TEST_F(InkTrimmingTest, InkBoundsHoldEveryTexelThatIsNotClear) {
    struct Case {
        const char* name;
        std::function<uint32_t(int, int)> color;
        Rect bounds;
    };
    const Case cases[] = {
        {"block.png",
         [](int x, int y) { return x >= 3 && x < 7 && y >= 2 && y < 9 ? 0xff0000ffu : 0u; },
         Rect(3, 2, 4, 7)},
        // A barely visible texel in a far corner still counts, whatever its colour.
        {"corner.png", [](int x, int y) { return x == 11 && y == 0 ? 0x00000001u : 0xffffff00u; },
         Rect(11, 0, 1, 1)},
        {"full.png", [](int, int) { return 0x10203040u; }, Rect(0, 0, 12, 10)},
        {"clear.png", [](int, int) { return 0xffffff00u; }, Rect()},
    };
    for (const Case& c : cases) {
        render_test::writeImage(asset(c.name), 12, 10, c.color);
        engine::Texture* texture = engine::TextureCache::instance().addImage(c.name);
        ASSERT_NE(texture, nullptr) << c.name;
        const Rect& ink = texture->inkBounds();
        EXPECT_EQ(ink.origin.x, c.bounds.origin.x) << c.name;
        EXPECT_EQ(ink.origin.y, c.bounds.origin.y) << c.name;
        EXPECT_EQ(ink.size.width, c.bounds.size.width) << c.name;
        EXPECT_EQ(ink.size.height, c.bounds.size.height) << c.name;
    }
}

// Labels (outlined, tinted, faded) and sprites with clear corners at whole, half and negative
// positions, some leaving the frame, onto an opaque and a clear frame, at 1x and 2x.
TEST_F(InkTrimmingTest, FrameIsTheSameWithAndWithoutTrimming) {
    render_test::writeImage(asset("corners.png"), 20, 16, [](int x, int y) {
        bool corner = (x < 5 || x >= 15) && (y < 4 || y >= 12);
        return corner ? 0u
                      : render_test::rgba(uint8_t(x * 12), uint8_t(y * 15), 90, uint8_t(120 + x));
    });
    // Clear margins all round; placed so that its left and top edges sit half a pixel outside
    // the frame, where moving a truncated edge by whole pixels is not the same as moving it.
    render_test::writeImage(asset("margins.png"), 20, 16, [](int x, int y) {
        return x >= 4 && x < 16 && y >= 3 && y < 13
                   ? render_test::rgba(200, 90, uint8_t(x * 9), 160)
                   : 0u;
    });
    auto build = [] {
        engine::Scene* scene = engine::Scene::create();
        const float positions[][2] = {{160, 240},       {100.5f, 60.5f}, {-3.5f, 200},
                                      {318.5f, 479.5f}, {40, -4.5f},     {250.25f, 300.75f}};
        int i = 0;
        for (const auto& at : positions) {
            engine::Label* label =
                engine::Label::create("银冠 Lv.12", render_test::kSystemFont, 17);
            label->setPosition(at[0], at[1]);
            if (i % 2 == 0) {
                label->enableOutline(Color4B(20, 0, 60, 200), 2);
            }
            label->setColor(i % 3 == 0 ? engine::Color3B(255, 200, 40) : engine::Color3B::WHITE);
            label->setOpacity(i == 4 ? 128 : 255);
            scene->addChild(label, 1);
            engine::Sprite* sprite = engine::Sprite::create("corners.png");
            sprite->setPosition(at[0] + 7, at[1] - 9);
            sprite->setOpacity(i == 3 ? 90 : 255);
            scene->addChild(sprite);
            ++i;
        }
        engine::Sprite* edge = engine::Sprite::create("margins.png");
        edge->setPosition(8.5f, 473.5f);
        scene->addChild(edge, 2);
        return scene;
    };
    for (int scale : {1, 2}) {
        for (Color4B clear : {Color4B(30, 60, 90, 255), Color4B(0, 0, 0, 0)}) {
            SCOPED_TRACE("scale " + std::to_string(scale) + " clear alpha " +
                         std::to_string(clear.a));
            engine::OffscreenRenderer offscreen(320 * scale, 480 * scale);
            ASSERT_TRUE(offscreen.ok());
            // Copy by copy, as labels draw without their pictures.
            offscreen.renderer().setKeptPictures(false);
            engine::Scene* scene = build();
            engine::PixelImage trimmed = offscreen.drawNode(scene, clear);
            offscreen.renderer().setInkTrimming(false);
            engine::PixelImage whole = offscreen.drawNode(scene, clear);
            ASSERT_EQ(trimmed.rgba.size(), whole.rgba.size());
            EXPECT_TRUE(trimmed.rgba == whole.rgba);
            // The letters and sprites did draw: the frame is not just the clear colour.
            int drawn = 0;
            for (int y = 0; y < whole.height; ++y) {
                for (int x = 0; x < whole.width; ++x) {
                    drawn +=
                        whole.pixelAt(x, y) != render_test::rgba(clear.r, clear.g, clear.b, clear.a)
                            ? 1
                            : 0;
                }
            }
            EXPECT_GT(drawn, 1000);
        }
    }
}

}  // namespace
