/*
 * Spreads the points of one level over five stats by weighted random draws. The growth type picks
 * the weights, and a stat that reaches the cap drops out of the remaining draws. The caller gets
 * increments only; the stats passed in stay unchanged.
 */
#include <numeric>

#include "engine/platform/random.h"
#include "game/core/game_config.h"

namespace game {

namespace {

constexpr int kStatCap = 255;
constexpr int kPointsPerLevel = 8;

// Weights of attack, defence, special attack, special defence, agility by growth type.
std::array<int, 5> growthWeights(int growthType) {
    // Each row sums to 100, so a weight reads as a percentage until a stat drops out.
    switch (growthType) {
        case kGrowthTypeAtk:
            return {35, 20, 13, 12, 20};
        case kGrowthTypeDef:
            return {20, 35, 13, 20, 12};
        case kGrowthTypeMatk:
            return {12, 13, 35, 20, 20};
        case kGrowthTypeMdef:
            return {13, 20, 20, 35, 12};
        case kGrowthTypeAgi:
            return {17, 17, 17, 17, 32};
        default:
            return {20, 20, 20, 20, 20};
    }
}

}  // namespace

std::vector<int> GameConfig::GET_AUTO_ASSIGN_STATUS_POINT(int growthType,
                                                          const std::array<int, 5>& stats) {
    std::array<int, 5> weights = growthWeights(growthType);
    for (size_t i = 0; i < stats.size(); ++i) {
        if (stats[i] >= kStatCap) {
            weights[i] = 0;
        }
    }
    std::vector<int> increments(stats.size(), 0);
    for (int point = 0; point < kPointsPerLevel; ++point) {
        const int sum = std::accumulate(weights.begin(), weights.end(), 0);
        // All five stats are at the cap: the remaining points are lost, and the remainder below
        // never divides by 0.
        if (sum < 1) {
            break;
        }
        const int r = static_cast<int>(engine::randomU32() % static_cast<uint32_t>(sum));
        // The stat whose cumulative weight range holds r; r < sum keeps pick in range.
        size_t pick = 0;
        // Example with weights 35, 20, 13, 12, 20 and r = 60: upper goes 35, 55, 68, so index 2
        // gets the point. A weight of 0 spans no range and is never picked.
        int upper = weights[0];
        while (r >= upper) {
            upper += weights[++pick];
        }
        ++increments[pick];
        if (stats[pick] + increments[pick] >= kStatCap) {
            weights[pick] = 0;
        }
    }
    return increments;
}

}  // namespace game
