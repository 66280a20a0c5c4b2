// The end of every command: the actor's ailment ticks, the action count, the new turn order
// and whether the battle goes on.
#include <algorithm>

#include "engine/scene/layer.h"
#include "game/battle/battle.h"
#include "game/battle/battle_turn_parts.h"
#include "game/core/common_function.h"

namespace game {

using battle_turn::hasStatus;
using battle_turn::runAfter;

// Sorts the dead and the paralysed behind everyone else, then the faster first, then the lower
// position. Agility 30 but paralysed, 10 and 20 come out as 20, 10, 30. Whether someone has
// already acted plays no part.
bool Battle::CHARACTER_DATA::operator<(const CHARACTER_DATA& other) const {
    const bool stopped = hasStatus(*this, kStatusDead) || hasStatus(*this, kStatusParalysis);
    const bool otherStopped = hasStatus(other, kStatusDead) || hasStatus(other, kStatusParalysis);
    if (stopped != otherStopped) {
        return !stopped;
    }
    if (battle_agi != other.battle_agi) {
        return battle_agi > other.battle_agi;
    }
    return position < other.position;
}

// Clears what the command left on screen, applies the actor's ailments and then hands over to
// endCommand, which must be reached on both paths or the battle would stop here.
void Battle::resultCommandEndAbnormalProcess() {
    actionNode->removeAllChildren();
    commandEffectLayer->removeAllChildren();
    popDownMessageWindow();
    currentResultCommand.results.clear();
    const int actor = currentCharacterIndex;
    bool wait = false;
    // Read anew after every entry: a tick can change the list.
    for (size_t k = 0; k < characters[actor].current_status.size(); ++k) {
        CHARACTER_DATA& c = characters[actor];
        const int status = c.current_status[k];
        switch (status) {
            case kStatusPoison:
                c.status_turn[kStatusPoison] += 1;
                CommonFunction::playEffect(c.is_enemy ? "damage_enemy.m4a" : "damage_party.m4a");
                // The actor is passed in both places, so the poison tick goes through the same
                // routine as a command, aimed at oneself.
                resultCommandOneProcess(actor, actor, "", "", kSkillTypeAttack, 0, 100, 1);
                wait = true;
                break;
            case kStatusSleep:
                c.status_turn[kStatusSleep] += 1;
                resultCommandOneProcess(actor, actor, "", "", kSkillTypeSpRecovery, 0, 100, 1);
                resultCommandOneProcess(actor, actor, "", "", kSkillTypeHpRecovery, 0, 100, 1);
                wait = true;
                break;
            // These only count one more turn. They show nothing, so they don't ask for the pause
            // below.
            case kStatusParalysis:
            case kStatusConfusion:
            case kStatusPhantom:
            case kStatusCharm:
                c.status_turn[size_t(status)] += 1;
                break;
            default:
                break;
        }
    }
    if (wait) {
        runAfter(this, 0.5f, [this] { endCommand(); });
    } else {
        endCommand();
    }
}

void Battle::endCommand() {
    // In auto mode the queued pages are played first. Each pass takes one page off the queue and
    // calls this method again 0.2 seconds later, so three pages hold back everything below for
    // about 0.6 seconds.
    if (autoMode != 0 && !messages.empty()) {
        if (!isMessageWindowOpen) {
            popUpMessageWindow(false);
        }
        updateMessageWindow();
        runAfter(this, 0.2f, [this] { endCommand(); });
        return;
    }
    messages.clear();
    popDownMessageWindow();
    actionNode->removeAllChildren();
    commandEffectLayer->removeAllChildren();
    effectEnemyColor(engine::Color3B::WHITE);
    noAttentionCurrentParty();

    CHARACTER_DATA& actor = characters[currentCharacterIndex];
    actor.action_count += 1;
    // Someone with two actions comes through here twice; only the second time is the turn marked
    // as used and the order rebuilt.
    if (actor.action_count >= actor.actions) {
        actor.is_action_already = true;
        if (!actor.is_enemy) {
            checkAlreadyParty(actor.position);
        }
        // Must come after the mark is set: sorting moves the elements, so `actor` and
        // currentCharacterIndex may stand for somebody else from here on.
        std::sort(characters.begin(), characters.end());
    }
    if (!isEndBattle()) {
        isFirstStrike = false;
        preparationNext();
    } else if (isWin && !lastBattleEnemyGroups.empty()) {
        // The win is taken back because further enemy groups are waiting and the battle continues
        // with them.
        isWin = false;
        isFirstStrike = false;
        scheduleOnce(&Battle::effectNextEnemy, 0.5f);
    } else {
        removeChildByTag(kTagAutoDimming);
        removeChildByTag(kTagAutoBanner);
        windowLayer->removeAllChildren();
        runAfter(this, 0.7f, [this] { endBattile(); });
    }
}

// Counts who can still fight; enemies that ran away don't count, so one dead and one fled enemy
// make a win. The party is checked first, so if both sides are down it is a loss. isWin is left
// alone while the battle goes on.
bool Battle::isEndBattle() {
    if (characters.empty()) {
        isWin = false;
        return true;
    }
    int party = 0;
    int enemies = 0;
    for (const CHARACTER_DATA& c : characters) {
        if (!c.isLiving()) {
            continue;
        }
        if (!c.is_enemy) {
            ++party;
        } else if (!c.is_ran_away) {
            ++enemies;
        }
    }
    if (party == 0) {
        isWin = false;
        return true;
    }
    if (enemies == 0) {
        isWin = true;
        return true;
    }
    return false;
}

void Battle::noAttentionCurrentParty() {
    for (const CHARACTER_DATA& c : characters) {
        engine::Node* panel = c.is_enemy ? nullptr : getCombatantNode(c);
        if (panel) {
            panel->setColor(engine::Color3B::WHITE);
            // Cut to a whole number: a panel 75 high gives 227.5 and is placed at 227.
            panel->setPositionY(float(int(panel->getContentSize().height / 2.0f + 190.0f)));
        }
    }
}

}  // namespace game
