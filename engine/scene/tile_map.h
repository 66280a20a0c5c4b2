#pragma once

#include <string>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/tile_map_format.h"

namespace engine {

// One tile layer of a map: a child of the map at z = its index in the file.
class TileMapLayer : public Node {
  public:
    const std::string& getLayerName() const { return data_.name; }
    // In tiles.
    Size getLayerSize() const { return Size(float(data_.width), float(data_.height)); }
    // Tile id at cell (x, y), (0, 0) the top-left cell, flip flags masked off; 0 for an empty
    // cell or one outside the layer.
    uint32_t getTileGIDAt(int x, int y) const;
    uint32_t getTileGIDAt(const Vec2& cell) const { return getTileGIDAt(int(cell.x), int(cell.y)); }

    void draw(Renderer& renderer, const AffineTransform& world) override;

  private:
    friend class TileMap;
    struct Piece {
        RefPtr<Texture> texture;
        Rect rect;
        QuadTexels texels;
    };
    TmxLayer data_;
    std::vector<Piece> pieces_;
};

// An orthogonal TMX map as a node (origin bottom-left, row 0 of the file at the top). It can
// hold any other nodes at chosen z orders among its layers.
class TileMap : public Node {
  public:
    // Resolved through FileUtils; none, with a log line, when the map or a tileset file is
    // missing or malformed.
    static TileMap* create(const std::string& file);

    // In tiles.
    const Size& getMapSize() const { return mapSize_; }
    const Size& getTileSize() const { return tileSize_; }
    // None when the map has no layer of that name.
    TileMapLayer* getLayer(const std::string& name) const;
    const std::vector<TileMapLayer*>& getLayers() const { return layers_; }

  private:
    bool initWithMap(const TmxMap& map);

    Size mapSize_;
    Size tileSize_;
    std::vector<TileMapLayer*> layers_;  // children, file order
    std::vector<RefPtr<Texture>> tilesetTextures_;
};

}  // namespace engine
