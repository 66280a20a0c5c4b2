#include "engine/scene/tile_map.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/scene.h"
#include "render_fixture.h"

namespace {

using render_test::rgba;

class TileMapTest : public render_test::RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        // tiles.png: id 1 red, id 2 green with a white top-left corner; extra.png: id 3 blue.
        render_test::writeImage(asset("tiles.png"), 32, 16, [](int x, int y) {
            if (x < 16) {
                return rgba(255, 0, 0);
            }
            return x < 20 && y < 4 ? rgba(255, 255, 255) : rgba(0, 255, 0);
        });
        render_test::writeImage(asset("extra.png"), 16, 16,
                                [](int, int) { return rgba(0, 0, 255); });
    }

    void writeAsset(const std::string& name, const std::string& text) {
        std::ofstream(asset(name)) << text;
    }
};

TEST_F(TileMapTest, EveryLayerEncodingGivesTheSameIdsWithFlipFlagsMasked) {
    engine::TileMap* map = engine::TileMap::create("tiny.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapSize(), engine::Size(3, 2));
    EXPECT_EQ(map->getTileSize(), engine::Size(16, 16));
    EXPECT_EQ(map->getContentSize(), engine::Size(48, 32));
    // Row 0 is the top row; (2, 0) is stored with the horizontal flip bit.
    const uint32_t expected[2][3] = {{1, 0, 2}, {3, 1, 0}};
    for (const char* name : {"bg", "obj", "cg", "fg"}) {
        engine::TileMapLayer* layer = map->getLayer(name);
        ASSERT_NE(layer, nullptr) << name;
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                EXPECT_EQ(layer->getTileGIDAt(x, y), expected[y][x])
                    << name << " " << x << "," << y;
            }
        }
        EXPECT_EQ(layer->getTileGIDAt(3, 0), 0u);
        EXPECT_EQ(layer->getTileGIDAt(-1, 0), 0u);
    }
    EXPECT_EQ(map->getLayer("missing"), nullptr);
}

TEST_F(TileMapTest, LayersAreChildrenAtTheirFileIndexWithVisibilityAndOpacity) {
    engine::TileMap* map = engine::TileMap::create("tiny.tmx");
    ASSERT_NE(map, nullptr);
    const char* order[] = {"bg", "obj", "cg", "fg"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(map->getLayer(order[i])->getLocalZOrder(), i);
        EXPECT_EQ(map->getLayer(order[i])->getParent(), map);
    }
    EXPECT_EQ(map->getLayer("cg")->getOpacity(), 128);
    EXPECT_FALSE(map->getLayer("fg")->isVisible());
    // A sprite placed between the layers keeps its z among them.
    engine::Node* marker = engine::Node::create();
    map->addChild(marker, 2);
    EXPECT_EQ(map->getChildren()[2], map->getLayer("cg"));
    EXPECT_EQ(map->getChildren()[3], marker);
}

TEST_F(TileMapTest, TilesAreDrawnInTheirCellsFromTheRightTilesets) {
    engine::TileMap* map = engine::TileMap::create("tiny.tmx");
    ASSERT_NE(map, nullptr);
    // Only "bg": the others would blend over it.
    map->getLayer("obj")->setVisible(false);
    map->getLayer("cg")->setVisible(false);
    map->setPosition(100, 200);
    engine::PixelImage frame = renderer_->drawNode(map);
    auto at = [&](int cx, int cy, int dx = 8, int dy = 8) {
        // Cell (cx, cy) counted from the top-left; (dx, dy) inside it from its top-left.
        return frame.pixelAt(100 + cx * 16 + dx, 200 + 32 - cy * 16 - 1 - dy);
    };
    EXPECT_EQ(at(0, 0), rgba(255, 0, 0));
    EXPECT_EQ(at(1, 0), rgba(0, 0, 0));    // empty cell
    EXPECT_EQ(at(0, 1), rgba(0, 0, 255));  // from the external tileset
    EXPECT_EQ(at(1, 1), rgba(255, 0, 0));
    // (2, 0) is tile 2 mirrored: its white corner moved to the top-right.
    EXPECT_EQ(at(2, 0, 1, 1), rgba(0, 255, 0));
    EXPECT_EQ(at(2, 0, 14, 1), rgba(255, 255, 255));
}

TEST_F(TileMapTest, BadMapsGiveNoneAndALogLine) {
    writeAsset("not_xml.tmx", "<map width=");
    writeAsset("bad_count.tmx",
               "<map orientation=\"orthogonal\" width=\"2\" height=\"2\" tilewidth=\"16\" "
               "tileheight=\"16\"><layer name=\"obj\" width=\"2\" height=\"2\">"
               "<data encoding=\"csv\">1,2,3</data></layer></map>");
    writeAsset("bad_zlib.tmx",
               "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"16\" "
               "tileheight=\"16\"><layer name=\"obj\" width=\"1\" height=\"1\">"
               "<data encoding=\"base64\" compression=\"zlib\">AAAAAAAA</data></layer></map>");
    writeAsset("no_tsx.tmx",
               "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"16\" "
               "tileheight=\"16\"><tileset firstgid=\"1\" source=\"gone.tsx\"/></map>");
    writeAsset("iso.tmx",
               "<map orientation=\"isometric\" width=\"1\" height=\"1\" tilewidth=\"16\" "
               "tileheight=\"16\"/>");
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"absent.tmx", "not found"},     {"not_xml.tmx", "not valid XML"},
        {"bad_count.tmx", "expected 4"}, {"bad_zlib.tmx", "bad zlib data"},
        {"no_tsx.tmx", "gone.tsx"},      {"iso.tmx", "isometric"},
    };
    for (const auto& c : cases) {
        takeLogs();
        EXPECT_EQ(engine::TileMap::create(c.file), nullptr) << c.file;
        std::vector<std::string> lines = takeLogs();
        ASSERT_EQ(lines.size(), 1u) << c.file;
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
    }
}

TEST(TileData, Base64AndInflateDecodeWhatTheEditorWrites) {
    auto bytes = engine::decodeBase64("AQAAAAIAAAA=");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{1, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_FALSE(engine::decodeBase64("AQ*A"));
    // The zlib and gzip streams of the fixture's six ids.
    for (const char* packed :
         {"eJxjZIAAJgaGBmYgzQjlAwAG/ACI", "H4sIAAAAAAACA2NkgAAmBoYGZiDNCOUDAB19Gr4YAAAA"}) {
        auto raw = engine::inflateBytes(*engine::decodeBase64(packed));
        ASSERT_TRUE(raw) << packed;
        EXPECT_EQ(raw->size(), 24u);
    }
    // A stream cut short is an error, not a short result.
    auto cut = *engine::decodeBase64("eJxjZIAAJgaGBmYgzQ");
    EXPECT_FALSE(engine::inflateBytes(cut));
}

}  // namespace
