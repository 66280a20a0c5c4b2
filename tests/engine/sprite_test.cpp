/*
 * Draws sprites cut from small generated pictures and reads single pixels back, with each region
 * of a picture in its own colour so that a pixel tells which texel it came from. SetUp writes
 * quad.png and the picture sheet.png, while sheet.plist, which names the frames in it, comes with
 * the copied fixtures; the rectangles in both have to agree. Pictures are written with y down and
 * frames are read with y up, so the top rows of a picture appear at the higher y.
 */
#include "engine/scene/sprite.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/layer_color.h"
#include "engine/scene/nine_slice.h"
#include "engine/scene/sprite_batch.h"
#include "engine/scene/sprite_frame_cache.h"
#include "render_fixture.h"

namespace {

using render_test::rgba;

// quad.png, 8 x 8: top-left red, top-right green, bottom-left blue, bottom-right white.
uint32_t quadrant(int x, int y) {
    if (y < 4) {
        return x < 4 ? rgba(255, 0, 0) : rgba(0, 255, 0);
    }
    return x < 4 ? rgba(0, 0, 255) : rgba(255, 255, 255);
}

class SpriteTest : public render_test::RenderTest {
  protected:
    void SetUp() override {
        // The base class has to make the asset folder before a picture can be written into it.
        RenderTest::SetUp();
        render_test::writeImage(asset("quad.png"), 8, 8, quadrant);
        // sheet.png, 32 x 16: "digits/1.png" yellow; the rotated arrow stored at (8, 0) with
        // its picture's left end (red) at the stored top; "box.png" grey with a black ring.
        render_test::writeImage(asset("sheet.png"), 32, 16, [](int x, int y) {
            if (x < 8) {
                return rgba(255, 255, 0);
            }
            // Stored 8 wide and 16 high. Red fills the first 4 of 16 rows, which become the left 4
            // points once the arrow is drawn upright.
            if (x < 16) {
                return y < 4 ? rgba(255, 0, 0) : rgba(0, 255, 255);
            }
            // The box takes texels 16 to 27 across and 0 to 11 down, and its ring is one texel
            // thick.
            if (x < 28 && y < 12) {
                bool ring = x == 16 || x == 27 || y == 0 || y == 11;
                return ring ? rgba(0, 0, 0) : rgba(128, 128, 128);
            }
            return rgba(0, 0, 0, 0);
        });
    }

