/*
 * Paints the map tiles and lays them out on one square sheet. A table pairs each tile number with
 * a small painting function, and drawTileset runs each function on its own blank cell before
 * copying that cell to the place its number gives. Painters therefore work in local coordinates
 * from 0 to 31, and the order of the table does not affect the sheet.
 */
#include "tools/artgen/tileset.h"

#include <array>
#include <functional>

namespace artgen {
namespace {

constexpr int T = kTileSize;

// Floor tiles are light; blocking ("obj") tiles are drawn visibly darker.
void floorTile(Canvas& c, Rgba colour) {
    c.panel(0, 0, T, T, colour, 80);
}

void wallTile(Canvas& c, Rgba colour) {
    c.panel(0, 0, T, T, colour);
    // Brick courses so walls read as walls in screenshots.
    for (int y = 7; y < T; y += 8) {
        c.fill(1, y, T - 2, 1, shade(colour, 70));
    }
    // Shifts the upright joints by half a brick from course to course: x = 8 and 24 in the first,
    // 0 and 16 in the next. Each joint is 7 high and stops at the line drawn above in the eighth
    // row.
    for (int y = 0; y < T; y += 8) {
        int offset = (y / 8) % 2 == 0 ? 8 : 0;
        for (int x = offset; x < T; x += 16) {
            c.fill(x, y, 1, 7, shade(colour, 70));
        }
    }
}

void stairsTile(Canvas& c, bool down) {
    c.panel(0, 0, T, T, {150, 140, 130});
    for (int i = 0; i < 4; ++i) {
        int y = 4 + i * 7;
        // The steps sit at y = 4, 11, 18 and 25. Going down, the insets 0, 3, 6, 9 narrow them
        // from 26 to 8 pixels towards the bottom; going up, the same widths run in reverse.
        int inset = down ? i * 3 : (3 - i) * 3;
        c.fill(3 + inset, y, T - 6 - 2 * inset, 5, shade({150, 140, 130}, 60 + i * 10));
    }
}

struct TileArt {
    int gid;
    std::function<void(Canvas&)> paint;
};

// Built once, on the first call. The array size must match the entries: a missing one would be
// filled with gid 0 and an empty function, which throws when drawTileset calls it.
const std::array<TileArt, 19>& tileArt() {
    static const std::array<TileArt, 19> kTiles = {{
        {1,
         [](Canvas& c) {
             floorTile(c, {96, 176, 80});
         }},  // grass
        {2,
         [](Canvas& c) {
             floorTile(c, {196, 152, 100});
         }},  // wood floor
        {3,
         [](Canvas& c) {
             floorTile(c, {150, 150, 158});
         }},  // cave stone floor
        {4,
         [](Canvas& c) {
             floorTile(c, {70, 50, 110});
         }},  // void floor
        {5,
         [](Canvas& c) {  // futon: a quilt with a pillow, floor visible around it
             c.panel(4, 2, 24, 28, {220, 90, 90});
             c.panel(8, 3, 16, 7, {245, 245, 240});
         }},
        {6,
         [](Canvas& c) {
             c.panel(4, 8, 24, 16, {170, 60, 60});
         }},                                           // door mat
        {7, [](Canvas& c) { stairsTile(c, true); }},   // stairs down
        {8, [](Canvas& c) { stairsTile(c, false); }},  // stairs up
        {9,
         [](Canvas& c) {
             wallTile(c, {140, 70, 50});
         }},  // brick wall
        {10,
         [](Canvas& c) {
             wallTile(c, {80, 76, 84});
         }},  // cave wall
        {11,
         [](Canvas& c) {  // counter
             c.panel(0, 0, T, T, {120, 80, 40});
             c.fill(1, 1, T - 2, 6, {160, 110, 60});
         }},
        {12,
         [](Canvas& c) {  // bed
             c.panel(2, 0, 28, T, {110, 70, 40});
             c.panel(4, 10, 24, 20, {60, 90, 160});
             c.panel(6, 2, 20, 7, {230, 230, 230}, 70);
         }},
        {13,
         [](Canvas& c) {  // shelf
             c.panel(0, 0, T, T, {100, 64, 36});
             for (int y = 9; y < T; y += 10) {
                 c.fill(2, y, T - 4, 2, {60, 40, 20});
             }
         }},
        {14,
         [](Canvas& c) {  // plant in a pot
             // The pot comes second because it covers the lower edge of the leaves, which reach y
             // = 23.
             c.disc(16, 12, 11, {40, 120, 40});
             c.panel(10, 20, 12, 11, {150, 80, 40});
         }},
        {15,
         [](Canvas& c) {  // rock
             c.ellipse(16, 18, 14, 12, {60, 60, 64});
             c.ellipse(13, 14, 6, 4, {90, 90, 96});
         }},
        {16,
         [](Canvas& c) {  // door
             c.panel(2, 0, 28, T, {100, 56, 24});
             c.fill(15, 1, 2, T - 2, {70, 40, 16});
             c.fill(22, 15, 3, 3, {230, 200, 60});
         }},
        {17,
         [](Canvas& c) {  // void crystal
             // Two triangles share the edge at y = 16, the lighter one above, so they read as one
             // faceted crystal.
             c.triangle(16, 1, 4, 16, 28, 16, {150, 60, 200});
             c.triangle(4, 16, 28, 16, 16, 31, {100, 30, 150});
         }},
        {18,
         [](Canvas& c) {  // arch top: only the upper part, so a sprite shows below it
             c.panel(0, 0, T, 12, {120, 110, 100});
             // The side posts end at y = 19, so the rows below stay transparent.
             c.fill(0, 12, 4, 8, {120, 110, 100});
             c.fill(T - 4, 12, 4, 8, {120, 110, 100});
         }},
        {20,
         [](Canvas& c) {
             floorTile(c, {210, 190, 140});
         }},  // road
    }};
    return kTiles;
}

}  // namespace

Canvas drawTileset() {
    Canvas sheet(T * kTilesetColumns, T * kTilesetColumns);
    for (const TileArt& tile : tileArt()) {
        Canvas cell(T, T);
        tile.paint(cell);
        // The number is 1-based and fills the sheet row by row: gid 20 has index 19, so column 3
        // and row 2, at pixel (96, 64). No entry has gid 19, so that cell stays blank.
        int index = tile.gid - 1;
        sheet.blit(cell, (index % kTilesetColumns) * T, (index / kTilesetColumns) * T);
    }
    return sheet;
}

}  // namespace artgen
