/*
 * Shows how tests take control of time, randomness and logging: a clock with a fixed instant,
 * repeatable number sources and a sink that captures log lines. The random source and the log sink
 * are global, so each test that sets one clears it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"

namespace {

TEST(LocalClock, FixedClockAppliesItsZoneAndAdvances) {
    // 2019-08-01 23:30:00 UTC; at UTC+9 it is already the 2nd.
    engine::FixedClock clock(1564702200, 9 * 3600);
    engine::LocalTime t = clock.localNow();
    EXPECT_EQ(t.year, 2019);
    EXPECT_EQ(t.month, 8);
    EXPECT_EQ(t.day, 2);
    EXPECT_EQ(t.hour, 8);
    // Only the zone changes; the instant stays at 23:30 UTC, so the date falls back to the 1st.
    clock.setUtcOffset(0);
    EXPECT_EQ(clock.localNow().day, 1);
    clock.advance(3600);
    EXPECT_EQ(clock.localNow().day, 2);
    EXPECT_EQ(clock.localNow().hour, 0);
}

TEST(RandomSource, SeededSourcesRepeatAndSequencesCycle) {
    engine::SeededRandom a(7), b(7);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a.next(), b.next());
    }
    // Past its last value the sequence starts over, so the third draw is 3 again.
    engine::setRandomSource(std::make_unique<engine::SequenceRandom>(std::vector<uint32_t>{3, 9}));
    EXPECT_EQ(engine::randomU32(), 3u);
    EXPECT_EQ(engine::randomU32(), 9u);
    EXPECT_EQ(engine::randomU32(), 3u);
    engine::setRandomSource(nullptr);
}

TEST(Log, SinkReceivesFormattedLines) {
    std::vector<std::string> lines;
    engine::setLogSink([&](int priority, std::string_view tag, std::string_view text) {
        lines.push_back(std::to_string(priority) + "|" + std::string(tag) + "|" +
                        std::string(text));
    });
    engine::logf(engine::kLogDebug, "main", "value %d of %s", 3, "x");
    // The sink holds a reference to the local vector and must be gone before that vector is.
    engine::setLogSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "3|main|value 3 of x");
}

}  // namespace
