// Skill and item resolution: the skill of the command, its targets, the SP, every effect type
// on every target, and the sounds of what happened.
#include <algorithm>
#include <string>
#include <vector>

#include "game/battle/battle.h"
#include "game/battle/battle_turn_effect.h"
#include "game/battle/battle_turn_parts.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/core/gauge.h"

namespace game {

using battle_turn::runAfter;

namespace {

// The sum of all single results of one command. A flag goes up as soon as one target reports it,
// so a skill that hits four enemies still plays its hit sound once.
struct Feedback {
    bool partyHit = false, partyWeak = false, partyCritical = false, partyStrong = false;
    bool enemyHit = false, enemyWeak = false, enemyCritical = false, enemyStrong = false;
    bool labelShown = false;
    bool recovery = false, statusRecovery = false, resuscitation = false, statusUp = false;
    bool statusDown = false, statusReset = false, abnormal = false, destruct = false;
};

// The order of the tests is the priority when several flags are up: weak beats critical, critical
// beats strong. An attack that is weak against one enemy and critical on another plays the weak
// sound for that side.
const char* damageSound(bool weak, bool critical, bool strong, bool party) {
    if (weak) {
        return party ? "damage_party_weak.m4a" : "damage_enemy_weak.m4a";
    }
    if (critical) {
        return party ? "damage_party_critical.m4a" : "damage_enemy_critical.m4a";
    }
    if (strong) {
        return party ? "damage_party_bad.m4a" : "damage_enemy_bad.m4a";
    }
    return party ? "damage_party.m4a" : "damage_enemy.m4a";
}

}  // namespace

void Battle::resultCommand() {
    currentResultCommand.reset();
    const int actorIndex = currentCharacterIndex;
    CHARACTER_DATA& actor = characters[actorIndex];
    // A tie counts as 特殊, because the comparison is strict: 50 against 50 gives 特殊, 51 against 50
    // gives 物理. This is only used where no learned skill supplies its own category.
    const std::string category = actor.battle_atk > actor.battle_matk ? "物理" : "特殊";
    SKILL_DATA skill;
    int cost = 0;
    // Slots 0 to 3 are learned skills and the only commands with a cost. Any other slot of kind 1
    // falls through to the built-in attack of value 30, which is free.
    if (commandKind == 1 && commandSkillSlot >= 0 && commandSkillSlot <= 3) {
        skill = actor.skill[size_t(commandSkillSlot)];
        cost = skill.mp;
    } else if (commandKind == 1 || commandKind == 3) {
        skill.element = actor.element;
        skill.category = category;
        skill.hit = 100;
        if (commandKind == 1) {
            skill.type = {kSkillTypeAttack};
            skill.value = {30};
        } else if (auto& items = app->current_game_set.item_list;
                   size_t(std::max(0, commandItemIndex)) < items.size()) {
            // A negative index is read as 0. An index past the end of the list skips this branch,
            // leaves skill.type empty, and so no effect is applied further down.
            STRUCT_ITEM_DATA& item = items[size_t(std::max(0, commandItemIndex))];
            skill.type = item.type;
            skill.value = item.value;
            // Type and value are already copied, so lowering the count cannot change this use. The
            // entry stays in the list at 0 and is not erased here, so the indexes of the other
            // items hold.
            if (!GameConfig::IS_PROPERTY_NOT_LOST_GROUP(item.property)) {
                item.qty = std::max(0, item.qty - 1);
            }
        }
    }
    if (isLastBattle && actor.name == "负面感情") {
        // That enemy takes on the element of each skill it uses.
        actor.element = skill.element;
    }

    const int n = combatantCount();
    std::vector<int> targets;
    // commandTarget is an index below n, or a group code counted from n. With 7 combatants, 0 to 6
    // name one of them, 7 is the whole party, 8 all enemies and 9 everybody.
    for (int i = 0; i < n; ++i) {
        const bool party = !characters[i].is_enemy;
        if (i == commandTarget || (commandTarget == n && party) ||
            (commandTarget == n + 1 && !party) || commandTarget == n + 2) {
            targets.push_back(i);
        }
    }
    actor.current_mp = std::max(0, actor.current_mp - cost);
    if (engine::Node* node = getCombatantNode(actor)) {
        if (auto* gauge = node->getChildByTag<Gauge>(kTagPanelSpGauge)) {
            gauge->setCurrentValue(actor.current_mp);
        }
    }

    // A skill may list fewer values than types; the types without a value get 0 instead of a read
    // past the end.
    const auto valueOf = [&skill](size_t k) { return k < skill.value.size() ? skill.value[k] : 0; };
    // Resuscitation and cancel are applied to every target before any other type, wherever they
    // stand in the list. For {attack, resuscitation} the first pass runs index 1 and the second
    // index 0. Each type keeps its own value, since k indexes both lists.
    for (bool firstPass : {true, false}) {
        for (size_t k = 0; k < skill.type.size(); ++k) {
            const kSkillType type = skill.type[k];
            const bool early = type == kSkillTypeResuscitation || type == kSkillTypeCancel;
            if (early != firstPass) {
                continue;
            }
            for (int target : targets) {
                resultCommandOneProcess(actorIndex, target, skill.element, skill.category, type,
                                        valueOf(k), skill.hit, commandKind);
            }
        }
    }
    // Slot 4 has taken the built-in attack above, so the recoil value is 30 / 2 = 15. It goes
    // through the same path as a normal hit and lands in the same results, so it also counts for
    // the sounds below.
    if (commandKind == 1 && commandSkillSlot == 4 && !skill.type.empty()) {
        // The desperate attack recoils on the actor at half power.
        resultCommandOneProcess(actorIndex, actorIndex, skill.element, skill.category,
                                skill.type[0], valueOf(0) / 2, skill.hit, commandKind);
    }

    Feedback f;
    for (const CURRENT_RESULT_COMMAND_ONE& r : currentResultCommand.results) {
        // The conditional expressions below yield the flag itself, not a copy, so each |= writes
        // to the party's or the enemies' flag.
        const bool party = !characters[size_t(r.target)].is_enemy;
        (party ? f.partyHit : f.enemyHit) |= r.is_hit;
        (party ? f.partyWeak : f.enemyWeak) |= r.is_weak;
        (party ? f.partyCritical : f.enemyCritical) |= r.is_critical;
        (party ? f.partyStrong : f.enemyStrong) |= r.is_strong;
        f.labelShown |= r.is_label_shown;
        f.recovery |= r.is_recovery;
        f.statusRecovery |= r.is_status_recovery;
        f.resuscitation |= r.is_resuscitation;
        f.statusUp |= r.is_status_up;
        f.statusDown |= r.is_status_down;
        f.statusReset |= r.is_status_reset;
        f.abnormal |= r.is_abnormal;
        f.destruct |= r.is_destruct;
    }
    // At most one damage sound per side is chosen, but rows do not exclude each other: a hit that
    // also lowers a stat plays both sounds.
    const struct {
        bool on;
        const char* sound;
    } sounds[] = {
        {f.partyHit, damageSound(f.partyWeak, f.partyCritical, f.partyStrong, true)},
        {f.enemyHit, damageSound(f.enemyWeak, f.enemyCritical, f.enemyStrong, false)},
        {f.recovery, "recovery.m4a"},
        {f.statusRecovery, "status_recovery.m4a"},
        {f.resuscitation, "resuscitation.m4a"},
        {f.statusUp, "status_up.m4a"},
        {f.statusDown, "status_down.m4a"},
        {f.statusReset, "status_reset.m4a"},
        {f.abnormal, "status_abnormal.m4a"},
        {f.destruct, "destruct.m4a"},
    };
    bool played = false;
    for (const auto& sound : sounds) {
        if (sound.on) {
            CommonFunction::playEffect(sound.sound);
            played = true;
        }
    }
    // A label on the screen is feedback enough even without a sound, so the message needs both to
    // be absent. It is joined to the text already in the window, which keeps the command's own
    // line readable.
    if (!played && !f.labelShown) {
        addMessage(getMessageWindowMessage() + "然而并没有效果！");
        updateMessageWindow();
    }
    // The delay is the longest showing time of all effects, so the turn goes on only when the last
    // of them has been seen.
    runAfter(this, currentResultCommand.delay, [this] { resultCommandEnd(); });
}

void Battle::resultCommandOneProcess(int user, int target, const std::string& element,
                                     const std::string& category, kSkillType type, int value,
                                     int hit, int kind) {
    const CHARACTER_DATA& t = characters[size_t(target)];
    // An enemy that ran away still has its place in characters, so group targets can include it.
    // Leaving here means it gets no result entry.
    if (t.is_enemy && t.is_ran_away) {
        return;
    }
    battle_turn::OneEffect effect{*this, user, target, element, category, value, hit, kind};
    effect.entry = battle_turn::resultEntry(*this, target);
    effect.picture = getCombatantNode(t);
    if (!effect.picture) {
        return;
    }
    effect.sameElement = element == characters[size_t(user)].element;
    const float showing = battle_turn::applyEffectType(effect, type);
    currentResultCommand.results[effect.entry].effect_count += 1;
    // Effects are shown side by side, so the times are not added up: 0.5 and then 0.8 seconds give
    // a delay of 0.8.
    currentResultCommand.delay = std::max(currentResultCommand.delay, showing);
}

}  // namespace game
