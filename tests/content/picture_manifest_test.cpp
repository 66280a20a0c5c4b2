// Every picture file the program opens by name exists with the size its readers expect.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/content/asset_tree.h"

namespace {

using asset_tree::imageDir;
using asset_tree::Picture;

// Checks picture files in the image directory, first by header and decoding, then by the pixels of
// those whose look matters. A table of paths and sizes drives the general test. The character
// sheet test picks its pictures from the same table by their size, so a new 36x72 entry comes
// under both. The button picture and the story pictures have tests of their own with their paths
// written out.
struct Expected {
    const char* path;
    int width, height;
};

// Paths are relative to the image directory. A size of 36x72 also marks an entry as a character
// sheet of two 18 px cells across and four rows down, whatever folder it lies in.
const std::vector<Expected> kPictures = {
    {"maps/tiles.png", 256, 256},
    {"charas/player_male.png", 36, 72},
    {"charas/player_female.png", 36, 72},
    {"charas/player_sleep.png", 18, 18},
    {"charas/lina.png", 36, 72},
    {"charas/landlady.png", 36, 72},
    {"charas/goblin.png", 36, 72},
    {"charas/mother.png", 36, 72},
    {"charas/innkeeper.png", 36, 72},
    {"charas/merchant.png", 36, 72},
    {"charas/capsule_merchant.png", 36, 72},
    {"charas/guildmaster.png", 36, 72},
    {"charas/elder.png", 36, 72},
    {"charas/dog.png", 36, 72},
    {"charas/dog_happy.png", 36, 72},
    {"charas/bard.png", 36, 72},
    {"charas/sage.png", 36, 72},
    {"charas/guard.png", 36, 72},
    {"charas/boss.png", 36, 72},
    {"charas/dark.png", 36, 72},
    {"charas/sign.png", 18, 18},
    {"charas/gacha.png", 18, 18},
    {"charas/chest.png", 18, 18},
    {"charas/chest_gold.png", 18, 18},
    {"charas/statue.png", 18, 18},
    {"charas/spring.png", 18, 18},
    {"charas/portal.png", 18, 18},
    {"charas/enemy/slime.png", 64, 32},
    {"charas/enemy/goblin.png", 64, 32},
    {"charas/enemy/mushroom.png", 64, 32},
    {"charas/enemy/negative.png", 64, 32},
    {"charas/enemy/shadow_blue.png", 64, 32},
    {"charas/enemy/shadow_red.png", 64, 32},
    {"charas/enemy/shadow_black.png", 64, 32},
    {"charas/enemy/shadow_green.png", 64, 32},
    {"charas/enemy/boss.png", 96, 48},
    {"charas/enemy/bat_CHIP_.png", 36, 72},
    {"charas/last_battle/funonanika_back.png", 160, 76},
    {"charas/last_battle/funonanika_eye_close.png", 64, 32},
    {"charas/last_battle/funonanika_eye_open.png", 64, 32},
    {"battles/cave.png", 320, 152},
    {"menus/menu_button_background.png", 1, 1},
    {"menus/textureatlas/menu1.png", 512, 512},
    {"menus/title.png", 160, 120},
    {"menus/icon_twitter.png", 96, 96},
    {"menus/icon_line.png", 96, 96},
    {"menus/ed/title_logo_last.png", 200, 60},
    {"menus/ed/player_gold.png", 18, 18},
    {"menus/ed/1.png", 240, 160},
    {"menus/story/title_logo.png", 200, 80},
    {"menus/help/help1.png", 280, 300},
    {"menus/help/help2.png", 280, 300},
    {"menus/help/help3.png", 600, 300},
    {"objects/gacha.png", 20, 20},
    {"objects/gacha_rare.png", 20, 20},
    {"objects/murasakiironokiri.png", 32, 32},
    {"objects/moon.png", 32, 32},
    {"party_friend_shop/in.png", 16, 16},
    {"party_friend_shop/out.png", 16, 16},
};

TEST(PictureManifest, EveryPictureIsAnRgbaPngOfItsSize) {
    for (const Expected& e : kPictures) {
        SCOPED_TRACE(e.path);
        auto header = asset_tree::readPngHeader(imageDir() / e.path);
        // The header is dereferenced next, so a missing file ends the whole test here; entries
        // after it are not looked at in that run.
        ASSERT_TRUE(header.has_value()) << "missing or not a PNG";
        EXPECT_EQ(header->width, e.width);
        EXPECT_EQ(header->height, e.height);
        EXPECT_EQ(header->depth, 8);
        // In PNG, colour type 6 is true colour with alpha; with a depth of 8 that makes four bytes
        // per pixel.
        EXPECT_EQ(header->colourType, 6) << "not RGBA";
        EXPECT_TRUE(Picture(imageDir() / e.path).ok()) << "does not decode";
    }
}

TEST(PictureManifest, InvisibleButtonPictureIsOpaqueWhite) {
    // Callers tint and fade it over touch areas, so any other colour would show.
    Picture p(imageDir() / "menus/menu_button_background.png");
    ASSERT_TRUE(p.ok());
    auto px = p.at(0, 0);
    // Comparing int vectors makes a failure print all four channels as numbers.
    EXPECT_EQ((std::vector<int>{px.r, px.g, px.b, px.a}), (std::vector<int>{255, 255, 255, 255}));
}

// A character sheet must show facing and stepping: each direction row differs, the two
// step frames of a row differ, and the face strip of the party panel (rows 6 to 11 of the
// first cell) shows eyes facing down but not facing up.
TEST(PictureManifest, CharacterSheetsShowFacingAndStepping) {
    constexpr int kCell = 18;
    // Compares two 18 px wide strips, one in the cell with its corner at (ax, ay), the other in
    // the cell at (bx, by), from row y0 of the cell for the given number of rows. One differing
    // channel, alpha included, is enough. With y0 = 6 and rows = 6 it sees only rows 6 to 11.
    auto cellsDiffer = [](const Picture& p, int ax, int ay, int bx, int by, int y0, int rows) {
        for (int y = y0; y < y0 + rows; ++y) {
            for (int x = 0; x < kCell; ++x) {
                auto a = p.at(ax + x, ay + y);
                auto b = p.at(bx + x, by + y);
                if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) {
                    return true;
                }
            }
        }
        return false;
    };
    for (const Expected& e : kPictures) {
        if (e.width != 36 || e.height != 72) {
            continue;
        }
        SCOPED_TRACE(e.path);
        Picture p(imageDir() / e.path);
        ASSERT_TRUE(p.ok());
        for (int row = 0; row < 4; ++row) {
            // Left cell against right cell of the same row: for row 2 that is (0, 36) against (18,
            // 36).
            EXPECT_TRUE(cellsDiffer(p, 0, row * kCell, kCell, row * kCell, 0, kCell))
                << "no stepping frame in row " << row;
            // Starting at row + 1 compares each pair of rows once, six pairs for four rows, using
            // the left cell only.
            for (int other = row + 1; other < 4; ++other) {
                EXPECT_TRUE(cellsDiffer(p, 0, row * kCell, 0, other * kCell, 0, kCell))
                    << "rows " << row << " and " << other << " look the same";
            }
        }
        // Limited to the face strip, because a difference elsewhere in the cell, in the feet for
        // instance, would satisfy the row comparison above without showing a face.
        EXPECT_TRUE(cellsDiffer(p, 0, 0, 0, kCell, 6, 6)) << "face strip shows no eyes";
        EXPECT_TRUE(cellsDiffer(p, 0, 2 * kCell, 0, 3 * kCell, 6, 6))
            << "left and right faces look the same";
    }
}

