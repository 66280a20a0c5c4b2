#pragma once

#include "engine/base/color.h"

namespace engine {

// How a scene replacement looks. A duration of 0 (or Kind::None) replaces in that frame.
struct Transition {
    enum class Kind { None, Fade, SplitRows };

    Kind kind = Kind::None;
    float duration = 0;
    Color3B color = Color3B::BLACK;

    static Transition none() { return {}; }
    // The outgoing scene fades to `color` in the first half, the incoming fades in from it.
    static Transition fade(float duration, const Color3B& color = Color3B::BLACK) {
        return {Kind::Fade, duration, color};
    }
    // The outgoing scene's rows slide out alternately left and right over the incoming one.
    static Transition splitRows(float duration) { return {Kind::SplitRows, duration, {}}; }

    bool isImmediate() const { return kind == Kind::None || duration <= 0; }
};

}  // namespace engine
