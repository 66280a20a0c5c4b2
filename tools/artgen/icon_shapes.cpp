/*
 * Builds each icon from a few canvas shapes in one colour. Details such as a book's spine or a
 * disk's label are holes made by filling with kClear, which also erases whatever the target
 * already held there. The capsule and the person are drawn on a scratch canvas first and then
 * blitted, so that parts can be left out or cut at the box without touching the target. Integer
 * divisions keep edges on whole pixels.
 */
#include "tools/artgen/icon_shapes.h"

#include <cmath>

namespace artgen {

void drawCapsule(Canvas& c, int x, int y, int w, int h, CapsulePart part, Rgba colour) {
    // A horizontal pill: the top half on the left, the bottom half on the right.
    const float r = h / 2.0f;
    // The middle column belongs to the right half: at w 24 the left half is columns 0 to 11.
    const int mid = w / 2;
    Canvas pill(w, h);
    pill.disc(r, r, r, colour);
    pill.disc(w - r, r, r, colour);
    pill.fill(static_cast<int>(r), 0, w - 2 * static_cast<int>(r), h, colour);
    // The full pill serves as a mask. Pixels beyond the canvas read as transparent, so those on
    // the box's edge count as border below.
    auto inside = [&](int xx, int yy) { return pill.at(xx, yy).a != 0; };
    Canvas out(w, h);
    for (int yy = 0; yy < h; ++yy) {
        for (int xx = 0; xx < w; ++xx) {
            if (!inside(xx, yy)) {
                continue;
            }
            bool left = xx < mid;
            bool border = !inside(xx - 1, yy) || !inside(xx + 1, yy) || !inside(xx, yy - 1) ||
                          !inside(xx, yy + 1) || xx == mid;
            // Imperfect keeps the left half solid and only the rim of the right half, so it looks
            // half empty.
            bool keep = part == CapsulePart::Whole || (part == CapsulePart::Top && left) ||
                        (part == CapsulePart::Bottom && !left) ||
                        (part == CapsulePart::Imperfect && (left || border));
            if (keep) {
                // The whole pill gets a darker seam where its halves meet.
                out.set(xx, yy,
                        part == CapsulePart::Whole && xx == mid ? shade(colour, 80) : colour);
            }
        }
    }
    c.blit(out, x, y);
}

void drawStar(Canvas& c, float cx, float cy, float radius, Rgba colour) {
    const float pi = 3.14159265f;
    float px[10], py[10];
    for (int i = 0; i < 10; ++i) {
        float r = i % 2 == 0 ? radius : radius * 0.45f;
        // Starts straight up, as y grows downwards, and turns 36 degrees a step. With radius 10,
        // point 0 is 10 above the centre and point 1, an inner one at 4.5, lies about 2.6 right
        // and 3.6 up.
        float angle = -pi / 2 + i * pi / 5;
        px[i] = cx + r * std::cos(angle);
        py[i] = cy + r * std::sin(angle);
    }
    for (int i = 0; i < 10; ++i) {
        // Wraps from point 9 to point 0 to close the fan of triangles around the centre.
        int j = (i + 1) % 10;
        c.triangle(cx, cy, px[i], py[i], px[j], py[j], colour);
    }
}

void drawArrow(Canvas& c, int x, int y, int w, int h, int direction, Rgba colour) {
    const float fx = x, fy = y, fw = w, fh = h;
    switch (direction) {
        case 0:  // up: head on top, shaft below
            c.triangle(fx + fw / 2, fy, fx, fy + fh * 0.6f, fx + fw, fy + fh * 0.6f, colour);
            // Taking a third off each side keeps the shaft centred: w 20 gives 6, 8, 6. The start
            // is rounded down, so no empty row opens under the head.
            c.fill(x + w / 3, y + h * 6 / 10, w - 2 * (w / 3), h - h * 6 / 10, colour);
            break;
        case 1:  // down: a plain wedge, widest at the top
            c.triangle(fx, fy, fx + fw, fy, fx + fw / 2, fy + fh, colour);
            break;
        case 2:
            c.triangle(fx, fy + fh / 2, fx + fw * 0.6f, fy, fx + fw * 0.6f, fy + fh, colour);
            c.fill(x + w * 6 / 10, y + h / 3, w - w * 6 / 10, h - 2 * (h / 3), colour);
            break;
        // Right, and also any value outside 0 to 3.
        default:
            c.triangle(fx + fw, fy + fh / 2, fx + fw * 0.4f, fy, fx + fw * 0.4f, fy + fh, colour);
            c.fill(x, y + h / 3, w * 4 / 10, h - 2 * (h / 3), colour);
            break;
    }
}

void drawCross(Canvas& c, int x, int y, int size, int thickness, Rgba colour) {
    // Each turn adds a line on either side of both diagonals, pulled in so that it stays in the
    // box. At t = 0 the two coincide, so thickness 2 gives three lines per diagonal.
    for (int t = 0; t < thickness; ++t) {
        c.line(x + t, y, x + size - 1, y + size - 1 - t, colour);
        c.line(x, y + t, x + size - 1 - t, y + size - 1, colour);
        c.line(x + size - 1 - t, y, x, y + size - 1 - t, colour);
        c.line(x + size - 1, y + t, x + t, y + size - 1, colour);
    }
}

void drawPlus(Canvas& c, int x, int y, int size, int thickness, Rgba colour) {
    // An odd difference puts the bar nearer the top left: size 16 with thickness 3 leaves 6 before
    // and 7 after.
    c.fill(x, y + (size - thickness) / 2, size, thickness, colour);
    c.fill(x + (size - thickness) / 2, y, thickness, size, colour);
}

void drawMinus(Canvas& c, int x, int y, int size, int thickness, Rgba colour) {
    c.fill(x, y + (size - thickness) / 2, size, thickness, colour);
}

void drawPerson(Canvas& c, int x, int y, int size, Rgba colour) {
    float s = size;
    Canvas figure(size, size);  // the body's ellipse is cut flat at the box's bottom edge
    figure.disc(s / 2, s * 0.28f, s * 0.2f, colour);
    // Starts at 0.53 of the size, just under the head, which ends at 0.48, so a thin gap parts
    // them.
    figure.ellipse(s / 2, s * 0.95f, s * 0.38f, s * 0.42f, colour);
    c.blit(figure, x, y);
}

void drawEnvelope(Canvas& c, int x, int y, int w, int h, Rgba colour) {
    c.outline(x, y, w, h, colour);
    c.outline(x + 1, y + 1, w - 2, h - 2, colour);
    c.line(x + 1, y + 1, x + w / 2, y + h / 2 + 1, colour);
    // (w - 1) / 2 mirrors the left line's w / 2: at w 20 the flap's lines end in columns 10 and 9,
    // at w 21 both in 10.
    c.line(x + w - 2, y + 1, x + (w - 1) / 2, y + h / 2 + 1, colour);
}

void drawBook(Canvas& c, int x, int y, int w, int h, Rgba colour) {
    c.fill(x, y, w, h, colour);
    c.fill(x + 3, y + 1, 1, h - 2, kClear);  // the spine
    // Lines of text, 4 pixels apart: h 20 puts them at 4, 8, 12 and 16.
    for (int yy = y + 4; yy < y + h - 3; yy += 4) {
        c.fill(x + 6, yy, w - 9, 1, kClear);
    }
}

void drawBag(Canvas& c, int x, int y, int size, Rgba colour) {
    float s = size;
    c.ring(x + s / 2, y + s * 0.3f, s * 0.2f, 2, colour);
    // Covers the ring from its centre down, so only the upper arc is left as a handle.
    c.fill(x + size / 8, y + size * 3 / 10, size - size / 4, size * 7 / 10, colour);
    c.fill(x + size / 2 - 1, y + size / 2, 2, size / 4, kClear);
}

void drawMagnifier(Canvas& c, int x, int y, int size, Rgba colour) {
    float s = size;
    // At 45 degrees the rim lies about 0.63 of the size from the corner, so a handle starting at
    // 0.6 joins it.
    c.ring(x + s * 0.4f, y + s * 0.4f, s * 0.33f, 3, colour);
    for (int t = 0; t < 3; ++t) {
        c.line(x + size * 6 / 10 + t, y + size * 6 / 10, x + size - 2 + t, y + size - 2, colour);
    }
}

void drawDoor(Canvas& c, int x, int y, int w, int h, Rgba colour) {
    c.outline(x, y, w, h, colour);
    c.outline(x + 1, y + 1, w - 2, h - 2, colour);
    c.fill(x + w - 5, y + h / 2, 2, 2, colour);
}

void drawBars(Canvas& c, int x, int y, int w, int h, bool descending, Rgba colour) {
    const int rows = 4;
    const int step = h / rows;
    for (int i = 0; i < rows; ++i) {
        // At w 20 the descending lengths are 20, 16, 12 and 8.
        int len = descending ? w - i * w / (rows + 1) : w;
        // Two pixels of each step stay empty as a gap, so h must be at least 12 for anything to
        // show.
        c.fill(x, y + i * step, len, step - 2, colour);
    }
}

void drawPotion(Canvas& c, int x, int y, int size, Rgba colour) {
    float s = size;
    c.fill(x + size * 4 / 10, y, size / 5, size * 4 / 10, colour);
    c.disc(x + s / 2, y + s * 0.65f, s * 0.35f, colour);
    // The lip, one pixel wider than the neck on both sides.
    c.fill(x + size * 4 / 10 - 1, y, size / 5 + 2, 2, colour);
}

void drawDisk(Canvas& c, int x, int y, int size, Rgba colour) {
    c.fill(x, y, size, size, colour);
    c.fill(x + size / 4, y + 1, size / 2, size * 3 / 10, kClear);
    c.fill(x + size / 5, y + size * 6 / 10, size * 3 / 5, size * 3 / 10, kClear);
}

}  // namespace artgen
