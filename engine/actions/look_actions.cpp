/*
 * Animates opacity, colour and visibility. begin() records the node's current look, apply() sets a
 * value computed from it, and the last step sets the end value directly.
 */
#include "engine/actions/look_actions.h"

#include <cmath>

#include "engine/base/create.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

// The difference is taken as int, so fading down works: 200 to 100 at 0.25 gives 175. With t in
// [0, 1] the result fits a byte.
uint8_t mix(uint8_t from, uint8_t to, double t) {
    return static_cast<uint8_t>(std::lround(from + (to - from) * t));
}

}  // namespace

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return autoreleased(new FadeTo(duration, opacity));
}

FadeIn* FadeIn::create(float duration) {
    return autoreleased(new FadeIn(duration));
}

FadeOut* FadeOut::create(float duration) {
    return autoreleased(new FadeOut(duration));
}

void FadeTo::begin() {
    start_ = getTarget()->getOpacity();
}

void FadeTo::apply(double t) {
    getTarget()->setOpacity(t >= 1.0 ? end_ : mix(start_, end_, t));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    return autoreleased(new TintTo(duration, color));
}

void TintTo::begin() {
    start_ = getTarget()->getColor();
}

void TintTo::apply(double t) {
    if (t >= 1.0) {
        getTarget()->setColor(end_);
        return;
    }
    getTarget()->setColor(
        Color3B(mix(start_.r, end_.r, t), mix(start_.g, end_.g, t), mix(start_.b, end_.b, t)));
}

Blink* Blink::create(float duration, int blinks) {
    return autoreleased(new Blink(duration, blinks));
}

void Blink::begin() {
    startVisible_ = getTarget()->isVisible();
    begun_ = true;
}

// With 2 blinks, t = 0.3 gives slice 0.6, shown, and t = 0.6 gives 0.2, hidden. At t = 1 the slice
// would be 0, hence the separate end case.
void Blink::apply(double t) {
    if (t >= 1.0) {
        getTarget()->setVisible(startVisible_);
        return;
    }
    double slice = std::fmod(t * blinks_, 1.0);
    getTarget()->setVisible(slice >= 0.5);
}

void Blink::stop() {
    IntervalAction::stop();
    // Without begun_, a blink stopped before its first step would write a visibility it had never
    // read from the node.
    if (begun_ && getTarget()) {
        getTarget()->setVisible(startVisible_);
    }
    begun_ = false;
}

}  // namespace engine
