/*
 * Points, sizes and rectangles as small float values. Rect stores an origin and a size that may be
 * negative; its tests go through the getMin and getMax methods, which put the edges in order
 * first.
 */
#pragma once

#include <cmath>

namespace engine {

// A point or a displacement in design points (origin bottom-left, y up).
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares floats exactly, so two results that differ by rounding are unequal.
    constexpr bool operator==(const Vec2& o) const = default;

    // hypot avoids overflow in the intermediate squares of large coordinates.
    float length() const { return std::hypot(x, y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size& o) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    // Taking the smaller end handles a negative width: origin 10 with width -4 spans 6 to 10.
    float getMinX() const { return std::fmin(origin.x, origin.x + size.width); }
    float getMaxX() const { return std::fmax(origin.x, origin.x + size.width); }
    float getMinY() const { return std::fmin(origin.y, origin.y + size.height); }
    float getMaxY() const { return std::fmax(origin.y, origin.y + size.height); }
    // Needs no ordering of edges: origin 10 with width -4 gives 8 either way.
    Vec2 getCenter() const { return {origin.x + size.width * 0.5f, origin.y + size.height * 0.5f}; }

    // Edges count as inside.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Shared edges are allowed, so a rectangle contains itself.
    bool containsRect(const Rect& r) const {
        return getMinX() <= r.getMinX() && getMinY() <= r.getMinY() && getMaxX() >= r.getMaxX() &&
               getMaxY() >= r.getMaxY();
    }
    // Two rectangles are apart only when one ends strictly before the other begins on some axis.
    // Touching counts as meeting: spans 0..10 and 10..20 intersect.
    bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // Smallest rectangle holding both.
    Rect unionWith(const Rect& r) const;
    // Compares the stored fields, not the area covered: (0, 0, 4, 4) and (4, 4, -4, -4) span the
    // same square yet are unequal.
    constexpr bool operator==(const Rect& o) const = default;
};

// The result has its edges in order, even from negative sizes. An empty rectangle still counts as
// a point: a default Rect joined with (5, 5, 2, 2) gives (0, 0, 7, 7).
inline Rect Rect::unionWith(const Rect& r) const {
    float x0 = std::fmin(getMinX(), r.getMinX());
    float y0 = std::fmin(getMinY(), r.getMinY());
    float x1 = std::fmax(getMaxX(), r.getMaxX());
    float y1 = std::fmax(getMaxY(), r.getMaxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
