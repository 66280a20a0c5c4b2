/*
 * Keeps running the director's posted tasks, with 5 ms pauses, until no HTTP exchange is waiting
 * or the time is up.
 */
#include "host/exchange_wait.h"

#include <chrono>
#include <thread>

#include "engine/director/director.h"
#include "engine/platform/http_client.h"

namespace host {

void waitForExchanges(double limitSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(limitSeconds));
    engine::Director& director = engine::Director::getInstance();
    for (;;) {
        // Runs before the test, so even a limit of 0 gives already posted tasks one pass.
        director.runPostedTasks();
        if (engine::httpClient().waiting() == 0 || Clock::now() >= end) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace host
