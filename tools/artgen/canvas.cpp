/*
 * Keeps a picture as rows of RGBA bytes and draws flat, hard-edged shapes into it. The shapes work
 * out which pixels they cover and hand them to set, which alone writes the bytes and drops what
 * lies outside the picture. A write replaces the old pixel, alpha included, so callers paint from
 * back to front and can erase by drawing kClear.
 */
#include "tools/artgen/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace artgen {

Rgba shade(Rgba c, int percent) {
    auto scale = [percent](std::uint8_t v) {
        // The product is an int and the division drops the fraction: 24 at 60 gives 14. 200 at 140
        // gives 280, which the clamp holds at 255 before the cast could wrap it.
        return static_cast<std::uint8_t>(std::clamp(v * percent / 100, 0, 255));
    };
    return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

Rgba withAlpha(Rgba c, std::uint8_t a) {
    c.a = a;
    return c;
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), bytes_(static_cast<std::size_t>(width * height * 4), 0) {}

Rgba Canvas::at(int x, int y) const {
    // Reading outside gives a transparent pixel; drawCapsule relies on this to find its rim, and
    // blit to ignore parts of a rectangle beyond the source.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return kClear;
    }
    const std::uint8_t* p = &bytes_[static_cast<std::size_t>((y * width_ + x) * 4)];
    return {p[0], p[1], p[2], p[3]};
}

void Canvas::set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    std::uint8_t* p = &bytes_[static_cast<std::size_t>((y * width_ + x) * 4)];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Canvas::fill(int x, int y, int w, int h, Rgba c) {
    for (int yy = y; yy < y + h; ++yy) {
        for (int xx = x; xx < x + w; ++xx) {
            set(xx, yy, c);
        }
    }
}

void Canvas::outline(int x, int y, int w, int h, Rgba c) {
    fill(x, y, w, 1, c);
    fill(x, y + h - 1, w, 1, c);
    fill(x, y, 1, h, c);
    fill(x + w - 1, y, 1, h, c);
}

void Canvas::panel(int x, int y, int w, int h, Rgba c, int borderPercent) {
    fill(x, y, w, h, c);
    outline(x, y, w, h, shade(c, borderPercent));
}

void Canvas::ellipse(float cx, float cy, float rx, float ry, Rgba c) {
    if (rx <= 0 || ry <= 0) {
        return;
    }
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y) {
        for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
            // The half moves the test to the pixel's centre: with cx 32 and rx 3 the widest row
            // covers x 29 to 34.
            float dx = (x + 0.5f - cx) / rx;
            float dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) {
                set(x, y, c);
            }
        }
    }
}

void Canvas::ring(float cx, float cy, float r, float thickness, Rgba c) {
    float inner = r - thickness;
    for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y) {
        for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
            float dx = x + 0.5f - cx;
            float dy = y + 0.5f - cy;
            float d2 = dx * dx + dy * dy;
            if (d2 <= r * r && d2 >= inner * inner) {
                set(x, y, c);
            }
        }
    }
}

void Canvas::triangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba c) {
    // Twice the signed area of the triangle a, b, p; the sign tells on which side of the edge p
    // lies.
    auto edge = [](float ax, float ay, float bx, float by, float px, float py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    int minX = static_cast<int>(std::floor(std::min({x0, x1, x2})));
    int maxX = static_cast<int>(std::ceil(std::max({x0, x1, x2})));
    int minY = static_cast<int>(std::floor(std::min({y0, y1, y2})));
    int maxY = static_cast<int>(std::ceil(std::max({y0, y1, y2})));
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            float px = x + 0.5f;
            float py = y + 0.5f;
            float e0 = edge(x0, y0, x1, y1, px, py);
            float e1 = edge(x1, y1, x2, y2, px, py);
            float e2 = edge(x2, y2, x0, y0, px, py);
            // Either sign will do, so corners may come in either winding, as mirrored ears and
            // wings need. A centre exactly on an edge gives 0 and counts as inside.
            bool allPos = e0 >= 0 && e1 >= 0 && e2 >= 0;
            bool allNeg = e0 <= 0 && e1 <= 0 && e2 <= 0;
            if (allPos || allNeg) {
                set(x, y, c);
            }
        }
    }
}

void Canvas::line(int x0, int y0, int x1, int y1, Rgba c) {
    int dx = std::abs(x1 - x0);
    int dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1;
    int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) {
            break;
        }
        // Taken once, before err changes, so both tests below can pass in one turn and make a
        // diagonal step. From (0, 0) to (3, 1) the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::blit(const Canvas& src, int x, int y) {
    blit(src, 0, 0, src.width(), src.height(), x, y);
}

void Canvas::blit(const Canvas& src, int sx, int sy, int w, int h, int x, int y) {
    for (int yy = 0; yy < h; ++yy) {
        for (int xx = 0; xx < w; ++xx) {
            Rgba c = src.at(sx + xx, sy + yy);
            // Transparent source pixels leave the target as it was, so cut-out art can be laid
            // over a picture.
            if (c.a != 0) {
                set(x + xx, y + yy, c);
            }
        }
    }
}

}  // namespace artgen
