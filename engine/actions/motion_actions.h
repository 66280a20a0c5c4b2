#pragma once

#include "engine/actions/action.h"
#include "engine/base/geometry.h"

namespace engine {

class DelayTime : public IntervalAction {
  public:
    static DelayTime* create(float duration);

  private:
    using IntervalAction::IntervalAction;
};

// Adds its displacement to the current position, so concurrent moves add up.
class MoveBy : public IntervalAction {
  public:
    static MoveBy* create(float duration, const Vec2& delta);

  protected:
    MoveBy(float duration, const Vec2& delta) : IntervalAction(duration), delta_(delta) {}
    void begin() override;
    void apply(double progress) override;
    // Where the move ends from `start`, its starting point shifted by `othersMoved`: how far
    // others moved the target while it ran.
    virtual Vec2 endFrom(const Vec2& start, const Vec2& /*othersMoved*/) const {
        return start + delta_;
    }
    Vec2 delta_;

  private:
    Vec2 origin_;  // the position it began from
    Vec2 start_;   // that, shifted by the moves others made since
    Vec2 previous_;
};

class MoveTo : public MoveBy {
  public:
    static MoveTo* create(float duration, const Vec2& position);

  private:
    MoveTo(float duration, const Vec2& position) : MoveBy(duration, Vec2()), end_(position) {}
    void begin() override;
    // The very position asked for: start + (end - start) can miss it by a float's rounding.
    Vec2 endFrom(const Vec2& /*start*/, const Vec2& othersMoved) const override {
        return end_ + othersMoved;
    }
    Vec2 end_;
};

// `jumps` arcs of `height` over the duration, plus a straight displacement.
class JumpBy : public IntervalAction {
  public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);

  protected:
    JumpBy(float duration, const Vec2& delta, float height, int jumps)
        : IntervalAction(duration), delta_(delta), height_(height), jumps_(jumps > 0 ? jumps : 1) {}
    void begin() override;
    void apply(double progress) override;
    Vec2 delta_;

  private:
    float height_;
    int jumps_;
    Vec2 start_;
    Vec2 previous_;
};

class JumpTo : public JumpBy {
  public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);

  private:
    JumpTo(float duration, const Vec2& position, float height, int jumps)
        : JumpBy(duration, Vec2(), height, jumps), end_(position) {}
    void begin() override;
    Vec2 end_;
};

class ScaleTo : public IntervalAction {
  public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

  private:
    ScaleTo(float duration, float sx, float sy) : IntervalAction(duration), endX_(sx), endY_(sy) {}
    void begin() override;
    void apply(double progress) override;
    float endX_, endY_;
    float startX_ = 1, startY_ = 1;
};

// Turns the shortest way to an angle (degrees, clockwise).
class RotateTo : public IntervalAction {
  public:
    static RotateTo* create(float duration, float degrees);

  private:
    RotateTo(float duration, float degrees) : IntervalAction(duration), end_(degrees) {}
    void begin() override;
    void apply(double progress) override;
    float end_;
    float start_ = 0;
    float delta_ = 0;
};

class RotateBy : public IntervalAction {
  public:
    static RotateBy* create(float duration, float degrees);

  private:
    RotateBy(float duration, float degrees) : IntervalAction(duration), delta_(degrees) {}
    void begin() override;
    void apply(double progress) override;
    float delta_;
    float start_ = 0;
};

}  // namespace engine
