#pragma once

#include "engine/base/affine_transform.h"
#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/transition.h"

namespace engine {

class Renderer;
class Scene;

// A transition in progress between two running scenes; owned by the director.
class SceneTransition {
  public:
    static constexpr int kSplitRows = 3;

    SceneTransition(Scene* outgoing, Scene* incoming, const Transition& spec, const Size& area);

    // Returns true once the whole duration has passed.
    bool advance(double dt);
    double progress() const;
    void draw(Renderer& renderer, const AffineTransform& root) const;

    Scene* outgoing() const { return outgoing_.get(); }
    Scene* incoming() const { return incoming_.get(); }
    const Transition& spec() const { return spec_; }
    // Opacity of the fade colour drawn over the visible scene.
    uint8_t fadeOverlayOpacity() const;
    // Horizontal offset of split row `row` (0 = bottom), positive to the right.
    float splitRowOffset(int row) const;

  private:
    RefPtr<Scene> outgoing_;
    RefPtr<Scene> incoming_;
    Transition spec_;
    Size area_;
    double elapsed_ = 0;
};

}  // namespace engine
