/*
 * Declares the pictogram painters, which draw straight into the caller's canvas and keep no state
 * between calls. Most are placed by the top left corner of their box.
 */
#pragma once

#include "tools/artgen/canvas.h"

namespace artgen {

// Simple pictograms for the menu icons, drawn in one colour inside the box (x, y, w, h).
enum class CapsulePart { Whole, Top, Bottom, Imperfect };

// Top and Bottom leave the other half of the box untouched, so the two can be drawn apart or side
// by side.
void drawCapsule(Canvas& c, int x, int y, int w, int h, CapsulePart part, Rgba colour);
// Placed by its centre and outer radius, not by a box.
void drawStar(Canvas& c, float cx, float cy, float radius, Rgba colour);
// The numbers differ from drawFigure's, where 0 is down and 1 is up.
void drawArrow(Canvas& c, int x, int y, int w, int h, int direction,
               Rgba colour);  // 0 up, 1 down, 2 left, 3 right
void drawCross(Canvas& c, int x, int y, int size, int thickness, Rgba colour);
void drawPlus(Canvas& c, int x, int y, int size, int thickness, Rgba colour);
void drawMinus(Canvas& c, int x, int y, int size, int thickness, Rgba colour);
void drawPerson(Canvas& c, int x, int y, int size, Rgba colour);
void drawEnvelope(Canvas& c, int x, int y, int w, int h, Rgba colour);
void drawBook(Canvas& c, int x, int y, int w, int h, Rgba colour);
void drawBag(Canvas& c, int x, int y, int size, Rgba colour);
void drawMagnifier(Canvas& c, int x, int y, int size, Rgba colour);
void drawDoor(Canvas& c, int x, int y, int w, int h, Rgba colour);
void drawBars(Canvas& c, int x, int y, int w, int h, bool descending, Rgba colour);
void drawPotion(Canvas& c, int x, int y, int size, Rgba colour);
void drawDisk(Canvas& c, int x, int y, int size, Rgba colour);

}  // namespace artgen
