// The turn flow: the first actor after the first-strike roll, the next actor of a cycle, the
// start-of-turn ailments and the switch to auto mode.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/look_actions.h"
#include "engine/actions/motion_actions.h"
#include "engine/platform/random.h"
#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "game/battle/battle.h"
#include "game/battle/battle_turn_parts.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/core/window.h"

namespace game {

using battle_turn::hasStatus;
using battle_turn::runAfter;

namespace {

const engine::Color3B kActorPanelColor{254, 219, 24};
// Added to half the panel's height: a panel 80 high rests at 230.
constexpr float kPanelRestY = 190.0f;

}  // namespace

void Battle::preparationBattle(float) {
    // Sorting moves combatants, so an index into characters is good only until the next sort.
    std::sort(characters.begin(), characters.end());
    preemptAttack();
}

// Compares the best agility of the two sides and uses the difference as a chance out of 120. With
// 50 against 20 the party strikes first on rolls 0 to 29, a quarter of the time; a difference of
// 120 or more always succeeds.
void Battle::preemptAttack() {
    int partyAgi = 0;
    int enemyAgi = 0;
    for (const CHARACTER_DATA& c : characters) {
        int& best = c.is_enemy ? enemyAgi : partyAgi;
        best = std::max(best, c.battle_agi);
    }
    int d = partyAgi - enemyAgi;
    // One time in 16 the real difference gives way to a fixed 36 in 120, or 30 percent, for the
    // other side. Equal sides also take the -36 branch, so they too can be ambushed.
    if (engine::randomU32() % 16u == 0) {
        // A slower party gets a chance of striking first, a faster one risks an ambush.
        d = d < 0 ? 36 : -36;
    }
    setVisibleEnemyName(false);
    popUpMessageWindow(true);
    bool queued = false;
    if (!app->current_battle_status.is_event_battle && d != 0) {
        const int roll = int(engine::randomU32() % 120u);
        if (d >= 1 && roll < d) {
            for (CHARACTER_DATA& c : characters) {
                // The surprised side counts as having acted, so preparationNext passes over it for
                // this cycle, until resetActionsAlready clears the flags.
                c.is_action_already = c.is_action_already || c.is_enemy;
            }
            isFirstStrike = true;
            addMessage("先制攻击！");
            queued = true;
        } else if (d <= -1 && roll < -d) {
            for (CHARACTER_DATA& c : characters) {
                c.is_action_already = c.is_action_already || !c.is_enemy;
            }
            addMessage("偷袭成功！");
            queued = true;
        }
    }
    // The turn does not start here when there is something to read. With resumeTurnAfterMessage
    // set, onTouchBegan calls preparationNext after the last message.
    if (queued) {
        updateMessageWindow();
        return;
    }
    resumeTurnAfterMessage = false;
    popDownMessageWindow();
    preparationNext();
}

// Finds the first living combatant in list order that has not acted and starts its turn. The scan
// begins at 0 on each call, so progress through the cycle rests on is_action_already alone. When
// nobody is left, a new cycle begins.
void Battle::preparationNext() {
    for (int i = 0; i < combatantCount(); ++i) {
        CHARACTER_DATA& actor = characters[i];
        if (actor.is_action_already || !actor.isLiving()) {
            continue;
        }
        currentCharacterIndex = i;
        // Position and side still name the actor after a sort, when the index may not.
        currentCharacterPosition = actor.position;
        isCurrentCharacterEnemy = actor.is_enemy;
        if (actor.is_enemy) {
            effectEnemyColor({128, 128, 128});
            if (engine::Node* picture = getCombatantNode(actor)) {
                picture->setColor(engine::Color3B::WHITE);
            }
        } else {
            attentionCurrentParty();
            initTurnCurrentParty();
        }
        // True means that the ailment step has taken over the turn and continues it by itself.
        // Choosing a command here as well would give the actor two.
        if (runBeforeAbnormalProcess()) {
            return;
        }
        if (isCurrentCharacterEnemy) {
            choiceEnemyCommand();
        } else if (autoMode == 0) {
            setVisibleEnemyName(true);
            popUpMenuWindow();
        } else {
            choicePartyCommandModeAuto();
        }
        return;
    }
    ++turnCount;
    resetActionsAlready();
    std::sort(characters.begin(), characters.end());
    // The wait matches the 0.6 seconds that the acted marks take to fade in resetActionsAlready.
    runAfter(this, 0.6f, [this] { preparationNext(); });
}

void Battle::resetActionsAlready() {
    for (CHARACTER_DATA& c : characters) {
        // The fallen are passed over and keep their flags and counters as they stand.
        if (!c.isLiving()) {
            continue;
        }
        c.action_count = 0;
        c.is_action_already = false;
        if (c.is_enemy) {
            continue;
        }
        engine::Node* panel = getCombatantNode(c);
        engine::Node* mark = panel ? panel->getChildByTag(kTagPanelActed) : nullptr;
        if (!mark) {
            continue;
        }
        // Spawn lasts as long as its longest part, the tint of 0.6 seconds, and RemoveSelf follows
        // it in sequence, so the mark is gone only after the fade.
        mark->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::ScaleTo::create(0.4f, 2.0f),
                                  engine::TintTo::create(0.6f, 0, 255, 0),
                                  engine::Sequence::create(engine::DelayTime::create(0.2f),
                                                           engine::FadeOut::create(0.4f))),
            engine::RemoveSelf::create()));
    }
}

