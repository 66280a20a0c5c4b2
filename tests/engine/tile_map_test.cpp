/*
 * Loads TMX maps through TileMap::create and checks the decoded cells, the layer nodes made from
 * them and the pixels they draw. SetUp paints two small tile sheets in plain colours, so a single
 * pixel read back from a frame tells which tile landed there. Some tests load tiny.tmx, others
 * write their own map with writeAsset first. Where log lines are counted, takeLogs runs before the
 * load to drop older lines and again after it to collect the new ones.
 */
#include "engine/scene/tile_map.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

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
            // The white square covers sheet x 16..19 and y 0..3. It makes tile 2 lopsided, so that
            // a mirrored tile can be told from a plain one.
            return x < 20 && y < 4 ? rgba(255, 255, 255) : rgba(0, 255, 0);
        });
        render_test::writeImage(asset("extra.png"), 16, 16,
                                [](int, int) { return rgba(0, 0, 255); });
    }

    void writeAsset(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a map is loaded from it.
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
        // Outside the layer the answer is 0, as for an empty cell. Without a check on x, (3, 0)
        // would run on into the next row and give 3.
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
    // The marker shares z 2 with "cg" and was added later, so it sorts just after it and before
    // "fg" at 3.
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
    // Cells count down from the top and pixelAt counts up, so y is turned over: at(0, 0) reads
    // (100 + 8, 232 - 1 - 8) = (108, 223).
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
    // After mirroring, the 4-pixel white square spans dx 12..15, so 14 is inside it and 1 is not.
    EXPECT_EQ(at(2, 0, 14, 1), rgba(255, 255, 255));
}

