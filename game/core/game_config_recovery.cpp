/*
 * Computes the HP or other points a heal gives back and the HP a revived member starts with. The
 * two have opposite conditions: healing needs a standing target, revival a fallen one.
 */
#include <algorithm>

#include "engine/platform/random.h"
#include "game/core/game_config.h"

namespace game {

int GameConfig::GET_BATTILE_POINT_RECOVERY(int base, int bonus, int /*level*/, int current,
                                           int maximum, bool boosted, bool down) {
    if (down) {
        return 0;
    }
    const int r = static_cast<int>(engine::randomU32() & 0xFu);
    // Example: base 100 and bonus 20 make 120; the draw takes off 0 to 15 percent, leaving 102 to
    // 120.
    int x = static_cast<int>((base + base * bonus * 0.01f) * (1 - r * 0.01f));
    x = std::max(x, 0);
    if (boosted) {
        x = static_cast<int>(x * 1.5f);
    }
    x = std::max(x, 1);
    // Cuts to what is missing, so a full target gets 0 despite the minimum of 1 above.
    if (current + x > maximum) {
        x = maximum - current;
    }
    return std::max(x, 0);
}

int GameConfig::GET_BATTILE_POINT_RESUSCITATION(int percent, int bonus, int maximum, bool boosted,
                                                bool down) {
    if (!down) {
        return 0;
    }
    // percent / 100 is a single-precision share, not an integer division.
    const int h = static_cast<int>(maximum * (percent / 100.0f) + 1);
    const int r = static_cast<int>(engine::randomU32() % 10u);
    // Chance touches only the bonus part, which is counted in thousandths of h: 50 percent of 200
    // gives h = 101, and a bonus of 100 adds 9 or 10.
    int x = h + static_cast<int>(bonus * 0.001f * h * (1 - r * 0.01f));
    if (boosted) {
        x = static_cast<int>(x * 1.5f);
    }
    x = std::max(x, 1);
    x = std::min(x, maximum);
    return std::max(x, 0);
}

}  // namespace game
