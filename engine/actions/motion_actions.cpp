/*
 * Moves, scales and turns a node over time. begin() records where the node stands and apply() sets
 * the state for the given progress. Moves and jumps also take in position changes made by others
 * between steps, while scaling and rotation overwrite such changes at the next step.
 */
#include "engine/actions/motion_actions.h"

#include <cmath>

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    return autoreleased(new DelayTime(duration));
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return autoreleased(new MoveBy(duration, delta));
}

void MoveBy::begin() {
    origin_ = start_ = previous_ = getTarget()->getPosition();
}

// With delta 100 from 0, progress 0.5 puts the node at 50. If something else then moves it by 5,
// start_ becomes 5 and progress 0.6 gives 65. The difference start_ - origin_ is the total shift
// made by others.
void MoveBy::apply(double progress) {
    Node* target = getTarget();
    // Moves made by others since the last step shift the start, so they add up with ours.
    start_ += target->getPosition() - previous_;
    Vec2 now = progress >= 1.0 ? endFrom(start_, start_ - origin_)
                               : start_ + delta_ * static_cast<float>(progress);
    target->setPosition(now);
    previous_ = now;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return autoreleased(new MoveTo(duration, position));
}

// The distance is known only now, as it depends on where the node is at the first step;
// MoveBy::apply() then does the work.
void MoveTo::begin() {
    MoveBy::begin();
    delta_ = end_ - getTarget()->getPosition();
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return autoreleased(new JumpBy(duration, delta, height, jumps));
}

void JumpBy::begin() {
    start_ = previous_ = getTarget()->getPosition();
}

void JumpBy::apply(double progress) {
    Node* target = getTarget();
    start_ += target->getPosition() - previous_;
    Vec2 now;
    if (progress >= 1.0) {
        now = start_ + delta_;
    } else {
        // f is the position within the current jump, and 4f(1 - f) rises from 0 to 1 at its middle
        // and falls back. With height 40 and 2 jumps, progress 0.25 gives f = 0.5 and an arc of
        // 40; progress 0.5 gives f = 0 and no arc.
        double f = std::fmod(progress * jumps_, 1.0);
        double arc = height_ * 4.0 * f * (1.0 - f);
        now = Vec2(start_.x + delta_.x * static_cast<float>(progress),
                   start_.y + static_cast<float>(delta_.y * progress + arc));
    }
    target->setPosition(now);
    previous_ = now;
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return autoreleased(new JumpTo(duration, position, height, jumps));
}

void JumpTo::begin() {
    JumpBy::begin();
    delta_ = end_ - getTarget()->getPosition();
}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return autoreleased(new ScaleTo(duration, scale, scale));
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::begin() {
    startX_ = getTarget()->getScaleX();
    startY_ = getTarget()->getScaleY();
}

void ScaleTo::apply(double t) {
    if (t >= 1.0) {
        getTarget()->setScale(endX_, endY_);
        return;
    }
    getTarget()->setScale(static_cast<float>(startX_ + (endX_ - startX_) * t),
                          static_cast<float>(startY_ + (endY_ - startY_) * t));
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return autoreleased(new RotateTo(duration, degrees));
}

void RotateTo::begin() {
    start_ = getTarget()->getRotation();
    // Takes the shorter way round: from 350 to 10 the difference of -340 becomes 20, so the node
    // turns through 370 and the last step sets 10.
    delta_ = std::remainder(end_ - start_, 360.0f);  // in [-180, 180]
}

void RotateTo::apply(double t) {
    if (t >= 1.0) {
        getTarget()->setRotation(end_);
        return;
    }
    getTarget()->setRotation(static_cast<float>(start_ + delta_ * t));
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return autoreleased(new RotateBy(duration, degrees));
}

// The angle is not wrapped, so 720 degrees makes two full turns.
void RotateBy::begin() {
    start_ = getTarget()->getRotation();
}

void RotateBy::apply(double t) {
    getTarget()->setRotation(t >= 1.0 ? start_ + delta_ : static_cast<float>(start_ + delta_ * t));
}

}  // namespace engine