void Battle::attentionCurrentParty() {
    for (const CHARACTER_DATA& c : characters) {
        engine::Node* panel = c.is_enemy ? nullptr : getCombatantNode(c);
        if (!panel) {
            continue;
        }
        // The height is worked out afresh instead of being moved by 10 from where the panel is, so
        // repeated calls cannot make panels drift. The loop covers the other members too, which
        // puts the previous actor's panel back.
        const float rest = float(int(panel->getContentSize().height / 2.0f + kPanelRestY));
        // The side must be tested too, since a position names a combatant only together with its
        // side.
        const bool actor = c.position == currentCharacterPosition && !isCurrentCharacterEnemy;
        panel->setColor(actor ? kActorPanelColor : engine::Color3B::WHITE);
        panel->setPositionY(actor ? rest + 10.0f : rest);
    }
}

// Can run twice in one turn, from preparationNext and again from popUpMenuWindow, so what it does
// must bear repeating.
void Battle::initTurnCurrentParty() {
    resetSelection();
    noCheckAlreadyParty(currentCharacterPosition);
    if (engine::Node* panel =
            partyLayer ? partyLayer->getChildByTag(currentCharacterPosition) : nullptr) {
        panel->removeChildByTag(kTagPanelGuard);
    }
}

// Covers the five ailments that runBeforeAbnormalProcess lets wear off; others give an empty text.
std::string Battle::getRecoveryStatusMessage(int index, kStatus status) {
    const char* format = nullptr;
    switch (status) {
        case kStatusParalysis:
            format = "%s的麻痹解除了！";
            break;
        case kStatusConfusion:
            format = "%s恢复了理智！";
            break;
        case kStatusSleep:
            format = "%s醒来了！";
            break;
        case kStatusPhantom:
            format = "%s的视觉恢复了！";
            break;
        case kStatusCharm:
            format = "%s恢复了冷静！";
            break;
        default:
            return "";
    }
    return CommonFunction::replaceString(format, "%s", characters[index].name);
}

// Erases the first match; a status that is not in the list changes nothing.
void Battle::removeStauts(int index, kStatus status) {
    std::vector<int>& list = characters[index].current_status;
    if (auto it = std::find(list.begin(), list.end(), int(status)); it != list.end()) {
        list.erase(it);
    }
}

