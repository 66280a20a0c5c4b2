#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One frame of a packed sprite sheet, as the property list describes it.
struct SheetFrame {
    std::string name;
    float x = 0, y = 0, width = 0, height = 0;  // texels in the sheet, top-left origin
    bool rotated = false;                       // stored turned 90 degrees clockwise
    float offsetX = 0, offsetY = 0;             // trimmed centre minus source centre, y up
    float sourceWidth = 0, sourceHeight = 0;    // untrimmed size
};

struct SheetDescription {
    std::string textureFile;  // from the metadata; empty when the sheet names none
    std::vector<SheetFrame> frames;
};

// Parses an XML property list of a sprite-sheet packer (frame formats 0 to 3). None and a log
// line when it is not one or names another format. A frame whose numbers are not finite or lie
// beyond kSheetMaxCoordinate is left out with a log line.
std::optional<SheetDescription> parseSpriteSheet(std::string_view xml, const std::string& path);

// The largest texture side, and so the largest position, size and offset of a frame.
constexpr float kSheetMaxCoordinate = 16384;

// The frame's texels (turned when rotated) lie inside a texture of that pixel size.
bool frameFitsTexture(const SheetFrame& frame, int textureWidth, int textureHeight);

}  // namespace engine
