/*
 * Defines actions that do their work in a single step: calling a function, removing the node or
 * switching its visibility. InstantAction::advance() calls perform(), and those that use the node
 * need setTarget() first.
 */
#include "engine/actions/instant_actions.h"

#include "engine/base/create.h"
#include "engine/base/ref_ptr.h"
#include "engine/scene/node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    return autoreleased(new CallFunc(std::move(function)));
}

void CallFunc::perform() {
    // Copied: the call may drop the last reference to this action.
    RefPtr<CallFunc> self(this);
    // An empty function is skipped, since calling one would throw.
    if (auto f = function_) {
        f();
    }
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return autoreleased(new CallFuncN(std::move(function)));
}

void CallFuncN::perform() {
    RefPtr<CallFuncN> self(this);
    if (auto f = function_) {
        f(getTarget());
    }
}

RemoveSelf* RemoveSelf::create() {
    return autoreleased(new RemoveSelf());
}

void RemoveSelf::perform() {
    // ActionManager::update() holds the node during the step, so it outlives its removal here.
    getTarget()->removeFromParentAndCleanup(true);
}

Show* Show::create() {
    return autoreleased(new Show());
}

void Show::perform() {
    getTarget()->setVisible(true);
}

Hide* Hide::create() {
    return autoreleased(new Hide());
}

void Hide::perform() {
    getTarget()->setVisible(false);
}

}  // namespace engine
