/*
 * Lists the picture files as pairs of a relative path and a function that draws the picture.
 * Building the list draws nothing: main() goes through it, calls each function and writes the
 * result under the image folder, so only one picture needs to be in memory at a time. Characters,
 * props and enemies go through small helpers that bind the arguments of the shared drawing
 * functions, while a few pictures are painted directly here.
 */
#include "tools/artgen/picture_files.h"

#include "tools/artgen/character_sheet.h"
#include "tools/artgen/enemy_art.h"
#include "tools/artgen/icon_shapes.h"
#include "tools/artgen/props.h"
#include "tools/artgen/story_pictures.h"
#include "tools/artgen/tileset.h"

namespace artgen {
namespace {

// A coloured disc with a two-pixel margin in the 96 x 96 canvas and a white symbol on top. The
// speech bubble is an ellipse plus a triangle whose two upper corners lie inside the ellipse, so
// the tail joins without a gap. The arrow's 40 x 48 box is centred on the disc.
Canvas shareIcon(Rgba colour, bool bubble) {
    Canvas c(96, 96);
    c.disc(48, 48, 46, colour);
    if (bubble) {
        c.ellipse(48, 44, 28, 20, kWhite);
        c.triangle(36, 58, 50, 60, 30, 74, kWhite);
    } else {
        drawArrow(c, 28, 24, 40, 48, 0, kWhite);
    }
    return c;
}

// Paints back to front: wall gradient, floor, then rocks. Later shapes cover earlier ones, so the
// order matters.
Canvas caveBackground() {
    Canvas c(320, 152);
    for (int y = 0; y < 152; ++y) {
        // Multiplying before dividing keeps the integer steps; y / 152 alone would always be 0. v
        // runs from 30 at the top to 79 at row 151, so v - 6 and v + 10 stay within a byte.
        std::uint8_t v = static_cast<std::uint8_t>(30 + y * 50 / 152);
        c.fill(0, y, 320, 1,
               {v, static_cast<std::uint8_t>(v - 6), static_cast<std::uint8_t>(v + 10)});
    }
    // The floor replaces rows 120 to 151 of the gradient, so the brightest wall row still visible
    // is 119, where v is 69.
    c.fill(0, 120, 320, 32, {90, 84, 96});
    for (int i = 0; i < 6; ++i) {
        // Spikes hang from the top every 60 pixels, with tips at 28, 38 and 48 before the pattern
        // repeats. The ellipses below span rows 117 to 131 and so break up the straight floor edge
        // at 120.
        c.triangle(i * 60.0f, 0, i * 60.0f + 30, 0, i * 60.0f + 15, 28.0f + (i % 3) * 10,
                   {60, 56, 70});
        c.ellipse(30.0f + i * 55, 124, 14, 7, {70, 66, 78});
    }
    return c;
}

// Draws one figure in a single cell, unlike sheet(), which hands its figure to
// drawCharacterSheet().
Canvas goldenHero() {
    Canvas c(kCell, kCell);
    drawFigure(c, 0, 0, {{240, 200, 40}, {200, 150, 20}}, 0, 0);
    return c;
}

// The figure is captured by value, since the drawing function is called after this helper has
// returned. prop() and enemy() capture their arguments the same way.
PictureFile sheet(const char* path, Figure figure) {
    return {path, [figure] { return drawCharacterSheet(figure); }};
}

PictureFile prop(const char* path, Prop p) {
    return {path, [p] { return drawProp(p); }};
}

// frame is passed on to drawEnemy(); it is 32 unless given, and the boss uses 48.
PictureFile enemy(const char* path, EnemyShape shape, Rgba colour, int frame = 32) {
    return {path, [=] { return drawEnemy(shape, colour, frame); }};
}

}  // namespace

// The figures with extra flags are set up first, because their two colours alone do not select the
// animal or winged form. sheet() copies them, so they may go out of scope.
std::vector<PictureFile> pictureFiles() {
    Figure dog{{200, 160, 100}, {120, 80, 40}};
    dog.animal = true;
    Figure happyDog{{236, 196, 124}, {150, 100, 50}};
    happyDog.animal = true;
    Figure bat{{110, 60, 140}, {60, 30, 80}};
    bat.wings = true;

    // Paths must stay relative: main() joins them with the image folder, and an absolute path
    // would replace that folder. Functions without parameters are listed directly; those with
    // arguments need a lambda.
    std::vector<PictureFile> files = {
        {"maps/tiles.png", drawTileset},
        sheet("charas/player_male.png", {{60, 100, 200}, {110, 70, 30}}),
        sheet("charas/player_female.png", {{220, 90, 130}, {150, 80, 30}}),
        prop("charas/player_sleep.png", Prop::Sleeper),
        sheet("charas/lina.png", {{130, 70, 190}, {230, 140, 40}}),
        sheet("charas/landlady.png", {{90, 160, 90}, {150, 150, 150}}),
        sheet("charas/goblin.png", {{100, 160, 60}, {50, 90, 30}}),
        sheet("charas/mother.png", {{220, 150, 60}, {120, 60, 30}}),
        sheet("charas/innkeeper.png", {{180, 120, 70}, {60, 40, 20}}),
        sheet("charas/merchant.png", {{60, 150, 150}, {40, 40, 40}}),
        sheet("charas/capsule_merchant.png", {{200, 80, 200}, {250, 220, 80}}),
        sheet("charas/guildmaster.png", {{150, 40, 40}, {60, 60, 60}}),
        sheet("charas/elder.png", {{170, 170, 190}, {235, 235, 235}}),
        sheet("charas/dog.png", dog),
        sheet("charas/dog_happy.png", happyDog),
        sheet("charas/bard.png", {{40, 160, 120}, {230, 200, 90}}),
        sheet("charas/sage.png", {{80, 80, 200}, {240, 240, 240}}),
        sheet("charas/guard.png", {{130, 130, 150}, {90, 60, 30}}),
        sheet("charas/boss.png", {{160, 40, 60}, {60, 10, 20}}),
        sheet("charas/dark.png", {{80, 40, 120}, {30, 10, 50}}),
        prop("charas/sign.png", Prop::Sign),
        prop("charas/gacha.png", Prop::Gacha),
        prop("charas/chest.png", Prop::Chest),
        prop("charas/chest_gold.png", Prop::ChestGold),
        prop("charas/statue.png", Prop::Statue),
        prop("charas/spring.png", Prop::Spring),
        prop("charas/portal.png", Prop::Portal),
        enemy("charas/enemy/slime.png", EnemyShape::Blob, {80, 170, 240}),
        enemy("charas/enemy/goblin.png", EnemyShape::Humanoid, {100, 170, 60}),
        enemy("charas/enemy/mushroom.png", EnemyShape::Mushroom, {200, 60, 60}),
        enemy("charas/enemy/negative.png", EnemyShape::Spiky, {110, 40, 150}),
        enemy("charas/enemy/shadow_blue.png", EnemyShape::Ghost, {70, 100, 220}),
        enemy("charas/enemy/shadow_red.png", EnemyShape::Ghost, {210, 60, 60}),
        enemy("charas/enemy/shadow_black.png", EnemyShape::Ghost, {60, 60, 72}),
        enemy("charas/enemy/shadow_green.png", EnemyShape::Ghost, {60, 170, 80}),
        enemy("charas/enemy/boss.png", EnemyShape::Humanoid, {170, 50, 60}, 48),
        sheet("charas/enemy/bat_CHIP_.png", bat),
        {"charas/last_battle/funonanika_back.png", drawLastBattleBack},
        {"charas/last_battle/funonanika_eye_close.png", [] { return drawLastBattleEye(false); }},
        {"charas/last_battle/funonanika_eye_open.png", [] { return drawLastBattleEye(true); }},
        {"battles/cave.png", caveBackground},
        {"menus/menu_button_background.png",
         [] {
             // The same single white pixel is also a frame of the sprite sheet, under the same
             // base name.
             Canvas c(1, 1);
             c.fillAll(kWhite);
             return c;
         }},
        {"menus/title.png", drawTitlePicture},
        {"menus/icon_twitter.png",
         [] {
             return shareIcon({60, 160, 240}, false);
         }},
        {"menus/icon_line.png",
         [] {
             return shareIcon({40, 190, 80}, true);
         }},
        {"menus/ed/title_logo_last.png", [] { return drawTitleLogo(200, 60); }},
        {"menus/ed/player_gold.png", goldenHero},
        {"menus/ed/1.png", drawEndingPicture},
        {"menus/story/title_logo.png", [] { return drawTitleLogo(200, 80); }},
        {"menus/help/help1.png", [] { return drawHelpPage(1); }},
        {"menus/help/help2.png", [] { return drawHelpPage(2); }},
        {"menus/help/help3.png", [] { return drawHelpPage(3); }},
        {"objects/gacha.png",
         [] {
             // At size 20 the machine's scale factor is 1, so its shapes land on their design
             // coordinates without rounding.
             return drawGachaMachine({220, 60, 60}, 20);
         }},
        {"objects/gacha_rare.png",
         [] {
             return drawGachaMachine({230, 190, 50}, 20);
         }},
        {"objects/murasakiironokiri.png", drawMist},
        {"objects/moon.png", drawMoon},
    };
    // The party-formation header pictures are files at the root as well as sheet frames.
    files.push_back({"party_friend_shop/in.png", [] {
                         // Size, arrow box and direction equal those of the frame with this name
                         // in menu_frames.cpp, as they do for out.png below, so a change to one
                         // place has to be repeated in the other.
                         Canvas c(16, 16);
                         drawArrow(c, 2, 2, 12, 12, 1, kWhite);
                         return c;
                     }});
    files.push_back({"party_friend_shop/out.png", [] {
                         Canvas c(16, 16);
                         drawArrow(c, 2, 2, 12, 12, 0, kWhite);
                         return c;
                     }});
    return files;
}

}  // namespace artgen
