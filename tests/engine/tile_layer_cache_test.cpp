/*
 * Checks that a tile map drawn through its layer cache shows the same pixels as the map drawn tile
 * by tile, and uses draw call counts to tell whether kept pictures were really used. Each test
 * turns layer specs into map text, writes it to cached.tmx, loads it and then changes tiles,
 * layers, position or clip between drawings. The tile images must exist before a map is loaded, so
 * SetUp writes them first. Live and cached frames are compared in the same state, since the cache
 * switch is the one thing that may differ between them.
 */
#include "engine/scene/tile_layer_cache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/scene/sprite.h"
#include "engine/scene/tile_map.h"
#include "engine/ui/scroll_view.h"
#include "render_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using render_test::rgba;

// 16 x 16 tiles: 1 and 2 opaque, 3 clear on its left half, 4 translucent all over; 5 is
// translucent and two cells high.
constexpr uint32_t kGround = 1, kStone = 2, kCutOut = 3, kGlass = 4, kTallGlass = 5;

// One layer as a function from cell to tile id. The id may carry flip flags in its value, and 0
// leaves the cell empty.
struct LayerSpec {
    std::function<uint32_t(int x, int y)> cell;  // on a 6 x 4 map
    float opacity;
};

struct View {
    int pixelsWide, pixelsHigh;
    engine::Vec2 position;
    float rotation;
};

std::string mapText(const std::vector<LayerSpec>& layers) {
    std::ostringstream tmx;
    tmx << "<map orientation=\"orthogonal\" width=\"6\" height=\"4\" tilewidth=\"16\" "
           "tileheight=\"16\"><tileset firstgid=\"1\" tilewidth=\"16\" tileheight=\"16\" "
           "columns=\"4\"><image source=\"cache_tiles.png\" width=\"64\" height=\"16\"/>"
           "</tileset><tileset firstgid=\"5\" tilewidth=\"16\" tileheight=\"32\" "
           "columns=\"1\"><image source=\"tall.png\" width=\"16\" height=\"32\"/></tileset>";
    for (size_t i = 0; i < layers.size(); ++i) {
        tmx << "<layer name=\"l" << i << "\" width=\"6\" height=\"4\" opacity=\""
            << layers[i].opacity << "\"><data encoding=\"csv\">";
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 6; ++x) {
                // x + y is 0 just for the first cell, so the other 23 values get a comma in front,
                // row starts included, and the rows join into one list.
                tmx << (x + y ? "," : "") << layers[i].cell(x, y);
            }
        }
        tmx << "</data></layer>";
    }
    return tmx.str() + "</map>";
}

class TileLayerCacheTest : public render_test::RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Colours vary from pixel to pixel, so a tile that is shifted, mirrored or swapped shows
        // up in the comparison. The casts wrap at 256: at x = 20 red is 260 - 256 = 4.
        render_test::writeImage(asset("cache_tiles.png"), 64, 16, [](int x, int y) {
            const uint8_t r = uint8_t(x * 13), g = uint8_t(y * 11), b = uint8_t(90 + x);
            switch (x / 16) {
                case 0:
                case 1:
                    return rgba(r, g, b);
                case 2:
                    return x % 16 < 8 ? rgba(0, 0, 0, 0) : rgba(b, r, g);
                default:
                    return rgba(g, b, r, 100);
            }
        });
        render_test::writeImage(asset("tall.png"), 16, 32,
                                [](int x, int) { return rgba(200, uint8_t(x * 9), 40, 160); });
    }

    // The map drawn with its cache equals the map drawn tile by tile, on the frame that makes
    // the pictures and on the next one, which only copies them.
    void expectSameFrames(engine::Node* root, engine::TileMap* map, const std::string& step,
                          bool cacheShouldSpareDraws = false) {
        SCOPED_TRACE(step);
        map->setLayerCacheEnabled(false);
        const engine::PixelImage live = renderer_->drawNode(root);
        // The counter tells of the latest drawing, so it is read before the next one.
        const int liveDraws = renderer_->renderer().drawCalls();
        map->setLayerCacheEnabled(true);
        const engine::PixelImage made = renderer_->drawNode(root);
        const engine::PixelImage kept = renderer_->drawNode(root);
        const int keptDraws = renderer_->renderer().drawCalls();
        EXPECT_TRUE(testing_support::samePixels(live, made)) << "frame that makes the pictures";
        EXPECT_TRUE(testing_support::samePixels(live, kept)) << "frame that copies them";
        // Fewer draw calls are demanded just where the caller asks for it; after other changes
        // equal pixels are enough, however the layers get drawn.
        if (cacheShouldSpareDraws) {
            EXPECT_LT(keptDraws, liveDraws);
        }
    }
};

