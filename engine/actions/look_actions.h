#pragma once

#include <cstdint>

#include "engine/actions/action.h"
#include "engine/base/color.h"

namespace engine {

// Fades from the opacity the node has at the first step.
class FadeTo : public IntervalAction {
  public:
    static FadeTo* create(float duration, uint8_t opacity);

  protected:
    FadeTo(float duration, uint8_t opacity) : IntervalAction(duration), end_(opacity) {}
    void begin() override;
    void apply(double progress) override;

  private:
    uint8_t end_;
    uint8_t start_ = 255;
};

class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration);

  private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);

  private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

// Tints from the colour the node has at the first step.
class TintTo : public IntervalAction {
  public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b) {
        return create(duration, Color3B(r, g, b));
    }

  private:
    TintTo(float duration, const Color3B& color) : IntervalAction(duration), end_(color) {}
    void begin() override;
    void apply(double progress) override;
    Color3B end_;
    Color3B start_;
};

// n equal slices, each hidden for its first half and shown for its second; the visibility
// the node had at the start comes back when the blink ends or is stopped.
class Blink : public IntervalAction {
  public:
    static Blink* create(float duration, int blinks);
    void stop() override;

  private:
    Blink(float duration, int blinks)
        : IntervalAction(duration), blinks_(blinks > 0 ? blinks : 1) {}
    void begin() override;
    void apply(double progress) override;
    int blinks_;
    bool startVisible_ = true;
    bool begun_ = false;
};

}  // namespace engine
