// Weak stand-ins for the steps of the turn flow and the results that the set-up, the command
// windows and the return call. The real definitions (battle_turn*.cpp, battle_win*.cpp) replace
// them at link time; this file sorts after them so the archive offers theirs first.
#include "engine/platform/log.h"
#include "game/battle/battle.h"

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
    isMessageWindowOpen = true;
    isInputWaitMessageWindow = wait;
}
[[gnu::weak]] void Battle::addMessage(const std::string& text) {
    messages.push_back(text);
}
[[gnu::weak]] bool Battle::updateMessageWindow() {
    if (messages.empty()) {
        return false;
    }
    messages.erase(messages.begin());
    return true;
}
[[gnu::weak]] void Battle::popDownMessageWindow() {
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
