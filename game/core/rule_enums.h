#pragma once

#include <string_view>

namespace game {

// Effect types of a capsule bottom or an item; the master data writes them as "00" to "29".
// The underlying type is fixed so that -1 (an unknown text) can be held in a list.
enum kSkillType : int {
    kSkillTypeAttack = 0,
    kSkillTypeHpRecovery = 1,
    kSkillTypeSpRecovery = 2,
    kSkillTypeResuscitation = 3,
    kSkillTypeStatusRecovery = 4,
    kSkillTypeAll = 5,
    kSkillTypeAtkUp = 6,
    kSkillTypeAtkDown = 7,
    kSkillTypeDefUp = 8,
    kSkillTypeDefDown = 9,
    kSkillTypeMatkUp = 10,
    kSkillTypeMatkDown = 11,
    kSkillTypeMdefUp = 12,
    kSkillTypeMdefDown = 13,
    kSkillTypeAgiUp = 14,
    kSkillTypeAgiDown = 15,
    kSkillTypeAllStatusUp = 16,
    kSkillTypeAllStatusDown = 17,
    kSkillTypeCancel = 18,
    kSkillTypePoison = 19,
    kSkillTypeParalysis = 20,
    kSkillTypeSleep = 21,
    kSkillTypeConfusion = 22,
    kSkillTypePhantom = 23,
    kSkillTypeCharm = 24,
    kSkillTypeSelfDestruct = 25,
    kSkillTypeSacrifice = 26,
    kSkillTypeEscape = 27,
    kSkillTypeWarp = 28,
    kSkillTypeEncount = 29,
};

inline constexpr kSkillType kSkillTypeUnknown = static_cast<kSkillType>(-1);

// Ailments a character can carry; a new character's list is the single value 0.
enum kStatus : int {
    kStatusNormal = 0,
    kStatusDead = 1,
    kStatusPoison = 2,
    kStatusParalysis = 3,
    kStatusConfusion = 4,
    kStatusSleep = 5,
    kStatusPhantom = 6,
    kStatusCharm = 7,
};

// How a character's stat points are spread on level-up; the hero starts with balance.
enum kGrowthType : int {
    kGrowthTypeNone = 0,
    kGrowthTypeAtk = 1,
    kGrowthTypeDef = 2,
    kGrowthTypeMatk = 3,
    kGrowthTypeMdef = 4,
    kGrowthTypeAgi = 5,
    kGrowthTypeBalance = 6,
};

// The most characters the name box takes for the hero's name.
inline constexpr int kHeroNameMaxCharacters = 8;

// A capsule top's element as the master data writes it.
inline constexpr std::string_view kElementRed = "0";
inline constexpr std::string_view kElementGreen = "1";
inline constexpr std::string_view kElementBlue = "2";
inline constexpr std::string_view kElementWhite = "3";
inline constexpr std::string_view kElementBlack = "4";

}  // namespace game
