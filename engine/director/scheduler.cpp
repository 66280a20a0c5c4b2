/*
 * Keeps callbacks bound to nodes in one list and serves them from update(), per-frame entries in a
 * first pass and timers in a second. Callbacks may schedule and unschedule freely: during a pass
 * removal only sets a flag, and compact() erases the flagged entries once no update is running.
 * Targets are plain pointers that are not retained, so a node must be unscheduled before it is
 * destroyed.
 */
#include "engine/director/scheduler.h"

#include <algorithm>

#include "engine/base/ref_ptr.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
constexpr double kTolerance = 1e-6;
}

void Scheduler::schedule(Node* target, const ScheduleKey& key, Callback callback, float interval) {
    add(target, key, std::move(callback), interval, false);
}

void Scheduler::scheduleOnce(Node* target, const ScheduleKey& key, Callback callback, float delay) {
    add(target, key, std::move(callback), delay, true);
}

void Scheduler::add(Node* target, const ScheduleKey& key, Callback callback, float interval,
                    bool once) {
    if (!target || !callback) {
        return;
    }
    // Drops the old entry first, so a (target, key) pair has at most one live entry and the
    // replacement goes to the end of the order.
    unschedule(target, key);
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->key = key;
    entry->callback = std::move(callback);
    entry->interval = interval;
    // A one-shot with delay 0 stays a timer: it is primed in one served frame and called in the
    // next.
    entry->everyFrame = !once && interval <= 0;
    entry->once = once;
    entry->bornFrame = frame_;
    entries_.push_back(std::move(entry));
}

void Scheduler::unschedule(const Node* target, const ScheduleKey& key) {
    for (auto& e : entries_) {
        if (!e->removed && e->target == target && e->key == key) {
            e->removed = true;
        }
    }
    compact();
}

void Scheduler::unscheduleAll(const Node* target) {
    for (auto& e : entries_) {
        if (e->target == target) {
            e->removed = true;
        }
    }
    compact();
}

bool Scheduler::isScheduled(const Node* target, const ScheduleKey& key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return !e->removed && e->target == target && e->key == key;
    });
}

size_t Scheduler::count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->removed; }));
}

void Scheduler::update(double dt) {
    // A counter rather than a flag, so a nested update cannot compact the list under the outer
    // loop.
    ++updating_;
    for (bool everyFrame : {true, false}) {
        // Entries added meanwhile are born in this frame and wait; indexes stay valid because
        // removal only marks entries until the pass is over.
        size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            Entry& e = *entries_[i];
            if (e.everyFrame == everyFrame && !e.removed && e.bornFrame < frame_ &&
                e.target->isRunning()) {
                serve(e, dt);
            }
        }
    }
    --updating_;
    compact();
}

void Scheduler::serve(Entry& e, double dt) {
    // The target may remove and release itself inside its own callback.
    RefPtr<Node> hold(e.target);
    if (e.everyFrame) {
        // Called through a copy, because clearing or replacing the entry must not affect the
        // function that is running.
        Callback callback = e.callback;
        callback(static_cast<float>(dt));
        return;
    }
    // The first served frame only starts the clock, so its dt is not counted.
    if (!e.accumulator) {
        e.accumulator = 0.0;
        return;
    }
    *e.accumulator += dt;
    // One long frame can make several calls: with interval 0.5 and 1.2 s accumulated, it calls
    // twice and keeps 0.2. The removed check stops the loop as soon as a callback unschedules the
    // timer, and ends a one-shot after its single call.
    while (!e.removed && *e.accumulator >= e.interval - kTolerance) {
        *e.accumulator -= e.interval;
        // The callback may reschedule or unschedule, which would destroy the stored function.
        Callback callback = e.callback;
        // Marked before the call, so the callback can schedule the same key again without the new
        // entry being lost.
        if (e.once) {
            e.removed = true;
        }
        callback(static_cast<float>(e.interval));
    }
}

void Scheduler::compact() {
    if (updating_ > 0) {
        return;
    }
    std::erase_if(entries_, [](const auto& e) { return e->removed; });
}

void Scheduler::clear() {
    // The running pass still indexes the list, so entries are only flagged here and erased by the
    // compact() that ends the update.
    if (updating_ > 0) {
        for (auto& e : entries_) {
            e->removed = true;
        }
        return;
    }
    entries_.clear();
}

}  // namespace engine
