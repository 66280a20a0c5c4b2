#pragma once

#include "tools/artgen/canvas.h"

namespace artgen {

// Single-frame 18 x 18 event sprites and the 20 x 20 / 32 x 32 object pictures.
enum class Prop { Sign, Gacha, Chest, ChestGold, Statue, Spring, Portal, Sleeper };

Canvas drawProp(Prop prop);
Canvas drawGachaMachine(Rgba body, int size);
Canvas drawMist();
Canvas drawMoon();

}  // namespace artgen
