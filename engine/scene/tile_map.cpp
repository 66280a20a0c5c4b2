#include "engine/scene/tile_map.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/base/create.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/texture_cache.h"

namespace engine {

namespace {

// Texel corners of a tile, with the editor's flip bits applied (diagonal first).
QuadTexels tileTexels(float x, float y, float w, float h, uint32_t flags) {
    // Bottom-left, bottom-right, top-right, top-left.
    QuadTexels t{Vec2(x, y + h), Vec2(x + w, y + h), Vec2(x + w, y), Vec2(x, y)};
    if (flags & kTileFlipDiagonal) {
        std::swap(t[0], t[2]);  // mirror over the top-left to bottom-right diagonal
    }
    if (flags & kTileFlipHorizontal) {
        std::swap(t[0], t[1]);
        std::swap(t[2], t[3]);
    }
    if (flags & kTileFlipVertical) {
        std::swap(t[0], t[3]);
        std::swap(t[1], t[2]);
    }
    return t;
}

uint64_t nextTilesStamp() {
    static uint64_t stamp = 0;
    return ++stamp;
}

}  // namespace

// The map's tilesets with their pictures, shared by its layers to cut their tiles from.
struct TileSource {
    int mapWidth = 0, mapHeight = 0, tileWidth = 0, tileHeight = 0;
    std::vector<TmxTileset> tilesets;  // by first id, one per first id
    std::vector<RefPtr<Texture>> textures;
    std::unordered_map<uint32_t, AlphaKind> alphaByGid;  // read from the pictures once
};

uint32_t TileMapLayer::getTileGIDAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= data_.width || y >= data_.height) {
        return 0;
    }
    return data_.cells[size_t(y) * data_.width + x] & ~kTileFlagMask;
}

void TileMapLayer::setTileGID(uint32_t gid, int x, int y) {
    if (x < 0 || y < 0 || x >= data_.width || y >= data_.height) {
        return;
    }
    const size_t cell = size_t(y) * data_.width + x;
    data_.cells[cell] = gid;
    auto at = std::lower_bound(pieces_.begin(), pieces_.end(), cell,
                               [](const Piece& p, size_t c) { return p.cell < c; });
    if (at != pieces_.end() && at->cell == cell) {
        at = pieces_.erase(at);
    }
    Piece piece;
    if (makePiece(cell, piece)) {
        pieces_.insert(at, std::move(piece));
    }
    piecesChanged();
}

void TileMapLayer::draw(Renderer& renderer, const AffineTransform& world) {
    Color4B color(getDisplayedColor(), getDisplayedOpacity());
    if (color.a == 0 || renderer.drawStamped(stamp_, world, color)) {
        return;
    }
    for (const Piece& p : pieces_) {
        renderer.drawTexture(world, *p.texture, p.rect, p.texels, color);
    }
}

bool TileMapLayer::makePiece(size_t cell, Piece& out) const {
    TileSource& src = *source_;
    const uint32_t raw = data_.cells[cell];
    const uint32_t gid = raw & ~kTileFlagMask;
    if (gid == 0) {
        return false;
    }
    // The tileset with the largest first id not above the cell's id.
    auto after = std::upper_bound(src.tilesets.begin(), src.tilesets.end(), gid,
                                  [](uint32_t id, const TmxTileset& t) { return id < t.firstGid; });
    if (after == src.tilesets.begin()) {
        return false;
    }
    const size_t chosen = size_t(after - src.tilesets.begin()) - 1;
    if (!src.textures[chosen]) {
        return false;
    }
    const TmxTileset& ts = src.tilesets[chosen];
    Texture* texture = src.textures[chosen].get();
    int tw = ts.tileWidth > 0 ? ts.tileWidth : src.tileWidth;
    int th = ts.tileHeight > 0 ? ts.tileHeight : src.tileHeight;
    int columns = ts.columns > 0
                      ? ts.columns
                      : (texture->getPixelsWide() - 2 * ts.margin + ts.spacing) / (tw + ts.spacing);
    if (columns <= 0) {
        return false;
    }
    uint32_t index = gid - ts.firstGid;
    int tx = ts.margin + int(index % columns) * (tw + ts.spacing);
    int ty = ts.margin + int(index / columns) * (th + ts.spacing);
    if (tx + tw > texture->getPixelsWide() || ty + th > texture->getPixelsHigh()) {
        return false;
    }
    auto [known, fresh] = source_->alphaByGid.try_emplace(gid, AlphaKind::Translucent);
    if (fresh) {
        known->second = texture->alphaKindIn(tx, ty, tw, th);
    }
    const AlphaKind alpha = known->second;
    // Tiles sit on the bottom-left of their cell.
    const int x = int(cell % data_.width), y = int(cell / data_.width);
    out.cell = cell;
    out.texture = texture;
    out.rect = Rect(float(x * src.tileWidth), float((src.mapHeight - 1 - y) * src.tileHeight),
                    float(tw), float(th));
    out.texels = tileTexels(float(tx), float(ty), float(tw), float(th), raw & kTileFlagMask);
    out.alpha = alpha;
    out.cellShaped = tw == src.tileWidth && th == src.tileHeight && !(raw & kTileFlipDiagonal);
    out.fillsCell = alpha == AlphaKind::Opaque && out.cellShaped;
    return true;
}