TEST_F(TileLayerCacheTest, CachedLayersGiveTheSameFrameThroughEveryChange) {
    auto all = [](uint32_t gid) { return [gid](int, int) { return gid; }; };
    // Fills a third of the cells along slanted lines: x 0 and 3 in row 0, 1 and 4 in row 1, 2 and
    // 5 in row 2, then 0 and 3 again.
    auto some = [](uint32_t gid) {
        return [gid](int x, int y) { return (x + 2 * y) % 3 == 0 ? gid : 0u; };
    };
    // A map here needs at least three layers, because the loop below takes the layers at 0, 1 and
    // 2 without checking.
    const struct {
        const char* name;
        std::vector<LayerSpec> layers;
    } maps[] = {
        {"opaque ground under glass, turned glass on the edges, and cut-outs",
         {{all(kGround), 1},
          {[](int x, int y) {
               // The left, right and last columns and rows of the edge get turned glass; inside
               // it, cells with an odd x + y get plain glass and the rest stay empty.
               return x == 0 || x == 5 || y == 3 ? kGlass | engine::kTileFlipDiagonal
                      : (x + y) % 2              ? kGlass
                                                 : 0u;
           },
           1},
          {some(kCutOut), 1},
          {some(kStone), 1}}},
        {"glass with no ground under it",
         {{some(kGround), 1}, {some(kGlass), 1}, {some(kCutOut), 1}}},
        {"tall glass reaching out of the ground",
         {{all(kStone), 1},
          {[](int x, int y) { return y == 0 && x % 2 ? kTallGlass : 0u; }, 1},
          {some(kCutOut), 1}}},
        {"a faded layer over part of the ground",
         {{some(kStone), 1}, {all(kGround), 0.5f}, {some(kCutOut), 1}}},
    };
    // The same points are drawn at 1, 2 and 1.3 pixels each, then with a position between pixels
    // and with a turn, where copied pictures could most easily differ from live tiles.
    const View views[] = {
        {320, 480, {10, 20}, 0},        {640, 960, {10, 20}, 0},
        {416, 624, {10, 20}, 0},  // 1.3 pixels a point: tile edges fall inside pixels
        {320, 480, {10.5f, 20.25f}, 0}, {320, 480, {40, 30}, 15},
    };
    for (const auto& m : maps) {
        std::ofstream(asset("cached.tmx")) << mapText(m.layers);
        for (const View& v : views) {
            SCOPED_TRACE(std::string(m.name) + " on " + std::to_string(v.pixelsWide) + " at " +
                         std::to_string(v.position.x) + " turned " + std::to_string(v.rotation));
            renderer_.reset();  // first, so the new one does not keep it as the one before
            renderer_ = std::make_unique<engine::OffscreenRenderer>(v.pixelsWide, v.pixelsHigh);
            // A new map is loaded for each view, so the edits made below do not carry over to the
            // next one.
            engine::Node* root = engine::Node::create();
            engine::TileMap* map = engine::TileMap::create("cached.tmx");
            ASSERT_NE(map, nullptr);
            root->addChild(map);
            map->setPosition(v.position);
            map->setRotation(v.rotation);
            // Drawn between the second and the third layer, so it splits the layers in two runs.
            engine::Sprite* between = engine::Sprite::create("cache_tiles.png");
            ASSERT_NE(between, nullptr);
            between->setPosition(30, 30);
            map->addChild(between, 1);
            engine::TileMapLayer* ground = map->getLayers()[0];
            engine::TileMapLayer* second = map->getLayers()[1];
            engine::TileMapLayer* third = map->getLayers()[2];

            expectSameFrames(root, map, "as loaded", true);
            // From here the changes pile up on one map, so a picture kept from an earlier step
            // would be out of date. This one puts a translucent tile into the lowest layer, and
            // the next step covers the cell with an opaque one again.
            ground->setTileGID(kGlass, 2, 1);
            expectSameFrames(root, map, "glass put on the ground layer");
            ground->setTileGID(kGround | engine::kTileFlipHorizontal, 2, 1);
            expectSameFrames(root, map, "a mirrored ground tile put back");
            third->setTileGID(0, 0, 0);
            expectSameFrames(root, map, "a tile taken away");
            map->setPosition(v.position + engine::Vec2(-48, 16));
            expectSameFrames(root, map, "the map moved to another screen");
            second->setVisible(false);
            expectSameFrames(root, map, "a layer hidden");
            second->setVisible(true);
            second->setOpacity(128);
            expectSameFrames(root, map, "a layer shown half faded");
            third->setColor(engine::Color3B(255, 128, 0));
            expectSameFrames(root, map, "a layer tinted");
            map->setCascadeOpacityEnabled(true);
            map->setOpacity(200);
            expectSameFrames(root, map, "the whole map faded");
            engine::Sprite* held = engine::Sprite::create("cache_tiles.png");
            held->setPosition(50, 20);
            second->addChild(held);
            // At opacity 0 the layer's own tiles add nothing to the frame, but it still has a
            // child. Leaving out the whole layer along with its tiles could lose the sprite that
            // the live drawing shows.
            second->setOpacity(0);
            expectSameFrames(root, map, "a faded-out layer holding a sprite");
        }
    }
}

