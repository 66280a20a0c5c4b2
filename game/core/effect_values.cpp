/*
 * Brings a list of effect values to the length of its type list.
 */
#include "game/core/effect_values.h"

namespace game {

std::vector<int> fitEffectValues(const std::vector<kSkillType>& types,
                                 const std::vector<int>& values) {
    if (values.size() == types.size()) {
        return values;
    }
    // Three types with {10, 20} give {10, 10, 10}; with no values they give {0, 0, 0}.
    return std::vector<int>(types.size(), values.empty() ? 0 : values.front());
}

}  // namespace game
