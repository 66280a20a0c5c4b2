#include "engine/scene/tile_map.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/create.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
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

}  // namespace

uint32_t TileMapLayer::getTileGIDAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= data_.width || y >= data_.height) {
        return 0;
    }
    return data_.cells[size_t(y) * data_.width + x] & ~kTileFlagMask;
}

void TileMapLayer::draw(Renderer& renderer, const AffineTransform& world) {
    Color4B color(getDisplayedColor(), getDisplayedOpacity());
    if (color.a == 0) {
        return;
    }
    for (const Piece& p : pieces_) {
        renderer.drawTexture(world, *p.texture, p.rect, p.texels, color);
    }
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
    for (const TmxTileset& ts : map.tilesets) {
        Texture* texture = TextureCache::instance().addImage(ts.imagePath);
        if (texture) {
            texture->setFilter(TextureFilter::Nearest);  // tiles stay sharp when zoomed
        }
        tilesetTextures_.push_back(texture);
    }
    int z = 0;
    for (const TmxLayer& layerData : map.layers) {
        auto* layer = new TileMapLayer();
        layer->autorelease();
        layer->data_ = layerData;
        layer->setName(layerData.name);
        layer->setVisible(layerData.visible);
        layer->setOpacity(uint8_t(std::lround(std::clamp(layerData.opacity, 0.0f, 1.0f) * 255)));
        layer->setContentSize(getContentSize());
        for (int y = 0; y < layerData.height; ++y) {
            for (int x = 0; x < layerData.width; ++x) {
                uint32_t raw = layerData.cells[size_t(y) * layerData.width + x];
                uint32_t gid = raw & ~kTileFlagMask;
                if (gid == 0) {
                    continue;
                }
                // The tileset with the largest first id not above the cell's id.
                int chosen = -1;
                for (size_t i = 0; i < map.tilesets.size(); ++i) {
                    if (map.tilesets[i].firstGid <= gid &&
                        (chosen < 0 || map.tilesets[i].firstGid > map.tilesets[chosen].firstGid)) {
                        chosen = int(i);
                    }
                }
                if (chosen < 0 || !tilesetTextures_[chosen]) {
                    continue;
                }
                const TmxTileset& ts = map.tilesets[chosen];
                Texture* texture = tilesetTextures_[chosen].get();
                int tw = ts.tileWidth > 0 ? ts.tileWidth : map.tileWidth;
                int th = ts.tileHeight > 0 ? ts.tileHeight : map.tileHeight;
                int columns = ts.columns > 0
                                  ? ts.columns
                                  : (texture->getPixelsWide() - 2 * ts.margin + ts.spacing) /
                                        (tw + ts.spacing);
                if (columns <= 0) {
                    continue;
                }
                uint32_t index = gid - ts.firstGid;
                float tx = float(ts.margin + int(index % columns) * (tw + ts.spacing));
                float ty = float(ts.margin + int(index / columns) * (th + ts.spacing));
                if (tx + tw > texture->getPixelsWide() || ty + th > texture->getPixelsHigh()) {
                    continue;
                }
                // Tiles sit on the bottom-left of their cell.
                Rect rect(float(x * map.tileWidth), float((map.height - 1 - y) * map.tileHeight),
                          float(tw), float(th));
                layer->pieces_.push_back(
                    {texture, rect, tileTexels(tx, ty, float(tw), float(th), raw & kTileFlagMask)});
            }
        }
        addChild(layer, z++, -1);
        layers_.push_back(layer);
    }
    return true;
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