    // Draws `node` alone and reads the design point (x, y).
    uint32_t drawnAt(engine::Node* node, int x, int y) {
        // The frame is 320 x 480 pixels, one per design point, so a point can be used as a pixel
        // position.
        return renderer_->drawNode(node).pixelAt(x, y);
    }
};

TEST_F(SpriteTest, SheetFramesCarryRectanglesRotationAndTrim) {
    auto& cache = engine::SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet.plist"));
    // A rotated frame reports its rectangle with the upright size: the arrow says 16 x 8 though it
    // fills 8 x 16 texels of the sheet.
    const struct {
        const char* name;
        engine::Rect rect;
        bool rotated;
        engine::Vec2 offset;
        engine::Size original;
    } frames[] = {
        {"digits/1.png", {0, 0, 8, 16}, false, {0, 0}, {8, 16}},
        {"icons/arrow.png", {8, 0, 16, 8}, true, {0, 0}, {16, 8}},
        {"box.png", {16, 0, 12, 12}, false, {1, -2}, {16, 16}},
    };
    engine::Texture* sheet = nullptr;
    for (const auto& f : frames) {
        ASSERT_TRUE(cache.hasSpriteFrame(f.name)) << f.name;
        engine::SpriteFrame* frame = cache.getSpriteFrameByName(f.name);
        EXPECT_EQ(frame->getRect(), f.rect) << f.name;
        EXPECT_EQ(frame->isRotated(), f.rotated) << f.name;
        EXPECT_EQ(frame->getOffset(), f.offset) << f.name;
        EXPECT_EQ(frame->getOriginalSize(), f.original) << f.name;
        // The first round has nothing to compare with; later ones compare with the texture of the
        // frame before.
        EXPECT_TRUE(sheet == nullptr || frame->getTexture() == sheet) << "frames share the sheet";
        sheet = frame->getTexture();
    }
    // Loading again keeps the very same frames.
    engine::SpriteFrame* before = cache.getSpriteFrameByName("box.png");
    // The second load counts as a success and logs nothing. Keeping the old frame objects means
    // that pointers fetched earlier still match the cache.
    EXPECT_TRUE(cache.addSpriteFramesWithFile("sheet.plist"));
    EXPECT_EQ(cache.getSpriteFrameByName("box.png"), before);
    EXPECT_TRUE(takeLogs().empty());
    // The folder is part of the name: "digits/1.png" is known, its last part alone is not.
    EXPECT_FALSE(cache.hasSpriteFrame("1.png"));
}

TEST_F(SpriteTest, MissingPicturesFramesAndSheetsGiveNoneAndOneLogLine) {
    // The calls return different pointer types or a bool, so each is wrapped to answer one
    // question, whether anything was made.
    const struct {
        const char* what;
        std::function<bool()> attempt;
    } cases[] = {
        {"file", [] { return engine::Sprite::create("nothing.png") != nullptr; }},
        {"empty name", [] { return engine::Sprite::create("") != nullptr; }},
        {"frame", [] { return engine::Sprite::createWithSpriteFrameName("no.png") != nullptr; }},
        {"sheet",
         [] { return engine::SpriteFrameCache::instance().addSpriteFramesWithFile("x.plist"); }},
        {"batch", [] { return engine::SpriteBatch::create("nothing.png") != nullptr; }},
        {"nine-slice",
         [] {
             return engine::NineSliceSprite::createWithSpriteFrameName("no.png",
                                                                       engine::Rect(0, 0, 1, 1));
         }},
    };
    for (const auto& c : cases) {
        // Clears the lines of the case before, so that exactly one has to come from this attempt.
        takeLogs();
        EXPECT_FALSE(c.attempt()) << c.what;
        EXPECT_EQ(takeLogs().size(), 1u) << c.what;
    }
    // An unreadable picture is the same as a missing one.
    std::ofstream(asset("broken.png")) << "not a picture";
    EXPECT_EQ(engine::Sprite::create("broken.png"), nullptr);
    EXPECT_EQ(takeLogs().size(), 1u);
}

TEST_F(SpriteTest, ColourMultipliesTexelsAndFlipsMirrorAboutTheCentre) {
    engine::Sprite* s = engine::Sprite::create("quad.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), engine::Size(8, 8));
    s->setPosition(100, 100);  // anchor (0.5, 0.5): covers 96..104
    s->setScale(2);            // 92..108, 4 points per quadrant texel block of 8
    // Design points inside each quadrant.
    const engine::Vec2 topLeft(94, 106), topRight(106, 106), bottomLeft(94, 94),
        bottomRight(106, 94);
    EXPECT_EQ(drawnAt(s, topLeft.x, topLeft.y), rgba(255, 0, 0));
    EXPECT_EQ(drawnAt(s, bottomRight.x, bottomRight.y), rgba(255, 255, 255));
    // The top-left point shows whichever quadrant the flips bring there: green from the right with
    // X, white from the opposite corner with both, blue from below with Y alone.
    s->setFlippedX(true);
    EXPECT_EQ(drawnAt(s, topLeft.x, topLeft.y), rgba(0, 255, 0));
    s->setFlippedY(true);
    EXPECT_EQ(drawnAt(s, topLeft.x, topLeft.y), rgba(255, 255, 255));
    s->setFlippedX(false);
    EXPECT_EQ(drawnAt(s, topLeft.x, topLeft.y), rgba(0, 0, 255));
    s->setFlippedY(false);
    s->setColor(engine::Color3B(255, 128, 0));
    // Channels are multiplied as fractions of 255, so white takes on the tint itself. Blue has
    // nothing in red and green, and the tint's blue of 0 removes the rest.
    EXPECT_EQ(drawnAt(s, bottomRight.x, bottomRight.y), rgba(255, 128, 0));
    EXPECT_EQ(drawnAt(s, bottomLeft.x, bottomLeft.y), rgba(0, 0, 0));  // blue × (255,128,0)
    // Rotation is clockwise: a quarter turn brings the top-left quadrant to the top-right.
    s->setColor(engine::Color3B::WHITE);
    s->setRotation(90);
    EXPECT_EQ(drawnAt(s, topRight.x, topRight.y), rgba(255, 0, 0));
}

TEST_F(SpriteTest, TextureRectanglesFramesAndTextureSwaps) {
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist"));
    engine::Texture* quad = engine::TextureCache::instance().addImage("quad.png");
    // The bottom-right 4 x 4 texels alone.
    engine::Sprite* s = engine::Sprite::createWithTexture(quad, engine::Rect(4, 4, 4, 4));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), engine::Size(4, 4));
    s->setPosition(50, 50);
    EXPECT_EQ(drawnAt(s, 50, 50), rgba(255, 255, 255));
    // Swapping the texture keeps the rectangle.
    s->setTexture(engine::TextureCache::instance().addImage("sheet.png"));
    // In the new picture the same rectangle lies inside the yellow digit, x 0 to 7, hence the
    // yellow pixel.
    EXPECT_EQ(s->getTextureRect(), engine::Rect(4, 4, 4, 4));
    EXPECT_EQ(drawnAt(s, 50, 50), rgba(255, 255, 0));
    // A rotated frame is drawn upright: 16 wide, 8 high, red at its left end.
    ASSERT_TRUE(s->setSpriteFrame("icons/arrow.png"));
    // Unlike a texture swap, a new frame brings its own size. Centred on (50, 50) the arrow covers
    // x 42 to 58 and y 46 to 54, with red up to x 46.
    EXPECT_EQ(s->getContentSize(), engine::Size(16, 8));
    EXPECT_EQ(drawnAt(s, 43, 50), rgba(255, 0, 0));
    EXPECT_EQ(drawnAt(s, 56, 50), rgba(0, 255, 255));
    EXPECT_EQ(drawnAt(s, 50, 55), rgba(0, 0, 0));  // above its 8 points
    // An unknown name is reported by the result, and the sprite keeps the frame it had.
    EXPECT_FALSE(s->setSpriteFrame("absent.png"));
    EXPECT_EQ(s->getContentSize(), engine::Size(16, 8));
    // An empty sprite draws nothing.
    engine::Sprite* empty = engine::Sprite::create();
    empty->setPosition(50, 50);
    EXPECT_EQ(drawnAt(empty, 50, 50), rgba(0, 0, 0));
}

