#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/touch.h"
#include "engine/director/touch_listener.h"

namespace engine {

class Node;

// Delivers the single touch to listeners bound to nodes, in scene-graph priority: reverse
// drawing order (children with z >= 0 before their parent's own listener, z < 0 after it),
// and on one node the later-registered first. A listener is served only while its node runs.
class TouchDispatcher {
  public:
    // The dispatcher retains the listener until it is removed. Adding a registered listener
    // again does nothing.
    void addListener(TouchListener* listener, Node* node);
    // Removing an absent listener does nothing.
    void removeListener(TouchListener* listener);
    void removeListenersForNode(const Node* node);
    std::vector<TouchListener*> listenersForNode(const Node* node) const;

    // Events in design points, delivered at step 1 of the next frame.
    void queueBegan(const Vec2& location);
    void queueMoved(const Vec2& location);
    void queueEnded(const Vec2& location);
    void queueCancelled();
    size_t queuedEvents() const { return queue_.size(); }

    // Step 1: delivers what is queued over the tree of `scene`. While `blocked` (a scene
    // transition) events are dropped and an active touch is cancelled.
    void dispatchQueued(Node* scene, bool blocked);
    // Sends cancelled to the claimants of the active touch, if any.
    void cancelActiveTouch();
    bool hasActiveTouch() const { return active_ != nullptr; }
    const Touch* activeTouch() const { return active_.get(); }
    // Forgets all listeners, events and the active touch without calling anything.
    void clear();

  private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Event {
        Phase phase;
        Vec2 location;
    };

    void dispatch(const Event& event, Node* scene);
    void began(const Vec2& location, Node* scene);
    void toClaimants(Phase phase);
    std::vector<RefPtr<TouchListener>> inPriorityOrder(Node* scene) const;

    std::vector<RefPtr<TouchListener>> listeners_;
    std::deque<Event> queue_;
    std::unique_ptr<Touch> active_;
    std::vector<RefPtr<TouchListener>> claimants_;
    uint64_t registrations_ = 0;
};

}  // namespace engine