TEST_F(TileLayerCacheTest, SetTileGIDChangesTheIdAndLeavesCellsOutsideAlone) {
    std::ofstream(asset("cached.tmx")) << mapText({{[](int, int) { return kGround; }, 1}});
    engine::TileMap* map = engine::TileMap::create("cached.tmx");
    ASSERT_NE(map, nullptr);
    engine::TileMapLayer* layer = map->getLayers()[0];
    const uint64_t before = layer->getTilesStamp();
    // The flip flag goes in with the id but is not part of what getTileGIDAt returns. Replacing a
    // tile changes the stamp and keeps the layer full; clearing one below ends that.
    layer->setTileGID(kStone | engine::kTileFlipVertical, 5, 3);
    EXPECT_EQ(layer->getTileGIDAt(5, 3), kStone);
    EXPECT_NE(layer->getTilesStamp(), before);
    EXPECT_TRUE(layer->fillsEveryCell());
    layer->setTileGID(0, 0, 0);
    EXPECT_EQ(layer->getTileGIDAt(0, 0), 0u);
    EXPECT_FALSE(layer->fillsEveryCell());
    // One step outside each side of the 6 x 4 map. Both coordinates need their own check: in a row
    // by row index y * 6 + x, cell (6, 0) would be the same as (0, 1).
    for (auto [x, y] : {std::pair{-1, 0}, {6, 0}, {0, -1}, {0, 4}}) {
        layer->setTileGID(kStone, x, y);
        EXPECT_EQ(layer->getTileGIDAt(x, y), 0u);
    }
    EXPECT_EQ(layer->getTileGIDAt(1, 0), kGround);
}

