#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/director/director.h"
#include "engine/director/frame_clock.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace testing_support {

// Drives the real director headless: a fresh director with an empty running scene, a fixed
// frame step, injected touches through the real dispatch, and finders over the running scene.
class EngineHarness {
  public:
    // With no scene given, an empty one is made and run.
    explicit EngineHarness(engine::Scene* scene = nullptr);
    virtual ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    engine::Director& director() const { return engine::Director::getInstance(); }
    engine::Scene* scene() const { return director().getRunningScene(); }
    engine::FrameClock& clock() { return clock_; }

    // --- time ------------------------------------------------------------------------------------
    void stepFrames(int frames = 1);
    void stepBy(double dt);
    // Whole frames covering `seconds`, rounded up.
    void stepSeconds(double seconds);
    // Steps until `done` holds (checked before each frame); fails the test after `maxFrames`.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 600);
    uint64_t frames() const { return clock_.getFrames(); }
    double steppedTime() const { return clock_.getElapsed(); }

    // --- input, in design points -----------------------------------------------------------------
    // Began in the next frame, ended `holdFrames` frames later.
    void tap(float x, float y, int holdFrames = 1);
    void tap(const engine::Vec2& p, int holdFrames = 1) { tap(p.x, p.y, holdFrames); }
    // The same through the view's show-all mapping (frame pixels, origin top-left).
    void tapFramePixel(float px, float py, int holdFrames = 1);
    void press(const engine::Vec2& p);
    void moveTo(const engine::Vec2& p);
    void release(const engine::Vec2& p);
    // Press, hold for `frames` frames, release.
    void pressAndHold(const engine::Vec2& p, int frames);
    // Presses at the first point, moves through the others over `framesPerSegment` frames each,
    // releases at the last.
    void drag(const std::vector<engine::Vec2>& points, int framesPerSegment = 1);
    void cancel();
    // Taps a node at the centre of its world bounding box; false if it is not effectively
    // visible.
    bool tapNode(const engine::Node* node, int holdFrames = 1);

    // --- finders over the running scene --------------------------------------------------------
    // Follows child tags from the scene: {30, 2, 1}.
    engine::Node* findByTagPath(const std::vector<int>& tags) const;
    engine::Node* findByName(const std::string& name) const;
    engine::Node* findIf(const std::function<bool(const engine::Node*)>& pred) const;
    std::vector<engine::Node*> findAll(const std::function<bool(const engine::Node*)>& pred) const;
    template <class T>
    T* findByType() const {
        return dynamic_cast<T*>(
            findIf([](const engine::Node* n) { return dynamic_cast<const T*>(n); }));
    }

    // All ancestors visible and displayed opacity above 0.
    static bool isEffectivelyVisible(const engine::Node* node);
    // The content rectangle in design points.
    static engine::Rect worldBoundingBox(const engine::Node* node);

  private:
    engine::FrameClock clock_;
};

}  // namespace testing_support