TEST_F(SpriteTest, TrimmedFramesKeepTheirPlaceInTheUntrimmedPicture) {
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist"));
    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName("box.png");
    ASSERT_NE(s, nullptr);
    // The size is that of the untrimmed picture, not the 12 x 12 that is stored, so anchors and
    // layout do not depend on the trimming.
    EXPECT_EQ(s->getContentSize(), engine::Size(16, 16));
    s->setAnchorPoint(engine::Vec2(0, 0));
    s->setPosition(100, 100);
    // 12 x 12 centred in 16 x 16 (2..14), moved by the offset (1, -2): x 3..15, y 0..12.
    engine::PixelImage frame = renderer_->drawNode(s);
    EXPECT_EQ(frame.pixelAt(103, 100), rgba(0, 0, 0));  // the ring's corner
    EXPECT_EQ(frame.pixelAt(108, 105), rgba(128, 128, 128));
    EXPECT_EQ(frame.pixelAt(102, 105), rgba(0, 0, 0, 255));  // background, left of the ring
    // The trimmed picture ends at y 112, so this point is background although it is inside the 16
    // x 16 content box.
    EXPECT_EQ(frame.pixelAt(108, 13 + 100), rgba(0, 0, 0));
}

TEST_F(SpriteTest, NineSliceStretchesTheCentreAndToleratesADegenerateOne) {
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist"));
    // Ring of 1 texel; centre (1, 1, 10, 10) stretched to 40 x 20 keeps a 1-point ring.
    auto* box =
        engine::NineSliceSprite::createWithSpriteFrameName("box.png", engine::Rect(1, 1, 10, 10));
    ASSERT_NE(box, nullptr);
    box->setPreferredSize(engine::Size(40, 20));
    box->setAnchorPoint(engine::Vec2(0, 0));
    box->setPosition(100, 100);
    engine::PixelImage frame = renderer_->drawNode(box);
    EXPECT_EQ(frame.pixelAt(100, 110), rgba(0, 0, 0));
    // Stretched as a plain picture, the ring would be 40 / 12, or about 3.3 points wide, and this
    // pixel black. Grey here shows that the border kept its single point.
    EXPECT_EQ(frame.pixelAt(101, 110), rgba(128, 128, 128));
    EXPECT_EQ(frame.pixelAt(138, 101), rgba(128, 128, 128));
    EXPECT_EQ(frame.pixelAt(139, 110), rgba(0, 0, 0));
    EXPECT_EQ(frame.pixelAt(120, 119), rgba(0, 0, 0));
    // The edit box's (0, 0, 1, 1): no left or top band, texel (0, 0) stretched as the centre,
    // the remaining 11 x 11 texels as the fixed bottom-right corner.
    auto* edit =
        engine::NineSliceSprite::createWithSpriteFrameName("box.png", engine::Rect(0, 0, 1, 1));
    ASSERT_NE(edit, nullptr);
    edit->setPreferredSize(engine::Size(144, 31));
    edit->setPosition(160, 240);
    // The preferred size counts even though the centre is a single texel.
    EXPECT_EQ(edit->getContentSize(), engine::Size(144, 31));
    edit->setAnchorPoint(engine::Vec2(0, 0));
    edit->setPosition(100, 200);
    frame = renderer_->drawNode(edit);
    // The corner takes 11 x 11 points at the bottom right, which leaves 144 - 11 = 133 across and
    // 31 - 11 = 20 up for the stretched parts. This point is 20 in and 25 up, so it lies in the
    // centre.
    EXPECT_EQ(frame.pixelAt(120, 225), rgba(0, 0, 0));  // the stretched ring texel
    // The corner's grey inside, its ring on the box's right and bottom edges.
    EXPECT_EQ(frame.pixelAt(100 + 144 - 6, 200 + 5), rgba(128, 128, 128));
    EXPECT_EQ(frame.pixelAt(100 + 144 - 1, 200 + 5), rgba(0, 0, 0));
    EXPECT_EQ(frame.pixelAt(100 + 144 - 6, 200), rgba(0, 0, 0));
    // Column 133 is the first of the fixed corner and shows texel 1, already inside the ring.
    EXPECT_EQ(frame.pixelAt(100 + 144 - 11, 200 + 5), rgba(128, 128, 128));
}

