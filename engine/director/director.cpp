/*
 * Drives the frame loop and swaps scenes at one fixed point in it. replaceScene() stores a
 * request, applySceneChange() takes it up once no transition is running, and startScene() either
 * swaps at once or opens a transition that finishTransition() closes. Teardown asked for inside a
 * frame waits until that frame's end. The mutex guards the task list alone; the other state has no
 * locking.
 */
#include "engine/director/director.h"

#include "engine/base/autorelease_pool.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
Director* gInstance = nullptr;
}

Director& Director::getInstance() {
    // Never destroyed: nodes released during static destruction still find it.
    if (!gInstance) {
        gInstance = new Director();
    }
    return *gInstance;
}

Director* Director::peekInstance() {
    return gInstance;
}

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : Size(320, 480);
}

void Director::runWithScene(Scene* scene) {
    // Ignored once a scene is running; later changes go through replaceScene().
    if (!scene || running_) {
        return;
    }
    // Set before onEnter(), so code run from there already sees this scene as the current one.
    running_ = scene;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene, const Transition& transition) {
    if (!scene) {
        return;
    }
    pending_ = scene;
    pendingTransition_ = transition;
}

void Director::startAnimation() {
    // A call while already animating must not swallow a frame's time.
    if (!animating_) {
        zeroNextDt_ = true;
    }
    animating_ = true;
}

void Director::end() {
    endRequested_ = true;
    // Inside a frame the scene's own code may be on the call stack, so mainLoop() does the
    // teardown after its last step.
    if (!inFrame_) {
        tearDown();
    }
}

void Director::postTask(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(tasksMutex_);
    tasks_.push_back(std::move(task));
}

size_t Director::pendingTaskCount() const {
    std::lock_guard<std::mutex> lock(tasksMutex_);
    return tasks_.size();
}

void Director::mainLoop(double dt) {
    if (!animating_ || ended_) {
        return;
    }
    if (zeroNextDt_) {
        zeroNextDt_ = false;
        // Drops the time spent stopped, which would otherwise reach actions and timers as one
        // large step.
        dt = 0;
    }
    inFrame_ = true;
    ++frame_;
    scheduler_.setFrame(frame_);
    actions_.setFrame(frame_);

    touches_.dispatchQueued(running_.get(), isInTransition());  // 1
    runTasks();                                                 // 2
    if (!paused_) {
        actions_.update(dt);    // 3
        scheduler_.update(dt);  // 4
    }
    applySceneChange(dt);  // 5
    // The renderer is tested first, so without one no comparison is made and the stale mark stays
    // for later.
    if (frameRenderer_ && takePictureChange()) {
        drawScene(*frameRenderer_);  // 6
    }
    AutoreleasePool::current().drain();  // 7

    inFrame_ = false;
    if (endRequested_) {
        tearDown();
    }
}

void Director::runTasks() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(tasksMutex_);
        // Takes the list under the lock and runs it outside. A task can then call postTask()
        // without deadlock, and what it posts waits for the next run.
        tasks.swap(tasks_);
    }
    for (auto& task : tasks) {
        if (task) {
            task();
        }
    }
}

void Director::applySceneChange(double dt) {
    // When the transition ends here, a waiting scene request can start in this same frame.
    if (transition_ && !paused_ && transition_->advance(dt)) {
        finishTransition();
    }
    if (transition_ || !pending_) {
        return;
    }
    // Emptied before the scene starts, so a replaceScene() made from its onEnter() is kept for a
    // later frame.
    RefPtr<Scene> next = std::move(pending_);
    pending_ = nullptr;
    startScene(next.get(), pendingTransition_);
}

void Director::startScene(Scene* scene, const Transition& transition) {
    // Keeps the old scene alive after running_ lets go of it, until its exit calls are done.
    RefPtr<Scene> outgoing = running_;
    if (transition.isImmediate() || !outgoing) {
        running_ = scene;
        if (outgoing) {
            // In an immediate change the old scene exits and is cleaned up before the new one
            // enters. With a transition the new one enters first, and the old one exits in
            // finishTransition().
            outgoing->onExit();
            outgoing->cleanup();
        }
        scene->onEnter();
        return;
    }
    touches_.cancelActiveTouch();
    running_ = scene;
    transition_ =
        std::make_unique<SceneTransition>(outgoing.get(), scene, transition, getWinSize());
    scene->onEnter();
}

void Director::finishTransition() {
    // Moved out first, so isInTransition() is already false while the old scene exits, and that
    // scene lives until this function returns.
    std::unique_ptr<SceneTransition> done = std::move(transition_);
    if (Scene* outgoing = done->outgoing()) {
        outgoing->onExit();
        outgoing->cleanup();
    }
}

void Director::drawScene(Renderer& renderer) const {
    if (transition_) {
        transition_->draw(renderer, AffineTransform::identity());
    } else if (running_) {
        running_->visit(renderer, AffineTransform::identity());
    }
}

bool Director::takePictureChange() {
    // Read before restart(), as the same fingerprint object then records the new drawing. The
    // scene is drawn into it like into any renderer, and differing values mean a changed picture.
    const uint64_t taken = fingerprint_.value();
    fingerprint_.restart();
    drawScene(fingerprint_);
    fingerprint_.finish();
    const bool changed = pictureStale_ || fingerprint_.value() != taken;
    pictureStale_ = false;
    return changed;
}

void Director::tearDown() {
    endRequested_ = false;
    // Set before the exit calls below, so mainLoop() does nothing if they reach it.
    ended_ = true;
    // Mid-transition two scenes are entered: this exits the outgoing one, the block below the
    // incoming one.
    if (transition_) {
        finishTransition();
    }
    pending_ = nullptr;
    if (RefPtr<Scene> scene = std::move(running_)) {
        running_ = nullptr;
        scene->onExit();
        scene->cleanup();
    }
    // Locked only after the exit calls, since they may post tasks and the mutex is not recursive.
    // Tasks they post are dropped as well.
    std::lock_guard<std::mutex> lock(tasksMutex_);
    tasks_.clear();
}

void Director::reset() {
    tearDown();
    AutoreleasePool::current().drain();
    scheduler_.clear();
    actions_.clear();
    touches_.clear();
    view_ = nullptr;
    frameRenderer_ = nullptr;
    interval_ = kDefaultInterval;
    frame_ = 0;
    fingerprint_.restart();
    pictureStale_ = true;
    paused_ = false;
    animating_ = true;
    zeroNextDt_ = false;
    // tearDown() set this; left true, it would stop every later frame.
    ended_ = false;
    scheduler_.setFrame(0);
    actions_.setFrame(0);
}

}  // namespace engine
