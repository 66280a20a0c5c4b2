#include "engine/render/composed_frame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/render_texture.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_gradient.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/tile_map.h"
#include "render_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using render_test::rgba;
using Way = engine::ComposedFrame::Way;

// Draws its children inside a design rectangle.
class ClipNode : public engine::Node {
  public:
    static ClipNode* create(const engine::Rect& area) {
        auto* node = new ClipNode();
        node->area = area;
        node->autorelease();
        return node;
    }
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentWorld) override {
        renderer.pushClip(area);
        Node::visit(renderer, parentWorld);
        renderer.popClip();
    }
    engine::Rect area;
};

// Draws `content` into a texture of its own while it draws itself, then shows that texture:
// drawings inside the frame that are not the frame's.
class PaintedNode : public engine::Node {
  public:
    static PaintedNode* create(engine::Node* content) {
        auto* node = new PaintedNode();
        node->target_ = engine::RenderTexture::create(32, 32);
        node->content_ = content;
        node->autorelease();
        return node;
    }
    void draw(engine::Renderer& renderer, const engine::AffineTransform& world) override {
        if (target_->begin()) {
            target_->render(content_.get());
            target_->end();
        }
        renderer.drawTexture(
            world, *target_->getTexture(), engine::Rect(0, 0, 32, 32),
            {engine::Vec2(0, 32), engine::Vec2(32, 32), engine::Vec2(32, 0), engine::Vec2(0, 0)},
            engine::Color4B(255, 255, 255, 200));
    }

  private:
    engine::RefPtr<engine::RenderTexture> target_;
    engine::RefPtr<engine::Node> content_;
};

// A scene of every kind of drawing: a gradient backdrop, a map whose layers are cached (an
// opaque ground, translucent stones, a walker between them, a top layer), a clipped sprite,
// translucent sprites (one turned), and a sprite and a label on top.
class ComposedFrameTest : public render_test::RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        render_test::writeImage(asset("tiles.png"), 32, 16, [](int x, int y) {
            return x < 16 ? rgba(uint8_t(x * 9), uint8_t(y * 13), 70)
                          : rgba(220, uint8_t(x * 5), uint8_t(y * 7), 120);
        });
        render_test::writeImage(asset("ball.png"), 24, 24, [](int x, int y) {
            const int dx = x - 12, dy = y - 12;
            return rgba(uint8_t(40 + x * 8), 200, uint8_t(y * 9),
                        dx * dx + dy * dy < 100 ? 170 : 0);
        });
        std::ofstream(asset("field.tmx")) << mapText();
        renderer_->renderer().setKeptPictures(false);  // exact blends, so frames compare equal

        scene = engine::Scene::create();
        backdrop = engine::LayerGradient::create(engine::Color4B(250, 40, 10, 255),
                                                 engine::Color4B(10, 90, 240, 255));
        scene->addChild(backdrop, -1);
        map = engine::TileMap::create("field.tmx");
        map->setPosition(40, 120);
        walker = engine::Sprite::create("ball.png");
        walker->setPosition(30, 30);
        map->addChild(walker, 1);
        scene->addChild(map);
        clip = ClipNode::create(engine::Rect(20, 300, 100, 60));
        clipped = engine::Sprite::create("ball.png");
        clipped->setPosition(110, 320);
        clip->addChild(clipped);
        scene->addChild(clip, 1);
        for (int i = 0; i < 3; ++i) {
            engine::Sprite* s = engine::Sprite::create("ball.png");
            s->setPosition(float(60 + i * 70), 250);
            s->setRotation(i == 1 ? 30.0f : 0.0f);
            scene->addChild(s, 2);
            under.push_back(s);
        }
        top = engine::Sprite::create("ball.png");
        top->setPosition(200, 400);
        scene->addChild(top, 5);
        label = engine::Label::create("Lv.1", render_test::kSystemFont, 18);
        label->setPosition(160, 440);
        scene->addChild(label, 5);
        engine::Director::getInstance().runWithScene(scene);
    }

    static std::string mapText() {
        std::string tmx =
            "<map orientation=\"orthogonal\" width=\"10\" height=\"6\" tilewidth=\"16\" "
            "tileheight=\"16\"><tileset firstgid=\"1\" tilewidth=\"16\" tileheight=\"16\" "
            "columns=\"2\"><image source=\"tiles.png\" width=\"32\" height=\"16\"/></tileset>";
        for (const char* name : {"bg", "obj", "fg"}) {
            tmx += std::string("<layer name=\"") + name +
                   "\" width=\"10\" height=\"6\"><data encoding=\"csv\">";
            for (int i = 0; i < 60; ++i) {
                const bool ground = name[0] == 'b';
                tmx += std::string(i ? "," : "") +
                       (ground ? "1" : (i % (name[0] == 'o' ? 3 : 7) ? "0" : "2"));
            }
            tmx += "</data></layer>";
        }
        return tmx + "</map>";
    }

    // One frame as the window host draws it: the change check, then the composed draw.
    Way frame(engine::ComposedFrame& composed, engine::SdlRenderer& renderer) {
        engine::Director& director = engine::Director::getInstance();
        director.takePictureChange();
        return composed.draw(renderer, kClear, director.pictureMarks(),
                             [&director](engine::Renderer& to) { director.drawScene(to); });
    }
    Way frame() { return frame(composed_, renderer_->renderer()); }
    // The same frame drawn afresh.
    engine::PixelImage live() { return renderer_->drawScene(kClear); }

    // Frames until the picture is copied: the first drawn whole, the next makes it.
    void settle() {
        EXPECT_EQ(frame(), Way::Full);
        EXPECT_EQ(frame(), Way::Made);
        EXPECT_EQ(frame(), Way::Copied);
    }
    // The composed frame just drawn shows what drawing it afresh shows.
    void expectLive(const std::string& when) {
        const engine::PixelImage composed = renderer_->pixels();
        EXPECT_TRUE(testing_support::samePixels(live(), composed)) << when;
    }

    const engine::Color4B kClear{0, 0, 0, 255};
    engine::ComposedFrame composed_;
    engine::Scene* scene = nullptr;
    engine::LayerGradient* backdrop = nullptr;
    engine::TileMap* map = nullptr;
    engine::Sprite* walker = nullptr;
    ClipNode* clip = nullptr;
    engine::Sprite* clipped = nullptr;
    std::vector<engine::Sprite*> under;
    engine::Sprite* top = nullptr;
    engine::Label* label = nullptr;
};