void TileMapLayer::buildPieces() {
    pieces_.clear();
    const size_t cells = data_.width > 0 && data_.height > 0
                             ? std::min(data_.cells.size(), size_t(data_.width) * data_.height)
                             : 0;
    for (size_t cell = 0; cell < cells; ++cell) {
        Piece piece;
        if (makePiece(cell, piece)) {
            pieces_.push_back(std::move(piece));
        }
    }
    piecesChanged();
}

void TileMapLayer::piecesChanged() {
    stamp_ = nextTilesStamp();
    translucent_ = false;
    cellShaped_ = true;
    size_t filled = 0;
    bounds_ = Rect();
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& p = pieces_[i];
        translucent_ = translucent_ || p.alpha == AlphaKind::Translucent;
        cellShaped_ = cellShaped_ && p.cellShaped;
        filled += p.fillsCell ? 1 : 0;
        bounds_ = i == 0 ? p.rect : bounds_.unionWith(p.rect);
    }
    fillsEveryCell_ = data_.width == source_->mapWidth && data_.height == source_->mapHeight &&
                      filled == size_t(data_.width) * data_.height;
}

TileMap* TileMap::create(const std::string& file) {
    FileUtils& files = FileUtils::instance();
    std::string path = files.fullPathForFilename(file);
    if (path.empty()) {
        logf(kLogError, "tilemap", "map %s not found", file.c_str());
        return nullptr;
    }
    FileData data = FileUtils::readFile(path);
    if (!data.ok) {
        logf(kLogError, "tilemap", "map %s cannot be read", path.c_str());
        return nullptr;
    }
    TmxFileReader read = [](const std::string& p, std::string& out) {
        FileData d = FileUtils::readFile(p);
        out.assign(d.bytes.begin(), d.bytes.end());
        return d.ok;
    };
    auto map = parseTmxMap(
        std::string_view(reinterpret_cast<const char*>(data.bytes.data()), data.bytes.size()), path,
        read);
    if (!map) {
        return nullptr;
    }
    return autoreleaseIfInit(new TileMap(), [&](TileMap& node) { return node.initWithMap(*map); });
}

