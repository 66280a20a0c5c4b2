/*
 * Builds, combines and inverts 2D affine maps as plain values with no shared state. The products
 * follow the header's column layout, so a and b are the image of the x axis, c and d that of the y
 * axis.
 */
#include "engine/base/affine_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

AffineTransform AffineTransform::translation(float x, float y) {
    return {1, 0, 0, 1, x, y};
}

AffineTransform AffineTransform::scaling(float sx, float sy) {
    return {sx, 0, 0, sy, 0, 0};
}

AffineTransform AffineTransform::rotation(float radians) {
    float cs = std::cos(radians);
    float sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

// Order matters: translation(10, 0) * scaling(2, 2) sends x = 3 to 16, the reverse product sends
// it to 26.
AffineTransform AffineTransform::operator*(const AffineTransform& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Rect AffineTransform::apply(const Rect& r) const {
    Vec2 p[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                 apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    // Seeded from a real corner rather than zero, which would stretch the box to the origin.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<AffineTransform> AffineTransform::inverted() const {
    double det = double(a) * d - double(b) * c;
    // det is the factor by which areas change, so tiny scales are refused too: 1e-7 on both axes
    // gives about 1e-14.
    if (std::fabs(det) < 1e-12) {
        return std::nullopt;
    }
    double inv = 1.0 / det;
    AffineTransform r;
    r.a = float(d * inv);
    r.b = float(-b * inv);
    r.c = float(-c * inv);
    r.d = float(a * inv);
    // Undoes the shift after the linear part is inverted: scale 2 with tx 6 gives det 4 and tx (0
    // - 12) / 4 = -3.
    r.tx = float((double(c) * ty - double(d) * tx) * inv);
    r.ty = float((double(b) * tx - double(a) * ty) * inv);
    return r;
}

}  // namespace engine
