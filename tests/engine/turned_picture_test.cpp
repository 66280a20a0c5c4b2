// Turned sprites on the software renderer draw from a picture of their rasterised fan where
// that gives the very same pixels, and rasterise as before everywhere else.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/sprite.h"
#include "kept_picture_fixture.h"

namespace {

using engine::Color4B;
using engine::Sprite;

class TurnedPictureTest : public render_test::KeptPictureTest {
  protected:
    void SetUp() override {
        KeptPictureTest::SetUp();
        // Clear corners and a clear notch, every other texel opaque.
        auto binary = [](int x, int y) {
            bool corner = (x < 5 || x >= 19) && (y < 4 || y >= 16);
            bool notch = x >= 10 && x < 13 && y >= 8 && y < 11;
            return corner || notch ? 0u : render_test::rgba(uint8_t(x * 10), uint8_t(y * 12), 90);
        };
        render_test::writeImage(asset("binary.png"), 24, 20, binary);
        render_test::writeImage(asset("glass.png"), 24, 20, [&](int x, int y) {
            return binary(x, y) ? (binary(x, y) & ~0xffu) | 140 : 0u;
        });
    }
};

Sprite* turned(const char* file, float x, float y, float degrees) {
    Sprite* s = Sprite::create(file);
    s->setPosition(x, y);
    s->setRotation(degrees);
    return s;
}

TEST_F(TurnedPictureTest, PictureGivesTheRasterisedPixels) {
    struct Case {
        const char* name;
        std::function<Sprite*()> make;
        bool picture;  // drawn from a picture once it held still
    };
    const Case cases[] = {
        {"15 degrees", [] { return turned("binary.png", 160, 240, 15); }, true},
        {"45 degrees at a fraction", [] { return turned("binary.png", 100.3f, 60.7f, 45); }, true},
        {"105 degrees, mirrored",
         [] {
             Sprite* s = turned("binary.png", 200.5f, 300.25f, 105);
             s->setFlippedX(true);
             return s;
         },
         true},
        {"scaled and tinted",
         [] {
             Sprite* s = turned("binary.png", 80, 400, -20);
             s->setScale(1.7f, 0.8f);
             s->setColor(engine::Color3B(255, 180, 60));
             return s;
         },
         true},
        {"leaving the bottom right", [] { return turned("binary.png", 316.5f, 3.5f, 30); }, true},
        {"leaving the top left", [] { return turned("binary.png", 3.5f, 476.5f, 30); }, false},
        {"translucent texels", [] { return turned("glass.png", 160, 240, 15); }, false},
        {"faded",
         [] {
             Sprite* s = turned("binary.png", 160, 240, 15);
             s->setOpacity(200);
             return s;
         },
         false},
    };
    for (const Case& c : cases) {
        for (bool backdrop : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (backdrop ? " on the backdrop" : " on clear"));
            const Color4B clear = backdrop ? Color4B(0, 0, 0, 255) : Color4B(0, 0, 0, 0);
            Sprite* sprite = c.make();
            engine::Scene* scene = sceneWith(sprite, backdrop);
            const auto [bare, backdropDraws] = frameWithout(sprite, scene, clear);
            const engine::PixelImage raster = frame(scene, false, clear);
            EXPECT_FALSE(raster.rgba == bare.rgba);
            EXPECT_TRUE(frame(scene, true, clear).rgba == raster.rgba);
            // Made on the second frame (drawn into it, then copied), kept on the third.
            EXPECT_TRUE(frame(scene, true, clear).rgba == raster.rgba);
            EXPECT_EQ(draws(), backdropDraws + (c.picture ? 2 : 1));
            EXPECT_TRUE(frame(scene, true, clear).rgba == raster.rgba);
            EXPECT_EQ(draws(), backdropDraws + 1);
        }
    }
}

// After a change the sprite rasterises once, then makes its picture again; a whole-pixel move
// keeps it.
TEST_F(TurnedPictureTest, PictureIsMadeAgainWhenWhatItShowsChanges) {
    Sprite* sprite = turned("binary.png", 160, 240, 15);
    engine::Scene* scene = sceneWith(sprite, true);
    const Color4B clear(0, 0, 0, 255);
    const int backdropDraws = frameWithout(sprite, scene, clear).draws;
    const Change changes[] = {
        {"turn", [&] { sprite->setRotation(40); }, false},
        {"scale", [&] { sprite->setScale(1.5f); }, false},
        {"colour", [&] { sprite->setColor(engine::Color3B(90, 255, 120)); }, false},
        {"frame", [&] { sprite->setTextureRect(engine::Rect(4, 2, 16, 14)); }, false},
        {"mirror", [&] { sprite->setFlippedY(true); }, false},
        {"part-pixel move", [&] { sprite->setPosition(160.5f, 240.25f); }, false},
        {"whole-pixel move", [&] { sprite->setPosition(171.5f, 228.25f); }, true},
    };
    frame(scene, true, clear);
    engine::PixelImage before = frame(scene, true, clear);
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        c.apply();
        const engine::PixelImage raster = frame(scene, false, clear);
        ASSERT_FALSE(raster.rgba == before.rgba);  // the change shows
        EXPECT_TRUE(frame(scene, true, clear).rgba == raster.rgba);
        EXPECT_TRUE(frame(scene, true, clear).rgba == raster.rgba);
        EXPECT_EQ(draws(), backdropDraws + (c.keepsPicture ? 1 : 2));
        before = frame(scene, true, clear);
        EXPECT_TRUE(before.rgba == raster.rgba);
    }
}

// The picture is a drawing target of the renderer that made it; a new renderer in the same
// place has no copy of it, so the sprite rasterises and makes it again there.
TEST_F(TurnedPictureTest, PictureIsNotReusedAfterItsRendererIsReplaced) {
    Sprite* sprite = turned("binary.png", 160, 240, 15);
    engine::Scene* scene = sceneWith(sprite, true);
    const Color4B clear(0, 0, 0, 255);
    for (int i = 0; i < 3; ++i) {
        frame(scene, true, clear);  // the picture is made and kept
    }
    renderer_.reset();
    renderer_ = std::make_unique<engine::OffscreenRenderer>(320, 480);
    const int backdropDraws = frameWithout(sprite, scene, clear).draws;
    const engine::PixelImage raster = frame(scene, false, clear);
    EXPECT_TRUE(frame(scene, true, clear).rgba == raster.rgba);
    EXPECT_EQ(draws(), backdropDraws + 2) << "rasterised, then drawn from a new picture";
    EXPECT_TRUE(frame(scene, true, clear).rgba == raster.rgba);
    EXPECT_EQ(draws(), backdropDraws + 1);
}

}  // namespace
