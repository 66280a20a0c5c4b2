/*
 * Turns two-digit effect codes into types, types into display names, and lists of types into
 * answers about where a skill can be used. The numeric type value ties it together: it indexes the
 * name table, its parity separates raising from lowering, and the usage lists are written in the
 * same numbers.
 */
#include <algorithm>
#include <initializer_list>

#include "game/core/game_config.h"

namespace game {

namespace {

// Index = type value. From 6 to 17 names come in pairs, the even one raising and the odd one
// lowering the same stat, so both carry the same text; the list overload adds the direction.
constexpr std::array<const char*, 30> kSkillTypeNames = {
    "攻击", "ＨＰ", "ＳＰ", "复活", "异常", "全体", "攻击",   "攻击",   "防御",     "防御",
    "特攻", "特攻", "特防", "特防", "敏捷", "敏捷", "能力值", "能力值", "打消效果", "中毒",
    "麻痹", "睡眠", "混乱", "幻觉", "魅惑", "自爆", "牺牲",   "逃脱",   "传送",     "遇敌",
};

constexpr std::array<const char*, 10> kFullWidthDigits = {"０", "１", "２", "３", "４",
                                                          "５", "６", "７", "８", "９"};

bool containsAny(const std::vector<kSkillType>& types, std::initializer_list<int> wanted) {
    return std::any_of(types.begin(), types.end(), [&](kSkillType t) {
        return std::find(wanted.begin(), wanted.end(), static_cast<int>(t)) != wanted.end();
    });
}

}  // namespace

// The size check comes first, so both characters exist when they are read. "07" gives 7, "30" is
// past the table and gives unknown.
kSkillType GameConfig::SKILL_TYPE(const std::string& text) {
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') {
        return kSkillTypeUnknown;
    }
    const int value = (text[0] - '0') * 10 + (text[1] - '0');
    return value < static_cast<int>(kSkillTypeNames.size()) ? static_cast<kSkillType>(value)
                                                            : kSkillTypeUnknown;
}

std::string GameConfig::SKILL_TYPE_NAME(kSkillType type) {
    const int value = static_cast<int>(type);
    if (value < 0 || value >= static_cast<int>(kSkillTypeNames.size())) {
        return {};
    }
    return kSkillTypeNames[value];
}

// Sorts a copy, so the order of the input does not matter, then gathers the names in groups that
// share one ending: types 6 and 8 give 攻击防御提升, not the ending twice.
std::string GameConfig::SKILL_TYPE_NAME(const std::vector<kSkillType>& types) {
    std::vector<kSkillType> sorted = types;
    std::sort(sorted.begin(), sorted.end());

    std::string result, raise, lower, recovery, attack;
    int hits = 0;
    for (kSkillType type : sorted) {
        const int value = static_cast<int>(type);
        // Assigned, not appended: repeated attacks show one name, and their number becomes the ｘ
        // mark.
        if (value == kSkillTypeAttack) {
            attack = SKILL_TYPE_NAME(type);
            ++hits;
        } else if (value == kSkillTypeHpRecovery || value == kSkillTypeSpRecovery ||
                   value == kSkillTypeStatusRecovery) {
            recovery += SKILL_TYPE_NAME(type);
        } else if (value == kSkillTypeAll) {
            // Put in front, so that the target range leads the name.
            result = SKILL_TYPE_NAME(type) + result;
        } else if (value >= kSkillTypeAtkUp && value <= kSkillTypeAllStatusDown) {
            (value % 2 == 0 ? raise : lower) += SKILL_TYPE_NAME(type);
        } else {
            // Revival, 18 and above, and unknown values (which have no name).
            result += SKILL_TYPE_NAME(type);
        }
    }
    if (!raise.empty()) {
        raise += "提升";
    }
    if (!lower.empty()) {
        lower += "降低";
    }
    if (!recovery.empty()) {
        recovery += "回复";
    }
    result += raise + lower + recovery + attack;
    // One hit needs no mark, and the digit table covers single digits only, so ten or more hits
    // get none.
    if (hits >= 2 && hits <= 9) {
        result += std::string("ｘ") + kFullWidthDigits[hits];
    }
    return result;
}

std::string GameConfig::SKILL_CATEGORY_NAME(const std::string& category) {
    return category == "物理" || category == "特殊" ? category : std::string();
}

// The three usage tests pass when a single type of the list matches, so a mixed skill can pass
// several. Types 5 (全体) and 18 (打消效果) are in none of the lists: alone they make a skill usable
// nowhere.
bool GameConfig::IS_SKILL_TYPE_USE_MAP(const std::vector<kSkillType>& types) {
    return containsAny(types, {1, 2, 3, 4, 27, 28, 29});
}

bool GameConfig::IS_SKILL_TYPE_USE_PARTY(const std::vector<kSkillType>& types) {
    return containsAny(types, {1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 26});
}

// Shares no number with the party list: stat raises are there, stat lowerings here.
bool GameConfig::IS_SKILL_TYPE_USE_ENEMY(const std::vector<kSkillType>& types) {
    return containsAny(types, {0, 7, 9, 11, 13, 15, 17, 19, 20, 21, 22, 23, 24, 25});
}

bool GameConfig::IS_PROPERTY_NOT_LOST_GROUP(const std::string& property) {
    return property == "使い放題" || property == "大事な物";
}

}  // namespace game
