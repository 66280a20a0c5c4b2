#pragma once

#include "tools/artgen/canvas.h"

namespace artgen {

// The 5 x 7 pixel font of the sprite digits: "0"-"9", "/", ".", "-" (anything else draws
// nothing).
inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

void drawGlyph(Canvas& canvas, char ch, int x, int y, int scale, Rgba c);

}  // namespace artgen
