#pragma once

#include <string_view>

#include "tools/artgen/canvas.h"

namespace artgen {

// The 5 x 7 pixel font of the sprite digits: "0"-"9", "/", ".", "-" (anything else draws
// nothing). Also used for the large page numbers of the text-like pictures.
inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

void drawGlyph(Canvas& canvas, char ch, int x, int y, int scale, Rgba c);

// Draws text centred on (cx, cy), glyphs one scaled pixel apart.
void drawText(Canvas& canvas, std::string_view text, int cx, int cy, int scale, Rgba c);

}  // namespace artgen
