/*
 * Combines actions into one: in order, side by side, or repeated. Each composite passes reset()
 * and setTarget() to its children and steps them from its own advance(). A child's returned
 * leftover tells how much of dt remains, and the stopped flag is checked after each child step
 * because a callback may end the whole composite.
 */
#include "engine/actions/composite_actions.h"

#include <algorithm>
#include <limits>

#include "engine/base/create.h"

namespace engine {

// --- ActionGroup ------------------------------------------------------------------------------

ActionGroup::ActionGroup(const std::vector<Action*>& actions) {
    for (Action* a : actions) {
        if (a) {
            actions_.emplace_back(a);
        }
    }
}

void ActionGroup::reset() {
    Action::reset();
    for (auto& a : actions_) {
        a->reset();
    }
}

void ActionGroup::setTarget(Node* target) {
    Action::setTarget(target);
    for (auto& a : actions_) {
        a->setTarget(target);
    }
}

// --- Sequence ---------------------------------------------------------------------------------

Sequence* Sequence::create(std::vector<Action*> actions) {
    return autoreleased(new Sequence(actions));
}

Sequence::Sequence(const std::vector<Action*>& actions) : ActionGroup(actions) {
    // An endless child makes the sum infinite, and the sequence never gets past it.
    for (const auto& a : actions_) {
        duration_ += a->getDuration();
    }
}

// With children of 0.5 and 1.0 and a dt of 0.7, the first returns 0.2 and the second is stepped by
// 0.2 in the same call. An empty sequence finishes at once and returns all of dt.
double Sequence::advance(double dt) {
    double remaining = dt;
    while (index_ < actions_.size()) {
        RefPtr<Action> current = actions_[index_];
        double left = current->advance(remaining);
        // A callback step may have stopped this sequence (stop-all, remove-self).
        if (wasStopped()) {
            return 0;
        }
        if (!current->isDone()) {
            return 0;
        }
        ++index_;
        remaining = left;
    }
    finish();
    return remaining;
}

void Sequence::reset() {
    ActionGroup::reset();
    index_ = 0;
}

// Only the current child needs stopping: earlier ones are done and later ones have not begun. An
// instant child is already done while its callback runs, so a stop from there does not reach it.
void Sequence::stop() {
    Action::stop();
    if (index_ < actions_.size() && !actions_[index_]->isDone()) {
        actions_[index_]->stop();
    }
}

// --- Spawn ------------------------------------------------------------------------------------

Spawn* Spawn::create(std::vector<Action*> actions) {
    return autoreleased(new Spawn(actions));
}

Spawn::Spawn(const std::vector<Action*>& actions) : ActionGroup(actions) {
    for (const auto& a : actions_) {
        duration_ = std::max(duration_, a->getDuration());
    }
}

// With children of 0.3 and 0.5 and a dt of 0.6, the leftovers are 0.3 and 0.1, and 0.1 is
// returned. Children done in an earlier step are skipped and do not affect the result.
double Spawn::advance(double dt) {
    // The leftover is that of the child finishing last, which needed the most of dt.
    double leftover = dt;
    bool allDone = true;
    for (size_t i = 0; i < actions_.size(); ++i) {
        RefPtr<Action> a = actions_[i];
        if (a->isDone()) {
            continue;
        }
        double left = a->advance(dt);
        if (wasStopped()) {
            return 0;
        }
        if (a->isDone()) {
            leftover = std::min(leftover, left);
        } else {
            allDone = false;
        }
    }
    if (!allDone) {
        return 0;
    }
    finish();
    return leftover;
}

void Spawn::stop() {
    Action::stop();
    for (auto& a : actions_) {
        if (!a->isDone()) {
            a->stop();
        }
    }
}

// --- Repeat -----------------------------------------------------------------------------------

Repeat* Repeat::create(Action* action, unsigned times) {
    return autoreleased(new Repeat(action, times, false));
}

RepeatForever* RepeatForever::create(Action* action) {
    return autoreleased(new RepeatForever(action));
}

Repeat::Repeat(Action* action, unsigned times, bool forever)
    : action_(action), times_(times), forever_(forever) {}

double Repeat::getDuration() const {
    if (forever_) {
        return std::numeric_limits<double>::infinity();
    }
    return action_ ? action_->getDuration() * times_ : 0;
}

// A child of 0.4 repeated 3 times with a dt of 1.0 finishes twice, leaving 0.6 and then 0.2, and
// is 0.2 into its third run on return. A null child or a count of 0 finishes at once and uses no
// time.
double Repeat::advance(double dt) {
    if (!action_ || (!forever_ && count_ >= times_)) {
        finish();
        return dt;
    }
    double remaining = dt;
    for (;;) {
        double left = action_->advance(remaining);
        // The stop is tested even when the child is done; otherwise the child would be reset and
        // run again after the repeat had ended.
        if (wasStopped() || !action_->isDone()) {
            return 0;
        }
        ++count_;
        if (!forever_ && count_ >= times_) {
            finish();
            return left;
        }
        action_->reset();
        // A child that takes no time would loop for ever within one frame; once per frame.
        if (forever_ && action_->getDuration() <= 0) {
            return 0;
        }
        remaining = left;
    }
}

void Repeat::reset() {
    Action::reset();
    count_ = 0;
    if (action_) {
        action_->reset();
    }
}

void Repeat::stop() {
    Action::stop();
    if (action_ && !action_->isDone()) {
        action_->stop();
    }
}

void Repeat::setTarget(Node* target) {
    Action::setTarget(target);
    if (action_) {
        action_->setTarget(target);
    }
}

}  // namespace engine
