#pragma once

#include <functional>

namespace game {

// Seconds on a steady clock; the dispatcher bounds by it how long the immediate commands of
// one frame may run. Tests replace it so that no result depends on the machine's speed.
double scriptClockNow();
// An empty function restores the steady clock.
void setScriptClock(std::function<double()> clock);

}  // namespace game
