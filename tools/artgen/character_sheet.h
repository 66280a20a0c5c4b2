#pragma once

#include "tools/artgen/canvas.h"

namespace artgen {

inline constexpr int kCell = 18;

struct Figure {
    Rgba body;
    Rgba hair;
    bool wings = false;   // the bat's chip sheet
    bool animal = false;  // four-legged, low body (the dog)
};

// One 18 x 18 frame: direction 0 down, 1 up, 2 left, 3 right; step 0 or 1 shifts the feet.
void drawFigure(Canvas& canvas, int x, int y, const Figure& figure, int direction, int step);

// A full sheet of 36 x 72: rows are the directions, columns the two step frames.
Canvas drawCharacterSheet(const Figure& figure);

}  // namespace artgen
