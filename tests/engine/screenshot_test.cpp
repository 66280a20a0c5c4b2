/*
 * Draws one fixed scene by two routes, through a RenderTexture saved as a PNG and through the
 * off-screen renderer, and holds both to the same pixel checks in expectScene. buildScene leaves
 * the label in label_, because its box depends on the font and has to be measured at run time. The
 * other tests cover the upside-down rows of a render texture and the silence of the callback after
 * a failed save.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/render/render_texture.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/layer_gradient.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "render_fixture.h"

namespace {

using render_test::rgba;

class ScreenshotTest : public render_test::RenderTest {
  protected:
    void SetUp() override {
        // Must come first: asset() builds its path from root_, which the base SetUp creates.
        RenderTest::SetUp();
        // 8 x 8: top half white, bottom half black, so flips are visible.
        render_test::writeImage(asset("half.png"), 8, 8, [](int, int y) {
            return y < 4 ? rgba(255, 255, 255) : rgba(0, 0, 0);
        });
    }

    // A fixed scene: a blue backdrop, a red band on the left, a grey-to-white gradient at
    // the top, a tinted sprite flipped vertically, a white label.
    engine::Scene* buildScene() {
        engine::Scene* scene = engine::Scene::create();
        // Order -1 puts the backdrop below the children added with the default order.
        scene->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 255, 255)), -1);
        scene->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 40, 480));
        auto* gradient = engine::LayerGradient::create(
            engine::Color4B(0, 0, 0, 255), engine::Color4B(255, 255, 255, 255), 320, 80);
        gradient->setPosition(0, 400);
        scene->addChild(gradient);
        engine::Sprite* sprite = engine::Sprite::create("half.png");
        sprite->setScale(4);
        sprite->setPosition(200, 100);  // 184..216 × 84..116
        sprite->setColor(engine::Color3B(0, 255, 0));
        sprite->setFlippedY(true);
        scene->addChild(sprite, 1, 7);
        label_ = engine::Label::create("旅团", render_test::kSystemFont, 24);
        label_->setAnchorPoint(engine::Vec2(0, 0));
        label_->setPosition(100, 250);
        scene->addChild(label_);
        return scene;
    }

    // Set by buildScene and held by that scene, so it is of use while the director keeps the scene
    // running.
    engine::Label* label_ = nullptr;
};

void expectScene(const engine::PixelImage& shot, float scale, engine::Label* label) {
    // Takes design points, y up, and scales them to pixels: at scale 2 the point (200, 90) is read
    // at (400, 180).
    auto at = [&](float x, float y) { return shot.pixelAt(int(x * scale), int(y * scale)); };
    EXPECT_EQ(at(200, 200), rgba(0, 0, 255));  // backdrop
    EXPECT_EQ(at(20, 200), rgba(255, 0, 0));   // band, drawn over it
    // Gradient: darker low, lighter high.
    uint32_t low = at(200, 402), high = at(200, 478);
    // The gradient spans y 400 to 480. At 402 it has risen 2/80 of the way, a grey of about 6, and
    // at 478 it is near 249; the limits leave room for rounding.
    EXPECT_LT(low >> 24, 40u);
    EXPECT_GT(high >> 24, 215u);
    // The sprite: white half tinted green, and flipped, so it is at the bottom.
    EXPECT_EQ(at(200, 90), rgba(0, 255, 0));
    EXPECT_EQ(at(200, 110), rgba(0, 0, 0));
    // The label's ink lies inside its measured box.
    engine::Size box = label->getContentSize();
    int ink = 0;
    for (float y = 250; y < 250 + box.height; y += 1) {
        for (float x = 100; x < 100 + box.width; x += 1) {
            uint32_t p = at(x, y);
            // Counts points where red, green and blue are all above 200. The blue backdrop fails
            // on red, and faint glyph edges are left out too.
            ink += (p >> 24) > 200 && ((p >> 8) & 0xFF) > 200 && ((p >> 16) & 0xFF) > 200;
        }
    }
    EXPECT_GT(ink, 20);
    // Two points right of the box the backdrop is back, so the measured width is not too small for
    // the text.
    EXPECT_EQ(at(100 + box.width + 2, 250 + box.height / 2), rgba(0, 0, 255));
}

TEST_F(ScreenshotTest, SavedPngIsUprightAndTheCallbackComesOnALaterFrame) {
    auto& director = engine::Director::getInstance();
    director.runWithScene(buildScene());
    director.mainLoop(1.0 / 60);
    // The screenshot's recipe: 640 × 960, the scene at scale 2 about its centre.
    engine::RenderTexture* rt = engine::RenderTexture::create(640, 960);
    ASSERT_NE(rt, nullptr);
    engine::Scene* scene = director.getRunningScene();
    // Doubling about the centre sends x 0 to 160 - 2 * 160 = -160 and x 320 to 480. The shift by
    // 160 turns these into 0 and 640, which fills the texture; y works the same way with 240.
    scene->setScale(2);
    scene->setPosition(160, 240);
    ASSERT_TRUE(rt->begin());
    rt->render(scene);
    rt->end();
    scene->setScale(1);
    scene->setPosition(0, 0);
    std::string calledWith;
    uint64_t calledInFrame = 0;
    ASSERT_TRUE(
        rt->saveToFile("screenshot.png", [&](engine::RenderTexture* t, const std::string& p) {
            EXPECT_EQ(t, rt);
            calledWith = p;
            calledInFrame = director.getFrameCount();
        }));
    uint64_t savedInFrame = director.getFrameCount();
    // The save itself must not call back; that is left to a later pass of the main loop.
    EXPECT_TRUE(calledWith.empty());
    director.mainLoop(1.0 / 60);  // drains the pool: only the pending callback holds rt
    director.mainLoop(1.0 / 60);
    std::string expected = engine::FileUtils::instance().getWritablePath() + "screenshot.png";
    EXPECT_EQ(calledWith, expected);
    EXPECT_GT(calledInFrame, savedInFrame);
    engine::PixelImage shot = engine::readPng(expected);
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 960);
    expectScene(shot, 2, label_);
}

TEST_F(ScreenshotTest, FrameDrawingShowsTheSameScene) {
    auto& director = engine::Director::getInstance();
    director.runWithScene(buildScene());
    director.mainLoop(1.0 / 60);
    expectScene(renderer_->drawScene(), 1, label_);
}

TEST_F(ScreenshotTest, APlainSpriteShowsARenderTextureUpsideDown) {
    engine::Sprite* half = engine::Sprite::create("half.png");
    half->setAnchorPoint(engine::Vec2(0, 0));
    engine::RenderTexture* rt = engine::RenderTexture::create(8, 8);
    ASSERT_NE(rt, nullptr);
    ASSERT_TRUE(rt->begin());
    rt->render(half);
    rt->end();
    engine::Sprite* shown = engine::Sprite::createWithTexture(rt->getTexture());
    shown->setAnchorPoint(engine::Vec2(0, 0));
    shown->setPosition(10, 10);
    engine::PixelImage frame = renderer_->drawNode(shown);
    // The sprite covers 10 to 18, so y 16 lies in its upper half, where half.png itself is white.
    EXPECT_EQ(frame.pixelAt(12, 16), rgba(0, 0, 0));  // white went to the bottom
    EXPECT_EQ(frame.pixelAt(12, 11), rgba(255, 255, 255));
    shown->setFlippedY(true);  // what the game does to read it upright
    frame = renderer_->drawNode(shown);
    EXPECT_EQ(frame.pixelAt(12, 16), rgba(255, 255, 255));
}

TEST_F(ScreenshotTest, AFailedSaveLogsAndNeverCallsBack) {
    engine::RenderTexture* rt = engine::RenderTexture::create(4, 4);
    ASSERT_NE(rt, nullptr);
    // Drops earlier lines, so that the single one counted at the end belongs to the failed save.
    takeLogs();
    bool called = false;
    EXPECT_FALSE(
        rt->saveToFile("no_such_folder/shot.png", [&](auto*, const auto&) { called = true; }));
    // Gives a callback queued by mistake several frames in which to show itself.
    for (int i = 0; i < 3; ++i) {
        engine::Director::getInstance().mainLoop(1.0 / 60);
    }
    EXPECT_FALSE(called);
    EXPECT_EQ(takeLogs().size(), 1u);
}

}  // namespace
