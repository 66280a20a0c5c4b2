#include "host/quit_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>

namespace {

// In a child that never returns to a frame loop: the first signal only asks for the end, the
// second, of either kind, ends the process at once.
TEST(QuitSignalsDeathTest, TheFirstAsksForTheEndAndTheSecondOfEitherKindEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int pairs[][2] = {
        {SIGTERM, SIGTERM}, {SIGTERM, SIGINT}, {SIGINT, SIGINT}, {SIGINT, SIGTERM}};
    for (const auto& [first, second] : pairs) {
        SCOPED_TRACE(std::to_string(first) + " then " + std::to_string(second));
        EXPECT_EXIT(
            {
                host::catchQuitSignals();
                ::raise(first);
                if (!host::quitSignalled()) {
                    ::_exit(3);
                }
                ::raise(second);
                ::_exit(0);
            },
            ::testing::KilledBySignal(second), "");
    }
}

}  // namespace
