#pragma once

#include <string>

#include "tools/artgen/canvas.h"

namespace artgen {

// Text of the bundled TrueType font drawn without smoothing, so that it matches the pixel art.
// The font must be opened once before any lettering is drawn.
bool openLetteringFont(const std::string& path);
void closeLetteringFont();

// The letters' mask in `fill`, transparent around them; empty (0 x 0) when nothing renders.
Canvas letters(const std::string& text, int size, Rgba fill);

// Lettering centred on (cx, cy) with a one-pixel `outline` all round and a drop shadow one
// pixel further down, in the darker outline colour.
void drawLettering(Canvas& canvas, const std::string& text, int size, int cx, int cy, Rgba fill,
                   Rgba outline);

}  // namespace artgen
