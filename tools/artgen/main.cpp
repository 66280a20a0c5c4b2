// artgen: draws every picture of the sample game and its menu sprite sheet.
// Usage: artgen <image-dir> <font-file>   (the asset tree's "image" folder, the font that
// letters the title and help pictures)
#include <cstdio>
#include <filesystem>

#include "tools/artgen/lettering.h"
#include "tools/artgen/menu_frames.h"
#include "tools/artgen/picture_files.h"
#include "tools/artgen/png_writer.h"
#include "tools/artgen/sprite_sheet.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: artgen <image-dir> <font-file>\n");
        return 2;
    }
    if (!artgen::openLetteringFont(argv[2])) {
        return 1;
    }
    const std::filesystem::path root = argv[1];
    bool ok = true;
    for (const artgen::PictureFile& file : artgen::pictureFiles()) {
        ok = artgen::writePng(root / file.path, file.draw()) && ok;
    }
    ok = artgen::writeSpriteSheet(root / "menus/textureatlas", "menu1", artgen::drawMenuFrames()) &&
         ok;
    artgen::closeLetteringFont();
    return ok ? 0 : 1;
}