// A map scrolling to the next screen moves every frame: its tiles are drawn as they are, the
// same pixels without a picture made for one frame only, and the picture comes back once the
// map stands still.
TEST_F(TileLayerCacheTest, AMapMovingEveryFrameDrawsItsTilesUntilItStops) {
    auto ground = [](int, int) { return kGround; };
    auto glass = [](int x, int) { return x % 2 ? kGlass : 0u; };
    std::ofstream(asset("cached.tmx")) << mapText({{ground, 1}, {glass, 1}});
    engine::Node* root = engine::Node::create();
    engine::TileMap* map = engine::TileMap::create("cached.tmx");
    ASSERT_NE(map, nullptr);
    root->addChild(map);
    auto frame = [&](bool cached) {
        map->setLayerCacheEnabled(cached);
        engine::PixelImage image = renderer_->drawNode(root);
        return std::pair{image, renderer_->renderer().drawCalls()};
    };
    frame(true);  // the first picture, made at once
    // The second frame only copies the picture, so its count is the measure for the cache at work.
    const int pictureDraws = frame(true).second;
    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE(step);
        // The map stands at a new place in each cached frame, from x -7 to -35. The live frame
        // drawn in between has the same position, so it does not count as standing still, and
        // equal draw counts show that no picture was used.
        map->setPosition(float(-7 * step), 20);
        const auto [live, liveDraws] = frame(false);
        const auto [moving, movingDraws] = frame(true);
        EXPECT_TRUE(moving.rgba == live.rgba);
        EXPECT_EQ(movingDraws, liveDraws);
    }
    const auto [live, liveDraws] = frame(false);
    // The position is still that of the last step, so this is the first cached frame without a
    // move. The frame after it must get by with the copying count again.
    EXPECT_TRUE(frame(true).first.rgba == live.rgba);  // held still: the picture is made
    const auto [kept, keptDraws] = frame(true);
    EXPECT_TRUE(kept.rgba == live.rgba);
    EXPECT_EQ(keptDraws, pictureDraws);
    EXPECT_LT(keptDraws, liveDraws);
}

// The picture is made on the output's clip; a clip that grows must make it again, or the
// tiles first clipped away stay missing.
TEST_F(TileLayerCacheTest, AMapInsideAClippingViewDrawsAsTheLiveMapAfterTheClipGrows) {
    auto ground = [](int, int) { return kGround; };
    auto stones = [](int x, int y) { return (x + y) % 2 ? kStone : 0u; };
    std::ofstream(asset("cached.tmx")) << mapText({{ground, 1}, {stones, 1}});
    engine::ScrollView* view = engine::ScrollView::create(engine::Size(40, 30));
    ASSERT_TRUE(view->isClippingToBounds());
    view->setPosition(20, 10);
    engine::TileMap* map = engine::TileMap::create("cached.tmx");
    ASSERT_NE(map, nullptr);
    view->getContainer()->addChild(map);
    const View sizes[] = {{320, 480, {}, 0}, {640, 960, {}, 0}};
    // The view and map live on while the renderer is replaced, so the second round draws a map
    // already drawn at another pixel size.
    for (const View& v : sizes) {
        SCOPED_TRACE(v.pixelsWide);
        renderer_.reset();
        renderer_ = std::make_unique<engine::OffscreenRenderer>(v.pixelsWide, v.pixelsHigh);
        view->setViewSize(engine::Size(40, 30));
        map->setLayerCacheEnabled(false);
        const engine::PixelImage small = renderer_->drawNode(view);
        expectSameFrames(view, map, "a small clip", true);
        view->setViewSize(engine::Size(90, 60));
        map->setLayerCacheEnabled(false);
        // The map is 96 x 64 points, so both clips cut it, and 90 x 60 shows more than 40 x 30.
        // Were the two live frames equal, the comparison after growing would prove nothing.
        ASSERT_FALSE(testing_support::samePixels(small, renderer_->drawNode(view)))
            << "the grown clip shows more of the map";
        expectSameFrames(view, map, "the clip grown");
        view->setViewSize(engine::Size(40, 30));
        expectSameFrames(view, map, "the clip shrunk again");
    }
}

}  // namespace
