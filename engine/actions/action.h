#pragma once

#include "engine/base/ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager steps it once per frame;
// composites step their children. Times are kept in double so long timelines do not drift.
class Action : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool isDone() const { return done_; }
    virtual double getDuration() const = 0;

    // Advances by dt. When the action finishes in this step it returns the part of dt it did
    // not need (>= 0), so a sequence hands it on; otherwise it returns 0.
    virtual double advance(double dt) = 0;
    // Makes the action start over; start values are taken again at the next step.
    virtual void reset();
    // Ends the action early or after completion (blink restores visibility here).
    virtual void stop() { stopped_ = true; }
    // Binds the action (and any children) to a node.
    virtual void setTarget(Node* target) { target_ = target; }

  protected:
    Action() = default;
    void finish() { done_ = true; }
    bool wasStopped() const { return stopped_; }

  private:
    Node* target_ = nullptr;
    int tag_ = kInvalidTag;
    bool done_ = false;
    bool stopped_ = false;
};

// An action with a duration: begin() takes the start values at the first step, then
// apply(progress) runs with progress in [0, 1], ending exactly on 1.
class IntervalAction : public Action {
  public:
    double getDuration() const override { return duration_; }
    double getElapsed() const { return elapsed_; }
    double advance(double dt) override;
    void reset() override;

  protected:
    explicit IntervalAction(float duration) : duration_(duration > 0 ? duration : 0) {}
    virtual void begin() {}
    virtual void apply(double /*progress*/) {}

  private:
    double duration_;
    double elapsed_ = 0;
    bool started_ = false;
};

// Happens at once at its first step and passes the whole dt on.
class InstantAction : public Action {
  public:
    double getDuration() const override { return 0; }
    double advance(double dt) override;

  protected:
    virtual void perform() = 0;
};

}  // namespace engine
