/*
 * Draws characters from a small table of text bitmaps, each lit cell becoming a filled square.
 * drawText() lays a string out around a centre point and leaves every character to drawGlyph().
 */
#include "tools/artgen/pixel_font.h"

#include <array>

namespace artgen {
namespace {

// Each row string must hold kGlyphWidth characters, because drawGlyph() indexes that many without
// checking for the end. '#' is lit; other characters are skipped.
struct Glyph {
    char ch;
    std::array<const char*, kGlyphHeight> rows;
};

// The count must match the entries: extra ones do not compile, but missing ones would leave glyphs
// with null rows.
constexpr std::array<Glyph, 13> kGlyphs = {{
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'/', {"....#", "...#.", "...#.", "..#..", ".#...", ".#...", "#...."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
}};

}  // namespace

// (x, y) is the top left of the glyph's cell. Unlit pixels are left untouched, so the background
// shows through.
void drawGlyph(Canvas& canvas, char ch, int x, int y, int scale, Rgba c) {
    for (const Glyph& g : kGlyphs) {
        if (g.ch != ch) {
            continue;
        }
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int col = 0; col < kGlyphWidth; ++col) {
                if (g.rows[static_cast<std::size_t>(row)][col] == '#') {
                    canvas.fill(x + col * scale, y + row * scale, scale, scale, c);
                }
            }
        }
        return;
    }
}

// The width leaves out the gap after the last character: two characters at scale 1 take 2 * 6 - 1
// = 11 pixels and start at cx - 5. Unknown characters still advance, which makes a space a gap.
void drawText(Canvas& canvas, std::string_view text, int cx, int cy, int scale, Rgba c) {
    const int advance = (kGlyphWidth + 1) * scale;
    const int width = static_cast<int>(text.size()) * advance - scale;
    int x = cx - width / 2;
    const int y = cy - kGlyphHeight * scale / 2;
    for (char ch : text) {
        drawGlyph(canvas, ch, x, y, scale, c);
        x += advance;
    }
}

}  // namespace artgen
