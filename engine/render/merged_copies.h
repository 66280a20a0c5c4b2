#pragma once

#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/texture.h"

namespace engine {

// A run of blended copies of pictures, each one to one on the output, drawn as one copy of a
// picture composed from them in memory: every copy tinted and faded by its colour as the
// software renderer does, laid over the ones before it. The pixels drawn are the same; their
// values may differ from copying one by one by blend rounding only (the copies round once
// per blend, the picture blends once). The picture holds only what lands on the output. It is
// made again when a copy's picture, texels, colour or place relative to the others changes; a
// run that changes from frame to frame is left to the copies until it holds still for a frame.
class MergedCopies {
  public:
    struct Copy {
        Texture* texture;
        Rect rect;
        QuadTexels texels;
        Color4B color;
    };

    // False when the run cannot be drawn as one picture this frame: the caller copies it.
    bool draw(SdlRenderer& renderer, const AffineTransform& world, const std::vector<Copy>& run);
    // The picture last made, or nullptr.
    const Texture* picture() const { return picture_.get(); }

  private:
    struct Placed {
        RefPtr<Texture> texture;
        SdlRenderer::PixelCopy at;  // x, y relative to the picture's top-left pixel
        Color4B color;
        bool operator==(const Placed& o) const;
    };
    // Fills now_ and origin_; false when a copy is not one to one or its texels are unknown.
    bool place(SdlRenderer& renderer, const AffineTransform& world, const std::vector<Copy>& run);
    void compose();

    std::vector<Placed> now_, pending_, kept_;
    int originX_ = 0, originY_ = 0, width_ = 0, height_ = 0;
    RefPtr<Texture> picture_;
};

}  // namespace engine
