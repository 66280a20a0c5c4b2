#pragma once

#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

namespace artgen {

struct SheetFrame {
    std::string name;
    Canvas art;
};

// Every frame of the menu sprite sheet, in a fixed order. Frames are white or light-grey
// shapes (callers tint them); only the battle status window and the ailment icons carry
// their own colours.
std::vector<SheetFrame> drawMenuFrames();

}  // namespace artgen
