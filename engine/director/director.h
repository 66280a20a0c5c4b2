#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/actions/action_manager.h"
#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/scene_transition.h"
#include "engine/director/scheduler.h"
#include "engine/director/touch_dispatcher.h"
#include "engine/director/transition.h"
#include "engine/director/view.h"
#include "engine/render/draw_fingerprint.h"

namespace engine {

class Renderer;
class Scene;

// Owns the running scene and the frame loop. Each frame of step dt runs, in order:
// 1 queued touches, 2 posted tasks, 3 actions, 4 per-frame callbacks then timers,
// 5 the pending scene change, 6 drawing (when a frame renderer is set and the picture changed),
// 7 the pool drain.
class Director {
  public:
    static constexpr float kDefaultInterval = 1.0f / 60.0f;

    static Director& getInstance();
    // The instance if it was ever made; for destructors that run at shutdown.
    static Director* peekInstance();

    // Ends every scene and forgets all timers, actions, listeners, tasks and settings.
    void reset();

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actions_; }
    TouchDispatcher& getTouchDispatcher() { return touches_; }

    View* getView() const { return view_.get(); }
    void setView(View* view) { view_ = view; }
    // The design size (320 x 480 unless the view says otherwise).
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return Vec2(); }
    // Accepted for compatibility with the game's set-up; they change nothing.
    void setProjection2D() {}
    void setDepthTest(bool /*on*/) {}

    // --- scenes --------------------------------------------------------------------------------
    // The first scene: current at once, first served in the next frame.
    void runWithScene(Scene* scene);
    // Applied at step 5 of the current frame; a later request in the same frame wins, one
    // made during a transition waits for its end.
    void replaceScene(Scene* scene, const Transition& transition = Transition::none());
    // The current scene (the incoming one from its entry), never a transition wrapper.
    Scene* getRunningScene() const { return running_.get(); }
    bool isInTransition() const { return transition_ != nullptr; }
    const SceneTransition* getTransition() const { return transition_.get(); }

    // --- time --------------------------------------------------------------------------------
    // Freezes actions, timers and transitions; input and drawing go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Stopped: no frames at all. The first frame after a restart has dt 0.
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }
    // The loop stops after the current frame; the scene is cleaned up and released.
    void end();
    bool hasEnded() const { return ended_; }
    void setAnimationInterval(float seconds) { interval_ = seconds; }
    float getAnimationInterval() const { return interval_; }
    uint64_t getFrameCount() const { return frame_; }

    // Thread-safe; run at step 2 of the next frame, in posting order, held while stopped.
    void postTask(std::function<void()> task);
    size_t pendingTaskCount() const;
    // Runs the posted tasks now, outside a frame: for the end of a run, which waits for the
    // replies of exchanges still in flight.
    void runPostedTasks() { runTasks(); }

    // One frame. Does nothing while stopped or after the end.
    void mainLoop(double dt);

    // --- drawing --------------------------------------------------------------------------------
    // Drawn into at step 6 of every frame whose picture changed; null (headless) draws only on
    // request.
    void setFrameRenderer(Renderer* renderer) { frameRenderer_ = renderer; }
    // Draws the running scene (or the transition) now.
    void drawScene(Renderer& renderer) const;
    // Whether the scene would now draw other than at the last call (the first call, and the
    // first after invalidatePicture(), say yes): a frame that changes nothing need not be drawn
    // or shown. Pictures taken on request are always drawn afresh.
    bool takePictureChange();
    // The output lost its picture (uncovered, resized): the next take says yes.
    void invalidatePicture() { pictureStale_ = true; }
    // The marks of the last take's drawings (DrawFingerprint), for a frame drawn right after it
    // over a kept picture of what did not change (ComposedFrame).
    const std::vector<DrawMark>& pictureMarks() const { return fingerprint_.marks(); }

  private:
    Director() = default;
    void runTasks();
    void applySceneChange(double dt);
    void startScene(Scene* scene, const Transition& transition);
    void finishTransition();
    void tearDown();

    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;
    RefPtr<View> view_;
    RefPtr<Scene> running_;
    RefPtr<Scene> pending_;
    Transition pendingTransition_;
    std::unique_ptr<SceneTransition> transition_;
    Renderer* frameRenderer_ = nullptr;
    DrawFingerprint fingerprint_;

    mutable std::mutex tasksMutex_;
    std::vector<std::function<void()>> tasks_;

    float interval_ = kDefaultInterval;
    uint64_t frame_ = 0;
    bool pictureStale_ = true;
    bool paused_ = false;
    bool animating_ = true;
    bool zeroNextDt_ = false;
    bool inFrame_ = false;
    bool endRequested_ = false;
    bool ended_ = false;
};

}  // namespace engine
