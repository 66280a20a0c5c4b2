#include "tools/artgen/character_sheet.h"

namespace artgen {
namespace {

constexpr Rgba kSkin{250, 214, 176};

// Eye columns by direction; up shows the back of the head (no eyes).
struct EyePlace {
    int left, right;
};
constexpr EyePlace kEyes[4] = {{7, 10}, {-1, -1}, {5, 8}, {9, 12}};

void drawPerson(Canvas& c, int x, int y, const Figure& f, int direction, int step) {
    Rgba outlineColour = shade(f.body, 55);
    if (f.wings) {
        int flap = step == 0 ? 0 : 2;
        c.triangle(x + 4, y + 9, x + 0, y + 4 + flap, x + 0, y + 14 - flap, shade(f.body, 80));
        c.triangle(x + 13, y + 9, x + 17, y + 4 + flap, x + 17, y + 14 - flap, shade(f.body, 80));
    }
    // Head: hair on top, a face below it (the back of the head is all hair).
    c.fill(x + 4, y + 2, 10, 8, direction == 1 ? f.hair : kSkin);
    c.fill(x + 4, y + 2, 10, 3, f.hair);
    if (direction == 2) {
        c.fill(x + 11, y + 2, 3, 7, f.hair);
    } else if (direction == 3) {
        c.fill(x + 4, y + 2, 3, 7, f.hair);
    }
    c.outline(x + 4, y + 2, 10, 8, outlineColour);
    // Body block in the character's colour.
    c.panel(x + 3, y + 10, 12, 5, f.body, 55);
    // Feet: frame 1 has them one pixel over, so stepping shows.
    c.fill(x + 5 + step, y + 15, 3, 2, outlineColour);
    c.fill(x + 10 + step, y + 15, 3, 2, outlineColour);
    const EyePlace& eyes = kEyes[direction];
    if (eyes.left >= 0) {
        c.fill(x + eyes.left, y + 7, 1, 2, kInk);
        c.fill(x + eyes.right, y + 7, 1, 2, kInk);
    }
}

void drawAnimal(Canvas& c, int x, int y, const Figure& f, int direction, int step) {
    Rgba outlineColour = shade(f.body, 55);
    bool side = direction >= 2;
    int bodyW = side ? 14 : 10;
    int bodyX = x + (kCell - bodyW) / 2;
    c.panel(bodyX, y + 8, bodyW, 6, f.body, 55);
    // Legs alternate with the step.
    for (int i = 0; i < 4; ++i) {
        int legX = bodyX + 1 + i * (bodyW - 3) / 3;
        int lift = (i + step) % 2;
        c.fill(legX, y + 14, 2, 3 - lift, outlineColour);
    }
    // Head: towards the facing side, in the middle when facing down or up.
    int headX = direction == 2 ? x + 1 : direction == 3 ? x + 9 : x + 5;
    c.panel(headX, y + 2, 8, 7, f.body, 55);
    c.fill(headX + 1, y + 1, 2, 2, f.hair);
    c.fill(headX + 5, y + 1, 2, 2, f.hair);
    const EyePlace& eyes = kEyes[direction];
    if (eyes.left >= 0) {
        int shift = headX - (x + 5);
        c.fill(eyes.left + shift + x, y + 7, 1, 2, kInk);
        c.fill(eyes.right + shift + x - 1, y + 7, 1, 2, kInk);
    }
}

}  // namespace

void drawFigure(Canvas& canvas, int x, int y, const Figure& figure, int direction, int step) {
    if (figure.animal) {
        drawAnimal(canvas, x, y, figure, direction, step);
    } else {
        drawPerson(canvas, x, y, figure, direction, step);
    }
}

Canvas drawCharacterSheet(const Figure& figure) {
    Canvas sheet(2 * kCell, 4 * kCell);
    for (int direction = 0; direction < 4; ++direction) {
        for (int step = 0; step < 2; ++step) {
            drawFigure(sheet, step * kCell, direction * kCell, figure, direction, step);
        }
    }
    return sheet;
}

}  // namespace artgen
