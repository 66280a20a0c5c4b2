/*
 * Moves the running script to another command or another event, and shows, hides or removes the
 * choice rows and the jump button. A jump command may hold several clauses, tried in order, and
 * the first whose conditions hold is taken.
 */
#include <cstdlib>
#include <string>

#include "game/core/common_function.h"
#include "game/field/dungeon.h"

namespace game {

void Dungeon::jumpTo(int commandNumber, const std::string& selector) {
    if (!selector.empty() && runningEvent_) {
        // From event 12, "NEXT" gives 13, "PREV" gives 11 and "40" gives 40.
        const int no = selector == "NEXT"   ? runningEvent_->getEventNo() + 1
                       : selector == "PREV" ? runningEvent_->getEventNo() - 1
                                            : std::atoi(selector.c_str());
        // If the map has no such event, the running one stays and the command number applies to
        // it.
        if (CEvent* target = getEvent(no)) {
            runningEvent_->setCommandIndex(0);
            runningEvent_ = target;
        }
    }
    if (runningEvent_) {
        // Scripts count commands from 1, so 5 becomes index 4; 0 or a missing number starts at the
        // first command.
        runningEvent_->setCommandIndex(commandNumber - 1 < 0 ? 0 : commandNumber - 1);
    }
    runEvent();
}

void Dungeon::runEventJumpTo(const std::string& text) {
    const std::string keyword = "#ジャンプ:";
    for (const auto& piece : CommonFunction::convertStringToVectorString(text, keyword)) {
        // The keyword is put back in front of the piece so that the tag lookup can find the number
        // after it.
        const std::string clause = keyword + piece;
        const std::string number = getEventTagValue(clause, keyword);
        const std::string selector = getEventTagValue(clause, "誰:");
        if (number.empty() && selector.empty()) {
            continue;
        }
        if (isIfsFromParameters(clause)) {
            jumpTo(std::atoi(number.c_str()), selector);
            return;
        }
    }
    runNextEvent();
}

void Dungeon::popDownChoiceWindow() {
    popDownMessageWindow();
    // The rows share one tag and a lookup returns one node, so it repeats until none is left.
    while (engine::Node* row = getChildByTag(kTagChoiceRow)) {
        removeNode(row);
    }
}

void Dungeon::popDownJumpButtonWindow() {
    popDownChoiceWindow();
    removeNode(getChildByTag(kTagJumpButtonWindow));
}

void Dungeon::viewJumpButtonWindow() {
    engine::Node* window = getChildByTag(kTagJumpButtonWindow);
    // The exact comparison works because hiding assigns this same field.
    if (window != nullptr && window->getPositionX() == jumpButtonHiddenX_) {
        window->setPositionX(jumpButtonShownX_);
    }
}

void Dungeon::hiddenJumpButtonWindow() {
    if (engine::Node* window = getChildByTag(kTagJumpButtonWindow)) {
        window->setPositionX(jumpButtonHiddenX_);
    }
}

}  // namespace game
