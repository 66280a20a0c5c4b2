#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/platform/random.h"

// Pins the process-wide random source to a fixed sequence for one test, then unpins it.
class PinnedRandom {
  public:
    explicit PinnedRandom(std::vector<uint32_t> values) {
        engine::setRandomSource(std::make_unique<engine::SequenceRandom>(std::move(values)));
    }
    ~PinnedRandom() { engine::setRandomSource(nullptr); }
    PinnedRandom(const PinnedRandom&) = delete;
    PinnedRandom& operator=(const PinnedRandom&) = delete;
};

// Pins the local clock to one instant in a fixed UTC offset for one test.
class PinnedClock {
  public:
    PinnedClock(int64_t epochSeconds, int utcOffsetSeconds) {
        engine::setLocalClock(std::make_unique<engine::FixedClock>(epochSeconds, utcOffsetSeconds));
    }
    ~PinnedClock() { engine::setLocalClock(nullptr); }
    PinnedClock(const PinnedClock&) = delete;
    PinnedClock& operator=(const PinnedClock&) = delete;
};
