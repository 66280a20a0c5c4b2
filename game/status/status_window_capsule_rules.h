#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/rule_enums.h"
#include "game/core/skill_records.h"

namespace game::capsule_rules {

// Whether a bottom half passes every code of the capsule list's bottom filter: 0 attacks,
// 1 raised stats, 2 recovery, 3 lowered stats, 4 all targets, 5 ailments, 6 physical and
// -6 special. Unknown codes are ignored.
bool passesBottomFilter(const std::vector<kSkillType>& types, const std::string& category,
                        const std::vector<int>& filter);

// The capsule lists' sort condition as the running game keeps it: "key:flag##:##key:flag".
std::string formatSortCondition(const std::string& topKey, bool topReverse,
                                const std::string& bottomKey, bool bottomReverse);

// What automatic equipping looks for in one skill slot.
struct RecommendProfile {
    std::vector<int> wanted;  // effect types, most wanted first
    bool allTargets = false;  // the wanted list holds type 5
    std::string category;     // "物理" or "特殊"
};

// The SP cost a recommended bottom half may have at most: attack counts twice, special attack
// not at all.
inline int recommendSpLimit(int lv, int atk) {
    return lv + 2 * atk;
}
std::array<RecommendProfile, 4> recommendProfiles(int atk, int def, int matk, int mdef);

// The owned top the slot gets: the rarest of the element, else the rarest of any other; the
// first in list order among equals, never one of rarity 0 or without a spare copy. 0 for none.
int pickRecommendTop(const std::vector<STRUCT_SKILL_DATA_TOP>& owned, const std::string& element);
// The owned bottom the slot gets (0 for none): the bottoms ranked for the profile's category,
// then searched for a wanted type that also matches the all-target wish, then for a wanted
// type, then for anything affordable.
int pickRecommendBottom(const std::vector<STRUCT_SKILL_DATA_BOTTOM>& owned,
                        const RecommendProfile& profile, int spLimit);
// The ranking order: category (descending for a special profile), rarity, number of types and
// first value higher first, SP cost lower first.
bool rankBottomBefore(const STRUCT_SKILL_DATA_BOTTOM& a, const STRUCT_SKILL_DATA_BOTTOM& b,
                      const std::string& category);

}  // namespace game::capsule_rules
