// Weak stand-ins for the steps of the turn flow and the results that the set-up, the command
// windows and the return call. The real definitions (battle_turn*.cpp, battle_win*.cpp) replace
// them at link time; this file sorts after them so the archive offers theirs first.
#include "engine/platform/log.h"
#include "engine/scene/label.h"
#include "game/battle/battle.h"
#include "game/core/common_function.h"
#include "game/core/window.h"

namespace game {

namespace {
void missing(const char* step) {
    engine::logf(engine::kLogWarn, "Battle", "%s not available", step);
}
}  // namespace

[[gnu::weak]] void Battle::preparationBattle(float) {
    missing("turn flow");
}
[[gnu::weak]] void Battle::preparationNext() {
    missing("next actor");
}
[[gnu::weak]] void Battle::setModeAuto(int mode) {
    autoMode = mode;
}
[[gnu::weak]] void Battle::popUpMessageWindow(bool wait) {
    popDownMessageWindow();
    isMessageWindowOpen = true;
    Window* window = Window::create(engine::Color3B::BLACK, 220, winSize.width, 90);
    window->setPosition(0, winSize.height - 90);
    addChild(window, 100, kTagMessageWindow);
    setIsInputWaitMessageWindow(wait);
}
[[gnu::weak]] void Battle::addMessage(const std::string& text) {
    messages.push_back(text);
}
[[gnu::weak]] bool Battle::updateMessageWindow() {
    if (messages.empty()) {
        return false;
    }
    auto* window = static_cast<Window*>(getChildByTag(kTagMessageWindow));
    if (window) {
        window->getContentNode()->removeAllChildren();
        engine::Label* page = CommonFunction::createLabel(messages.front(), 16);
        page->setAnchorPoint({0, 1});
        page->setPosition(15, 80);
        window->getContentNode()->addChild(page);
    }
    messages.erase(messages.begin());
    return true;
}
[[gnu::weak]] void Battle::popDownMessageWindow() {
    removeChildByTag(kTagMessageWindow);
    isMessageWindowOpen = false;
    isInputWaitMessageWindow = false;
}
[[gnu::weak]] void Battle::runCommand() {
    missing("command execution");
}
[[gnu::weak]] int Battle::autoChoiceSkillAttackTarget() {
    for (int i = 0; i < combatantCount(); ++i) {
        if (characters[i].is_enemy && characters[i].isLiving()) {
            return i;
        }
    }
    return -1;
}
// Without the results screens the battle goes straight to the write-back.
[[gnu::weak]] void Battle::resultBattle() {
    missing("results");
    isResult = true;
    setFeedbackData();
}
[[gnu::weak]] void Battle::skipEffectExp() {
    missing("experience count");
}
[[gnu::weak]] void Battle::viewLevelUpStatus() {
    missing("level-up panels");
}
[[gnu::weak]] void Battle::enemyDrops() {
    missing("drops");
}
[[gnu::weak]] void Battle::resultBattleEnd() {
    setFeedbackData();
}
[[gnu::weak]] void Battle::initLastBattleBackground() {
    missing("last battle background");
}

}  // namespace game
