#pragma once

#include <cstdint>

namespace engine {

// Manual frame time for headless runs: each tick is one frame of a fixed step (by default
// the animation interval), or of a dt given by the caller. Counts frames and stepped time.
class FrameClock {
  public:
    explicit FrameClock(float step = 1.0f / 60.0f) : step_(step) {}

    float getStep() const { return step_; }
    void setStep(float step) { step_ = step; }
    // Records one frame and returns its dt.
    double tick() { return tick(step_); }
    double tick(double dt) {
        ++frames_;
        elapsed_ += dt;
        return dt;
    }
    // Whole frames that cover `seconds`, rounded up.
    uint64_t framesFor(double seconds) const;

    uint64_t getFrames() const { return frames_; }
    double getElapsed() const { return elapsed_; }

  private:
    float step_;
    uint64_t frames_ = 0;
    double elapsed_ = 0;
};

}  // namespace engine