// A map saved with its layers in folders: the layers at any depth are read in file order, each
// with what its groups give it; what is not read is named in one line.
TEST_F(TileMapTest, LayersInsideGroupsAreReadWithTheGroupsLook) {
    auto layer = [](const std::string& name, const std::string& attributes,
                    const std::string& cells = "0,0,0,0,0,0") {
        return "<layer name=\"" + name + "\" width=\"3\" height=\"2\" " + attributes +
               "><data encoding=\"csv\">" + cells + "</data></layer>";
    };
    // "obj" sits one group deep, "fg" three deep (house, roof and one without a name), "cg" in a
    // hidden group, "bg" and "far" in none.
    writeAsset("grouped.tmx",
               "<map orientation=\"orthogonal\" width=\"3\" height=\"2\" tilewidth=\"16\" "
               "tileheight=\"16\"><tileset firstgid=\"1\" tilewidth=\"16\" tileheight=\"16\" "
               "columns=\"2\"><image source=\"tiles.png\" width=\"32\" height=\"16\"/>"
               "</tileset>" +
                   layer("bg", "") + "<group name=\"house\" offsetx=\"16\" offsety=\"8\">" +
                   layer("obj", "offsety=\"8\" tintcolor=\"#ff8000\"", "2,0,0,0,0,0") +
                   "<group name=\"roof\" opacity=\"0.5\"><group opacity=\"0.5\">" +
                   layer("fg", "opacity=\"0.5\" offsetx=\"-4\" tintcolor=\"#80ffffff\"") +
                   "</group></group></group>"
                   "<group name=\"night\" visible=\"0\">" +
                   layer("cg", "") +
                   "</group>"
                   "<imagelayer name=\"sky\"><image source=\"tiles.png\"/></imagelayer>"
                   "<objectgroup name=\"doors\"><object id=\"1\" template=\"door.tx\"/>"
                   "</objectgroup>" +
                   layer("far", "parallaxx=\"0.5\"") + "</map>");
    takeLogs();
    engine::TileMap* map = engine::TileMap::create("grouped.tmx");
    ASSERT_NE(map, nullptr);
    const std::vector<std::string> lines = takeLogs();
    // The four unread kinds share a single line instead of giving one each.
    ASSERT_EQ(lines.size(), 1u);
    for (const char* unread :
         {"grouped.tmx", "image layers", "object layers", "templates", "parallax"}) {
        EXPECT_NE(lines[0].find(unread), std::string::npos) << unread << " in " << lines[0];
    }
    // Offsets add up through the groups: obj has x 16 and y 8 + 8 = 16 down, hence (16, -16); fg
    // has x 16 - 4 = 12 and y 8 down. Opacity multiplies, and the first byte of #80ffffff is alpha
    // 128, so fg ends at 255 x 0.125 x 128/255 = 16. cg says nothing of visibility itself and is
    // hidden by its group alone.
    const struct {
        const char* name;
        bool visible;
        uint8_t opacity;
        engine::Color3B color;
        engine::Vec2 position;  // y up: the file's offsets run down
    } expected[] = {
        {"bg", true, 255, {255, 255, 255}, {0, 0}},  {"obj", true, 255, {255, 128, 0}, {16, -16}},
        {"fg", true, 16, {255, 255, 255}, {12, -8}},  // 0.5 x 0.5 x 0.5 x 128/255
        {"cg", false, 255, {255, 255, 255}, {0, 0}}, {"far", true, 255, {255, 255, 255}, {0, 0}},
    };
    ASSERT_EQ(map->getLayers().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto& e = expected[i];
        SCOPED_TRACE(e.name);
        engine::TileMapLayer* l = map->getLayers()[i];
        EXPECT_EQ(l->getLayerName(), e.name);
        // The index counts tile layers only: "far" is 4, though groups, an image layer and an
        // object layer stand before it.
        EXPECT_EQ(l->getLocalZOrder(), int(i));
        EXPECT_EQ(l->isVisible(), e.visible);
        EXPECT_EQ(l->getOpacity(), e.opacity);
        EXPECT_EQ(l->getColor(), e.color);
        EXPECT_EQ(l->getPosition(), e.position);
    }
    EXPECT_EQ(map->getLayer("obj")->getTileGIDAt(0, 0), 2u);  // the walls are there to walk by
    // The green tile of the top-left cell, tinted orange and moved a cell right and down.
    map->setPosition(100, 200);
    const engine::PixelImage frame = renderer_->drawNode(map);
    // The cell's usual place is x 100..115, y 216..231; moved 16 right and 16 down it covers x
    // 116..131, y 200..215, and this is its middle. Green (0, 255, 0) times the tint (255, 128, 0)
    // leaves (0, 128, 0).
    EXPECT_EQ(frame.pixelAt(100 + 16 + 8, 200 + 8), rgba(0, 128, 0));
    EXPECT_EQ(frame.pixelAt(100 + 8, 200 + 24), rgba(0, 0, 0));
}

// Tilesets are found by first id whatever their order in the file; of two with the same first
// id, the first gives the tiles.
TEST_F(TileMapTest, CellsTakeTheTilesetWithTheLargestFirstIdNotAboveTheirs) {
    // Cell 10 could go to either set that starts at 10. The first one draws blue and the second
    // would draw red, so the colour shows which was taken. Cell 2 is below 10 and falls to the set
    // starting at 1, whose second tile is green.
    writeAsset("sets.tmx",
               "<map orientation=\"orthogonal\" width=\"3\" height=\"1\" tilewidth=\"16\" "
               "tileheight=\"16\">"
               "<tileset firstgid=\"10\" columns=\"1\"><image source=\"extra.png\"/></tileset>"
               "<tileset firstgid=\"1\" columns=\"2\"><image source=\"tiles.png\"/></tileset>"
               "<tileset firstgid=\"10\" columns=\"2\"><image source=\"tiles.png\"/></tileset>"
               "<layer name=\"obj\" width=\"3\" height=\"1\"><data encoding=\"csv\">10,2,1"
               "</data></layer></map>");
    engine::TileMap* map = engine::TileMap::create("sets.tmx");
    ASSERT_NE(map, nullptr);
    const engine::PixelImage frame = renderer_->drawNode(map);
    EXPECT_EQ(frame.pixelAt(8, 8), rgba(0, 0, 255));
    EXPECT_EQ(frame.pixelAt(24, 8), rgba(0, 255, 0));
    EXPECT_EQ(frame.pixelAt(40, 8), rgba(255, 0, 0));
}

