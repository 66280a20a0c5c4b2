/*
 * Hands TMX text to parseTmxMap and checks both sides of its size limits: a table of maps that
 * must be refused with one log line, and two maps at the edge that must load without any. While a
 * test runs, the fixture diverts the engine's log into a vector, and the tests judge the parser by
 * its result and that vector together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/tile_map_format.h"

namespace {

// A one-tileset, one-layer map (the tileset takes the map's tile size unless it names one);
// each argument is spliced into its element.
std::string mapXml(const std::string& mapSize, const std::string& tileset,
                   const std::string& layerSize, const std::string& data) {
    // Nothing is escaped, so the arguments must already be well-formed XML. The image is 256 x
    // 256: with 32-pixel tiles and no margin or spacing that is 8 x 8 = 64 tiles.
    return "<map orientation=\"orthogonal\" " + mapSize + "><tileset firstgid=\"1\" name=\"t\" " +
           tileset +
           "><image source=\"tiles.png\" width=\"256\" height=\"256\"/></tileset>"
           "<layer name=\"g\" " +
           layerSize + ">" + data + "</layer></map>";
}

const std::string kSize = "width=\"1\" height=\"1\" tilewidth=\"32\" tileheight=\"32\"";
const std::string kOneCell = "width=\"1\" height=\"1\"";
const std::string kCsvOne = "<data encoding=\"csv\">1</data>";

class TmxLimits : public ::testing::Test {
  protected:
    void SetUp() override {
        // The view is copied into a string, as the text is read after the log call has returned.
        engine::setLogSink(
            [this](int, std::string_view, std::string_view text) { lines_.emplace_back(text); });
    }
    // The sink holds this, so it has to be gone before the fixture is.
    void TearDown() override { engine::setLogSink(nullptr); }

    std::vector<std::string> lines_;
};

TEST_F(TmxLimits, MapsOutsideTheSaneSizesAreRefusedWithALineNamingFileAndQuantity) {
    std::string layers;
    // Five layers of 1024 x 1024 make 5 x 1,048,576 = 5,242,880 cells, while four would make just
    // the 4,194,304 allowed. No layer is too large by itself, so only the sum can refuse this map.
    for (int i = 0; i < 5; ++i) {
        layers +=
            "<layer name=\"l\" width=\"1024\" height=\"1024\"><data encoding=\"csv\"/></layer>";
    }
    std::string tilesets;
    // One more than the limit, with first ids 1 to 257 so that none repeats. The expected text
    // spells out 257 and 256 and has to follow if the constant changes.
    for (int i = 0; i < engine::kTmxMaxTilesets + 1; ++i) {
        tilesets += "<tileset firstgid=\"" + std::to_string(1 + i) +
                    "\" columns=\"1\"><image source=\"tiles.png\"/></tileset>";
    }
    const struct {
        std::string xml;
        const char* reason;
    } cases[] = {
        // Each cell looked through every tileset: 16,000 of them held a frame for seconds.
        {"<map width=\"1\" height=\"1\" tilewidth=\"32\" tileheight=\"32\">" + tilesets + "</map>",
         "257 tilesets, more than 256"},
        {mapXml(kSize, "", "width=\"1\" height=\"1\" offsety=\"1e30\"", kCsvOne),
         "offset 1e+30 is beyond 1.04858e+06 pixels"},
        {mapXml(kSize, "", "width=\"1\" height=\"1\" tintcolor=\"#12345\"", kCsvOne),
         "tint colour \"#12345\""},
        // A negative spacing as large as the tile made the columns a division by zero.
        {mapXml(kSize, "spacing=\"-32\"", kOneCell, kCsvOne), "spacing -32 is outside 0..256"},
        {mapXml(kSize, "margin=\"300\"", kOneCell, kCsvOne), "margin 300"},
        {mapXml(kSize, "tilewidth=\"-5\"", kOneCell, kCsvOne), "tile width -5"},
        {mapXml(kSize, "columns=\"1\"", kOneCell, "<data encoding=\"csv\">100000000</data>"),
         "tile id 100000000"},
        // pugixml reads a number beyond int as INT_MAX.
        {mapXml("width=\"3\" height=\"1\" tilewidth=\"9999999999\" tileheight=\"32\"", "",
                "width=\"3\" height=\"1\"", "<data encoding=\"csv\">1,1,1</data>"),
         "tile width 2147483647"},
        {mapXml("width=\"1\" height=\"2147483647\" tilewidth=\"32\" tileheight=\"32\"", "",
                kOneCell, kCsvOne),
         "map height 2147483647"},
        {"<map width=\"65536\" height=\"65536\" tilewidth=\"32\" tileheight=\"32\"/>",
         "map width 65536 is outside 1..1024"},
        {mapXml(kSize, "", "width=\"2000\" height=\"1\"", kCsvOne), "width 2000"},
        {"<map width=\"1024\" height=\"1024\" tilewidth=\"32\" tileheight=\"32\">" + layers +
             "</map>",
         "5242880 cells, more than 4194304"},
        // 64 KiB of zeros packed into a 1 x 1 layer.
        {mapXml(kSize, "", kOneCell,
                "<data encoding=\"base64\" compression=\"zlib\">eNrtwQEBAAAAgJD+r+4ICgAAAAAAAAAAAA"
                "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
                "AAAAGoADwAB</data>"),
         "bad zlib data"},
    };
    for (const auto& c : cases) {
        lines_.clear();
        EXPECT_FALSE(engine::parseTmxMap(c.xml, "maps/limits.tmx", nullptr)) << c.reason;
        // Stops here on an empty log, since lines_[0] is read next.
        ASSERT_EQ(lines_.size(), 1u) << c.reason;
        EXPECT_NE(lines_[0].find("maps/limits.tmx"), std::string::npos) << lines_[0];
        EXPECT_NE(lines_[0].find(c.reason), std::string::npos) << lines_[0];
    }
}

TEST_F(TmxLimits, MapsAtTheLimitsLoad) {
    // 1024 and 256 are the upper ends of the ranges quoted in the refusals above. The layer is 1 x
    // 1 in a 1024 x 2 map: a smaller layer is accepted.
    const std::string xml =
        mapXml("width=\"1024\" height=\"2\" tilewidth=\"512\" tileheight=\"512\"",
               "spacing=\"256\" margin=\"256\" columns=\"4096\"", "width=\"1\" height=\"1\"",
               "<data encoding=\"base64\" compression=\"zlib\">" + std::string("eNpjYGBgAAAABAAB") +
                   "</data>");
    auto map = engine::parseTmxMap(xml, "maps/limits.tmx", nullptr);
    ASSERT_TRUE(map) << (lines_.empty() ? "" : lines_[0]);
    EXPECT_EQ(map->width, 1024);
    EXPECT_EQ(map->layers.at(0).cells, std::vector<uint32_t>{0});
    // The largest id there is.
    const std::string top =
        mapXml(kSize, "", kOneCell,
               "<data encoding=\"csv\">" + std::to_string(engine::kTmxMaxTileId | 0x80000000u) +
                   "</data>");
    // The top bit is a flip flag and no part of the id, so the limit must be compared after
    // masking; compared whole, this cell would be refused.
    EXPECT_TRUE(engine::parseTmxMap(top, "maps/limits.tmx", nullptr));
    // Nothing was cleared in between, so this covers both loads.
    EXPECT_TRUE(lines_.empty());
}

}  // namespace
