// Labels on the software renderer draw from one picture of their glyph copies; it may differ
// from copying glyph by glyph by blend rounding only, and must follow every change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/merged_copies.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/label.h"
#include "kept_picture_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Label;

// The most a channel may differ from glyph-by-glyph copies: each copy rounds its own blend.
constexpr int kRounding = 3;

using LabelPictureTest = render_test::KeptPictureTest;

Label* outlined(const char* text, float x, float y) {
    Label* label = Label::create(text, render_test::kSystemFont, 17);
    label->setPosition(x, y);
    label->enableOutline(Color4B(0, 0, 0, 255), 2);
    return label;
}

// Outlined, tinted, faded, typed and multi-line labels at whole, half and negative positions,
// some leaving the frame, onto a backdrop and onto a clear frame.
TEST_F(LabelPictureTest, PictureDiffersFromGlyphCopiesByRoundingOnly) {
    struct Case {
        const char* name;
        std::function<Label*()> make;
        bool exact;  // white, unoutlined and opaque: the glyphs take the picture's own blend
    };
    const Case cases[] = {
        {"plain",
         [] {
             Label* l = Label::create("银冠旅团 Lv.12", render_test::kSystemFont, 17);
             l->setPosition(160, 240);
             return l;
         },
         true},
        {"outlined", [] { return outlined("银冠旅团的守财奴 Lv.12", 160, 240); }, false},
        {"tinted translucent outline at a half pixel",
         [] {
             Label* l = outlined("守财奴 Gold", 100.5f, 60.5f);
             l->enableOutline(Color4B(20, 0, 60, 200), 1);
             l->setColor(Color3B(255, 200, 40));
             return l;
         },
         false},
        {"letter colours and typing",
         [] {
             Label* l = outlined("旅团的守财奴 Lv.12", 150.25f, 300.75f);
             for (size_t i = 0; i < 3; ++i) {
                 l->setLetterColor(i, Color3B(255, 40, 40));
             }
             for (size_t i = 7; i < l->getLetterCount(); ++i) {
                 l->setLetterVisible(i, false);
             }
             return l;
         },
         false},
        {"faded",
         [] {
             Label* l = outlined("银冠 Lv.12", 160, 100);
             l->setOpacity(128);
             return l;
         },
         false},
        {"two lines, bold, centred",
         [] {
             Label* l = Label::create("银冠旅团\n守财奴 Lv.12", render_test::kSystemFont, 15,
                                      engine::Size(), engine::TextAlignment::Center);
             l->setBold(true);
             l->enableOutline(Color4B(0, 0, 80, 255), 1);
             l->setPosition(200, 400);
             return l;
         },
         false},
        {"off the left edge", [] { return outlined("银冠 Lv.12", -3.5f, 200); }, false},
        {"off the top right", [] { return outlined("银冠 Lv.12", 318.5f, 479.5f); }, false},
    };
    for (const Case& c : cases) {
        for (bool backdrop : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (backdrop ? " on the backdrop" : " on clear"));
            const Color4B clear = backdrop ? Color4B(0, 0, 0, 255) : Color4B(0, 0, 0, 0);
            Label* label = c.make();
            engine::Scene* scene = sceneWith(label, backdrop);
            const auto [bare, backdropDraws] = frameWithout(label, scene, clear);
            const engine::PixelImage copies = frame(scene, false, clear);
            EXPECT_GT(testing_support::pixelsDiffering(copies, bare), 50);  // the letters show
            // The first frame copies the glyphs; once the label held still, the picture.
            EXPECT_TRUE(frame(scene, true, clear).rgba == copies.rgba);
            const engine::PixelImage picture = frame(scene, true, clear);
            EXPECT_EQ(draws(), backdropDraws + 1);
            EXPECT_GT(testing_support::pixelsDiffering(picture, bare), 50);
            EXPECT_LE(testing_support::largestChannelDifference(picture, copies),
                      c.exact ? 0 : kRounding);
            EXPECT_TRUE(frame(scene, true, clear).rgba == picture.rgba);
        }
    }
}

