#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/ref.h"

namespace engine {

class Node;
class Touch;

// One-by-one touch listener. began returns whether the listener claims the touch; moved,
// ended and cancelled go only to claimants. A claiming, swallowing listener hides the touch
// from the listeners below it.
class TouchListener : public Ref {
  public:
    static TouchListener* create();

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallows_ = swallow; }
    bool isSwallowTouches() const { return swallows_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // The node it is bound to while registered, else null.
    Node* getNode() const { return node_; }
    bool isRegistered() const { return node_ != nullptr; }

  private:
    friend class TouchDispatcher;
    TouchListener() = default;

    bool swallows_ = false;
    bool enabled_ = true;
    Node* node_ = nullptr;
    uint64_t order_ = 0;  // registration order
};

}  // namespace engine