// The pictures that stand for the game (its title, logos, ending and help pages) are drawn
// pictures, not flat panels: many colours, and the title lettering in its gold where the name
// is shown; the logos lie over other pictures, so they are clear around the letters.
TEST(PictureManifest, TitleEndingAndHelpPicturesAreIllustrated) {
    // goldName asks for enough pixels in the lettering colour, clearCorners for four fully
    // transparent corner pixels.
    const struct {
        const char* path;
        bool goldName;
        bool clearCorners;
    } kStory[] = {
        {"menus/title.png", true, false},
        {"menus/story/title_logo.png", true, true},
        {"menus/ed/title_logo_last.png", true, true},
        {"menus/ed/1.png", false, false},
        {"menus/help/help1.png", false, false},
        {"menus/help/help2.png", false, false},
        {"menus/help/help3.png", false, false},
    };
    for (const auto& story : kStory) {
        SCOPED_TRACE(story.path);
        Picture p(imageDir() / story.path);
        ASSERT_TRUE(p.ok());
        std::set<std::vector<int>> colours;
        int gold = 0;
        for (int y = 0; y < p.height(); ++y) {
            for (int x = 0; x < p.width(); ++x) {
                auto px = p.at(x, y);
                // Alpha is part of the entry, so the same shade at two opacities counts as two
                // colours.
                colours.insert({px.r, px.g, px.b, px.a});
                // Adds 1 for an exact, fully opaque match and 0 otherwise; blended pixels at the
                // edge of a letter do not count.
                gold += px.r == 250 && px.g == 204 && px.b == 64 && px.a == 255;
            }
        }
        EXPECT_GE(colours.size(), 8u);
        if (story.goldName) {
            // At 160x120 the title has 19200 pixels, so the limit is below 2 % of the picture.
            EXPECT_GT(gold, 300) << "no lettering in the title's gold";
        }
        if (story.clearCorners) {
            // The last column and row are width - 1 and height - 1: for a 200x80 logo the corners
            // are (0,0), (199,0), (0,79) and (199,79).
            for (auto [x, y] : {std::pair{0, 0},
                                {p.width() - 1, 0},
                                {0, p.height() - 1},
                                {p.width() - 1, p.height() - 1}}) {
                EXPECT_EQ(p.at(x, y).a, 0) << x << "," << y;
            }
        }
    }
}

}  // namespace
