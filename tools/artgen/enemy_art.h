#pragma once

#include "tools/artgen/canvas.h"

namespace artgen {

enum class EnemyShape { Blob, Humanoid, Mushroom, Ghost, Spiky };

// A battle picture: two square frames side by side, the second slightly squashed (the
// enemy's walk flips between them). frameSize 32 gives 64 x 32, 48 gives 96 x 48.
Canvas drawEnemy(EnemyShape shape, Rgba colour, int frameSize);

// The back of the last battle (160 x 76) and its eye (64 x 32, open or closed).
Canvas drawLastBattleBack();
Canvas drawLastBattleEye(bool open);

}  // namespace artgen