bool TileMap::initWithMap(const TmxMap& map) {
    mapSize_ = Size(float(map.width), float(map.height));
    tileSize_ = Size(float(map.tileWidth), float(map.tileHeight));
    setContentSize(Size(mapSize_.width * tileSize_.width, mapSize_.height * tileSize_.height));
    auto source = std::make_shared<TileSource>();
    source->mapWidth = map.width;
    source->mapHeight = map.height;
    source->tileWidth = map.tileWidth;
    source->tileHeight = map.tileHeight;
    // Of tilesets sharing a first id, the first in the file gives the tiles.
    source->tilesets = map.tilesets;
    std::stable_sort(
        source->tilesets.begin(), source->tilesets.end(),
        [](const TmxTileset& a, const TmxTileset& b) { return a.firstGid < b.firstGid; });
    source->tilesets.erase(std::unique(source->tilesets.begin(), source->tilesets.end(),
                                       [](const TmxTileset& a, const TmxTileset& b) {
                                           return a.firstGid == b.firstGid;
                                       }),
                           source->tilesets.end());
    for (const TmxTileset& ts : source->tilesets) {
        Texture* texture = TextureCache::instance().addImage(ts.imagePath);
        if (texture) {
            texture->setFilter(TextureFilter::Nearest);  // tiles stay sharp when zoomed
        }
        source->textures.push_back(texture);
    }
    int z = 0;
    for (const TmxLayer& layerData : map.layers) {
        auto* layer = new TileMapLayer();
        layer->autorelease();
        layer->data_ = layerData;
        layer->source_ = source;
        layer->setName(layerData.name);
        layer->setVisible(layerData.visible);
        const float opacity = std::clamp(layerData.opacity, 0.0f, 1.0f) * layerData.tint[3] / 255;
        layer->setOpacity(uint8_t(std::lround(opacity * 255)));
        layer->setColor(Color3B(layerData.tint[0], layerData.tint[1], layerData.tint[2]));
        layer->setPosition(layerData.offsetX, -layerData.offsetY);  // the file's y runs down
        layer->setContentSize(getContentSize());
        layer->buildPieces();
        addChild(layer, z++, -1);
        layers_.push_back(layer);
    }
    return true;
}

void TileMap::visit(Renderer& renderer, const AffineTransform& parentWorld) {
    auto* sdl = layerCacheEnabled_ ? dynamic_cast<SdlRenderer*>(&renderer) : nullptr;
    if (!sdl || !isVisible()) {
        Node::visit(renderer, parentWorld);
        return;
    }
    // The map draws nothing itself, so its children go in their order.
    const AffineTransform world = parentWorld * getNodeToParentTransform();
    std::vector<TileLayerCache::Entry> run;
    // The first layer of the run whose opaque tiles fill all its cells: what is drawn over it
    // in the same place blends the same way on the picture as on the output.
    std::optional<size_t> filler;
    size_t used = 0;
    auto drawRun = [&] {
        if (run.empty()) {
            return;
        }
        if (used == caches_.size()) {
            caches_.emplace_back();
        }
        if (!caches_[used++].draw(*sdl, run)) {
            for (const TileLayerCache::Entry& e : run) {
                e.layer->draw(*sdl, e.world);
            }
        }
        run.clear();
        filler.reset();
    };
    // The calls that number the drawings come where Node::visit() would make them: the map's
    // own after its children below zero, each layer's as it joins a run. A run that the next
    // call leaves out of the output is drawn before it, while it still reaches the output.
    auto beginDraw = [&] {
        if (!run.empty() && !sdl->nextDrawShown()) {
            drawRun();
        }
        return sdl->beginDraw();
    };
    bool mapDrawn = false;
    for (Node* child : getChildren()) {
        if (!mapDrawn && child->getLocalZOrder() >= 0) {
            mapDrawn = true;
            beginDraw();
        }
        auto* layer = dynamic_cast<TileMapLayer*>(child);
        if (layer && layer->getChildren().empty() &&
            (!layer->isVisible() || layer->getDisplayedOpacity() == 0 ||
             layer->getTilesBounds().size.width <= 0)) {
            if (layer->isVisible()) {
                beginDraw();
            }
            continue;  // draws nothing, and an empty layer needs no picture
        }
        const AffineTransform layerWorld =
            layer ? world * layer->getNodeToParentTransform() : AffineTransform();
        const bool overFiller =
            layer && filler && layer->isCellShaped() && run[*filler].world == layerWorld &&
            run[*filler].layer->getTilesBounds().containsRect(layer->getTilesBounds());
        if (!layer || !layer->getChildren().empty() || !(layer->isExactInPicture() || overFiller)) {
            drawRun();
            child->visit(renderer, world);
            continue;
        }
        if (!beginDraw()) {
            continue;  // not in this part of the frame; no filler for the layers above it
        }
        run.push_back({layer, layerWorld});
        if (!filler && layer->fillsEveryCell()) {
            filler = run.size() - 1;
        }
    }
    if (!mapDrawn) {
        beginDraw();
    }
    drawRun();
    caches_.resize(used);  // pictures of runs that are no more
}

TileMapLayer* TileMap::getLayer(const std::string& name) const {
    for (TileMapLayer* layer : layers_) {
        if (layer->getLayerName() == name) {
            return layer;
        }
    }
    return nullptr;
}

}  // namespace engine
