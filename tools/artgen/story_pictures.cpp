#include "tools/artgen/story_pictures.h"

#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/character_sheet.h"
#include "tools/artgen/enemy_art.h"
#include "tools/artgen/icon_shapes.h"
#include "tools/artgen/lettering.h"

namespace artgen {
namespace {

const std::string kNameTop = "银冠旅团的";
const std::string kNameMain = "守财奴";
constexpr Rgba kGold{250, 204, 64};
constexpr Rgba kGoldRim{96, 52, 12};
constexpr Rgba kSilver{214, 220, 232};
constexpr Rgba kSilverRim{40, 44, 72};
constexpr Rgba kLitWindow{255, 222, 120};

// The party as the sample game draws it.
const Figure kHero{{60, 100, 200}, {110, 70, 30}};
const Figure kLina{{130, 70, 190}, {230, 140, 40}};
const Figure kLandlady{{90, 160, 90}, {150, 150, 150}};
const Figure kGoblin{{100, 160, 60}, {50, 90, 30}};

// Copies the rectangle of src to (x, y), every pixel made a scale x scale block.
void blitScaled(Canvas& c, const Canvas& src, int sx, int sy, int w, int h, int x, int y,
                int scale) {
    for (int yy = 0; yy < h; ++yy) {
        for (int xx = 0; xx < w; ++xx) {
            const Rgba p = src.at(sx + xx, sy + yy);
            if (p.a != 0) {
                c.fill(x + xx * scale, y + yy * scale, scale, scale, p);
            }
        }
    }
}

// One standing frame of a character at twice its size, top-left at (x, y).
void bigFigure(Canvas& c, const Figure& figure, int direction, int x, int y) {
    Canvas one(kCell, kCell);
    drawFigure(one, 0, 0, figure, direction, 0);
    blitScaled(c, one, 0, 0, kCell, kCell, x, y, 2);
}

// Sky in flat bands from `top` to `bottom` over rows [0, height): the pixel art's gradient.
void bandedSky(Canvas& c, int height, Rgba top, Rgba bottom, int bands) {
    for (int i = 0; i < bands; ++i) {
        const auto mix = [&](std::uint8_t a, std::uint8_t b) {
            return std::uint8_t(a + (int(b) - int(a)) * i / (bands - 1));
        };
        const Rgba colour{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b)};
        const int y0 = height * i / bands;
        c.fill(0, y0, c.width(), height * (i + 1) / bands - y0, colour);
    }
}

// Fixed scatter of stars (a small linear congruential walk, so every build draws the same).
void stars(Canvas& c, int count, int maxY) {
    std::uint32_t seed = 12345;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int x = int(seed >> 8) % c.width();
        seed = seed * 1103515245u + 12345u;
        const int y = int(seed >> 8) % maxY;
        c.set(x, y, i % 5 == 0 ? kLitWindow : kWhite);
        if (i % 9 == 0) {
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                c.set(x + dx, y + dy, kWhite);
            }
        }
    }
}

// A silver crown with three points and gems, its base centred on (cx, baseY).
void crown(Canvas& c, int cx, int baseY, int scale) {
    const int w = 14 * scale;
    const int x = cx - w / 2;
    const int band = 3 * scale;
    c.fill(x, baseY - band, w, band, kSilver);
    for (int k = 0; k < 3; ++k) {
        const float px = float(x + scale + k * 6 * scale);
        c.triangle(px - scale, float(baseY - band), px + 5.0f * scale, float(baseY - band),
                   px + 2.0f * scale, float(baseY - band - 6 * scale), kSilver);
        c.disc(px + 2.0f * scale, float(baseY - band - 6 * scale), float(scale), kGold);
    }
    c.outline(x, baseY - band, w, band, kSilverRim);
    c.fill(cx - scale, baseY - band + scale, 2 * scale, scale, {220, 40, 60});
    c.fill(x + 2 * scale, baseY - band + scale, scale, scale, {60, 120, 230});
    c.fill(x + w - 3 * scale, baseY - band + scale, scale, scale, {60, 120, 230});
}

// A treasure chest brimming with coins, its foot centred on (cx, footY).
void chestOfCoins(Canvas& c, int cx, int footY) {
    const int x = cx - 9;
    c.ellipse(float(cx), float(footY - 11), 8, 4, kGold);
    for (int k = 0; k < 5; ++k) {
        c.set(cx - 6 + 3 * k, footY - 12 - k % 2, {255, 244, 170});
    }
    c.panel(x, footY - 10, 18, 10, {150, 90, 40}, 55);
    c.fill(x, footY - 7, 18, 2, {110, 64, 28});
    c.fill(cx - 1, footY - 8, 3, 4, kGold);
    // Spilled coins on the ground.
    for (int k : {-14, -11, 12, 15}) {
        c.fill(cx + k, footY - 2, 3, 2, kGold);
        c.set(cx + k + 1, footY - 2, {255, 244, 170});
    }
}