TEST_F(SpriteTest, BatchDrawsItsChildrenAndNamesAForeignTexture) {
    engine::SpriteBatch* batch = engine::SpriteBatch::create("quad.png", 2);
    ASSERT_NE(batch, nullptr);
    for (int i = 0; i < 40; ++i) {  // beyond the capacity hint
        engine::Sprite* s = engine::Sprite::createWithTexture(batch->getTexture());
        s->setPosition(4 + i * 8, 4);
        batch->addChild(s);
    }
    EXPECT_TRUE(takeLogs().empty());
    engine::PixelImage frame = renderer_->drawNode(batch);
    // The last child is centred on x 4 + 39 * 8 = 316 and covers 312 to 320. The point (318, 1) is
    // in its white bottom-right quadrant, so the 40th sprite was drawn too.
    EXPECT_EQ(frame.pixelAt(8 * 39 + 6, 1), rgba(255, 255, 255));
    render_test::writeImage(asset("other.png"), 2, 2, [](int, int) { return rgba(1, 2, 3); });
    batch->addChild(engine::Sprite::create("other.png"));
    std::vector<std::string> lines = takeLogs();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("other.png"), std::string::npos);
    // A sprite with another texture is reported but still added, which makes 40 + 1 children.
    EXPECT_EQ(batch->getChildrenCount(), 41u);
}

TEST_F(SpriteTest, TexturesAreSharedByPathAndFilterChangesReachEverySprite) {
    auto& cache = engine::TextureCache::instance();
    engine::Sprite* a = engine::Sprite::create("quad.png");
    // One sprite is made from the name and one from the full path; both have to lead to the same
    // cached texture.
    engine::Sprite* b = engine::Sprite::create(asset("quad.png"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getTexture(), b->getTexture());
    EXPECT_EQ(a->getTexture()->getPixelsWide(), 8);
    EXPECT_EQ(a->getTexture()->getFilter(), engine::TextureFilter::Linear);
    // The filter belongs to the texture, not to the sprite, so the change shows through the cache
    // as well.
    a->getTexture()->setFilter(engine::TextureFilter::Nearest);
    EXPECT_EQ(cache.getTextureForKey("quad.png")->getFilter(), engine::TextureFilter::Nearest);
    // Nearest filtering at 4x keeps the quadrant edge hard: one point either side.
    a->setPosition(160, 240);
    a->setScale(4);
    engine::PixelImage frame = renderer_->drawNode(a);
    // The sprite covers x 144 to 176 with the edge between red and green at 160. Linear filtering
    // would mix the two colours in the pixels on both sides of it.
    EXPECT_EQ(frame.pixelAt(159, 250), rgba(255, 0, 0));
    EXPECT_EQ(frame.pixelAt(160, 250), rgba(0, 255, 0));
}

}  // namespace
