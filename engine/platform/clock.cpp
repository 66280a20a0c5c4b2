/*
 * Supplies local time through one replaceable process-wide clock, either the system's or one that
 * tests hold still.
 */
#include "engine/platform/clock.h"

#include <ctime>

namespace engine {

namespace {

std::unique_ptr<LocalClock>& current() {
    static std::unique_ptr<LocalClock> clock;
    return clock;
}

LocalTime fromTm(const std::tm& tm) {
    // std::tm counts years from 1900 and months from 0, so 70 and 0 become 1970 and 1.
    LocalTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.weekday = tm.tm_wday;
    return t;
}

}  // namespace

int64_t SystemClock::now() const { return static_cast<int64_t>(std::time(nullptr)); }

LocalTime SystemClock::toLocal(int64_t epochSeconds) const {
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return fromTm(tm);
}

LocalTime FixedClock::toLocal(int64_t epochSeconds) const {
    // Shifting first and then converting as UTC keeps the machine's own zone out: epoch 0 with
    // offset 32400 reads 09:00.
    std::time_t t = static_cast<std::time_t>(epochSeconds + offset_);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return fromTm(tm);
}

LocalClock& localClock() {
    auto& clock = current();
    // Also reached after setLocalClock(nullptr), which thereby restores the system clock.
    if (!clock) {
        clock = std::make_unique<SystemClock>();
    }
    return *clock;
}

void setLocalClock(std::unique_ptr<LocalClock> clock) { current() = std::move(clock); }

}  // namespace engine