// Each change shows on the very next frame (copied glyph by glyph, as the picture no longer
// holds) and in the picture made once the label holds still; a whole-pixel move keeps it.
TEST_F(LabelPictureTest, PictureIsMadeAgainWhenWhatItShowsChanges) {
    Label* label = outlined("银冠旅团的守财奴 Lv.12", 160, 240);
    engine::Scene* scene = sceneWith(label, true);
    const Color4B clear(0, 0, 0, 255);
    const int backdropDraws = frameWithout(label, scene, clear).draws;
    const Change changes[] = {
        {"text", [&] { label->setString("守财奴 Lv.13"); }, false},
        {"colour", [&] { label->setColor(Color3B(255, 200, 40)); }, false},
        {"letter colour", [&] { label->setLetterColor(2, Color3B(40, 255, 40)); }, false},
        {"letter shown", [&] { label->setLetterVisible(4, false); }, false},
        {"outline colour", [&] { label->enableOutline(Color4B(200, 0, 0, 255), 2); }, false},
        {"outline width", [&] { label->enableOutline(Color4B(200, 0, 0, 255), 1); }, false},
        {"no outline", [&] { label->disableOutline(); }, false},
        {"outline back", [&] { label->enableOutline(Color4B(0, 0, 0, 255), 2); }, false},
        {"opacity", [&] { label->setOpacity(150); }, false},
        {"bold", [&] { label->setBold(true); }, false},
        {"size", [&] { label->initWithText("守财奴", render_test::kSystemFont, 20, {}, {}); },
         false},
        {"whole-pixel move", [&] { label->setPosition(167, 231); }, true},
    };
    frame(scene, true, clear);
    engine::PixelImage before = frame(scene, true, clear);
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        c.apply();
        const engine::PixelImage copies = frame(scene, false, clear);
        ASSERT_FALSE(copies.rgba == before.rgba);  // the change shows
        const engine::PixelImage next = frame(scene, true, clear);
        if (c.keepsPicture) {
            EXPECT_EQ(draws(), backdropDraws + 1);
        } else {
            EXPECT_GT(draws(), backdropDraws + 1);
            EXPECT_TRUE(next.rgba == copies.rgba);
        }
        before = frame(scene, true, clear);
        EXPECT_EQ(draws(), backdropDraws + 1);
        EXPECT_LE(testing_support::largestChannelDifference(before, copies), kRounding);
    }
}

// A label that changes every frame (a fade) is copied glyph by glyph, exactly, all along.
TEST_F(LabelPictureTest, ChangingEveryFrameCopiesTheGlyphs) {
    Label* label = outlined("银冠旅团 Lv.12", 160, 240);
    engine::Scene* scene = sceneWith(label, true);
    for (int opacity = 255; opacity > 100; opacity -= 30) {
        label->setOpacity(uint8_t(opacity));
        const engine::PixelImage copies = frame(scene, false, Color4B(0, 0, 0, 255));
        EXPECT_TRUE(frame(scene, true, Color4B(0, 0, 0, 255)).rgba == copies.rgba) << opacity;
    }
}

// A run far wider than the frame (a line of a hostile page) keeps a picture of the part that
// lands on the frame, not of the whole line, and draws the same pixels as its copies.
TEST_F(LabelPictureTest, PictureHoldsOnlyWhatLandsOnTheFrame) {
    render_test::writeImage(asset("ink.png"), 40, 20, [](int x, int y) {
        return (x + 2 * y) % 5 ? render_test::rgba(255, 255, 255) : render_test::rgba(0, 0, 0, 0);
    });
    engine::Texture* ink = engine::TextureCache::instance().addImage("ink.png");
    ASSERT_NE(ink, nullptr);
    const engine::QuadTexels texels{engine::Vec2(0, 20), engine::Vec2(40, 20), engine::Vec2(40, 0),
                                    engine::Vec2(0, 0)};
    std::vector<engine::MergedCopies::Copy> run;
    for (int i = 0; i < 400; ++i) {  // 16,000 pixels, from far left of the frame to far right
        run.push_back({ink, engine::Rect(float(i * 40 - 8000), float(200 + i % 3), 40, 20), texels,
                       Color4B(255, 255, 255, 255)});
    }
    engine::SdlRenderer& r = renderer_->renderer();
    const engine::AffineTransform world;
    auto drawRun = [&](const std::function<void()>& draw) {
        r.beginFrame(Color4B(0, 0, 0, 255));
        draw();
        r.flush();
        return r.readPixels();
    };
    const engine::PixelImage copies = drawRun([&] {
        for (const auto& c : run) {
            r.drawTexture(world, *c.texture, c.rect, c.texels, c.color);
        }
    });
    engine::MergedCopies merged;
    drawRun([&] { EXPECT_FALSE(merged.draw(r, world, run)); });  // new: left to the copies
    const engine::PixelImage picture = drawRun([&] { EXPECT_TRUE(merged.draw(r, world, run)); });
    ASSERT_NE(merged.picture(), nullptr);
    EXPECT_EQ(merged.picture()->getPixelsWide(), 320);
    EXPECT_EQ(merged.picture()->getPixelsHigh(), 22);
    EXPECT_TRUE(picture.rgba == copies.rgba);
}

}  // namespace