// Works in two passes: ailments may wear off, then a remaining one may take the actor's command
// away. False means that neither happened and the caller chooses a command as usual. True means
// that messages are due and the turn goes on after them.
bool Battle::runBeforeAbnormalProcess() {
    const int index = currentCharacterIndex;
    CHARACTER_DATA& actor = characters[index];
    // Collected first and removed after the loop, because erasing inside it would shift the
    // entries still to be visited. It also keeps sleep in the list for the whole pass, so a
    // sleeper who wakes now still holds the other ailments until a later turn.
    std::vector<int> worn;
    for (size_t k = 0; k < actor.current_status.size(); ++k) {
        const int status = actor.current_status[k];
        const bool held = status == kStatusParalysis || status == kStatusConfusion ||
                          status == kStatusPhantom || status == kStatusCharm;
        // Sleep keeps the other ailments from wearing off.
        if (!(status == kStatusSleep || (held && !hasStatus(actor, kStatusSleep)))) {
            continue;
        }
        // The chance is 15 percent for each unit of status_turn: none at 0, 45 percent at 3 and
        // certain from 7 on, where 105 exceeds any roll.
        if (int(engine::randomU32() % 100u) < 15 * actor.status_turn[size_t(status)]) {
            worn.push_back(status);
            addMessage(getRecoveryStatusMessage(index, kStatus(status)));
        }
    }
    for (int status : worn) {
        // The counter restarts, so a new bout of the same ailment does not inherit a high chance
        // of recovery.
        actor.status_turn[size_t(status)] = 0;
        removeStauts(index, kStatus(status));
    }
    if (!worn.empty()) {
        if (actor.is_enemy) {
            updateStatusEnemy(actor.position);
            // These steps wait in nextFuncs until the recovery message has been read.
            nextFuncs.push_back(&Battle::choiceEnemyCommand);
        } else {
            updateStatusParty(actor.position);
            nextFuncs.push_back(&Battle::enableVisibleEnemyName);
            nextFuncs.push_back(&Battle::popUpMenuWindow);
        }
    }
    bool blocked = false;
    // The order is a ranking: the first ailment that is present and active decides the turn, and
    // the loop then stops. An actor both asleep and confused is handled as asleep when sleep is
    // active.
    for (kStatus status : {kStatusSleep, kStatusParalysis, kStatusCharm, kStatusConfusion}) {
        if (!hasStatus(actor, status) || !GameConfig::IS_ABNORMAL_STATUS_ACTIVE(status)) {
            continue;
        }
        // Leaves commandKind at 0 and no target, which is how sleep and paralysis pass to
        // runCommand.
        resetSelection();
        addMessage(getActiveStatusMessage(index, status));
        // Drops the steps queued by a recovery above; otherwise the actor would choose a command
        // besides the forced one.
        nextFuncs.clear();
        nextFuncs.push_back(&Battle::runCommand);
        if (status == kStatusCharm || status == kStatusConfusion) {
            // The actor strikes its own side.
            commandKind = 1;
            // Slot 5 lies outside the skill slots 0 to 3, so both target choosers below skip their
            // skill rules.
            commandSkillSlot = 5;
            // The choosers are crossed on purpose: the one that normally serves the party picks a
            // living enemy, and the one that serves enemies picks a living party member at random,
            // possibly the actor itself.
            if (actor.is_enemy) {
                commandTarget = autoChoiceSkillAttackTarget();
            } else {
                choiceEnemyTargetRandom();
            }
        }
        characters[index].command = commandKind;
        blocked = true;
        break;
    }
    if (worn.empty() && !blocked) {
        return false;
    }
    if (autoMode == 0) {
        popUpMessageWindow(true);
        updateMessageWindow();
        return true;
    }
    // Auto mode does not wait for touches. The timed sequence below replaces the queue, which must
    // be empty so that a later touch does not run the same steps again.
    nextFuncs.clear();
    popUpMessageWindow(false);
    std::vector<engine::Action*> steps;
    // One update and 0.2 seconds for each waiting message: three messages take 0.6 seconds before
    // the command runs.
    for (size_t k = 0; k < messages.size(); ++k) {
        steps.push_back(engine::CallFunc::create([this] { updateMessageWindow(); }));
        steps.push_back(engine::DelayTime::create(0.2f));
    }
    const bool enemy = actor.is_enemy;
    steps.push_back(engine::CallFunc::create([this, blocked, enemy] {
        if (blocked) {
            runCommand();
        } else if (enemy) {
            choiceEnemyCommand();
        } else {
            choicePartyCommandModeAuto();
        }
    }));
    runAction(engine::Sequence::create(steps));
    return true;
}

