#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Bits the map editor stores in the top of a cell's tile id.
constexpr uint32_t kTileFlipHorizontal = 0x80000000u;
constexpr uint32_t kTileFlipVertical = 0x40000000u;
constexpr uint32_t kTileFlipDiagonal = 0x20000000u;
constexpr uint32_t kTileFlagMask = 0xF0000000u;

// The sizes a map may have; a file outside them is refused whole. They keep every cell and
// texel position inside int and what the field keeps per cell inside memory.
constexpr int kTmxMaxMapTiles = 1024;             // map and layer width and height, in tiles
constexpr int kTmxMaxTilePixels = 512;            // tile width and height
constexpr int kTmxMaxSpacing = 256;               // a tileset's spacing and margin
constexpr int kTmxMaxColumns = 4096;              // a tileset's columns
constexpr uint32_t kTmxMaxTileId = 1u << 20;      // first ids and cell ids, flags masked off
constexpr size_t kTmxMaxCells = size_t(1) << 22;  // all layers together
constexpr int kTmxMaxTilesets = 256;              // the game's maps name one
constexpr float kTmxMaxOffset = 1 << 20;          // a layer's offset with its groups', pixels

struct TmxTileset {
    uint32_t firstGid = 1;
    std::string name;
    int tileWidth = 0;
    int tileHeight = 0;
    int spacing = 0;
    int margin = 0;
    int tileCount = 0;
    int columns = 0;
    std::string imagePath;  // resolved against the file that names it
    int imageWidth = 0;
    int imageHeight = 0;
};

// A tile layer with what the groups around it add: visible only when they all are, its opacity,
// offset and tint combined with theirs.
struct TmxLayer {
    std::string name;
    int width = 0;
    int height = 0;
    bool visible = true;
    float opacity = 1.0f;
    float offsetX = 0;                       // in map pixels, right
    float offsetY = 0;                       // in map pixels, down
    uint8_t tint[4] = {255, 255, 255, 255};  // red, green, blue, alpha; multiplies the tiles
    std::vector<uint32_t> cells;             // row 0 first (the top row), flags kept
};

struct TmxMap {
    int width = 0;
    int height = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    std::vector<TmxTileset> tilesets;
    std::vector<TmxLayer> layers;  // file order, those inside groups in their place
};

// Reads a whole file by path; false when it cannot.
using TmxFileReader = std::function<bool(const std::string& path, std::string& out)>;

// Parses an orthogonal map of fixed size. `path` is the map's own path, used for relative
// tileset and image names. Failures give none and one log line naming the file and the reason.
// A map it gives keeps the limits above, spacing and margin at 0 or more and tile sizes at 1 or
// more (a tileset's 0 means the map's). What the file holds that is not read (image and object
// layers, parallax, ...) is named in one log line.
std::optional<TmxMap> parseTmxMap(std::string_view xml, const std::string& path,
                                  const TmxFileReader& read);

// Tile data decoders, exposed for the loader's tests.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);
// zlib or gzip; none when the data is bad or would inflate to more than `limit` bytes.
std::optional<std::vector<uint8_t>> inflateBytes(const std::vector<uint8_t>& packed,
                                                 size_t limit = SIZE_MAX);

}  // namespace engine
