/*
 * Settles the chances and sums of a battle turn: whether a blow lands, what it costs, whether an
 * ailment takes hold and whether it acts. The damage formula receives hit, critical and element
 * relations as ready flags, while the ailment chance looks the two elements up itself in the pair
 * tables. Nothing is kept between calls, but how many random numbers a call draws depends on the
 * branch it takes.
 */
#include <algorithm>
#include <utility>

#include "engine/platform/random.h"
#include "game/core/game_config.h"

namespace game {

namespace {

using ElementPair = std::pair<std::string_view, std::string_view>;

// (element of the skill, element of the target). Red beats green, green beats blue, blue beats
// red; white and black are each good against the other.
constexpr std::array<ElementPair, 5> kGoodPairs = {{
    {"0", "1"},
    {"1", "2"},
    {"2", "0"},
    {"3", "4"},
    {"4", "3"},
}};
// The first three good pairs reversed. White and black do not occur here, and a skill against its
// own element is in neither table.
constexpr std::array<ElementPair, 3> kBadPairs = {{
    {"0", "2"},
    {"1", "0"},
    {"2", "1"},
}};

template <size_t N>
bool holdsPair(const std::array<ElementPair, N>& pairs, const std::string& skill,
               const std::string& target) {
    return std::any_of(pairs.begin(), pairs.end(), [&](const ElementPair& p) {
        return p.first == skill && p.second == target;
    });
}

}  // namespace

// Example: hit 90 with agility 50 against 70 gives 90 - 5 = 85, so rolls 0 to 84 of 0 to 99 land.
// A sleeping target is hit whatever the roll, a paralysed one without looking at it.
bool GameConfig::IS_BATTILE_ATTACK_HIT(int hit, int attackerAgi, int targetAgi,
                                       bool attackerPhantom, bool targetParalysed,
                                       bool targetAsleep) {
    const uint32_t r = engine::randomU32();  // drawn whatever follows
    bool hits = true;
    if (!targetParalysed) {
        // Agility differences below 4 truncate to 0; the floor of 1 leaves one roll in a hundred.
        const int chance = std::max(hit + static_cast<int>((attackerAgi - targetAgi) * 0.25f), 1);
        hits = static_cast<int>(r % 100u) < chance || targetAsleep;
    }
    // Comes last, so it can spoil even a sure hit. The second number is drawn only for a phantom
    // attacker.
    if (attackerPhantom && (engine::randomU32() & 1u) == 1u) {
        hits = false;
    }
    return hits;
}

bool GameConfig::IS_GOOD_ELEMENT(const std::string& skillElement,
                                 const std::string& targetElement) {
    return holdsPair(kGoodPairs, skillElement, targetElement);
}

bool GameConfig::IS_BAD_ELEMENT(const std::string& skillElement, const std::string& targetElement) {
    return holdsPair(kBadPairs, skillElement, targetElement);
}

// Example: power 100, atk 50 and def 40 give p = 100, h = 50, d = 10 and b = 40; the spread of up
// to 15 percent either way then yields 35 to 47. The modifiers follow in a fixed order, each
// truncating, so swapping them changes results.
int GameConfig::GET_BATTILE_POINT_ATTACK(int power, int atk, int /*attackerLevel*/, int def,
                                         int /*targetLevel*/, bool guard, bool sameElement,
                                         bool critical, bool weak, bool strong, bool hit) {
    if (!hit) {
        return 0;
    }
    const int p = static_cast<int>(atk * (power * 0.02f));
    const float h = p < 1 ? 0.5f : p * 0.5f;
    const int d = def < 1 ? 0 : def / 4;
    const int b = static_cast<int>(h - d);
    int damage;
    // Defence outweighs the attack: 1 or 2 points. A p below 1 ends here too, as h is then 0.5.
    if (b < 1) {
        damage = 1 + static_cast<int>(engine::randomU32() % 2u);
    } else {
        const uint32_t r1 = engine::randomU32();
        const uint32_t r2 = engine::randomU32();
        const int v = static_cast<int>(r1 % 16u);
        const int sign = r2 % 2u == 0 ? 1 : -1;
        damage = static_cast<int>(b + b * (v * 0.01f) * sign + 1);
    }
    damage = std::max(damage, 0);
    if (sameElement) {
        damage = static_cast<int>(damage * 1.5f);
    }
    if (critical) {
        damage = damage * 2 + 1;
    }
    if (weak) {
        damage = damage * 2 + 1;
    }
    // A critical hit ignores the target's resistance.
    if (strong && !critical) {
        damage /= 2;
    }
    // Integer halving turns 1 into 0, so a guarded hit can cost nothing.
    if (guard) {
        damage /= 2;
    }
    return damage;
}

// Example: rate 30 and agility 60 against 40 give 35, the same element 42, a good element 54,
// guard 27: rolls 0 to 26 succeed.
bool GameConfig::IS_ABNORMAL_STATUS(int attackerAgi, const std::string& skillElement, int targetAgi,
                                    const std::string& targetElement, bool guard, int rate,
                                    bool sameElement) {
    int x = rate + (attackerAgi - targetAgi) / 4;
    if (sameElement) {
        x = static_cast<int>(x * 1.2f);
    }
    if (IS_GOOD_ELEMENT(skillElement, targetElement)) {
        x = static_cast<int>(x * 1.3f);
    }
    if (IS_BAD_ELEMENT(skillElement, targetElement)) {
        x = static_cast<int>(x * 0.5f);
    }
    if (guard) {
        x = static_cast<int>(x * 0.5f);
    }
    x = std::max(x, 1);
    return static_cast<int>(engine::randomU32() % 100u) < x;
}

// Poison, sleep and charm act without a draw; the next three act on half the draws.
bool GameConfig::IS_ABNORMAL_STATUS_ACTIVE(int status) {
    switch (status) {
        case kStatusPoison:
        case kStatusSleep:
        case kStatusCharm:
            return true;
        case kStatusParalysis:
        case kStatusConfusion:
        case kStatusPhantom:
            return (engine::randomU32() & 1u) == 0u;
        default:
            return false;
    }
}

}  // namespace game
