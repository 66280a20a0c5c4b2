#pragma once

#include <benchmark/benchmark.h>

namespace bench {

// What a benchmark's ratio counter is taken against, measured by a reference benchmark that
// runs before it. The library calls the reference several times: short trial runs, then one
// full run per repetition. Of the calls with the most iterations this keeps the fastest: a
// busy machine only ever slows a run down, and the last call alone would make every ratio as
// noisy as that one run.
class ReferenceTime {
  public:
    void record(const benchmark::State& state, double secondsPerIteration) {
        if (secondsPerIteration <= 0) {
            return;
        }
        if (state.iterations() > iterations_ ||
            (state.iterations() == iterations_ && secondsPerIteration < seconds_)) {
            iterations_ = state.iterations();
            seconds_ = secondsPerIteration;
        }
    }
    // 0 until the reference has run.
    double seconds() const { return seconds_; }

  private:
    benchmark::IterationCount iterations_ = 0;
    double seconds_ = 0;
};

}  // namespace bench