TEST_F(TileMapTest, BadMapsGiveNoneAndALogLine) {
    writeAsset("not_xml.tmx", "<map width=");
    writeAsset("bad_count.tmx",
               "<map orientation=\"orthogonal\" width=\"2\" height=\"2\" tilewidth=\"16\" "
               "tileheight=\"16\"><layer name=\"obj\" width=\"2\" height=\"2\">"
               "<data encoding=\"csv\">1,2,3</data></layer></map>");
    // The text is valid base64, so the failure comes at the inflate step.
    writeAsset("bad_zlib.tmx",
               "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"16\" "
               "tileheight=\"16\"><layer name=\"obj\" width=\"1\" height=\"1\">"
               "<data encoding=\"base64\" compression=\"zlib\">AAAAAAAA</data></layer></map>");
    writeAsset("no_tsx.tmx",
               "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"16\" "
               "tileheight=\"16\"><tileset firstgid=\"1\" source=\"gone.tsx\"/></map>");
    writeAsset("infinite.tmx",
               "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"16\" "
               "tileheight=\"16\" infinite=\"1\"><layer name=\"obj\" width=\"1\" "
               "height=\"1\"><data encoding=\"csv\"><chunk x=\"0\" y=\"0\" width=\"1\" "
               "height=\"1\">1</chunk></data></layer></map>");
    // No layers or tilesets: the orientation alone must refuse it.
    writeAsset("iso.tmx",
               "<map orientation=\"isometric\" width=\"1\" height=\"1\" tilewidth=\"16\" "
               "tileheight=\"16\"/>");
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"absent.tmx", "not found"},
        {"not_xml.tmx", "not valid XML"},
        {"bad_count.tmx", "expected 4"},
        {"bad_zlib.tmx", "bad zlib data"},
        {"no_tsx.tmx", "gone.tsx"},
        {"iso.tmx", "isometric"},
        {"infinite.tmx", "infinite maps are not read"},
    };
    for (const auto& c : cases) {
        // Drops lines left from earlier, so that the count below belongs to this load.
        takeLogs();
        EXPECT_EQ(engine::TileMap::create(c.file), nullptr) << c.file;
        std::vector<std::string> lines = takeLogs();
        ASSERT_EQ(lines.size(), 1u) << c.file;
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
    }
}

TEST(TileData, Base64AndInflateDecodeWhatTheEditorWrites) {
    // Eight bytes, the little-endian 32-bit ids 1 and 2, which is how TMX packs cells.
    auto bytes = engine::decodeBase64("AQAAAAIAAAA=");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{1, 0, 0, 0, 2, 0, 0, 0}));
    // A character outside the alphabet fails the whole text; it is not skipped.
    EXPECT_FALSE(engine::decodeBase64("AQ*A"));
    // The zlib and gzip streams of the fixture's six ids.
    for (const char* packed :
         {"eJxjZIAAJgaGBmYgzQjlAwAG/ACI", "H4sIAAAAAAACA2NkgAAmBoYGZiDNCOUDAB19Gr4YAAAA"}) {
        // The same call takes both wrappers with no hint of which it gets. Six ids of four bytes
        // are 24.
        auto raw = engine::inflateBytes(*engine::decodeBase64(packed));
        ASSERT_TRUE(raw) << packed;
        EXPECT_EQ(raw->size(), 24u);
    }
    // A stream cut short is an error, not a short result.
    auto cut = *engine::decodeBase64("eJxjZIAAJgaGBmYgzQ");
    // This is the start of the zlib text above. Its 18 characters lack padding, which decodeBase64
    // has to accept for the result to be dereferenced.
    EXPECT_FALSE(engine::inflateBytes(cut));
}

}  // namespace
