#pragma once

#include <array>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/ref_ptr.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

// Texel corners (bottom-left, bottom-right, top-right, top-left of the picture) of the part
// `sub` of a picture stored at `rect` of its texture. `sub` is in the picture's own texels
// (top-left origin); a rotated picture is stored turned 90 degrees clockwise, so it occupies
// rect.size swapped.
QuadTexels texelsOf(const Rect& rect, bool rotated, const Rect& sub);

// A named piece of a texture: its rectangle, whether it is stored rotated, and how it sits in
// the untrimmed picture.
class SpriteFrame : public Ref {
  public:
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated = false,
                               const Vec2& offset = {}, const Size& originalSize = {});

    Texture* getTexture() const { return texture_.get(); }
    // Texels, the picture's size when not rotated.
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    // Trimmed centre minus untrimmed centre, y up.
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

  private:
    SpriteFrame() = default;
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