// What changes on top only is drawn over the picture; the frame stays the live one, and the
// bottom costs one copy. The picture of the whole still frame is made again without the top.
TEST_F(ComposedFrameTest, OnlyWhatChangedOnTopIsDrawnOverThePicture) {
    settle();
    expectLive("unchanged");
    for (int i = 2; i < 6; ++i) {
        label->setString("Lv." + std::to_string(i));
        top->setPosition(200 + float(i * 3), 400);
        EXPECT_EQ(frame(), i == 2 ? Way::Made : Way::Copied) << i;
        const int draws = renderer_->renderer().drawCalls();
        expectLive("the top changed " + std::to_string(i));
        EXPECT_LT(draws, renderer_->renderer().drawCalls()) << "the bottom drawn again";
    }
}

// A change at the bottom or inside the map is a change under the picture: the frame is drawn
// without it, and once all holds still again a new picture is copied.
TEST_F(ComposedFrameTest, AChangeUnderThePictureDrawsTheFrameWithoutIt) {
    engine::RenderTexture* painted = engine::RenderTexture::create(24, 24);
    ASSERT_NE(painted, nullptr);
    engine::Sprite* ball = engine::Sprite::create("ball.png");
    ball->setPosition(12, 12);
    engine::Sprite* shown = engine::Sprite::createWithTexture(painted->getTexture());
    shown->setPosition(280, 200);
    scene->addChild(shown, 2);
    auto paint = [&] {
        ASSERT_TRUE(painted->begin());
        painted->render(ball);
        painted->end();
    };
    paint();
    const struct {
        const char* name;
        std::function<void()> apply;
    } changes[] = {
        {"the backdrop's colour", [&] { backdrop->setStartColor(engine::Color3B(240, 60, 0)); }},
        {"a tile of the ground", [&] { map->getLayer("bg")->setTileGID(2, 3, 2); }},
        {"the walker in the map", [&] { walker->setPosition(34, 30); }},
        {"a layer hidden", [&] { map->getLayer("obj")->setVisible(false); }},
        {"the map moved", [&] { map->setPosition(44, 118); }},
        {"the clip moved", [&] { clip->area = engine::Rect(30, 300, 100, 60); }},
        {"a sprite under turned", [&] { under[0]->setRotation(10); }},
        {"a texture under redrawn",
         [&] {
             ball->setPosition(14, 12);
             paint();
         }},
        {"a sprite under removed", [&] { under[2]->removeFromParent(); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        settle();
        change.apply();
        EXPECT_NE(frame(), Way::Copied);
        expectLive("the frame of the change");
        Way way = Way::Full;
        for (int i = 0; i < 3; ++i) {
            way = frame();
            expectLive("holding still again, frame " + std::to_string(i));
        }
        EXPECT_EQ(way, Way::Copied);
        composed_.forget();
    }
}

// A clip opened under the picture's end still clips what is drawn over the picture: the
// sprite moving across the clip's edge is cut there.
TEST_F(ComposedFrameTest, AClipOpenedInsideThePictureStillClipsWhatIsDrawnOverIt) {
    settle();
    for (int i = 0; i < 4; ++i) {
        clipped->setPosition(float(106 + i * 4), 320);
        EXPECT_EQ(frame(), i == 0 ? Way::Made : Way::Copied) << i;
        expectLive("the sprite at the clip's edge, frame " + std::to_string(i));
    }
}

// The picture fits only the frame it was made for: its size, its mapping, its renderer.
TEST_F(ComposedFrameTest, AnotherOutputMakesThePictureAgain) {
    settle();
    // The design area letter-boxed into the same frame.
    renderer_->renderer().setFrameLayout(
        engine::ShowAll::fit(engine::Size(320, 480), engine::Size(400, 480)));
    EXPECT_NE(frame(), Way::Copied) << "another mapping";
    expectLive("another mapping");
    engine::OffscreenRenderer large(640, 960);
    ASSERT_TRUE(large.ok());
    EXPECT_NE(frame(composed_, large.renderer()), Way::Copied) << "another size";
    const engine::PixelImage composed = large.pixels();
    EXPECT_TRUE(testing_support::samePixels(large.drawScene(kClear), composed)) << "another size";
}

// The part a picture holds ends between two layers of one cached run (the ground and the
// stones over it): the ground is drawn into the picture before its end is reached, and the
// stones over the picture after it.
TEST_F(ComposedFrameTest, APictureEndingInsideARunOfCachedLayersHoldsTheLayersUnderIt) {
    engine::TileMapLayer* obj = map->getLayer("obj");
    const Way ways[] = {Way::Full, Way::Made, Way::Copied, Way::Copied};
    for (int i = 0; i < 4; ++i) {
        obj->setTileGID(i % 2 ? 0 : 2, 1, 1);  // a stone put or taken every frame
        EXPECT_EQ(frame(), ways[i]) << i;
        expectLive("frame " + std::to_string(i));
    }
}

// A node that draws into a texture of its own while the frame is drawn: those drawings are
// not the frame's and leave its numbering, and so the picture, alone.
TEST_F(ComposedFrameTest, DrawingsIntoATextureInsideTheFrameAreNotCounted) {
    engine::Sprite* ball = engine::Sprite::create("ball.png");
    ball->setPosition(16, 16);
    PaintedNode* painted = PaintedNode::create(ball);
    painted->setPosition(150, 380);
    scene->addChild(painted, 6);  // its texture is drawn anew each frame: it always changes
    EXPECT_EQ(frame(), Way::Full);
    EXPECT_EQ(frame(), Way::Made);
    for (int i = 0; i < 3; ++i) {
        ball->setPosition(float(12 + i), 16);
        EXPECT_EQ(frame(), Way::Copied) << i;
        expectLive("painted " + std::to_string(i));
    }
    EXPECT_TRUE(takeLogs().empty());
}

}  // namespace
