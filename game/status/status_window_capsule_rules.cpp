/*
 * Holds the decisions behind the capsule window as plain functions: which bottom halves a filter
 * lets through, how the sort condition is written, and which halves automatic equipping picks.
 * They work only on their arguments and keep no state. For a recommendation, recommendProfiles
 * gives the wishes for each slot, and pickRecommendBottom ranks the owned bottoms with
 * rankBottomBefore before searching them for those wishes.
 */
#include "game/status/status_window_capsule_rules.h"

#include <algorithm>
#include <initializer_list>

namespace game::capsule_rules {

namespace {

constexpr const char* kPhysical = "物理";
constexpr const char* kSpecial = "特殊";

bool hasAny(const std::vector<kSkillType>& types, std::initializer_list<int> wanted) {
    return std::any_of(types.begin(), types.end(), [&](kSkillType t) {
        return std::find(wanted.begin(), wanted.end(), static_cast<int>(t)) != wanted.end();
    });
}

bool hasType(const std::vector<kSkillType>& types, int wanted) {
    return std::find(types.begin(), types.end(), static_cast<kSkillType>(wanted)) != types.end();
}

// A bottom without values ranks as if its first value were 0.
int firstValue(const STRUCT_SKILL_DATA_BOTTOM& b) {
    return b.value.empty() ? 0 : b.value.front();
}

}  // namespace

// The codes are joined by "and", the types within one code by "or", and an empty filter lets
// everything through. Types {0, 5} pass the filter {0, 4}, while {0} alone fails at code 4. Type
// 18 counts as both raised and lowered stats.
bool passesBottomFilter(const std::vector<kSkillType>& types, const std::string& category,
                        const std::vector<int>& filter) {
    for (int code : filter) {
        bool pass = true;
        switch (code) {
            case 0:
                pass = hasAny(types, {0, 25});
                break;
            case 1:
                pass = hasAny(types, {6, 8, 10, 12, 14, 16, 18});
                break;
            case 2:
                pass = hasAny(types, {1, 2, 3, 4, 26});
                break;
            case 3:
                pass = hasAny(types, {7, 9, 11, 13, 15, 17, 18});
                break;
            case 4:
                pass = hasAny(types, {5});
                break;
            case 5:
                pass = hasAny(types, {19, 20, 21, 22, 23, 24});
                break;
            case 6:
                pass = category == kPhysical;
                break;
            case -6:
                pass = category == kSpecial;
                break;
            default:
                break;
        }
        if (!pass) {
            return false;
        }
    }
    return true;
}

// Keys "a" reversed and "b" not reversed give "a:1##:##b:0".
std::string formatSortCondition(const std::string& topKey, bool topReverse,
                                const std::string& bottomKey, bool bottomReverse) {
    return topKey + ":" + (topReverse ? "1" : "0") + "##:##" + bottomKey + ":" +
           (bottomReverse ? "1" : "0");
}

// Equal stats choose special, because both comparisons are strict: attack 50 against special
// attack 50 gives "特殊". The order of the result is the slot order, and the order inside a wanted
// list is its priority.
std::array<RecommendProfile, 4> recommendProfiles(int atk, int def, int matk, int mdef) {
    const std::string attack = atk > matk ? kPhysical : kSpecial;
    const std::string guard = def > mdef ? kPhysical : kSpecial;
    const std::vector<int> offence{0, 17, 24, 20, 22, 21, 23, 19, 7, 9, 11, 13, 15};
    std::vector<int> offenceAll = offence;
    offenceAll.push_back(5);
    return {{
        {offence, false, attack},
        {offenceAll, true, attack},
        {{1, 3, 4, 18, 5}, true, guard},
        {{16, 17, 6, 8, 10, 12, 14, 7, 9, 11, 13, 15, 19, 20, 21, 22, 23, 24, 5}, true, attack},
    }};
}

// Rarity is compared with a strict "greater than" from 0, which keeps the first of equals and
// shuts out rarity 0. A match of rarity 2 beats another element's rarity 5, so the fallback need
// not be followed once a match is found.
int pickRecommendTop(const std::vector<STRUCT_SKILL_DATA_TOP>& owned, const std::string& element) {
    const STRUCT_SKILL_DATA_TOP* match = nullptr;
    const STRUCT_SKILL_DATA_TOP* fallback = nullptr;
    int matchRare = 0;
    int fallbackRare = 0;
    for (const STRUCT_SKILL_DATA_TOP& top : owned) {
        if (top.qty < 1) {
            continue;
        }
        if (top.element == element) {
            if (top.rare > matchRare) {
                match = &top;
                matchRare = top.rare;
            }
        } else if (match == nullptr && top.rare > fallbackRare) {
            fallback = &top;
            fallbackRare = top.rare;
        }
    }
    if (match != nullptr) {
        return match->no;
    }
    return fallback != nullptr ? fallback->no : 0;
}

bool rankBottomBefore(const STRUCT_SKILL_DATA_BOTTOM& a, const STRUCT_SKILL_DATA_BOTTOM& b,
                      const std::string& category) {
    if (a.category != b.category) {
        // In UTF-8 "物理" sorts before "特殊", so ascending order puts physical first and descending
        // order special first.
        return category == kSpecial ? a.category > b.category : a.category < b.category;
    }
    if (a.rare != b.rare) {
        return a.rare > b.rare;
    }
    if (a.type.size() != b.type.size()) {
        return a.type.size() > b.type.size();
    }
    if (firstValue(a) != firstValue(b)) {
        return firstValue(a) > firstValue(b);
    }
    return a.mp < b.mp;
}

// The wanted order outweighs the ranking: with 0 wanted before 17, a rarity 1 bottom of type 0 is
// taken before a rarity 5 one of type 17. The category only ranks and excludes nothing.
int pickRecommendBottom(const std::vector<STRUCT_SKILL_DATA_BOTTOM>& owned,
                        const RecommendProfile& profile, int spLimit) {
    std::vector<const STRUCT_SKILL_DATA_BOTTOM*> ranked;
    for (const STRUCT_SKILL_DATA_BOTTOM& b : owned) {
        ranked.push_back(&b);
    }
    // Equal bottoms keep the owned-list order.
    std::stable_sort(ranked.begin(), ranked.end(), [&](const auto* a, const auto* b) {
        return rankBottomBefore(*a, *b, profile.category);
    });
    // A cost equal to the limit is still allowed.
    auto usable = [&](const STRUCT_SKILL_DATA_BOTTOM& b) { return b.qty >= 1 && b.mp <= spLimit; };
    for (int pass = 1; pass <= 3; ++pass) {
        for (int wanted : profile.wanted) {
            for (const STRUCT_SKILL_DATA_BOTTOM* b : ranked) {
                if (!usable(*b)) {
                    continue;
                }
                const bool hasWanted = hasType(b->type, wanted);
                // Pass 3 ignores the wanted type, so its first round already returns the best
                // ranked usable bottom. An empty wanted list would skip even that and give 0.
                const bool fits =
                    pass == 3 ||
                    (hasWanted && (pass == 2 || hasType(b->type, 5) == profile.allTargets));
                if (fits) {
                    return b->no;
                }
            }
        }
    }
    return 0;
}

}  // namespace game::capsule_rules
