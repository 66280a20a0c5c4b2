#pragma once

#include <string>
#include <vector>

namespace dbtool {

// What the content checks need of a TMX map: its size and the cells of its "obj" layer.
struct TileMap {
    int width = 0;
    int height = 0;
    std::vector<std::string> layers;  // tile-layer names in file order
    std::vector<int> obj;             // gid per cell, row-major, row 0 at the top

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // A cell blocks walking when "obj" holds a tile there; cells outside the map block too.
    bool blocked(int x, int y) const { return !inside(x, y) || obj[y * width + x] > 0; }
    // A walkable screen-border cell whose neighbour across the border is walkable.
    bool passage(int x, int y) const;
};

// Loads `path` and reports every way it departs from the sample map format (orthogonal, 32 × 32
// tiles, a size in whole screens, layers bg, cg, obj, fg in that order with CSV data, one embedded
// tileset "tiles.png"). Returns false when the file cannot be read as a map at all.
bool loadTileMap(const std::string& path, TileMap* map, std::vector<std::string>* problems);

}  // namespace dbtool
