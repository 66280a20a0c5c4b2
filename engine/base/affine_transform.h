#pragma once

#include <optional>

#include "engine/base/geometry.h"

namespace engine {

// 2D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y);
    static AffineTransform scaling(float sx, float sy);
    // Counter-clockwise by the given radians (y up).
    static AffineTransform rotation(float radians);

    // (this · other): other is applied first, then this.
    AffineTransform operator*(const AffineTransform& other) const;
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Image of a rectangle: the axis-aligned box around its four corners.
    Rect apply(const Rect& r) const;
    // None when the map is degenerate (a zero scale), which then hits nothing.
    std::optional<AffineTransform> inverted() const;

    bool operator==(const AffineTransform& o) const = default;
};

}  // namespace engine
