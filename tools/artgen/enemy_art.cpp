/*
 * Paints the battle pictures from flat canvas shapes, back to front. drawEnemy calls drawShape
 * twice with a different box for each frame, and drawShape places everything relative to that box,
 * so one layout serves both frame sizes and the squashed step. The last battle's back and eye are
 * drawn at fixed pixel positions instead.
 */
#include "tools/artgen/enemy_art.h"

namespace artgen {
namespace {

// In pixels of the whole picture, with (x, y) the top left corner; the second frame's offset is
// already in x.
struct Box {
    float x, y, w, h;
};

void drawEyes(Canvas& c, float cx, float cy, float spread, float size) {
    for (float dx : {-spread, spread}) {
        c.disc(cx + dx, cy, size, kWhite);
        // The pupil sits a little low but stays within the white: at size 2 its radius is 1 and
        // its centre 0.6 down, so it ends at 1.6.
        c.disc(cx + dx, cy + size * 0.3f, size * 0.5f, kInk);
    }
}

void drawShape(Canvas& c, EnemyShape shape, Rgba colour, Box b) {
    const Rgba dark = shade(colour, 60);
    const float cx = b.x + b.w / 2;
    // Widths follow u and most heights follow b.h, so the squash stretches one and shrinks the
    // other. At frameSize 32, u is 1 in the first frame and 28 / 24, about 1.17, in the second.
    const float u = b.w / 24;  // shapes are laid out on a 24-unit box
    switch (shape) {
        case EnemyShape::Blob:
            c.ellipse(cx, b.y + b.h * 0.6f, b.w / 2, b.h * 0.4f, dark);
            // One unit smaller than the dark ellipse beneath it, which leaves a dark rim.
            c.ellipse(cx, b.y + b.h * 0.6f, b.w / 2 - u, b.h * 0.4f - u, colour);
            c.ellipse(cx - 5 * u, b.y + b.h * 0.45f, 3 * u, 2 * u, shade(colour, 140));
            drawEyes(c, cx, b.y + b.h * 0.6f, 4 * u, 2 * u);
            break;
        case EnemyShape::Humanoid:
            // Drawn before the torso, which covers the middle: 20 units against 14 leave 3 showing
            // on each side.
            c.fill(int(b.x + 2 * u), int(b.y + b.h * 0.4f), int(20 * u), int(4 * u), dark);  // arms
            c.fill(int(cx - 7 * u), int(b.y + b.h * 0.35f), int(14 * u), int(b.h * 0.45f), colour);
            c.fill(int(cx - 6 * u), int(b.y + b.h * 0.8f), int(4 * u), int(b.h * 0.2f), dark);
            c.fill(int(cx + 2 * u), int(b.y + b.h * 0.8f), int(4 * u), int(b.h * 0.2f), dark);
            c.disc(cx, b.y + b.h * 0.2f, b.h * 0.2f, colour);
            c.triangle(cx - 7 * u, b.y + b.h * 0.1f, cx - 11 * u, b.y, cx - 4 * u,
                       b.y + b.h * 0.05f,
                       dark);  // ears
            c.triangle(cx + 7 * u, b.y + b.h * 0.1f, cx + 11 * u, b.y, cx + 4 * u,
                       b.y + b.h * 0.05f, dark);
            drawEyes(c, cx, b.y + b.h * 0.2f, 2.5f * u, 1.5f * u);
            break;
        case EnemyShape::Mushroom:
            // The cap is the upper half of an ellipse; the stem stands under it.
            c.ellipse(cx, b.y + b.h * 0.45f, b.w / 2, b.h * 0.35f, colour);
            // Wipes the cap's lower half, which reaches down to 0.8 of the height. It has to come
            // before the stem and eyes, or it would erase them too.
            c.fill(int(b.x), int(b.y + b.h * 0.45f), int(b.w), int(b.h * 0.4f), kClear);
            c.fill(int(cx - 4 * u), int(b.y + b.h * 0.45f), int(8 * u), int(b.h * 0.55f),
                   {235, 225, 200});
            c.disc(cx - 5 * u, b.y + b.h * 0.3f, 2 * u, kWhite);
            c.disc(cx + 4 * u, b.y + b.h * 0.22f, 1.5f * u, kWhite);
            drawEyes(c, cx, b.y + b.h * 0.65f, 2 * u, 1.2f * u);
            break;
        case EnemyShape::Ghost:
            c.disc(cx, b.y + b.h * 0.35f, b.w * 0.35f, colour);
            c.fill(int(cx - b.w * 0.35f), int(b.y + b.h * 0.35f), int(b.w * 0.7f), int(b.h * 0.5f),
                   colour);
            for (int i = 0; i < 3; ++i) {  // ragged tail
                float tx = cx - b.w * 0.35f + i * b.w * 0.7f / 3;
                c.triangle(tx, b.y + b.h * 0.85f, tx + b.w * 0.7f / 3, b.y + b.h * 0.85f,
                           tx + b.w * 0.35f / 3, b.y + b.h, colour);
            }
            drawEyes(c, cx, b.y + b.h * 0.35f, 3 * u, 2 * u);
            break;
        case EnemyShape::Spiky:
            for (int i = 0; i < 8; ++i) {
                // The tips run clockwise from the top: i = 0 gives (0, -1), 1 gives (1, -1), 2
                // gives (1, 0), and so on to 7 at (-1, -1).
                float ax = (i % 4 == 0) ? 0.0f : (i < 4 ? 1.0f : -1.0f);
                float ay = (i % 4 == 2) ? 0.0f : ((i < 2 || i > 6) ? -1.0f : 1.0f);
                c.triangle(cx + ax * b.w / 2, b.y + b.h / 2 + ay * b.h / 2, cx - 4 * u,
                           b.y + b.h / 2, cx + 4 * u, b.y + b.h / 2, dark);
                // A second triangle with an upright base, because the sideways tips (i = 2 and 6)
                // lie in line with the first one's base and would give it no area.
                c.triangle(cx + ax * b.w / 2, b.y + b.h / 2 + ay * b.h / 2, cx,
                           b.y + b.h / 2 - 4 * u, cx, b.y + b.h / 2 + 4 * u, dark);
            }
            c.disc(cx, b.y + b.h / 2, b.w * 0.33f, colour);
            drawEyes(c, cx, b.y + b.h / 2, 3 * u, 2 * u);
            break;
    }
}

}  // namespace

Canvas drawEnemy(EnemyShape shape, Rgba colour, int frameSize) {
    Canvas picture(frameSize * 2, frameSize);
    // The boxes are laid out on a 32-unit frame. Both end at 30 units (4 + 26 and 8 + 22), so the
    // feet stay level when the frames flip; at frameSize 48 that is pixel 45.
    const float s = frameSize / 32.0f;
    drawShape(picture, shape, colour, {4 * s, 4 * s, 24 * s, 26 * s});
    // Frame 1: wider and lower, standing on the same ground line.
    drawShape(picture, shape, colour, {frameSize + 2 * s, 8 * s, 28 * s, 22 * s});
    return picture;
}

Canvas drawLastBattleBack() {
    Canvas c(160, 76);
    const Rgba mist{70, 30, 100, 255};
    c.ellipse(80, 40, 78, 34, shade(mist, 60));
    c.ellipse(80, 40, 74, 30, mist);
    for (int i = 0; i < 5; ++i) {
        // Centres run from x 24 to 136 in steps of 28, with y 18 and 58 in turn; the first and
        // last discs bulge past the ellipse's outline.
        c.disc(24.0f + i * 28, 18.0f + (i % 2) * 40, 12, shade(mist, 130));
    }
    return c;
}

Canvas drawLastBattleEye(bool open) {
    Canvas c(64, 32);
    const Rgba lid{90, 20, 60, 255};
    c.ellipse(32, 16, 30, 14, lid);
    if (open) {
        c.ellipse(32, 16, 24, 10, {240, 230, 200});
        c.disc(32, 16, 8, {200, 30, 40});
        c.disc(32, 16, 3, kInk);
    } else {
        // The slit covers x 6 to 57, inside the lid, which spans 2 to 62.
        c.fill(6, 15, 52, 2, kInk);
    }
    return c;
}

}  // namespace artgen
