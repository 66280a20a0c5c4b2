#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

inline constexpr Rgba kClear{0, 0, 0, 0};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kLightGrey{200, 200, 200, 255};
inline constexpr Rgba kInk{24, 24, 32, 255};

// Scales the colour channels by percent (alpha kept): 60 darkens, 140 lightens.
Rgba shade(Rgba c, int percent);
Rgba withAlpha(Rgba c, std::uint8_t a);

// An RGBA picture, transparent when made. Every drawing call clips to the picture, so
// painters can draw shapes that run over the edge.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    Rgba at(int x, int y) const;

    void set(int x, int y, Rgba c);
    void fill(int x, int y, int w, int h, Rgba c);
    void fillAll(Rgba c) { fill(0, 0, width_, height_, c); }
    void outline(int x, int y, int w, int h, Rgba c);
    // A flat colour with a 1 px border of the colour darkened.
    void panel(int x, int y, int w, int h, Rgba c, int borderPercent = 60);
    // Pixels whose centre lies inside the ellipse with centre (cx, cy) and radii (rx, ry).
    void ellipse(float cx, float cy, float rx, float ry, Rgba c);
    void disc(float cx, float cy, float r, Rgba c) { ellipse(cx, cy, r, r, c); }
    void ring(float cx, float cy, float r, float thickness, Rgba c);
    // Pixels whose centre lies inside the triangle.
    void triangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba c);
    void line(int x0, int y0, int x1, int y1, Rgba c);
    // Copies src with its alpha (no blending: opaque art on transparency).
    void blit(const Canvas& src, int x, int y);
    // Copies the rectangle (sx, sy, w, h) of src to (x, y).
    void blit(const Canvas& src, int sx, int sy, int w, int h, int x, int y);

  private:
    int width_;
    int height_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace artgen
