/*
 * Builds the menu sprite frames from a table in which each row pairs a frame name and pixel size
 * with a function that paints it. Helpers such as icon(), digit() and ailment() return paint
 * functions that wrap a shared frame, glyph or backing disc around the part that differs. Nothing
 * is drawn while the table is built; drawMenuFrames() then walks it in order, gives every row a
 * new canvas of its declared size and runs the paint function on it. Coordinates inside a paint
 * function are therefore pixels of that one frame and have to agree with the size in the same row.
 */
#include "tools/artgen/menu_frames.h"

#include <functional>

#include "tools/artgen/icon_shapes.h"
#include "tools/artgen/pixel_font.h"

namespace artgen {
namespace {

constexpr Rgba W = kWhite;
constexpr Rgba G = kLightGrey;

// One table row. The canvas handed to paint is exactly w by h pixels, so changing the size means
// revisiting the coordinates in the paint function too.
struct FrameArt {
    std::string name;
    int w, h;
    std::function<void(Canvas&)> paint;
};

using Paint = std::function<void(Canvas&)>;

// The element marks stand at the left end of the status page's band, which is as high as they
// are and holds the sex over the level: two label lines and their gaps. Drawn on a 16-unit grid.
constexpr int kElement = 44;
// Converts grid units to pixels: 44 / 16 gives 2.75 pixels a unit, so u(8) is 22, the middle of
// the mark. Results are often fractional, and callers that need whole pixels have to truncate
// them.
constexpr float u(float units) {
    return units * float(kElement) / 16.0f;
}

// Icons of 32 x 32 share a light-grey rounded frame so the bar reads as buttons.
Paint icon(Paint inner) {
    // inner is captured by value because the returned function runs long after this call has
    // ended. The frame is painted first, so a shape that reaches the border covers it. At (1, 1)
    // with a size of 30 it leaves a one-pixel margin on each side of the 32 x 32 canvas.
    return [inner](Canvas& c) {
        c.outline(1, 1, 30, 30, G);
        inner(c);
    };
}

// Places a 5 x 7 glyph one row down, which in a 6 x 9 frame leaves a blank row above and below
// and, with offset 0, a blank column on the right as letter spacing. The offset moves the glyph
// sideways for frames narrower than a full cell.
Paint digit(char ch, int offset = 0) {
    return [ch, offset](Canvas& c) { drawGlyph(c, ch, offset, 1, 1, W); };
}

// Backs a status mark with a coloured disc that spans the whole 9 x 9 frame. The disc must come
// first, or it would hide the mark.
Paint ailment(Rgba colour, Paint mark) {
    return [colour, mark](Canvas& c) {
        c.disc(4.5f, 4.5f, 4.5f, colour);
        mark(c);
    };
}

// Paints the same border as icon() itself, so its table rows use it without that wrapper. The
// capsule box matches the one of menu_use_skill_capsle.png, which keeps the half capsules lined up
// with the whole one.
void segmented(Canvas& c, bool top) {
    c.outline(1, 1, 30, 30, G);
    drawCapsule(c, 4, 11, 24, 10, top ? CapsulePart::Top : CapsulePart::Bottom, W);
}

// Joins three groups in a fixed order: the button background, the ten digits, then the remaining
// frames. Moving a row changes the order in which drawMenuFrames() returns the frames.
std::vector<FrameArt> frameTable() {
    std::vector<FrameArt> t = {
        {"menu_button_background.png", 1, 1, [](Canvas& c) { c.fillAll(W); }},
    };
    // The language guarantees that '0' to '9' are consecutive, so the loop yields font_075/0.png
    // to font_075/9.png. Starting from a std::string makes the + append the character instead of
    // doing pointer arithmetic.
    for (char ch = '0'; ch <= '9'; ++ch) {
        t.push_back({std::string("font_075/") + ch + ".png", 6, 9, digit(ch)});
    }
    // The dot's ink sits in glyph columns 1 and 2, so its offset of -1 moves it to columns 0 and 1
    // of a 3-pixel frame and leaves column 2 as spacing. The glyph's empty column 0 falls outside
    // the frame, but unlit glyph pixels are not drawn.
    const std::vector<FrameArt> rest = {
        {"font_075/slash.png", 6, 9, digit('/')},
        {"font_075/dot.png", 3, 9, digit('.', -1)},
        {"font_075/space.png", 4, 9, [](Canvas&) {}},
        {"font_075/minus.png", 6, 9, digit('-')},
        {"menu_status/dead.png", 9, 9,
         ailment({150, 150, 150, 255}, [](Canvas& c) { drawCross(c, 2, 2, 5, 1, kInk); })},
        {"menu_status/poison.png", 9, 9,
         ailment({150, 60, 190, 255},
                 [](Canvas& c) {
                     c.disc(4.5f, 5, 2, {220, 180, 240, 255});
                 })},
        {"menu_status/paralysis.png", 9, 9,
         ailment({230, 200, 30, 255},
                 [](Canvas& c) {
                     c.line(5, 1, 3, 4, kInk);
                     c.line(3, 4, 6, 4, kInk);
                     c.line(6, 4, 4, 7, kInk);
                 })},
        {"menu_status/confusion.png", 9, 9,
         ailment({240, 140, 40, 255},
                 [](Canvas& c) {
                     c.ring(4.5f, 4.5f, 3, 1, kInk);
                     c.set(4, 4, kInk);
                 })},
        {"menu_status/sleep.png", 9, 9,
         ailment({70, 110, 220, 255},
                 [](Canvas& c) {
                     c.fill(2, 2, 5, 1, W);
                     c.line(6, 3, 2, 6, W);
                     c.fill(2, 6, 5, 1, W);
                 })},
        {"menu_status/phantom.png", 9, 9,
         ailment({180, 160, 230, 255},
                 [](Canvas& c) {
                     c.set(3, 4, kInk);
                     c.set(5, 4, kInk);
                 })},
        {"menu_status/charm.png", 9, 9,
         ailment({250, 120, 170, 255},
                 [](Canvas& c) {
                     c.disc(3.5f, 4, 1.5f, W);
                     c.disc(5.5f, 4, 1.5f, W);
                     c.triangle(2, 4.5f, 7, 4.5f, 4.5f, 7, W);
                 })},
        {"menu_status/recovery.png", 9, 9, [](Canvas& c) { drawPlus(c, 0, 0, 9, 3, W); }},
        {"menu_target.png", 32, 32,
         [](Canvas& c) {  // four corner brackets
             // Each corner block is 8 x 8, and the 6 pushes the two-pixel bars to its outer edges.
             // For cx = cy = 24 the bars are rows 30 to 31 and columns 30 to 31; for 0 they are
             // rows and columns 0 to 1.
             for (int cx : {0, 24}) {
                 for (int cy : {0, 24}) {
                     c.fill(cx, cy + (cy == 0 ? 0 : 6), 8, 2, W);
                     c.fill(cx + (cx == 0 ? 0 : 6), cy, 2, 8, W);
                 }
             }
         }},
        {"menu_status.png", 32, 32, icon([](Canvas& c) { drawPerson(c, 6, 5, 20, W); })},
        {"menu_net_shop.png", 32, 32, icon([](Canvas& c) { drawBag(c, 6, 5, 20, W); })},
        {"menu_dictionary.png", 32, 32, icon([](Canvas& c) { drawBook(c, 7, 5, 18, 22, W); })},
        {"menu_mail.png", 32, 32, icon([](Canvas& c) { drawEnvelope(c, 5, 9, 22, 15, W); })},
        {"menu_save.png", 32, 32, icon([](Canvas& c) { drawDisk(c, 6, 6, 20, W); })},
        {"menu_message_next.png", 12, 8, [](Canvas& c) { drawArrow(c, 0, 0, 12, 8, 1, W); }},
        {"icon_balloon/base.png", 32, 32,
         [](Canvas& c) {  // body rows 0 to 28 (the bottom cap holds its border)
             // The border goes on after the fill, and the four corner pixels are then cleared to
             // round the body. Clearing depends on set() replacing a pixel, since blending a
             // transparent colour would leave the corner as it was.
             c.fill(1, 1, 30, 27, W);
             c.outline(0, 0, 32, 29, G);
             c.set(0, 0, kClear);
             c.set(31, 0, kClear);
             c.set(0, 28, kClear);
             c.set(31, 28, kClear);
         }},
        {"icon_balloon/center.png", 8, 32,
         [](Canvas& c) {  // the body's middle with the tail under it
             // The white runs down to row 28, where base.png has its grey bottom border, so the
             // body opens into the tail. The two grey lines then edge the tail down to its tip and
             // have to follow the white triangle.
             c.fill(0, 1, 8, 28, W);
             c.fill(0, 0, 8, 1, G);
             c.triangle(0, 28, 8, 28, 4, 32, W);
             c.line(0, 28, 4, 31, G);
             c.line(7, 28, 4, 31, G);
         }},
        {"menu_battle_status_window.png", 81, 72,
         [](Canvas& c) {
             // The fill covers the whole frame with an alpha of 220, then the two nested one-pixel
             // borders replace its outer rings.
             c.fill(0, 0, 81, 72, {20, 30, 80, 220});
             c.outline(0, 0, 81, 72, {230, 230, 255, 255});
             c.outline(1, 1, 79, 70, {90, 110, 180, 255});
         }},
        {"menu_battle_turn_already.png", 12, 12,
         [](Canvas& c) {  // a tick mark
             // The second pass repeats the stroke one pixel lower, which makes the tick two pixels
             // thick.
             for (int t = 0; t < 2; ++t) {
                 c.line(1, 6 + t, 4, 9 + t, W);
                 c.line(4, 9 + t, 10, 2 + t, W);
             }
         }},
        {"menu_capsle.png", 16, 10,
         [](Canvas& c) { drawCapsule(c, 0, 0, 16, 10, CapsulePart::Whole, W); }},
        {"menu_capsle_imperfect.png", 16, 10,
         [](Canvas& c) { drawCapsule(c, 0, 0, 16, 10, CapsulePart::Imperfect, W); }},
        {"menu_capsle_half_top.png", 16, 10,
         [](Canvas& c) { drawCapsule(c, 0, 0, 16, 10, CapsulePart::Top, W); }},
        {"menu_capsle_half_bottom.png", 16, 10,
         [](Canvas& c) { drawCapsule(c, 0, 0, 16, 10, CapsulePart::Bottom, W); }},
        {"menu_rare_star.png", 8, 8, [](Canvas& c) { drawStar(c, 4, 4.3f, 4.2f, W); }},
        {"menu_arrow.png", 12, 12, [](Canvas& c) { drawArrow(c, 0, 0, 12, 12, 0, W); }},
        {"menu_sort_arrow.png", 8, 8, [](Canvas& c) { drawArrow(c, 0, 0, 8, 8, 1, W); }},
        {"page_dot.png", 6, 6, [](Canvas& c) { c.disc(3, 3, 3, W); }},
        {"menu_title_credit.png", 32, 32, icon([](Canvas& c) {
             c.ring(16, 16, 11, 2, W);
             c.fill(15, 9, 3, 3, W);
             c.fill(15, 13, 3, 10, W);
         })},
        {"edit_box.png", 3, 3, [](Canvas& c) { c.fillAll(W); }},
        {"menu_item.png", 32, 32, icon([](Canvas& c) { drawPotion(c, 6, 5, 21, W); })},
        {"menu_money_rare.png", 12, 12,
         [](Canvas& c) {  // a gem
             // Both triangles share the edge at y = 5: a white crown 5 pixels high and a grey
             // lower part 7 pixels high.
             c.triangle(6, 0, 0, 5, 12, 5, W);
             c.triangle(0, 5, 12, 5, 6, 12, G);
         }},
        {"menu_exit.png", 32, 32, icon([](Canvas& c) {
             drawDoor(c, 6, 5, 13, 22, W);
             drawArrow(c, 17, 11, 11, 10, 3, W);
         })},
        {"menu_back.png", 32, 32, icon([](Canvas& c) { drawArrow(c, 5, 8, 22, 16, 2, W); })},
        {"menu_cancel.png", 32, 32, icon([](Canvas& c) { drawCross(c, 8, 8, 16, 3, W); })},
        {"menu_button_myset.png", 32, 32,
         icon([](Canvas& c) { drawBars(c, 6, 7, 20, 20, false, W); })},
        {"menu_party_sort.png", 32, 32, icon([](Canvas& c) {
             drawPerson(c, 4, 8, 14, W);
             drawArrow(c, 20, 5, 8, 10, 0, W);
             drawArrow(c, 20, 17, 8, 10, 1, W);
         })},
        {"menu_use_skill_capsle.png", 32, 32,
         icon([](Canvas& c) { drawCapsule(c, 4, 11, 24, 10, CapsulePart::Whole, W); })},
        {"menu_use_item.png", 32, 32, icon([](Canvas& c) {
             drawPotion(c, 4, 6, 18, W);
             drawArrow(c, 20, 10, 8, 12, 3, W);
         })},
        {"menu_element/none.png", kElement, kElement,
         [](Canvas& c) { c.ring(u(8), u(8), u(7), u(2), W); }},
        {"menu_element/red.png", kElement, kElement,
         [](Canvas& c) {  // a flame
             // The triangle's base lies on the disc's centre line and is as wide as the disc, from
             // 3 to 13 units, so the flame's sides meet the round part at its widest point without
             // a step.
             c.disc(u(8), u(10), u(5), W);
             c.triangle(u(3), u(10), u(13), u(10), u(8), 0, W);
         }},
        {"menu_element/green.png", kElement, kElement,
         [](Canvas& c) {  // wind lines
             // fill() is given whole pixels, so the fractions are cut off: the bars start at rows
             // 8, 19 and 30 and are 5 pixels high.
             for (int y : {3, 7, 11}) {
                 c.fill(int(u(2 + y % 2)), int(u(y)), int(u(11)), int(u(2)), W);
             }
         }},
        {"menu_element/blue.png", kElement, kElement,
         [](Canvas& c) {  // a drop
             // The base of the triangle sits one unit above the disc's centre and its corners fall
             // just inside the disc, which hides the join.
             c.disc(u(8), u(10), u(5), W);
             c.triangle(u(3.5f), u(9), u(12.5f), u(9), u(8), u(1), W);
         }},
        {"menu_element/white.png", kElement, kElement,
         [](Canvas& c) { drawStar(c, u(8), u(8.5f), u(8), W); }},
        {"menu_element/black.png", kElement, kElement,
         [](Canvas& c) {  // a crescent
             // The crescent is a disc with a second, offset disc taken out of it. The second one
             // is drawn on a canvas of its own as a stencil, and each pixel it touched is cleared
             // here, so the bite has the same edge as a drawn disc. Like the balloon's corners,
             // this needs set() to overwrite.
             c.disc(u(8), u(8), u(7), W);
             Canvas cut(kElement, kElement);
             cut.disc(u(11), u(6), u(6), W);
             for (int y = 0; y < kElement; ++y) {
                 for (int x = 0; x < kElement; ++x) {
                     if (cut.at(x, y).a != 0) {
                         c.set(x, y, kClear);
                     }
                 }
             }
         }},
        {"menu_button_segmented_top.png", 32, 32, [](Canvas& c) { segmented(c, true); }},
        {"menu_button_segmented_bottom.png", 32, 32, [](Canvas& c) { segmented(c, false); }},
        {"menu_button_release_skill.png", 32, 32, icon([](Canvas& c) {
             drawCapsule(c, 4, 6, 24, 10, CapsulePart::Whole, W);
             drawCross(c, 11, 18, 10, 2, W);
         })},
        {"menu_button_skill_search.png", 32, 32, icon([](Canvas& c) {
             // The search and sort icons draw their subject first in grey and the white tool over
             // it, so the tool stays whole where the two overlap.
             drawCapsule(c, 4, 4, 16, 8, CapsulePart::Whole, G);
             drawMagnifier(c, 8, 8, 20, W);
         })},
        {"menu_button_skill_sort.png", 32, 32, icon([](Canvas& c) {
             drawCapsule(c, 4, 4, 16, 8, CapsulePart::Whole, G);
             drawBars(c, 6, 14, 20, 14, true, W);
         })},
        {"menu_myset_load.png", 32, 32, icon([](Canvas& c) {
             drawArrow(c, 10, 4, 12, 14, 1, W);
             c.fill(6, 22, 20, 4, W);
         })},
        {"menu_myset_save.png", 32, 32, icon([](Canvas& c) {
             drawArrow(c, 10, 8, 12, 14, 0, W);
             c.fill(6, 4, 20, 3, W);
         })},
        {"menu_myset_plus.png", 32, 32, icon([](Canvas& c) { drawPlus(c, 7, 7, 18, 4, W); })},
        {"menu_x.png", 32, 32, icon([](Canvas& c) { drawCross(c, 9, 9, 14, 2, W); })},
        {"menu_facility_exit.png", 32, 32, icon([](Canvas& c) {
             drawDoor(c, 9, 5, 14, 22, W);
             // The grey panel is inset by one pixel on each side of the 14 x 22 door, so a white
             // rim remains. It also covers whatever drawDoor() painted inside that rim.
             c.fill(10, 6, 12, 20, G);
         })},
        {"menu_button_onemore_gacha.png", 32, 32, icon([](Canvas& c) {
             c.ring(16, 16, 12, 2, W);
             drawPlus(c, 6, 11, 10, 2, W);
             // At scale 2 the glyph cell is 10 x 14 pixels, from (16, 9) to (25, 22), directly
             // right of the plus, which ends at column 15.
             drawGlyph(c, '1', 16, 9, 2, W);
         })},
        {"menu_button_character_search.png", 32, 32, icon([](Canvas& c) {
             drawPerson(c, 3, 3, 14, G);
             drawMagnifier(c, 9, 9, 19, W);
         })},
        {"menu_button_character_sort.png", 32, 32, icon([](Canvas& c) {
             drawPerson(c, 3, 3, 14, G);
             drawBars(c, 6, 16, 20, 12, true, W);
         })},
        {"menu_dictionary_friend.png", 32, 32, icon([](Canvas& c) {
             drawBook(c, 5, 5, 14, 20, G);
             drawPerson(c, 14, 10, 15, W);
         })},
        {"menu_dictionary_segmented_top.png", 32, 32, icon([](Canvas& c) {
             drawBook(c, 4, 4, 10, 14, G);
             drawCapsule(c, 8, 18, 20, 9, CapsulePart::Top, W);
         })},
        {"menu_dictionary_segmented_bottom.png", 32, 32, icon([](Canvas& c) {
             drawBook(c, 4, 4, 10, 14, G);
             drawCapsule(c, 8, 18, 20, 9, CapsulePart::Bottom, W);
         })},
        {"menu_button_buy.png", 32, 32, icon([](Canvas& c) {
             drawBag(c, 4, 5, 18, W);
             drawPlus(c, 19, 17, 10, 3, W);
         })},
        {"menu_button_sell.png", 32, 32, icon([](Canvas& c) {
             drawBag(c, 4, 5, 18, W);
             drawMinus(c, 19, 17, 10, 3, W);
         })},
        {"menu_assign/minus.png", 16, 16,
         [](Canvas& c) {
             c.outline(0, 0, 16, 16, G);
             drawMinus(c, 3, 3, 10, 2, W);
         }},
        {"menu_assign/plus.png", 16, 16,
         [](Canvas& c) {
             c.outline(0, 0, 16, 16, G);
             drawPlus(c, 3, 3, 10, 2, W);
         }},
        {"menu_gold.png", 12, 12,
         [](Canvas& c) {
             c.disc(6, 6, 6, W);
             c.ring(6, 6, 4, 1, G);
         }},
        {"menu_button_mail_all.png", 32, 32, icon([](Canvas& c) {
             // The grey envelope is painted first so that the white one, lower and to the left,
             // appears in front of it.
             drawEnvelope(c, 8, 5, 18, 12, G);
             drawEnvelope(c, 5, 13, 18, 12, W);
         })},
        {"menu_netshop_buy.png", 32, 32, icon([](Canvas& c) {
             drawBag(c, 6, 5, 20, W);
             // Cuts a clear 6 x 6 window in the white bag, because the star is white as well and
             // would not show against it.
             c.fill(13, 17, 6, 6, kClear);
             drawStar(c, 16, 20, 4, W);
         })},
        {"party_friend_shop/in.png", 16, 16, [](Canvas& c) { drawArrow(c, 2, 2, 12, 12, 1, W); }},
        {"party_friend_shop/out.png", 16, 16, [](Canvas& c) { drawArrow(c, 2, 2, 12, 12, 0, W); }},
    };
    // rest is const, so its rows are copied, paint functions included, and keep their order after
    // the digits.
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
}

}  // namespace

// Turns each table row into a finished picture. The table is a temporary that the range-for keeps
// alive until the loop ends, so the art references stay valid.
std::vector<SheetFrame> drawMenuFrames() {
    std::vector<SheetFrame> frames;
    for (const FrameArt& art : frameTable()) {
        // A new canvas for each row keeps one frame's pixels out of the next.
        Canvas canvas(art.w, art.h);
        art.paint(canvas);
        // The canvas is not used again in this pass, so its pixels are moved instead of copied;
        // the name is copied because art is const.
        frames.push_back({art.name, std::move(canvas)});
    }
    return frames;
}

}  // namespace artgen