// A row of houses with pointed roofs and lit windows along the ground line.
void townSkyline(Canvas& c, int groundY, Rgba wall, Rgba roof, int seed) {
    for (int x = -4, k = seed; x < c.width(); ++k) {
        const int w = 14 + (k * 7) % 9;
        const int h = 10 + (k * 5) % 8;
        c.fill(x, groundY - h, w, h, wall);
        c.triangle(float(x - 2), float(groundY - h), float(x + w + 2), float(groundY - h),
                   float(x + w / 2), float(groundY - h - 7), roof);
        if (k % 2 == 0) {
            c.fill(x + w / 2 - 1, groundY - h + 3, 3, 3, kLitWindow);
        }
        x += w + 3;
    }
}

// The silver castle on its hill: keep, two towers, gate and lit windows.
void castle(Canvas& c, int cx, int groundY) {
    const Rgba stone{64, 62, 104};
    const Rgba dark{40, 38, 70};
    c.fill(cx - 18, groundY - 24, 36, 24, stone);
    for (int tx : {cx - 26, cx + 18}) {
        c.fill(tx, groundY - 34, 8, 34, stone);
        c.triangle(float(tx - 2), float(groundY - 34), float(tx + 10), float(groundY - 34),
                   float(tx + 4), float(groundY - 44), dark);
        c.fill(tx + 3, groundY - 28, 2, 3, kLitWindow);
    }
    c.fill(cx - 6, groundY - 38, 12, 14, stone);
    c.triangle(float(cx - 8), float(groundY - 38), float(cx + 8), float(groundY - 38), float(cx),
               float(groundY - 50), dark);
    c.fill(cx - 1, groundY - 56, 1, 6, kSilver);
    c.fill(cx, groundY - 56, 4, 3, {220, 40, 60});
    for (int k = 0; k < 4; ++k) {
        c.fill(cx - 14 + 8 * k, groundY - 18, 2, 3, kLitWindow);
    }
    c.fill(cx - 3, groundY - 8, 6, 8, dark);
}

// The game's name: the smaller first line over the large second one, centred on cx.
void titleName(Canvas& c, int cx, int topY, int smallSize, int largeSize) {
    drawLettering(c, kNameTop, smallSize, cx, topY + smallSize / 2, kSilver, kSilverRim);
    drawLettering(c, kNameMain, largeSize, cx, topY + smallSize + 2 + largeSize / 2, kGold,
                  kGoldRim);
}

// A framed page like the game's windows: black inside, a white line 2 in from the edge.
void framedPage(Canvas& c) {
    c.fillAll({12, 16, 36});
    c.outline(2, 2, c.width() - 4, c.height() - 4, kWhite);
    c.outline(3, 3, c.width() - 6, c.height() - 6, kWhite);
}

void textLines(Canvas& c, const std::vector<std::string>& lines, int x, int y, int size) {
    for (const std::string& line : lines) {
        c.blit(letters(line, size, kWhite), x, y);
        y += size + size / 2;
    }
}

// A framed help page with its heading in gold over a gold rule.
Canvas page(int width, int height, const std::string& title, int titleSize) {
    Canvas c(width, height);
    framedPage(c);
    drawLettering(c, title, titleSize, width / 2, 12 + titleSize / 2, kGold, kGoldRim);
    c.fill(12, 18 + titleSize, width - 24, 2, kGold);
    return c;
}

// Page 1: walking. A patch of grass tiles, the hero, the tapped tile's cursor and the path.
Canvas walkingPage() {
    Canvas c = page(280, 300, "移动与对话", 20);
    const int gx = 50, gy = 56, tile = 36;
    for (int ty = 0; ty < 3; ++ty) {
        for (int tx = 0; tx < 5; ++tx) {
            c.panel(gx + tx * tile, gy + ty * tile, tile, tile,
                    (tx + ty) % 2 ? Rgba{96, 168, 72} : Rgba{104, 178, 80}, 80);
        }
    }
    bigFigure(c, kHero, 3, gx, gy + tile);
    for (int k = 0; k < 3; ++k) {
        c.fill(gx + tile + 10 + k * tile, gy + tile + 17, 14, 2, kWhite);
    }
    drawArrow(c, gx + 4 * tile - 8, gy + tile + 11, 8, 14, 3, kWhite);
    c.outline(gx + 4 * tile + 2, gy + tile + 2, tile - 4, tile - 4, {254, 219, 24});
    c.outline(gx + 4 * tile + 3, gy + tile + 3, tile - 6, tile - 6, {254, 219, 24});
    textLines(c,
              {"点击地面，主角会走到那里。", "走到人物旁再点击他，", "就可以和他对话。",
               "点击门或楼梯，", "可以去别的地方。"},
              20, 178, 16);
    return c;
}

