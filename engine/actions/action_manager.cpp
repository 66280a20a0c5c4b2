/*
 * Holds the running actions and steps them once per update. Removal only marks an entry; compact()
 * erases marked entries once no update is running, so a callback may add or remove actions in the
 * middle of a step.
 */
#include "engine/actions/action_manager.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/scene/node.h"

namespace engine {

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) {
        return;
    }
    // Clears the done and stopped flags, so an action that has already run can be started again.
    action->reset();
    action->setTarget(target);
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->action = action;
    entry->bornFrame = frame_;
    entries_.push_back(std::move(entry));
}

void ActionManager::remove(Entry& entry, bool notify) {
    if (entry.removed) {
        return;
    }
    // Marked before stop(), so a removal made from inside stop() returns at once and stop() is not
    // called twice.
    entry.removed = true;
    if (notify) {
        entry.action->stop();
    }
}

void ActionManager::removeAction(Action* action) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->action.get() == action) {
            remove(*entries_[i], true);
        }
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->target == target) {
            remove(*entries_[i], true);
        }
    }
    compact();
}

// Passes notify as false because stop() may use the node, as Blink does when it restores
// visibility.
void ActionManager::forgetTarget(const Node* target) {
    for (auto& e : entries_) {
        if (e->target == target) {
            remove(*e, false);
        }
    }
    compact();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    for (auto& e : entries_) {
        if (!e->removed && e->target == target && e->action->getTag() == tag) {
            remove(*e, true);
            break;
        }
    }
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const auto& e : entries_) {
        if (!e->removed && e->target == target && e->action->getTag() == tag) {
            return e->action.get();
        }
    }
    return nullptr;
}

size_t ActionManager::countActions(const Node* target) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) {
        return !e->removed && e->target == target;
    }));
}

void ActionManager::update(double dt) {
    ++updating_;
    // The count is fixed here, so entries added by callbacks wait. Entries live behind unique_ptr,
    // so the reference below survives growth of the vector.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        // The removed flag is tested first, as a forgotten entry's node may be gone. An action
        // added in frame 7 is skipped until setFrame() has moved on to 8.
        if (e.removed || e.bornFrame >= frame_ || !e.target->isRunning()) {
            continue;
        }
        // Both stay alive through the step, even if a callback removes the node.
        RefPtr<Node> holdTarget(e.target);
        RefPtr<Action> holdAction = e.action;
        holdAction->advance(dt);
        if (holdAction->isDone()) {
            remove(e, true);
        }
    }
    --updating_;
    compact();
}

void ActionManager::compact() {
    if (updating_ > 0) {
        return;
    }
    std::erase_if(entries_, [](const auto& e) { return e->removed; });
}

// Drops the actions without calling stop(), so a blink's node keeps the visibility it has at that
// moment.
void ActionManager::clear() {
    for (auto& e : entries_) {
        e->removed = true;
    }
    compact();
}

}  // namespace engine
