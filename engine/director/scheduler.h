#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/director/schedule_key.h"

namespace engine {

class Node;

// Per-frame callbacks and interval / one-shot timers bound to nodes.
//
// Interval rule: the accumulator is unset when scheduled and becomes 0 in the first frame that
// serves the timer, without a call; each later frame adds dt and calls once per whole interval
// (within 1e-6 s), passing the interval. A timer is served only while its node runs, and never
// in the frame in which it was scheduled.
class Scheduler {
  public:
    using Callback = std::function<void(float)>;

    // interval <= 0: every frame with that frame's dt. Replaces an existing (target, key).
    void schedule(Node* target, const ScheduleKey& key, Callback callback, float interval);
    // Once after `delay`, receiving the delay; removed before it is called.
    void scheduleOnce(Node* target, const ScheduleKey& key, Callback callback, float delay);
    void unschedule(const Node* target, const ScheduleKey& key);
    void unscheduleAll(const Node* target);
    bool isScheduled(const Node* target, const ScheduleKey& key) const;
    size_t count() const;

    // The director numbers its frames; what is scheduled in frame k is first served in k + 1.
    void setFrame(uint64_t frame) { frame_ = frame; }
    // Step 4 of a frame: per-frame callbacks, then timers, each in scheduling order.
    void update(double dt);
    // Forgets everything without calling anything.
    void clear();

  private:
    struct Entry {
        Node* target;
        ScheduleKey key;
        Callback callback;
        double interval;
        bool everyFrame;
        bool once;
        uint64_t bornFrame;
        std::optional<double> accumulator;
        bool removed = false;
    };

    void add(Node* target, const ScheduleKey& key, Callback callback, float interval, bool once);
    void serve(Entry& entry, double dt);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t frame_ = 0;
    int updating_ = 0;
};

}  // namespace engine