// Page 2: battles. An enemy, the command names and a party panel.
Canvas battlePage() {
    Canvas c = page(280, 300, "战斗", 20);
    blitScaled(c, drawEnemy(EnemyShape::Blob, {80, 170, 240}, 32), 0, 0, 32, 32, 14, 44, 2);
    blitScaled(c, drawEnemy(EnemyShape::Mushroom, {200, 60, 60}, 32), 0, 0, 32, 32, 78, 44, 2);
    c.panel(150, 56, 110, 100, {0, 0, 0}, 100);
    c.outline(152, 58, 106, 96, {162, 162, 162});
    int y = 64;
    for (const char* command : {"技能", "防御", "道具", "逃脱"}) {
        c.blit(letters(command, 16, kWhite), 166, y);
        y += 22;
    }
    c.fill(156, 62, 98, 20, {24, 117, 155});
    c.blit(letters("技能", 16, kWhite), 166, 64);
    c.panel(20, 116, 120, 44, {24, 40, 90}, 140);
    Canvas hero(kCell, kCell);
    drawFigure(hero, 0, 0, kHero, 0, 0);
    c.blit(hero, 26, 129);
    c.fill(50, 128, 80, 4, {0, 216, 0});
    c.fill(50, 142, 80, 4, {96, 192, 255});
    textLines(c,
              {"轮到同伴时选择指令，", "再选择技能和目标。", "打倒所有敌人就胜利了！",
               "自动模式会替你选择。"},
              20, 184, 16);
    return c;
}

// Page 3 (twice as wide, shown at half size): capsules, top half and bottom half make a skill.
Canvas capsulePage() {
    Canvas c = page(600, 300, "胶囊与技能", 36);
    const struct {
        CapsulePart part;
        Rgba colour;
        const char* name;
    } kParts[] = {{CapsulePart::Top, {255, 42, 42}, "上半：火焰"},
                  {CapsulePart::Bottom, {96, 192, 255}, "下半：斩"},
                  {CapsulePart::Whole, {255, 42, 42}, "技能：火焰斩"}};
    int x = 40;
    for (const auto& part : kParts) {
        drawCapsule(c, x + 20, 84, 96, 60, part.part, part.colour);
        c.blit(letters(part.name, 24, kWhite), x, 156);
        x += 190;
    }
    drawPlus(c, 182, 100, 28, 6, kWhite);
    drawArrow(c, 372, 100, 28, 28, 3, kWhite);
    textLines(c, {"在状态画面装备胶囊的上半和下半，", "两半合在一起就成了技能。"}, 40, 200, 28);
    return c;
}

}  // namespace

Canvas drawTitlePicture() {
    Canvas c(160, 120);
    bandedSky(c, 96, {16, 20, 56}, {92, 60, 120}, 8);
    stars(c, 60, 70);
    c.disc(136, 16, 9, {250, 240, 200});
    c.disc(133, 14, 2, {226, 214, 170});
    c.disc(139, 19, 1.5f, {226, 214, 170});
    castle(c, 80, 100);
    townSkyline(c, 104, {48, 42, 80}, {34, 30, 60}, 1);
    c.fill(0, 104, 160, 16, {46, 84, 52});
    c.fill(0, 104, 160, 1, {70, 120, 70});
    for (int x = 3; x < 160; x += 7) {
        c.set(x, 108 + x % 5, {70, 120, 70});
    }
    chestOfCoins(c, 96, 116);
    Canvas hero(kCell, kCell);
    drawFigure(hero, 0, 0, kHero, 3, 0);
    c.blit(hero, 66, 99);
    crown(c, 80, 21, 2);
    titleName(c, 80, 22, 12, 26);
    return c;
}

Canvas drawTitleLogo(int width, int height) {
    Canvas c(width, height);
    const int large = height / 2;
    const int small = height / 5;
    const int crownHeight = height - small - large - 2 >= 14 ? 12 : 0;
    if (crownHeight > 0) {
        crown(c, width / 2, crownHeight, 1);
    }
    titleName(c, width / 2, crownHeight + 1, small, large);
    return c;
}

Canvas drawEndingPicture() {
    Canvas c(240, 160);
    bandedSky(c, 112, {84, 60, 140}, {252, 168, 96}, 8);
    c.disc(170, 112, 22, {255, 214, 110});
    c.disc(170, 112, 16, {255, 236, 160});
    for (int k = 0; k < 3; ++k) {
        c.ellipse(40.0f + k * 70, 24.0f + k % 2 * 14, 16, 4, {250, 200, 200});
    }
    townSkyline(c, 118, {120, 82, 92}, {92, 52, 70}, 3);
    c.fill(0, 118, 240, 42, {86, 150, 70});
    c.fill(0, 118, 240, 2, {120, 186, 90});
    c.fill(0, 138, 240, 10, {196, 168, 112});
    const Figure kDog{{200, 160, 100}, {120, 80, 40}, false, true};
    int x = 14;
    for (const Figure& f : {kLandlady, kLina, kHero, kGoblin, kDog}) {
        bigFigure(c, f, 0, x, 112);
        x += 38;
    }
    chestOfCoins(c, 214, 148);
    crown(c, 122, 20, 2);
    return c;
}

Canvas drawHelpPage(int page) {
    return page == 1 ? walkingPage() : page == 2 ? battlePage() : capsulePage();
}

}  // namespace artgen
