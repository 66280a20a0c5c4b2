/*
 * Turns comma-separated names into skill types through GameConfig and tests such lists; empty
 * names are dropped by the splitter.
 */
#include <algorithm>

#include "game/core/common_function.h"
#include "game/core/game_config.h"

namespace game {

std::vector<kSkillType> CommonFunction::convertStringToVectorSkillType(const std::string& text) {
    std::vector<kSkillType> types;
    for (const auto& piece : convertStringToVectorString(text, ",")) {
        types.push_back(GameConfig::SKILL_TYPE(piece));
    }
    return types;
}

bool CommonFunction::isSkillTypeChangeValue(const std::vector<kSkillType>& types) {
    // An empty list gives true, since all_of finds no type outside the three.
    return std::all_of(types.begin(), types.end(), [](kSkillType t) {
        return t == kSkillTypeStatusRecovery || t == kSkillTypeAll || t == kSkillTypeCancel;
    });
}

}  // namespace game
