/*
 * Steps timed and instant actions; both return the time they did not use, and all of dt once done.
 */
#include "engine/actions/action.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kTolerance = 1e-6;
}

void Action::reset() {
    done_ = false;
    stopped_ = false;
}

double IntervalAction::advance(double dt) {
    if (isDone()) {
        return dt;
    }
    if (!started_) {
        started_ = true;
        begin();
    }
    elapsed_ += dt;
    // Three steps of 0.1 fall just short of 0.3f, so the tolerance ends the action there.
    if (elapsed_ >= duration_ - kTolerance) {
        apply(1.0);
        finish();
        return std::max(0.0, elapsed_ - duration_);
    }
    apply(elapsed_ / duration_);
    return 0;
}

void IntervalAction::reset() {
    Action::reset();
    elapsed_ = 0;
    started_ = false;
}

double InstantAction::advance(double dt) {
    if (isDone()) {
        return dt;
    }
    // Done is set before perform(), so a nested advance() cannot run it twice.
    finish();
    perform();
    return dt;
}

}  // namespace engine
