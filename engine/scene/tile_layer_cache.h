#pragma once

#include <vector>

#include "engine/base/affine_transform.h"
#include "engine/base/color.h"
#include "engine/base/ref_ptr.h"
#include "engine/render/texture.h"

namespace engine {

class SdlRenderer;
class TileMapLayer;

// One picture of a run of tile layers drawn one right after another, made on the very pixels
// of the output they are drawn on (same size, mapping and clip), so that copying it back gives
// the pixels drawing the tiles would have given. That holds while every texel drawn onto the
// clear picture is opaque or clear, or lies within a layer of the run, in the same place, whose
// opaque tiles fill all its cells (neighbouring tiles share their edges, so they leave no pixel
// between them).
class TileLayerCache {
  public:
    struct Entry {
        TileMapLayer* layer;
        AffineTransform world;
    };

    // Draws the run from the picture, made again first when a layer, its tiles, its colour,
    // opacity or place, or the output changed. A run that changes from frame to frame (a map
    // scrolling to the next screen) is left to the caller until it holds still for a frame,
    // since a picture made for one frame costs more than drawing its tiles; only the first
    // picture is made at once. False when the caller draws the layers itself.
    bool draw(SdlRenderer& renderer, const std::vector<Entry>& run);

  private:
    struct LayerState {
        uint64_t tiles;
        AffineTransform toPixel;
        Color4B color;
        bool operator==(const LayerState&) const = default;
    };
    struct OutputState {
        const void* id = nullptr;
        Size size;
        bool clipped = false;
        Rect clip;
        bool operator==(const OutputState&) const = default;
    };
    bool remake(SdlRenderer& renderer, const std::vector<Entry>& run, const OutputState& output);

    RefPtr<Texture> picture_;
    std::vector<LayerState> layers_;
    std::vector<LayerState> now_;      // this frame's, kept to spare an allocation
    std::vector<LayerState> pending_;  // last frame's, when it differed from the picture's
    OutputState output_, pendingOutput_;
    Rect area_;  // whole pixels of the output the picture holds
    bool opaque_ = false;
    const void* noTargets_ = nullptr;  // a renderer that could not make the picture: not retried
};

}  // namespace engine
