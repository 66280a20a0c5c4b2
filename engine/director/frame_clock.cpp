#include "engine/director/frame_clock.h"

#include <cmath>

namespace engine {

uint64_t FrameClock::framesFor(double seconds) const {
    if (seconds <= 0 || step_ <= 0) {
        return 0;
    }
    // A hair of tolerance so 1 s at 1/60 is 60 frames, not 61 from rounding.
    return static_cast<uint64_t>(std::ceil(seconds / step_ - 1e-6));
}

}  // namespace engine
