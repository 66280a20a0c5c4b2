/*
 * Converts between tiles, map points and screen points, and keeps the two grids that say what
 * stands on a tile. Tile rows count from the top while points count from the bottom, so the
 * conversions flip y by the map's height. collisionGrid_ changes as events come and go;
 * obstacleGrid_ keeps the map's own values to restore from.
 */
#include "engine/scene/tile_map.h"
#include "game/field/dungeon.h"

namespace game {

// Gives the centre of the tile. On a map 10 rows high, row 0 lies 9.5 tile sizes above the map's
// lower edge and row 9 half a tile size.
engine::Vec2 Dungeon::getMapPositionFromTilePos(const engine::Vec2& tile) const {
    const float heightPoints = float(mapHeight_) * kTileSize;
    return engine::Vec2(tile.x * kTileSize + kTileSize / 2,
                        heightPoints - (tile.y + 1) * kTileSize + kTileSize / 2);
}

engine::Rect Dungeon::getTileRect(const engine::Vec2& tile) const {
    const float heightPoints = float(mapHeight_) * kTileSize;
    return engine::Rect(tile.x * kTileSize, heightPoints - (tile.y + 1) * kTileSize, kTileSize,
                        kTileSize);
}

engine::Vec2 Dungeon::getTilePosFromMapPosition(const engine::Vec2& point) const {
    // Later columns win and, within a column, the upper row: a point on an edge belongs to
    // the right-hand column and the upper row.
    engine::Vec2 result(-1, -1);
    for (int x = 0; x < mapWidth_; ++x) {
        for (int y = 0; y < mapHeight_; ++y) {
            if (getTileRect(engine::Vec2(float(x), float(y))).containsPoint(point)) {
                result = engine::Vec2(float(x), float(y));
                // Leaves the inner loop alone, so a later column can still replace the result. A
                // point outside the map keeps (-1, -1), which isTileInMap rejects.
                break;
            }
        }
    }
    return result;
}

engine::Vec2 Dungeon::getMapPositionFromScreenPosition(const engine::Vec2& point) const {
    return point - map_->getPosition();
}

engine::Vec2 Dungeon::getTilePosFromScreenPosition(const engine::Vec2& point) const {
    return getTilePosFromMapPosition(getMapPositionFromScreenPosition(point));
}

// The map scrolls by whole screens: the integer division gives the same position for each tile of
// one screen. Screen 0,0 puts the map's upper left corner on that of the view.
engine::Vec2 Dungeon::getTileMapPositionFromPos(const engine::Vec2& tile) const {
    const int screenX = int(tile.x) / kScreenTiles;
    const int screenY = int(tile.y) / kScreenTiles;
    const float heightPoints = float(mapHeight_) * kTileSize;
    return engine::Vec2(mapViewRect_.origin.x - float(screenX) * kScreenPoints,
                        mapViewRect_.origin.y + mapViewRect_.size.height - heightPoints +
                            float(screenY) * kScreenPoints);
}

void Dungeon::setMapData() {
    collisionGrid_.assign(size_t(mapWidth_) * size_t(mapHeight_), 0);
    engine::TileMapLayer* obj = tileMap_ ? tileMap_->getLayer("obj") : nullptr;
    if (obj) {
        for (int y = 0; y < mapHeight_; ++y) {
            for (int x = 0; x < mapWidth_; ++x) {
                collisionGrid_[size_t(y) * size_t(mapWidth_) + size_t(x)] =
                    int(obj->getTileGIDAt(x, y));
            }
        }
    }
    // Copied before events write their numbers into collisionGrid_, so disableEvent can put the
    // map's own value back. Both grids are stored row by row: on a map 20 wide, tile (3, 2) is at
    // index 43.
    obstacleGrid_ = collisionGrid_;
}

bool Dungeon::isTileInMap(const engine::Vec2& tile) const {
    return tile.x >= 0 && tile.y >= 0 && tile.x <= float(mapWidth_ - 1) &&
           tile.y <= float(mapHeight_ - 1);
}

void Dungeon::setMapDataFromEventPos(const engine::Vec2& tile, int value) {
    if (isTileInMap(tile)) {
        collisionGrid_[size_t(tile.y) * size_t(mapWidth_) + size_t(tile.x)] = value;
    }
}

// Outside the map the result is 0, the same as for an empty tile; isTileInMap tells the two apart.
int Dungeon::getCollisionAt(const engine::Vec2& tile) const {
    return isTileInMap(tile) ? collisionGrid_[size_t(tile.y) * size_t(mapWidth_) + size_t(tile.x)]
                             : 0;
}

int Dungeon::getObstacleAt(const engine::Vec2& tile) const {
    return isTileInMap(tile) ? obstacleGrid_[size_t(tile.y) * size_t(mapWidth_) + size_t(tile.x)]
                             : 0;
}

}  // namespace game
