#pragma once

#include <cstdint>
#include <memory>

namespace engine {

struct LocalTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  // 0 = Sunday
};

// Wall clock with a time zone, separate from the frame clock.
class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual int64_t now() const = 0;  // seconds since the epoch
    virtual LocalTime toLocal(int64_t epochSeconds) const = 0;
    LocalTime localNow() const { return toLocal(now()); }
};

class SystemClock : public LocalClock {
public:
    int64_t now() const override;
    LocalTime toLocal(int64_t epochSeconds) const override;
};

// A clock that stands still until set or advanced; the zone is a fixed UTC offset.
class FixedClock : public LocalClock {
public:
    FixedClock(int64_t epochSeconds, int utcOffsetSeconds)
        : now_(epochSeconds), offset_(utcOffsetSeconds) {}
    int64_t now() const override { return now_; }
    LocalTime toLocal(int64_t epochSeconds) const override;
    void set(int64_t epochSeconds) { now_ = epochSeconds; }
    void advance(int64_t seconds) { now_ += seconds; }
    void setUtcOffset(int seconds) { offset_ = seconds; }

private:
    int64_t now_;
    int offset_;
};

LocalClock& localClock();
void setLocalClock(std::unique_ptr<LocalClock> clock);

}  // namespace engine
