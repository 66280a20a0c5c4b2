// The two game fonts: copies of one CJK collection that covers every script the game shows.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/content/asset_tree.h"

namespace {

using asset_tree::imageDir;
using asset_tree::readFile;

TEST(FontAssets, BothFontsAreTheSameCollectionWithItsLicence) {
    std::string general = readFile(imageDir() / "fonts/misaki_gothic.ttf");
    std::string alphabet = readFile(imageDir() / "fonts/53SeedExtended.ttf");
    // readFile returns an empty string for a missing file, and two missing files would compare
    // equal below. The size check rules that out first.
    ASSERT_GT(general.size(), 1000u);
    EXPECT_EQ(general.compare(0, 4, "ttcf"), 0) << "not a TrueType collection";
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both whole files on a difference.
    EXPECT_TRUE(general == alphabet);
    EXPECT_FALSE(readFile(imageDir() / "fonts/LICENSE-wqy-microhei").empty());
}

TEST(FontAssets, FontsCoverChineseKanaFullWidthAndLatin) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    struct Glyph {
        Uint32 code;
        const char* what;
    };
    // One or two samples stand for each script, so a pass shows that the script is present, not
    // that each of its characters is.
    const Glyph glyphs[] = {{0x94F6, "银"},
                            {0x51A0, "冠"},
                            {0x3075, "ふ"},
                            {0x30C6, "テ"},
                            {0xFF10, "０"},
                            {0xFF28, "Ｈ"},
                            {0x3000, "full-width space"},
                            {'L', "L"},
                            {'v', "v"},
                            {'7', "7"}};
    for (const char* file : {"fonts/misaki_gothic.ttf", "fonts/53SeedExtended.ttf"}) {
        SCOPED_TRACE(file);
        // Opened without a face index, so SDL_ttf takes the first face of the collection, and the
        // glyphs must be in that one.
        TTF_Font* font = TTF_OpenFont((imageDir() / file).c_str(), 16);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        for (const Glyph& g : glyphs) {
            EXPECT_NE(TTF_GlyphIsProvided32(font, g.code), 0) << g.what;
        }
        // Fonts have to be closed before TTF_Quit shuts the library down.
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

}  // namespace
