// Commands nobody chooses: an enemy's script or random choice, the two auto modes, and the
// target rules of enemies and of auto mode.
#include <cmath>
#include <vector>

#include "engine/platform/random.h"
#include "game/battle/battle.h"
#include "game/battle/battle_turn_parts.h"
#include "game/core/game_config.h"

namespace game {

using battle_turn::hasStatus;
using battle_turn::hasType;
using battle_turn::statRatio;

namespace {

// Adds up the ratios of the five stats. The cancel rules read a positive sum as raises outweighing
// drops and a negative one as the reverse.
float statSum(const Battle::CHARACTER_DATA& c) {
    float sum = 0;
    for (int stat = 0; stat < 5; ++stat) {
        sum += statRatio(c, stat);
    }
    return sum;
}

// A maximum of 0 counts as full, so that bad data cannot divide by zero.
float share(int current, int maximum) {
    return maximum > 0 ? float(current) / float(maximum) : 1.0f;
}

// The slot is not checked here and must be from 0 to 3.
bool usable(const Battle::CHARACTER_DATA& c, int slot) {
    const Battle::SKILL_DATA& skill = c.skill[size_t(slot)];
    return skill.is_complete && c.current_mp >= skill.mp;
}

// The list must not be empty, since the remainder would divide by zero; callers test that first.
int randomOf(const std::vector<int>& candidates) {
    return candidates[engine::randomU32() % unsigned(candidates.size())];
}

bool anyOf(const std::vector<kSkillType>& types, std::initializer_list<int> set) {
    for (int type : set) {
        if (hasType(types, type)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Picks the target of a skill that changes stats. A raise goes to the living member of the actor's
// side with the lowest ratios, a drop to the opponent with the highest. The result is -1 when the
// skill names no stat or nobody qualifies, and callers then fall back on other rules.
int Battle::autoChoiceStatusGroupSkillTarget(const std::vector<kSkillType>& types,
                                             bool actorIsEnemy) {
    const bool raising = GameConfig::IS_SKILL_TYPE_USE_PARTY(types);
    std::vector<int> stats;
    if (hasType(types, kSkillTypeAllStatusUp) || hasType(types, kSkillTypeAllStatusDown)) {
        stats = {0, 1, 2, 3, 4};
    } else {
        for (int stat = 0; stat < 5; ++stat) {
            // The single-stat types lie in pairs from kSkillTypeAtkUp, the raise before the drop:
            // stat 2 is raised by offset 4 and lowered by offset 5.
            if (hasType(types, kSkillTypeAtkUp + 2 * stat + (raising ? 0 : 1))) {
                stats.push_back(stat);
            }
        }
    }
    if (stats.empty()) {
        return -1;
    }
    int best = -1;
    float bound = raising ? 100.0f : -100.0f;
    for (int i = 0; i < combatantCount(); ++i) {
        const CHARACTER_DATA& c = characters[i];
        // When raising, this keeps the actor's own side; when lowering, it keeps the other side.
        if (!c.isLiving() || c.is_ran_away || (c.is_enemy == actorIsEnemy) != raising) {
            continue;
        }
        float score = 0;
        for (int stat : stats) {
            score += statRatio(c, stat);
        }
        // The comparison is strict, so among equal scores the earlier one in the list stays.
        if (raising ? score < bound : score > bound) {
            bound = score;
            best = i;
        }
    }
    return best;
}

// Chooses whom to strike on the enemy side: a skill for all first, then one that changes stats,
// then the enemy with the smallest share of HP left. Returns -1 when no enemy lives.
int Battle::autoChoiceSkillAttackTarget() {
    const CHARACTER_DATA& actor = characters[currentCharacterIndex];
    if (commandSkillSlot >= 0 && commandSkillSlot <= 3) {
        const std::vector<kSkillType>& types = actor.skill[size_t(commandSkillSlot)].type;
        if (hasType(types, kSkillTypeAll)) {
            // Values from combatantCount() up stand for groups instead of an index: n is the
            // party, n + 1 the enemies and n + 2 both sides. With six combatants this returns 7.
            return combatantCount() + 1;
        }
        if (const int target = autoChoiceStatusGroupSkillTarget(types, actor.is_enemy);
            target >= 0) {
            return target;
        }
    }
    int best = -1;
    for (int i = 0; i < combatantCount(); ++i) {
        const CHARACTER_DATA& c = characters[i];
        if (c.is_enemy && c.isLiving() &&
            (best < 0 || share(c.current_hp, c.battle_max_hp) <
                             share(characters[best].current_hp, characters[best].battle_max_hp))) {
            best = i;
        }
    }
    // The smallest share being full means that nobody is hurt, and shares no longer tell the
    // enemies apart. Of 200/200 and 80/80 the second is taken; with 90/200 in place of the first,
    // that one would have been chosen above.
    if (best >= 0 && share(characters[best].current_hp, characters[best].battle_max_hp) >= 1.0f) {
        // Every living enemy is unhurt: the one with the fewest HP.
        for (int i = 0; i < combatantCount(); ++i) {
            const CHARACTER_DATA& c = characters[i];
            if (c.is_enemy && c.isLiving() && c.current_hp < characters[best].current_hp) {
                best = i;
            }
        }
    }
    return best;
}

// Sets commandTarget for the current slot by the first rule that fits: whole group, cancel,
// support, stat change, and finally a random living party member. Where a rule finds nobody,
// commandTarget keeps its value, -1 after resetSelection.
void Battle::choiceEnemyTargetRandom() {
    const int n = combatantCount();
    const CHARACTER_DATA& actor = characters[currentCharacterIndex];
    const bool plain = commandSkillSlot < 0 || commandSkillSlot > 3;
    // Without a skill the types stay empty, so the type tests below fail and the plain attack
    // falls through to the random choice at the end.
    const std::vector<kSkillType> types =
        plain ? std::vector<kSkillType>{} : actor.skill[size_t(commandSkillSlot)].type;
    // A skill can belong to both groups. That counts only for whole-group skills; one with a
    // single target is handled as support, because that branch comes first.
    const bool support = anyOf(types, {1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 26});
    const bool offence = anyOf(types, {0, 7, 9, 11, 13, 15, 17, 19, 20, 21, 22, 23, 24, 25});
    const bool whole = hasType(types, kSkillTypeAll);
    const bool cancel = hasType(types, kSkillTypeCancel);
    if (whole) {
        // With seven combatants, cancel or a mixed skill gives 9 for both sides, pure support 8
        // for the enemies, and the rest 7 for the party.
        commandTarget = cancel || (support && offence) ? n + 2 : support ? n + 1 : n;
        return;
    }
    if (cancel) {
        int best = -1;
        float bestSum = 0;
        int lowEnemy = -1;
        int highParty = -1;
        for (int i = 0; i < n; ++i) {
            const CHARACTER_DATA& c = characters[i];
            if (!c.isLiving() || c.is_ran_away) {
                continue;
            }
            const float sum = statSum(c);
            // Cancelling helps where an enemy has been lowered or a party member raised, and the
            // largest change wins. An enemy at -0.5 loses to a party member at 0.8.
            if ((c.is_enemy ? sum <= 0 : sum >= 0) && (best < 0 || std::fabs(sum) > bestSum)) {
                best = i;
                bestSum = std::fabs(sum);
            }
            // Kept for the case where nobody fits: the enemy with the lowest sum and the party
            // member with the highest.
            int& extreme = c.is_enemy ? lowEnemy : highParty;
            if (extreme < 0 || (c.is_enemy ? sum < statSum(characters[extreme])
                                           : sum > statSum(characters[extreme]))) {
                extreme = i;
            }
        }
        // Reached when the living enemies all have positive sums and the living party members
        // negative ones. The candidate with the larger amount is taken, and a tie goes to the
        // party member.
        if (best < 0 && (lowEnemy >= 0 || highParty >= 0)) {
            if (lowEnemy < 0 || (highParty >= 0 && std::fabs(statSum(characters[highParty])) >=
                                                       std::fabs(statSum(characters[lowEnemy])))) {
                best = highParty;
            } else {
                best = lowEnemy;
            }
        }
        if (best >= 0) {
            commandTarget = best;
        }
        return;
    }
    if (support) {
        int best = -1;
        if (hasType(types, kSkillTypeSacrifice)) {
            for (int i = 0; i < n; ++i) {
                const CHARACTER_DATA& c = characters[i];
                // The actor is left out of the search and becomes the target only when it finds
                // nobody else.
                if (!c.is_enemy || c.is_ran_away || i == currentCharacterIndex) {
                    continue;
                }
                const CHARACTER_DATA* b = best >= 0 ? &characters[best] : nullptr;
                const float s = share(c.current_hp, c.battle_max_hp);
                // Equal shares are settled by fewer HP: of 20/40 and 50/100, both half full, the
                // first is chosen.
                if (!b || s < share(b->current_hp, b->battle_max_hp) ||
                    (s == share(b->current_hp, b->battle_max_hp) && c.current_hp < b->current_hp)) {
                    best = i;
                }
            }
            commandTarget = best >= 0 ? best : currentCharacterIndex;
            return;
        }
        if (hasType(types, kSkillTypeHpRecovery)) {
            for (int i = 0; i < n; ++i) {
                const CHARACTER_DATA& c = characters[i];
                if (!c.is_enemy || c.is_ran_away || !c.isLiving()) {
                    continue;
                }
                const CHARACTER_DATA* b = best >= 0 ? &characters[best] : nullptr;
                const float s = share(c.current_hp, c.battle_max_hp);
                if (!b || s < share(b->current_hp, b->battle_max_hp) ||
                    (s == share(b->current_hp, b->battle_max_hp) && c.current_hp < b->current_hp)) {
                    best = i;
                }
            }
            // The actor takes part in this search too, so an enemy may heal itself.
            if (best >= 0) {
                commandTarget = best;
            }
            return;
        }
        if (hasType(types, kSkillTypeResuscitation) || hasType(types, kSkillTypeStatusRecovery)) {
            const bool revives = hasType(types, kSkillTypeResuscitation);
            const bool cures = hasType(types, kSkillTypeStatusRecovery);
            std::vector<int> living;
            for (int i = 0; i < n; ++i) {
                const CHARACTER_DATA& c = characters[i];
                if (!c.is_enemy || c.is_ran_away) {
                    continue;
                }
                // Takes the first enemy in list order that the skill can help, so one that both
                // revives and cures does not prefer either case. A living enemy counts as ailing
                // when kStatusNormal is missing from its list.
                if ((revives && !c.isLiving()) ||
                    (cures && c.isLiving() && !hasStatus(c, kStatusNormal))) {
                    commandTarget = i;
                    return;
                }
                if (c.isLiving()) {
                    living.push_back(i);
                }
            }
            // Nobody needs the skill, so a random living enemy receives it and the command still
            // has a target.
            if (!living.empty()) {
                commandTarget = randomOf(living);
            }
            return;
        }
        if (const int target = autoChoiceStatusGroupSkillTarget(types, actor.is_enemy);
            target >= 0) {
            commandTarget = target;
        }
        return;
    }
    if (!plain) {
        // An attack that also lowers stats goes for the party member whose affected stats are
        // highest; a result of -1 leads on to the random choice.
        if (const int target = autoChoiceStatusGroupSkillTarget(types, actor.is_enemy);
            target >= 0) {
            commandTarget = target;
            return;
        }
    }
    std::vector<int> party;
    for (int i = 0; i < n; ++i) {
        if (!characters[i].is_enemy && characters[i].isLiving()) {
            party.push_back(i);
        }
    }
    if (!party.empty()) {
        commandTarget = randomOf(party);
    }
}

// Any guard is cancelled as the enemy's next turn begins, before a new command is chosen.
void Battle::initTurnCurrentEnemy() {
    resetSelection();
    cancelGuardEnemy(characters[currentCharacterIndex].position);
}

void Battle::choiceEnemyCommandRandom() {
    const CHARACTER_DATA& actor = characters[currentCharacterIndex];
    std::vector<int> slots;
    for (int slot = 0; slot < 4; ++slot) {
        if (usable(actor, slot)) {
            slots.push_back(slot);
        }
    }
    commandKind = 1;
    // The affordable slots are equally likely. Slot 4 is the plain attack for when there are none.
    commandSkillSlot = slots.empty() ? 4 : randomOf(slots);
}

// Follows the enemy's script in ai, or chooses at random if it has none. Entries 1 to 4 mean skill
// slots 0 to 3, -4 gives kind 4 and other negative entries kind 2. The place in the script is kept
// in ai_index and carries over to later turns.
void Battle::choiceEnemyCommand() {
    initTurnCurrentEnemy();
    CHARACTER_DATA& actor = characters[currentCharacterIndex];
    const int size = int(actor.ai.size());
    if (size == 0) {
        choiceEnemyCommandRandom();
        choiceEnemyTargetRandom();
        runCommand();
        return;
    }
    // Wraps before reading and advances afterwards, so between calls ai_index may equal size,
    // which means the same as 0.
    const auto take = [&actor, size] {
        if (actor.ai_index >= size || actor.ai_index < 0) {
            actor.ai_index = 0;
        }
        return actor.ai[size_t(actor.ai_index++)];
    };
    // The entry must already be known to lie from 1 to 4, since it is used as an index without a
    // check.
    const auto covers = [&actor](int entry) {
        return actor.current_mp >= actor.skill[size_t(entry - 1)].mp;
    };
    const int entry = take();
    if (entry < 0) {
        commandKind = entry == -4 ? 4 : 2;
    } else if (entry >= 1 && entry <= 4) {
        commandKind = 1;
        if (covers(entry)) {
            commandSkillSlot = entry - 1;
        } else {
            // Onwards through the script for a guard, an escape or an affordable skill.
            const int start = actor.ai_index;
            // Goes round the script at most once. With {3, 1, -4} and MP enough for slot 0 but not
            // slot 2, it takes entry 1, and the next turn starts at -4. If nothing fits, slot 4
            // remains from resetSelection and the enemy makes a plain attack.
            do {
                const int next = take();
                if (next < 0) {
                    commandKind = next == -4 ? 4 : 2;
                    break;
                }
                if (next >= 1 && next <= 4 && covers(next)) {
                    commandSkillSlot = next - 1;
                    break;
                }
            } while (actor.ai_index % size != start % size);
        }
    }
    // Entries 0 and above 4 name no slot: the enemy does nothing that turn.
    if (commandKind == 1) {
        // Guard and escape need no target and leave it at -1.
        choiceEnemyTargetRandom();
    }
    runCommand();
}

// Returns a skill slot, or 4 for none, and may also switch commandKind to a guard. The state of
// the party is surveyed first, then one candidate of each kind is gathered from the usable slots,
// and need decides between them.
int Battle::autoChoiceSkill() {
    const CHARACTER_DATA& actor = characters[currentCharacterIndex];
    bool anyDead = false;
    bool anyLow = false;
    for (const CHARACTER_DATA& c : characters) {
        if (c.is_enemy) {
            continue;
        }
        anyDead = anyDead || !c.isLiving();
        // Under 30 percent counts as low: 29 of 100 does, 30 of 100 does not.
        anyLow = anyLow || (c.isLiving() && share(c.current_hp, c.battle_max_hp) < 0.3f);
    }
    int heal = -1;
    int revive = -1;
    int attack = -1;
    int firstUsable = -1;
    const auto cheaper = [&actor](int slot, int best) {
        // Equal costs keep the lower slot.
        return best < 0 || actor.skill[size_t(slot)].mp < actor.skill[size_t(best)].mp;
    };
    for (int slot = 0; slot < 4; ++slot) {
        if (!usable(actor, slot)) {
            continue;
        }
        const std::vector<kSkillType>& types = actor.skill[size_t(slot)].type;
        firstUsable = firstUsable < 0 ? slot : firstUsable;
        // Mode 1 keeps the first slot that heals or revives, mode 2 the cheapest of its kind. In
        // mode 2 a skill that both attacks and heals counts as an attack, because that test comes
        // first.
        if (autoMode == 1) {
            if (heal < 0 && hasType(types, kSkillTypeHpRecovery)) {
                heal = slot;
            } else if (revive < 0 && hasType(types, kSkillTypeResuscitation) &&
                       !hasType(types, kSkillTypeHpRecovery)) {
                revive = slot;
            }
        } else if (hasType(types, kSkillTypeAttack)) {
            attack = cheaper(slot, attack) ? slot : attack;
        } else if (hasType(types, kSkillTypeHpRecovery)) {
            heal = cheaper(slot, heal) ? slot : heal;
        } else if (hasType(types, kSkillTypeResuscitation)) {
            revive = cheaper(slot, revive) ? slot : revive;
        }
    }
    if (autoMode != 1 && autoMode != 2) {
        return 4;
    }
    int result = 4;
    if (revive >= 0 && anyDead) {
        result = revive;
    }
    // Runs after the test for revival and overrides it: with one member fallen and another at 20
    // percent, healing wins if both skills are usable.
    if (heal >= 0 && anyLow) {
        result = heal;
    }
    if (result != 4) {
        return result;
    }
    if (autoMode == 1) {
        // Mode 1 otherwise takes the first affordable slot, whatever its kind.
        return firstUsable >= 0 ? firstUsable : 4;
    }
    if (attack >= 0) {
        return attack;
    }
    // If not even one skill is affordable, commandKind stays 1 and slot 4 becomes a plain attack.
    if (firstUsable >= 0) {
        // Only support skills of another kind: saving SP means guarding.
        commandKind = 2;
    }
    return 4;
}

// Returns an index into characters or one of the group values from n up. It reads
// commandSkillSlot, so the slot must be chosen first.
int Battle::autoChoiceSkillTarget() {
    const int n = combatantCount();
    if (commandSkillSlot < 0 || commandSkillSlot > 3) {
        return autoChoiceSkillAttackTarget();
    }
    const std::vector<kSkillType>& types =
        characters[currentCharacterIndex].skill[size_t(commandSkillSlot)].type;
    if (hasType(types, kSkillTypeCancel)) {
        if (hasType(types, kSkillTypeAll)) {
            return n + 2;
        }
        if (n == 0) {
            return 0;
        }
        int best = -1;
        float bestSum = 0;
        int highEnemy = -1;
        int lowParty = -1;
        for (int i = 0; i < n; ++i) {
            const CHARACTER_DATA& c = characters[i];
            if (!c.isLiving()) {
                continue;
            }
            const float sum = statSum(c);
            // The mirror of the enemies' cancel rule: a raised enemy or a lowered party member is
            // wanted. With an enemy at 0.4 and a member at -0.6, the member is chosen.
            if ((c.is_enemy ? sum >= 0 : sum <= 0) && (best < 0 || std::fabs(sum) > bestSum)) {
                best = i;
                bestSum = std::fabs(sum);
            }
            int& extreme = c.is_enemy ? highEnemy : lowParty;
            if (extreme < 0 || (c.is_enemy ? sum > statSum(characters[extreme])
                                           : sum < statSum(characters[extreme]))) {
                extreme = i;
            }
        }
        if (best >= 0) {
            return best;
        }
        // Nobody fits the rule, so the remaining candidates are compared by amount; here a tie
        // goes to the enemy.
        if (highEnemy >= 0 && (lowParty < 0 || std::fabs(statSum(characters[highEnemy])) >=
                                                   std::fabs(statSum(characters[lowParty])))) {
            return highEnemy;
        }
        return lowParty >= 0 ? lowParty : 0;
    }
    // Must come before the test for kSkillTypeAll below, which returns the party's value n. For
    // skills aimed at enemies, autoChoiceSkillAttackTarget returns n + 1 itself.
    if (!GameConfig::IS_SKILL_TYPE_USE_PARTY(types)) {
        return autoChoiceSkillAttackTarget();
    }
    if (hasType(types, kSkillTypeAll)) {
        return n;
    }
    // Party members by position: the list is in turn order.
    const auto lowestPosition = [this, n](auto&& accept) {
        int best = -1;
        for (int i = 0; i < n; ++i) {
            const CHARACTER_DATA& c = characters[i];
            if (!c.is_enemy && accept(c) && (best < 0 || c.position < characters[best].position)) {
                best = i;
            }
        }
        return best;
    };
    // Accepts fallen members as well, so it is -1 only when the list holds no party member.
    const int fallback = lowestPosition([](const CHARACTER_DATA&) { return true; });
    int target = -1;
    // The rules form a chain in which a later one runs only if the earlier ones found nobody. A
    // skill that revives and restores HP goes to a fallen member first, and with none fallen to
    // the most wounded.
    if (hasType(types, kSkillTypeResuscitation)) {
        target = lowestPosition([](const CHARACTER_DATA& c) { return !c.isLiving(); });
    }
    if (target < 0 && hasType(types, kSkillTypeStatusRecovery)) {
        target = lowestPosition(
            [](const CHARACTER_DATA& c) { return c.isLiving() && !hasStatus(c, kStatusNormal); });
    }
    if (target < 0) {
        // HP decides when a skill restores both HP and SP; the same loop then serves either value.
        const bool hp = hasType(types, kSkillTypeHpRecovery);
        if (hp || hasType(types, kSkillTypeSpRecovery)) {
            for (int i = 0; i < n; ++i) {
                const CHARACTER_DATA& c = characters[i];
                if (c.is_enemy || !c.isLiving()) {
                    continue;
                }
                const int value = hp ? c.current_hp : c.current_mp;
                const float s = share(value, hp ? c.battle_max_hp : c.battle_max_mp);
                if (target < 0) {
                    target = i;
                    continue;
                }
                const CHARACTER_DATA& b = characters[target];
                const int bValue = hp ? b.current_hp : b.current_mp;
                const float bs = share(bValue, hp ? b.battle_max_hp : b.battle_max_mp);
                // Of two members with the same share, the one with the smaller value is taken:
                // 10/20 before 50/100.
                if (s < bs || (s == bs && value < bValue)) {
                    target = i;
                }
            }
        } else {
            // The false names the party as the actor's side; the types have passed the party test
            // above, so the search stays among its members.
            target = autoChoiceStatusGroupSkillTarget(types, false);
        }
    }
    return target >= 0 ? target : fallback;
}

}  // namespace game
