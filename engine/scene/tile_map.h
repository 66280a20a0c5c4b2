#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/tile_layer_cache.h"
#include "engine/scene/tile_map_format.h"

namespace engine {

struct TileSource;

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
    // Puts tile id `gid` (flip flags allowed, 0 empties the cell) at cell (x, y); a cell
    // outside the layer is left alone.
    void setTileGID(uint32_t gid, int x, int y);

    void draw(Renderer& renderer, const AffineTransform& world) override;

    // For the map's cached pictures: changes with every change of the tiles.
    uint64_t getTilesStamp() const { return stamp_; }
    // Drawn alone onto a clear picture and copied, its tiles give the same pixels as drawn
    // straight: each texel opaque or clear, at full opacity.
    bool isExactInPicture() const { return !translucent_ && getDisplayedOpacity() == 255; }
    // Every cell holds an opaque tile that fills it, drawn as a plain rectangle.
    bool fillsEveryCell() const { return fillsEveryCell_ && getDisplayedOpacity() == 255; }
    // Every tile is the size of a cell and drawn as a plain rectangle, so it covers the same
    // pixels as any other tile of its cell.
    bool isCellShaped() const { return cellShaped_; }
    // Where the tiles lie, in the layer's space.
    const Rect& getTilesBounds() const { return bounds_; }

  private:
    friend class TileMap;
    struct Piece {
        size_t cell;  // y * width + x
        RefPtr<Texture> texture;
        Rect rect;
        QuadTexels texels;
        AlphaKind alpha;
        bool cellShaped;
        bool fillsCell;
    };
    // False for an empty cell or a tile its tileset cannot give.
    bool makePiece(size_t cell, Piece& out) const;
    void buildPieces();
    void piecesChanged();

    TmxLayer data_;
    std::shared_ptr<TileSource> source_;
    std::vector<Piece> pieces_;  // by cell
    uint64_t stamp_ = 0;
    bool translucent_ = false;
    bool fillsEveryCell_ = false;
    bool cellShaped_ = true;
    Rect bounds_;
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

    // On by default: runs of tile layers with nothing drawn between them are drawn from one
    // picture each, made again whenever the tiles, their looks or the output change. Off, every
    // tile is drawn each frame; the frames are the same.
    void setLayerCacheEnabled(bool on) { layerCacheEnabled_ = on; }
    bool isLayerCacheEnabled() const { return layerCacheEnabled_; }

    void visit(Renderer& renderer, const AffineTransform& parentWorld) override;

  private:
    bool initWithMap(const TmxMap& map);

    Size mapSize_;
    Size tileSize_;
    std::vector<TileMapLayer*> layers_;  // children, file order
    bool layerCacheEnabled_ = true;
    std::vector<TileLayerCache> caches_;  // one per run, in drawing order
};

}  // namespace engine
