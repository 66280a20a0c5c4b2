/*
 * Turns touches into battle progress. A touch goes first to a message that holds up the turn, then
 * to a message waiting for input, and then to the result stages. When the waiting messages are
 * used up, the steps queued in nextFuncs run in order.
 */
#include <string>
#include <vector>

#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/scene/sprite.h"
#include "game/battle/battle.h"
#include "game/battle/battle_setup_command_parts.h"
#include "game/core/common_function.h"

namespace game {

namespace {
constexpr int kTagNextMark = 20;  // in the message window
}  // namespace

void Battle::setIsInputWaitMessageWindow(bool wait) {
    if (!isMessageWindowOpen) {
        return;
    }
    isInputWaitMessageWindow = wait;
    engine::Node* window = getChildByTag(kTagMessageWindow);
    if (!window) {
        return;
    }
    // The old mark goes first, so repeated calls with true do not stack marks under one tag.
    if (engine::Node* old = window->getChildByTag(kTagNextMark)) {
        old->removeFromParent();
    }
    if (!wait) {
        return;
    }
    if (auto* mark = engine::Sprite::createWithSpriteFrameName("menu_message_next.png")) {
        mark->setAnchorPoint({0.5f, 0});
        mark->setPosition(window->getContentSize().width / 2, 6);
        window->addChild(mark, 10, kTagNextMark);
        mark->runAction(battle_parts::bobForever());
    }
}

void Battle::addMessage(const std::string& a, const std::string& b, const std::string& c) {
    addMessage(a + "\n" + b + "\n" + c);
}

void Battle::runNextFuncs() {
    std::vector<NextFunc> steps;
    // The swap empties nextFuncs before a step runs, so a step may queue new steps for the next
    // message without disturbing this batch.
    steps.swap(nextFuncs);
    if (steps.empty()) {
        return;
    }
    std::vector<engine::Action*> actions;
    for (NextFunc step : steps) {
        actions.push_back(engine::CallFunc::create([this, step] { (this->*step)(); }));
    }
    runAction(engine::Sequence::create(actions));
}

bool Battle::onTouchBegan(engine::Touch*) {
    if (isGoBackDungeon || isFanfare) {
        return false;
    }
    if (resumeTurnAfterMessage && isMessageWindowOpen) {
        CommonFunction::playEffect("decision.m4a");
        if (!updateMessageWindow()) {
            // Cleared before preparationNext, which may open an ailment message of its own;
            // touches on that one must reach the nextFuncs branch below.
            resumeTurnAfterMessage = false;
            popDownMessageWindow();
            preparationNext();
        }
        return false;
    }
    if (isInputWaitMessageWindow) {
        if (isBattleEnd) {
            CommonFunction::playEffect("decision.m4a");
        }
        if (!updateMessageWindow()) {
            popDownMessageWindow();
            runNextFuncs();
        }
        return false;
    }
    if (!isResult) {
        if (isBattleEnd) {
            resultBattle();
        }
        return true;
    }
    if (isWin || isEscape) {
        switch (resultPhase) {
            case 0:
                // The first touch merely leaves phase 0; the next one, in phase 1, skips the
                // experience effect.
                resultPhase = 1;
                break;
            case 1:
                skipEffectExp();
                break;
            case 2:
                viewLevelUpStatus();
                break;
            case 3:
                enemyDrops();
                break;
            default:
                resultBattleEnd();
        }
    }
    return false;
}

void Battle::onTouchMoved(engine::Touch*) {}

void Battle::onTouchEnded(engine::Touch*) {}

void Battle::onTouchCancelled(engine::Touch*) {}

}  // namespace game
