#pragma once

#include <filesystem>

#include "tools/artgen/canvas.h"

namespace artgen {

// Writes the canvas as an 8-bit RGBA PNG (creating parent folders). The bytes depend only
// on the pixels, so rebuilding gives identical files. Returns false and logs on failure.
bool writePng(const std::filesystem::path& path, const Canvas& canvas);

}  // namespace artgen
