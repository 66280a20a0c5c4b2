/*
 * Reads the time in seconds from a replaceable function, or from the steady clock when none is
 * set.
 */
#include "game/field/script_clock.h"

#include <chrono>
#include <utility>

namespace game {

namespace {

std::function<double()>& replacement() {
    // Built on first use, so it is ready even for a call made during static initialisation.
    static std::function<double()> clock;
    return clock;
}

}  // namespace

double scriptClockNow() {
    if (const auto& clock = replacement()) {
        return clock();
    }
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void setScriptClock(std::function<double()> clock) {
    replacement() = std::move(clock);
}

}  // namespace game
