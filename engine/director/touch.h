#pragma once

#include "engine/base/geometry.h"

namespace engine {

// The single active touch, in design points (origin bottom-left, y up).
class Touch {
  public:
    explicit Touch(const Vec2& start) : start_(start), previous_(start), current_(start) {}

    const Vec2& getLocation() const { return current_; }
    const Vec2& getPreviousLocation() const { return previous_; }
    const Vec2& getStartLocation() const { return start_; }
    Vec2 getDelta() const { return current_ - previous_; }

    void moveTo(const Vec2& location) {
        previous_ = current_;
        current_ = location;
    }

  private:
    Vec2 start_;
    Vec2 previous_;
    Vec2 current_;
};

}  // namespace engine
