#pragma once

#include <array>
#include <cstdint>

#include "engine/base/affine_transform.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

class Texture;

// Texel positions (origin top-left, y down) drawn at a quad's bottom-left, bottom-right,
// top-right and top-left corners; flips and rotated sheet pieces are orders of these.
using QuadTexels = std::array<Vec2, 4>;

// What the scene graph draws through. Coordinates are a node's local space mapped by its
// world transform into design points (origin bottom-left, y up); the back end maps design
// points to pixels. Back ends add textured quads for sprites and labels.
class Renderer {
  public:
    virtual ~Renderer() = default;

    // Fills local rectangle `rect` (non-negative size) mapped by `world`.
    virtual void fillRect(const AffineTransform& world, const Rect& rect, const Color4B& color) = 0;
    // Vertical gradient: `bottom` along the rectangle's lower edge, `top` along its upper edge.
    virtual void fillVerticalGradient(const AffineTransform& world, const Rect& rect,
                                      const Color4B& bottom, const Color4B& top) = 0;
    // Draws `texels` of `texture` onto local rectangle `rect` mapped by `world`, every texel
    // multiplied by `color`.
    virtual void drawTexture(const AffineTransform& /*world*/, Texture& /*texture*/,
                             const Rect& /*rect*/, const QuadTexels& /*texels*/,
                             const Color4B& /*color*/) {}
    // Limits drawing to a design-point rectangle until the matching popClip(); clips nest.
    virtual void pushClip(const Rect& /*designRect*/) {}
    virtual void popClip() {}
    // Stands for draws whose whole content `stamp` names (unique among such contents and
    // renewed with every change), mapped by `world` and tinted by `color`. A renderer that
    // only tells frames apart takes it in their place and returns true; the others return
    // false and are given the draws.
    virtual bool drawStamped(uint64_t /*stamp*/, const AffineTransform& /*world*/,
                             const Color4B& /*color*/) {
        return false;
    }
    // Called by each node before it draws itself, in drawing order, on every renderer alike, so
    // the calls number a frame's drawings the same way whoever draws it. False: leave that
    // drawing out (this renderer draws only a part of the frame).
    virtual bool beginDraw() { return true; }
};

}  // namespace engine
