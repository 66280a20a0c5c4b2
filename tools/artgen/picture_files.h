#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

namespace artgen {

struct PictureFile {
    std::string path;  // relative to the asset tree
    std::function<Canvas()> draw;
};

// Every picture file of the sample game except the sprite sheet.
std::vector<PictureFile> pictureFiles();

}  // namespace artgen
