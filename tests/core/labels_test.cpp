/*
 * Checks the CommonFunction helpers behind text, colours, sounds, number pictures and placeholder
 * menu items. The pure conversions run without an engine; the rest run on a TestHost, whose audio
 * records calls instead of leaving them to be heard and whose screenshot gives pixels to compare.
 * Several tests use missing fonts, glyphs or styles to fix what a caller gets back then: an
 * empty-sized label, a skipped character or a null sprite.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/audio_engine.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/sprite.h"
#include "engine/ui/menu_item.h"
#include "game/core/common_function.h"
#include "tests/support/partial_assets.h"
#include "tests/support/test_host.h"

namespace game {
namespace {

using engine::AudioCallKind;
using engine::Color3B;
using testing_support::TestHost;

// Each test gets its own host, up before the body runs, so recorded calls and scene nodes don't
// pass from one test to another.
class LabelsTest : public ::testing::Test {
  protected:
    TestHost host;
};

TEST(LabelsText, FullWidthDigitsDropTheSign) {
    struct Case {
        int n;
        std::string text;
    };
    // The last case is the smallest int, which has no positive counterpart in an int, so dropping
    // its sign by plain negation would overflow.
    for (const Case& c : {Case{0, "０"}, Case{-7, "７"}, Case{-12, "１２"}, Case{1, "１"},
                          Case{2019, "２０１９"}, Case{-2147483647 - 1, "２１４７４８３６４８"}}) {
        EXPECT_EQ(CommonFunction::convertItoEm(c.n), c.text) << c.n;
    }
}

TEST(LabelsColour, BlendHalvesTowardTheGivenValueWithinTheChannelRange) {
    struct Case {
        Color3B color;
        int r, g, b;
        Color3B result;
    };
    // Each channel is (old + given) / 2, cut to a whole number and held within 0 to 255. So 200
    // with 255 gives 455 / 2 = 227, 10 with -100 gives -45 and becomes 0, and 255 with 400 gives
    // 327 and becomes 255.
    for (const Case& c :
         {Case{{200, 100, 0}, 255, 255, 255, {227, 177, 127}},
          Case{{0, 0, 0}, 255, 0, 0, {127, 0, 0}}, Case{{201, 99, 1}, 0, 0, 0, {100, 49, 0}},
          Case{{10, 255, 0}, -100, 400, -1, {0, 255, 0}}}) {
        EXPECT_EQ(CommonFunction::sumColor(c.color, c.r, c.g, c.b), c.result)
            << c.r << "," << c.g << "," << c.b;
    }
}

TEST(LabelsColour, TextColoursKeepTheLowEightBits) {
    struct Case {
        std::string text;
        Color3B color;
    };
    // Out-of-range numbers wrap instead of clamping: 300 is 256 + 44 and gives 44, 256 gives 0, -1
    // and 511 give 255. Empty text means white, spaces around a number are ignored, and a missing
    // third number counts as 0.
    for (const Case& c : {Case{"", {255, 255, 255}}, Case{"[300,0,0]", {44, 0, 0}},
                          Case{"[12,34,56]", {12, 34, 56}}, Case{"[1,1,5]", {1, 1, 5}},
                          Case{"[ 255 , 128 , 7 ]", {255, 128, 7}},
                          Case{"[256,-1,511]", {0, 255, 255}}, Case{"[9,8]", {9, 8, 0}}}) {
        EXPECT_EQ(CommonFunction::convertStringToColor(c.text), c.color) << c.text;
    }
}

TEST_F(LabelsTest, SoundsUseTheBaseNameAndTheGameExtension) {
    host.audio().clear();
    struct Case {
        std::string name;
        std::string path;
    };
    // The name is trimmed and cut at its first dot, not its last, so "warp.a.b" becomes "warp".
    // Whatever extension it had, the game's own is put on.
    for (const Case& c :
         {Case{"cancel.wav", "sound/effect/cancel.m4a"},
          Case{"decision.m4a", "sound/effect/decision.m4a"},
          Case{" step ", "sound/effect/step.m4a"}, Case{"warp.a.b", "sound/effect/warp.m4a"}}) {
        CommonFunction::playEffect(c.name);
        const engine::AudioCall& call = host.audio().calls().back();
        EXPECT_EQ(call.kind, AudioCallKind::PlayEffect);
        EXPECT_EQ(call.path, c.path) << c.name;
        EXPECT_FALSE(call.loop);
        EXPECT_EQ(call.pitch, 1.0f);
        EXPECT_EQ(call.pan, 0.0f);
        EXPECT_EQ(call.gain, 1.0f);
    }
    // The returned id is the one the audio engine recorded, and it is not 0.
    const unsigned id = CommonFunction::playEffect("quake.m4a", true);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(host.audio().calls().back().id, id);
    EXPECT_TRUE(host.audio().calls().back().loop);

    CommonFunction::preloadEffect("gacha_roll.ogg");
    EXPECT_EQ(host.audio().calls().back().kind, AudioCallKind::PreloadEffect);
    EXPECT_EQ(host.audio().calls().back().path, "sound/effect/gacha_roll.m4a");
    // Music follows the same naming rule but lives in its own folder.
    EXPECT_EQ(CommonFunction::getMusicPath("town.mp3"), "sound/bgm/town.m4a");
}

TEST_F(LabelsTest, StoppingMusicLeavesThePlayerBusyWithTheSilentTrack) {
    CommonFunction::playBackgroundMusic("town.m4a", true);
    EXPECT_EQ(host.audio().currentMusic(), "sound/bgm/town.m4a");
    EXPECT_TRUE(host.audio().musicLooping());
    // Forgets the call that started the music, so the checks below see only what stopping does.
    host.audio().clear();
    CommonFunction::stopBackgroundMusic();
    // Stopping is done by playing a silent track once, not by a stop call. After it musicPlaying()
    // is still true, so that alone does not tell whether a tune can be heard.
    EXPECT_TRUE(host.audio().callsOf(AudioCallKind::StopMusic).empty());
    EXPECT_EQ(host.audio().currentMusic(), "sound/bgm/__silent__.m4a");
    EXPECT_FALSE(host.audio().musicLooping());
    EXPECT_TRUE(host.audio().musicPlaying());
}

TEST_F(LabelsTest, LabelsUseTheTwoGameFontsAndTheOutlineHelper) {
    engine::Label* text = CommonFunction::createLabel("你的名字是", 16);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getFontFile(), "fonts/misaki_gothic.ttf");
    EXPECT_EQ(text->getFontSize(), 16);
    EXPECT_EQ(text->getDimensions(), engine::Size());
    // A width above 0 shows that the font was really loaded and the text laid out.
    EXPECT_GT(text->getContentSize().width, 0);
    engine::Label* latin = CommonFunction::createAlphabetLabel("Lv.", 8);
    ASSERT_NE(latin, nullptr);
    EXPECT_EQ(latin->getFontFile(), "fonts/53SeedExtended.ttf");

    // The helper does two things: it replaces the text and gives the label an opaque black outline
    // of width 2.
    CommonFunction::updateShadow(latin, "SP");
    EXPECT_EQ(latin->getString(), "SP");
    EXPECT_TRUE(latin->isOutlineEnabled());
    EXPECT_EQ(latin->getOutlineWidth(), 2);
    EXPECT_EQ(latin->getOutlineColor(), engine::Color4B(0, 0, 0, 255));
    CommonFunction::updateShadow(nullptr, "x");  // harmless
}

TEST(LabelsWithoutFonts, EveryLabelIsMadeOnTheFallbackOrWithoutAnyFont) {
    // The first entry of leftOut also labels the failures, so every case needs at least one.
    const struct {
        std::vector<std::string> leftOut;
        bool shown;  // the labels have a font and take room
    } cases[] = {
        {{"image/fonts/53SeedExtended.ttf"}, true},  // the alphabet falls back to the gothic
        {{"image/fonts"}, false},
    };
    for (const auto& c : cases) {
        // Declared before the host so that it is destroyed after it: the asset folder must last as
        // long as the host that reads from it.
        testing_support::PartialAssets assets(c.leftOut);
        TestHost::Options options;
        options.assets = assets.root();
        TestHost host(options);
        for (engine::Label* label : {CommonFunction::createLabel("你的名字是", 16),
                                     CommonFunction::createAlphabetLabel("Lv.", 16)}) {
            // Even with no font at all the caller gets a label that holds its text; it merely
            // takes up no room.
            ASSERT_NE(label, nullptr) << c.leftOut[0];
            EXPECT_FALSE(label->getString().empty());
            EXPECT_EQ(label->getContentSize().width > 0, c.shown) << c.leftOut[0];
            // Changing the text lays the label out again, which has to work without a font as
            // well.
            label->setString("GET MONEY");
            EXPECT_EQ(label->getContentSize().height > 0, c.shown) << c.leftOut[0];
        }
    }
}

TEST_F(LabelsTest, NumberIsOneSpriteAsWideAsItsGlyphs) {
    // The frame's sprite is used without a null check, so pass only glyphs the style has.
    auto glyphWidth = [](const std::string& glyph) {
        return engine::Sprite::createWithSpriteFrameName("font_075/" + glyph + ".png")
            ->getContentSize()
            .width;
    };
    engine::Sprite* number = CommonFunction::createNumberLabel("12/30", "font_075");
    ASSERT_NE(number, nullptr);
    // The glyphs are merged into one picture, not hung below the sprite as children.
    EXPECT_EQ(number->getChildrenCount(), 0u);
    EXPECT_EQ(number->getContentSize().width, glyphWidth("1") + glyphWidth("2") +
                                                  glyphWidth("slash") + glyphWidth("3") +
                                                  glyphWidth("0"));
    // Characters without a glyph are skipped; the four signs are drawn.
    EXPECT_EQ(CommonFunction::createNumberLabel("1x2", "font_075")->getContentSize().width,
              glyphWidth("1") + glyphWidth("2"));
    EXPECT_EQ(CommonFunction::createNumberLabel("- .", "font_075")->getContentSize().width,
              glyphWidth("minus") + glyphWidth("space") + glyphWidth("dot"));
    // With nothing to draw, or an unknown style, the result is null and not an empty sprite, so
    // callers must check it.
    EXPECT_EQ(CommonFunction::createNumberLabel("abc", "font_075"), nullptr);
    EXPECT_EQ(CommonFunction::createNumberLabel("", "font_075"), nullptr);
    EXPECT_EQ(CommonFunction::createNumberLabel("12", "no_such_style"), nullptr);
}

TEST_F(LabelsTest, NumberPictureReadsUprightLikeTheGlyphsSideBySide) {
    // An opaque backdrop below both rows gives every pixel without ink one known colour, which the
    // ink count relies on.
    host.scene()->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 90, 255), 320, 480),
                           10);
    engine::Sprite* number = CommonFunction::createNumberLabel("12/30", "font_075");
    ASSERT_NE(number, nullptr);
    // Anchored at the lower left corner, the position is the picture's first pixel, which keeps
    // the pixel loop's offsets simple.
    number->setAnchorPoint(engine::Vec2(0, 0));
    number->setPosition(40, 300);
    host.scene()->addChild(number, 11);
    // The same glyphs as plain sprites, one row lower.
    float x = 40;
    for (const char* glyph : {"1", "2", "slash", "3", "0"}) {
        engine::Sprite* g =
            engine::Sprite::createWithSpriteFrameName(std::string("font_075/") + glyph + ".png");
        g->setAnchorPoint(engine::Vec2(0, 0));
        g->setPosition(x, 200);
        host.scene()->addChild(g, 11);
        // Each glyph starts where the one before it ended, the layout the single picture has to
        // match.
        x += g->getContentSize().width;
    }
    const engine::PixelImage shot = host.screenshot();
    TestHost::keepPicture(shot, "number.png");

    const int w = int(number->getContentSize().width);
    const int h = int(number->getContentSize().height);
    int ink = 0;
    for (int dy = 0; dy < h; ++dy) {
        for (int dx = 0; dx < w; ++dx) {
            const uint32_t drawn = shot.pixelAt(40 + dx, 300 + dy);
            // The two rows stand 100 apart, so the same offset in each must show the same pixel. A
            // picture drawn upside down or mirrored would differ here.
            ASSERT_EQ(drawn, shot.pixelAt(40 + dx, 200 + dy)) << dx << "," << dy;
            ink += drawn != TestHost::rgba(0, 0, 90);
        }
    }
    // Two blank areas would match as well; this makes sure that something was drawn.
    EXPECT_GT(ink, 20);
}

TEST_F(LabelsTest, PlaceholderItemsAreSizedClearLayers) {
    const engine::Size size(50, 38);
    engine::MenuItem* none = CommonFunction::createMenuItemNone(size);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getContentSize(), size);
    auto* image = dynamic_cast<engine::LayerColor*>(none->getNormalImage());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getColor(), Color3B::BLACK);
    EXPECT_EQ(image->getOpacity(), 0);
    // With no pressed picture, this kind gives no sign of being touched.
    EXPECT_EQ(none->getSelectedImage(), nullptr);
    none->activate();  // no action yet

    engine::MenuItem* menu = CommonFunction::createMenuItemMenu(size);
    auto* normal = dynamic_cast<engine::LayerColor*>(menu->getNormalImage());
    auto* pressed = dynamic_cast<engine::LayerColor*>(menu->getSelectedImage());
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(normal->getColor(), Color3B::WHITE);
    EXPECT_EQ(normal->getOpacity(), 0);
    EXPECT_EQ(pressed->getColor(), Color3B::WHITE);
    // The pressed layer is white at about half opacity, 128 of 255, over a normal one that is
    // fully clear, so the item shows only while it is held down.
    EXPECT_EQ(pressed->getOpacity(), 128);
    EXPECT_EQ(pressed->getContentSize(), size);
}

}  // namespace
}  // namespace game
