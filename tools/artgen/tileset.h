#pragma once

#include "tools/artgen/canvas.h"

namespace artgen {

inline constexpr int kTileSize = 32;
inline constexpr int kTilesetColumns = 8;

// maps/tiles.png: 8 x 8 tiles of 32 x 32; gid = index + 1, unused cells stay transparent.
Canvas drawTileset();

}  // namespace artgen
