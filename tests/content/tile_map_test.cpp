// Reading the sample map format and finding screen passages.
#include "tools/dbtool/tile_map.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/content/content_paths.h"

namespace {

// One <layer> of the generated map. The attributes are pasted directly after encoding="csv", so a
// non-empty value must begin with a space.
struct Layer {
    std::string name;
    std::string attributes;  // extra attributes of <data>
    std::string cells;
};

// A 20 × 10 map: two screens side by side, walled, with one gap in the inner wall at (9,5).
std::string objCells(bool gap) {
    std::string csv;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            // With the gap, (9,4) is a wall and (9,5) is free; without it the whole column x = 9
            // is wall. Column 10 is walled only in the top and bottom rows. The comma is left out
            // after (19,9) alone, giving 200 values and 199 commas.
            const bool wall = x == 0 || x == 19 || y == 0 || y == 9 || (x == 9 && (y != 5 || !gap));
            csv += std::string(wall ? "9" : "0") + (x == 19 && y == 9 ? "" : ",");
        }
        csv += "\n";
    }
    return csv;
}

// 200 cells are 20 × 10, with no comma after the last one, as in objCells.
std::string zeros() {
    std::string csv;
    for (int i = 0; i < 200; ++i) {
        csv += i == 199 ? "0" : "0,";
    }
    return csv;
}

// The size goes into both the <map> and every <layer>, so overriding it keeps the two in
// agreement. The cells are not adapted to it.
std::string tmx(const std::vector<Layer>& layers,
                const std::string& size = "width=\"20\" height=\"10\"",
                const std::string& image = "tiles.png") {
    std::string text = "<?xml version=\"1.0\"?>\n<map orientation=\"orthogonal\" " + size +
                       " tilewidth=\"32\" tileheight=\"32\">\n"
                       " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"32\" tileheight=\"32\" "
                       "tilecount=\"64\" columns=\"8\"><image source=\"" +
                       image + "\" width=\"256\" height=\"256\"/></tileset>\n";
    for (const auto& l : layers) {
        text += " <layer name=\"" + l.name + "\" " + size + "><data encoding=\"csv\"" +
                l.attributes + ">\n" + l.cells + "</data></layer>\n";
    }
    return text + "</map>\n";
}

// The tests change layers by index, so this order matters: cg is 1, obj is 2 and fg is 3.
std::vector<Layer> sampleLayers(bool gap = true) {
    return {
        {"bg", "", zeros()}, {"cg", "", zeros()}, {"obj", "", objCells(gap)}, {"fg", "", zeros()}};
}

class TileMapFile : public ::testing::Test {
  protected:
    // Clears the map and the problems before reading, so that a report from an earlier case cannot
    // satisfy a later one.
    bool load(const std::string& text) {
        const auto path = dir_.path() / "map.tmx";
        std::ofstream(path) << text;
        map_ = {};
        problems_.clear();
        return dbtool::loadTileMap(path.string(), &map_, &problems_);
    }
    // Joins the reports into one text, which serves both for searching and as the failure message.
    std::string problems() const {
        std::string all;
        for (const auto& p : problems_) {
            all += p + "\n";
        }
        return all;
    }
    content_test::TempDir dir_{"dbtool-tmx"};
    dbtool::TileMap map_;
    std::vector<std::string> problems_;
};

TEST_F(TileMapFile, ReadsTheSampleFormatWithoutComplaint) {
    ASSERT_TRUE(load(tmx(sampleLayers()))) << problems();
    EXPECT_TRUE(problems_.empty()) << problems();
    EXPECT_EQ(map_.width, 20);
    EXPECT_EQ(map_.height, 10);
    EXPECT_TRUE(map_.blocked(9, 4));
    EXPECT_FALSE(map_.blocked(9, 5));
    EXPECT_TRUE(map_.blocked(20, 5)) << "outside the map blocks";
}

TEST_F(TileMapFile, ReportsEachDepartureFromTheSampleFormat) {
    auto reordered = sampleLayers();
    std::swap(reordered[2], reordered[3]);
    auto compressed = sampleLayers();
    compressed[0].attributes = " compression=\"zlib\"";
    auto flipped = sampleLayers();
    // 2147483649 is 2^31 + 1: in TMX, tile 1 with its horizontal flip bit set. substr(1) drops the
    // first "0", so the layer still has 200 cells.
    flipped[1].cells = "2147483649" + zeros().substr(1);
    auto noObj = sampleLayers();
    noObj.erase(noObj.begin() + 2);
    // Each map departs in one respect from the one that loads cleanly above, except the last,
    // which is not complete XML. A width of 15 fails because a screen is 10 tiles wide.
    const std::pair<std::string, const char*> cases[] = {
        {tmx(reordered), "layers are [bg,cg,fg,obj], expected [bg,cg,obj,fg]"},
        {tmx(compressed), "layer bg: data must be uncompressed CSV"},
        {tmx(flipped), "layer cg: gid 2147483649 is not a tile of the tileset"},
        {tmx(sampleLayers(), "width=\"15\" height=\"10\""), "is not a whole number of screens"},
        {tmx(sampleLayers(), "width=\"20\" height=\"10\"", "maps/tiles.png"),
         "source is \"maps/tiles.png\""},
        {tmx(noObj), "no readable \"obj\" layer"},
        {"<map", "cannot read the map"},
    };
    for (const auto& [text, reported] : cases) {
        // The result is ignored here: the case asks only that the expected text is among the
        // reports, whatever else is reported with it.
        load(text);
        EXPECT_NE(problems().find(reported), std::string::npos) << reported << "\n" << problems();
    }
}

// The border runs between x = 9 and x = 10. (9,5) and (10,5) are both free, so each is a passage
// from its own side. (10,4) is free itself but faces the wall at (9,4).
TEST_F(TileMapFile, APassageIsAFreeBorderTileWithAFreeNeighbourAcrossTheBorder) {
    ASSERT_TRUE(load(tmx(sampleLayers()))) << problems();
    EXPECT_TRUE(map_.passage(9, 5));
    EXPECT_TRUE(map_.passage(10, 5));
    EXPECT_FALSE(map_.passage(10, 4)) << "the neighbour across is a wall";
    EXPECT_FALSE(map_.passage(8, 5)) << "not on a screen border";
    EXPECT_FALSE(map_.passage(9, 4)) << "a wall is no passage";

    // Without the gap (10,5) is still free, but its neighbour (9,5) is now a wall.
    ASSERT_TRUE(load(tmx(sampleLayers(false)))) << problems();
    EXPECT_FALSE(map_.passage(10, 5)) << "the wall closes the gap";
}

}  // namespace
