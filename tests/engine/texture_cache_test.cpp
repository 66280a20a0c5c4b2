#include "engine/render/texture_cache.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <string>

#include "engine/scene/sprite.h"
#include "engine/scene/tile_map.h"
#include "render_fixture.h"

namespace {

using render_test::rgba;

// A PNG whose header claims `width` x `height` pixels, with a body of a few bytes: all a decoder
// needs to start allocating the whole picture.
std::string claimedPng(uint32_t width, uint32_t height) {
    auto be32 = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    auto chunk = [&](const std::string& type, const std::string& body) {
        const std::string typed = type + body;
        const uint32_t crc =
            uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size())));
        return be32(uint32_t(body.size())) + typed + be32(crc);
    };
    // 8-bit RGBA, no interlace.
    const std::string header = be32(width) + be32(height) + std::string{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", "\x78\x9c\x03\x00") +
           chunk("IEND", "");
}

class TextureCacheTest : public render_test::RenderTest {
  protected:
    void writeClaimed(const std::string& name, uint32_t width, uint32_t height) {
        std::ofstream(asset(name), std::ios::binary) << claimedPng(width, height);
    }
};

TEST_F(TextureCacheTest, PicturesLargerThanTheBoundAreRefusedFromTheirHeaderWithOneLine) {
    const struct {
        uint32_t width, height;
        const char* size;
    } cases[] = {
        {30000, 30000, "30000 x 30000"},
        {20000, 20000, "20000 x 20000"},
        {4097, 1, "4097 x 1"},
        {1, 4097, "1 x 4097"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        writeClaimed("huge.png", c.width, c.height);
        takeLogs();
        EXPECT_EQ(engine::Sprite::create("huge.png"), nullptr);
        const std::vector<std::string> lines = takeLogs();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(asset("huge.png")), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.size), std::string::npos) << lines[0];
        EXPECT_EQ(engine::TextureCache::instance().getTextureForKey("huge.png"), nullptr);
    }
    // The bound holds each side alone: a long thin picture at the bound loads.
    render_test::writeImage(asset("strip.png"), engine::TextureCache::kMaxImageSide, 1,
                            [](int x, int) { return rgba(uint8_t(x), 0, 0); });
    engine::Sprite* strip = engine::Sprite::create("strip.png");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getContentSize(), engine::Size(4096, 1));
    EXPECT_TRUE(takeLogs().empty());
}

// The screen goes on without the picture: a map whose tileset picture is refused still loads,
// draws the tiles of its other tileset and leaves the refused ones empty.
TEST_F(TextureCacheTest, MapWithATooLargeTilesetPictureDrawsTheRest) {
    render_test::writeImage(asset("green.png"), 16, 16, [](int, int) { return rgba(0, 255, 0); });
    writeClaimed("huge.png", 30000, 30000);
    std::ofstream(asset("huge.tmx"))
        << "<map orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"16\" "
           "tileheight=\"16\"><tileset firstgid=\"1\" tilewidth=\"16\" tileheight=\"16\">"
           "<image source=\"huge.png\" width=\"30000\" height=\"30000\"/></tileset>"
           "<tileset firstgid=\"1000\" tilewidth=\"16\" tileheight=\"16\">"
           "<image source=\"green.png\" width=\"16\" height=\"16\"/></tileset>"
           "<layer name=\"obj\" width=\"2\" height=\"1\"><data encoding=\"csv\">1,1000</data>"
           "</layer></map>";
    takeLogs();
    engine::TileMap* map = engine::TileMap::create("huge.tmx");
    ASSERT_NE(map, nullptr);
    const std::vector<std::string> lines = takeLogs();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("30000 x 30000"), std::string::npos) << lines[0];
    EXPECT_EQ(map->getLayer("obj")->getTileGIDAt(0, 0), 1u);  // the cell keeps its id
    const engine::PixelImage frame = renderer_->drawNode(map);
    EXPECT_EQ(frame.pixelAt(8, 8), rgba(0, 0, 0));
    EXPECT_EQ(frame.pixelAt(24, 8), rgba(0, 255, 0));
}

}  // namespace
