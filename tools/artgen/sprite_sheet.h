#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/artgen/menu_frames.h"

namespace artgen {

struct PlacedFrame {
    std::string name;
    int x, y, w, h;
};

inline constexpr int kSheetSize = 512;

// Packs the frames into rows (tallest first, 1 px gaps). Returns an empty list and logs
// when they do not fit the sheet.
std::vector<PlacedFrame> packFrames(const std::vector<SheetFrame>& frames);

// Writes <dir>/<base>.png and the property list <dir>/<base>.plist that names it.
bool writeSpriteSheet(const std::filesystem::path& dir, const std::string& base,
                      const std::vector<SheetFrame>& frames);

}  // namespace artgen
