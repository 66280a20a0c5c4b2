/*
 * Paints the single-picture props from simple shapes, back to front, so later shapes cover earlier
 * ones. drawProp() works in fixed pixel positions, except for the capsule machine, which
 * drawGachaMachine() scales to the size asked for.
 */
#include "tools/artgen/props.h"

#include "tools/artgen/character_sheet.h"

namespace artgen {
namespace {

void chest(Canvas& c, Rgba body, Rgba band) {
    // The band crosses the full width of the body, and the clasp goes on last because it overlaps
    // the band.
    c.panel(2, 5, 14, 11, body, 55);
    c.fill(2, 9, 14, 2, band);
    c.fill(8, 8, 2, 4, band);
}

}  // namespace

Canvas drawProp(Prop prop) {
    Canvas c(kCell, kCell);
    switch (prop) {
        case Prop::Sign:
            c.fill(8, 9, 2, 8, {110, 70, 30});
            // The board covers the top row of the post, so the two join.
            c.panel(2, 2, 14, 8, {200, 160, 100});
            c.fill(4, 4, 10, 1, {110, 70, 30});
            c.fill(4, 6, 7, 1, {110, 70, 30});
            break;
        case Prop::Gacha:
            c.blit(drawGachaMachine({220, 60, 60}, kCell), 0, 0);
            break;
        case Prop::Chest:
            chest(c, {150, 90, 40}, {220, 190, 80});
            break;
        case Prop::ChestGold:
            chest(c, {230, 190, 60}, {150, 90, 30});
            break;
        case Prop::Statue:
            c.panel(3, 13, 12, 4, {120, 120, 125});
            c.panel(6, 6, 6, 8, {170, 170, 175});
            c.disc(9, 4.5f, 3, {170, 170, 175});
            c.set(8, 4, kInk);
            c.set(10, 4, kInk);
            break;
        case Prop::Spring:
            // The smaller water ellipse leaves a rim 1.5 pixels wide.
            c.ellipse(9, 11, 8, 5, {120, 120, 130});
            c.ellipse(9, 11, 6.5f, 3.5f, {80, 170, 240});
            c.fill(7, 10, 3, 1, {220, 240, 255});
            break;
        case Prop::Portal:
            c.ellipse(9, 9, 8, 8, {90, 40, 160});
            c.ellipse(9, 9, 5.5f, 5.5f, {170, 110, 240});
            c.ellipse(9, 9, 2.5f, 2.5f, {250, 240, 255});
            break;
        case Prop::Sleeper: {
            // The hero lying under a blanket, eyes closed.
            const Rgba skin{250, 214, 176};
            c.fill(2, 6, 6, 6, skin);
            c.fill(2, 6, 2, 6, {90, 60, 30});
            // The outline follows the skin and hair because it overwrites their outer pixels. The
            // eyes sit one above the other as the head lies sideways, and the blanket starts at
            // column 8, where the head ends.
            c.outline(2, 6, 6, 6, {60, 40, 20});
            c.fill(5, 8, 2, 1, kInk);
            c.fill(5, 10, 2, 1, kInk);
            c.panel(8, 5, 9, 8, {70, 110, 200});
            break;
        }
    }
    return c;
}

Canvas drawGachaMachine(Rgba body, int size) {
    Canvas c(size, size);
    // Shapes are laid out on a 20-unit grid. Panel values are truncated: at size 30 the scale is
    // 1.5 and the body becomes 21 x 13 at (4, 15). The ring stays one pixel wide at any size.
    const float s = size / 20.0f;
    c.panel(int(3 * s), int(10 * s), int(14 * s), int(9 * s), body, 55);
    c.disc(10 * s, 7 * s, 6 * s, {200, 230, 250});
    c.ring(10 * s, 7 * s, 6 * s, 1, shade(body, 55));
    c.disc(8 * s, 7 * s, 1.5f * s, {250, 220, 60});
    c.disc(12 * s, 8 * s, 1.5f * s, {80, 200, 120});
    c.disc(10 * s, 14 * s, 2 * s, shade(body, 140));
    return c;
}

Canvas drawMist() {
    Canvas c(32, 32);
    // All three discs have an alpha below 255. The two denser ones lie fully inside the first, so
    // the rim stays fainter.
    c.disc(16, 16, 15, {150, 80, 190, 110});
    c.disc(12, 13, 8, {180, 120, 220, 150});
    c.disc(21, 19, 7, {170, 100, 210, 150});
    return c;
}

Canvas drawMoon() {
    Canvas c(32, 32);
    c.disc(16, 16, 14, {250, 230, 130});
    // Both darker spots lie inside the moon's disc and leave its outline unbroken.
    c.disc(11, 12, 3, {225, 205, 110});
    c.disc(20, 21, 4, {225, 205, 110});
    return c;
}

}  // namespace artgen