void Battle::choicePartyCommandModeAuto() {
    // The order matters here. The kind is set first because autoChoiceSkill may change it to 2 for
    // a guard, and the slot comes before the target because autoChoiceSkillTarget reads it.
    commandKind = 1;
    characters[currentCharacterIndex].command = 1;
    commandSkillSlot = autoChoiceSkill();
    commandTarget = autoChoiceSkillTarget();
    runCommand();
}

void Battle::popUpMenuWindow() {
    // Old windows are closed first, so opening the menu again does not leave two under one tag.
    popDownCommandWindow();
    closeWindow(kTagCommandMenu);
    closeWindow(kTagAutoSwitch);
    initTurnCurrentParty();
    buildCommandMenuWindow();
    buildAutoSwitchWindow();
}

void Battle::setModeAuto(int mode) {
    // Modes outside 0 to 2 fall back to 0, manual play.
    autoMode = mode >= 0 && mode <= 2 ? mode : 0;
    // Removed before new ones are added, so switching from mode 1 to mode 2 does not leave a
    // second dimming layer or banner.
    removeChildByTag(kTagAutoDimming);
    removeChildByTag(kTagAutoBanner);
    // Going back to manual does not restart a turn; preparationNext reads autoMode when the next
    // party member comes up.
    if (autoMode == 0) {
        closeWindow(kTagAutoCancelWindow);
        return;
    }
    if (commandEffectLayer) {
        commandEffectLayer->removeAllChildren();
    }
    // The dimming layer has order 3 and the banner 100, so the text is drawn above the shade.
    addChild(
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 96), winSize.width, winSize.height), 3,
        kTagAutoDimming);
    engine::Label* banner = CommonFunction::createLabel(
        autoMode == 1 ? "每个人都使用\n喜欢的技能战斗！" : "每个人都考虑着能耗\n进行战斗！", 16);
    banner->setAlignment(engine::TextAlignment::Center);
    banner->setPosition(winSize.width / 2.0f, 154.0f);
    addChild(banner, 100, kTagAutoBanner);

    constexpr float kWidth = 110;
    constexpr float kHeight = 40;
    Window* window = Window::create(engine::Color3B::BLACK, 255, kWidth, kHeight);
    window->setFrameColor(engine::Color3B::BLACK);
    engine::Label* label = CommonFunction::createLabel("解除自动", 16);
    label->setScale(0.75f);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(kWidth / 2.0f, kHeight - 21.0f);
    window->getContentNode()->addChild(label);
    auto* normal =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 0), kWidth - 12, kHeight - 12);
    auto* pressed =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 128), kWidth - 12, kHeight - 12);
    engine::MenuItem* button = engine::MenuItem::create(
        normal, pressed, [this](engine::MenuItem* sender) { selectModeAuto(sender); });
    button->setTag(0);
    button->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    engine::Menu* menu = engine::Menu::create(button);
    menu->setPosition(0, 0);
    window->getBackLayer()->addChild(menu);
    window->setPosition(winSize.width, 50);
    openWindow(kTagAutoCancelWindow, window);
    window->runAction(engine::MoveTo::create(0.1f, engine::Vec2(winSize.width - kWidth + 6, 50)));

    // The member whose menu was open has not acted yet, so preparationNext finds the same one
    // again and now chooses for it. autoMode has to be set before this call.
    popDownMenuWindow();
    preparationNext();
}

}  // namespace game
