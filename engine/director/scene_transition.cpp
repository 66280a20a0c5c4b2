/*
 * Draws the change from one scene to another as a function of elapsed time. Only advance() moves
 * that time; progress() turns it into a fraction from 0 to 1, from which the overlay opacity, the
 * row offsets and the choice of scene are derived. Drawing therefore changes no state and can be
 * repeated within a frame.
 */
#include "engine/director/scene_transition.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
// Summed frame times can land just short of the duration, which would cost one more frame.
constexpr double kTolerance = 1e-6;
}

SceneTransition::SceneTransition(Scene* outgoing, Scene* incoming, const Transition& spec,
                                 const Size& area)
    : outgoing_(outgoing), incoming_(incoming), spec_(spec), area_(area) {}

bool SceneTransition::advance(double dt) {
    elapsed_ += dt;
    return elapsed_ >= spec_.duration - kTolerance;
}

double SceneTransition::progress() const {
    if (spec_.duration <= 0) {
        return 1.0;
    }
    return std::clamp(elapsed_ / spec_.duration, 0.0, 1.0);
}

uint8_t SceneTransition::fadeOverlayOpacity() const {
    double t = progress();
    // Rises to full at the midpoint and falls again: progress 0.25 gives level 0.5 and opacity
    // 128, progress 0.5 gives 255. The scenes are swapped in draw() at that peak, behind the full
    // overlay.
    double level = t < 0.5 ? t * 2.0 : (1.0 - t) * 2.0;
    return static_cast<uint8_t>(std::lround(255.0 * level));
}

float SceneTransition::splitRowOffset(int row) const {
    float distance = static_cast<float>(progress()) * area_.width;
    return row % 2 == 0 ? -distance : distance;
}

void SceneTransition::draw(Renderer& renderer, const AffineTransform& root) const {
    Rect whole(0, 0, area_.width, area_.height);
    if (spec_.kind == Transition::Kind::Fade) {
        Scene* shown = progress() < 0.5 ? outgoing_.get() : incoming_.get();
        if (shown) {
            shown->visit(renderer, root);
        }
        renderer.fillRect(root, whole, Color4B(spec_.color, fadeOverlayOpacity()));
        return;
    }
    if (incoming_) {
        incoming_->visit(renderer, root);
    }
    if (!outgoing_) {
        return;
    }
    float rowHeight = area_.height / kSplitRows;
    for (int row = 0; row < kSplitRows; ++row) {
        Rect band(0, rowHeight * row, area_.width, rowHeight);
        // The clip stays on the band's resting place while the scene inside it shifts, so each row
        // shows only its own strip.
        renderer.pushClip(root.apply(band));
        outgoing_->visit(renderer, AffineTransform::translation(splitRowOffset(row), 0) * root);
        renderer.popClip();
    }
}

}  // namespace engine
