#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/touch.h"
#include "engine/director/touch_listener.h"
#include "engine/scene/layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
  public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* /*view*/) {}
    virtual void scrollViewDidZoom(ScrollView* /*view*/) {}
};

// A window of viewSize onto a larger container. The content offset is the container's
// bottom-left relative to the view's; setting it applies the value as given (no clamp). A drag
// keeps the offset within [view - container, 0] per axis (or at view - container when the
// container is smaller), overshooting only while bounceable.
class ScrollView : public Layer {
  public:
    enum class Direction { Horizontal, Vertical, Both };

    // A null container gets a plain empty layer.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // The node's own content size is the view size.
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return getContentSize(); }
    void setContentSize(const Size& size) override { setViewSize(size); }

    Node* getContainer() const { return container_; }
    void setContainer(Node* container);
    void setContainerSize(const Size& size);
    Size getContainerSize() const;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    // Stops any motion first. Animated moves take kAnimatedScrollSeconds.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {0, 0}; }

    void setBounceable(bool on) { bounceable_ = on; }
    bool isBounceable() const { return bounceable_; }
    void setClippingToBounds(bool on) { clipping_ = on; }
    bool isClippingToBounds() const { return clipping_; }
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool on);
    void setInertia(bool on) { inertia_ = on; }

    bool isDragging() const { return dragging_; }
    bool isMoving() const { return animating_ || velocity_ != Vec2(); }
    // Ends a drag's glide or an animated move where it stands.
    void stopMotion();

    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // Whether a point in world space (design points) lies inside the visible view.
    bool viewContainsWorldPoint(const Vec2& world) const;

    void onEnter() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentWorld) override;

    static constexpr float kDragThreshold = 10.0f;
    static constexpr float kAnimatedScrollSeconds = 0.2f;

  protected:
    ScrollView() = default;

    virtual bool touchBegan(Touch* touch);
    virtual void touchMoved(Touch* touch);
    virtual void touchEnded(Touch* touch);
    virtual void touchCancelled(Touch* touch);
    // Every change of the offset ends here: subclasses lay out, then the delegate hears.
    virtual void didScroll();

    void moveContainer(const Vec2& offset);
    bool touchClaimed() const { return tracking_; }
    bool touchDragged() const { return dragged_; }

  private:
    Vec2 allowed(const Vec2& delta) const;
    Vec2 clampToRange(const Vec2& offset) const;
    void settle();
    bool effectivelyVisible() const;

    RefPtr<Node> container_;
    RefPtr<TouchListener> listener_;
    ScrollViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::Vertical;
    bool bounceable_ = true;
    bool clipping_ = true;
    bool touchEnabled_ = true;
    bool inertia_ = true;
    bool tracking_ = false;
    bool dragging_ = false;
    bool dragged_ = false;
    Vec2 velocity_;
    Vec2 lastDelta_;
    bool movedThisFrame_ = false;
    bool animating_ = false;
    Vec2 animFrom_, animTo_;
    float animElapsed_ = 0, animDuration_ = 0;
};

}  // namespace engine
