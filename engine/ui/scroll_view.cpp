/*
 * Scrolls a container node behind a fixed view; the container's position is the content offset.
 * Touches claim the view, become a drag past a threshold, and on release leave either a velocity
 * or a settling animation. On each frame update() handles just one of three states, in this order:
 * timed animation, drag, glide. Scrolling steps go through moveContainer(), which tells the
 * delegate.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/create.h"
#include "engine/director/director.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {

constexpr float kGlideDecay = 0.9f;      // per 1/60 s
constexpr float kOvershootDecay = 0.5f;  // extra, per 1/60 s, beyond the range
constexpr float kStopSpeed = 0.3f;       // points per 1/60 s
constexpr float kSettleSeconds = 0.15f;

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return autoreleaseIfInit(new ScrollView(), [&](ScrollView& view) {
        return view.initWithViewSize(viewSize, container);
    });
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) {
        return false;
    }
    Layer::setContentSize(viewSize);
    if (container == nullptr) {
        container = Layer::create();
        container->setContentSize(viewSize);
    }
    setContainer(container);

    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t) { return touchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t) { touchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t) { touchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t) { touchCancelled(t); };
    Director::getInstance().getTouchDispatcher().addListener(listener_, this);
    scheduleUpdate();
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    Layer::setContentSize(size);
    // The container is still null before initialisation finishes, and there is nothing to report
    // then.
    if (container_) {
        didScroll();  // what is visible changed
    }
}

void ScrollView::setContainer(Node* container) {
    // Refusing null keeps container_ set once it has been given, which the other methods rely on
    // without checking.
    if (container == nullptr || container == container_.get()) {
        return;
    }
    if (container_) {
        container_->removeFromParentAndCleanup(true);
    }
    container_ = container;
    // With the anchor ignored, the position is the container's lower-left corner, so it can serve
    // directly as the offset.
    container_->setIgnoreAnchorPointForPosition(true);
    container_->setPosition(Vec2());
    addChild(container_);
}

void ScrollView::setContainerSize(const Size& size) {
    container_->setContentSize(size);
}

Size ScrollView::getContainerSize() const {
    return container_->getContentSize();
}

void ScrollView::setTouchEnabled(bool on) {
    touchEnabled_ = on;
    listener_->setEnabled(on);
}

void ScrollView::setSwallowTouches(bool on) {
    listener_->setSwallowTouches(on);
}

Vec2 ScrollView::getContentOffset() const {
    return container_->getPosition();
}

// The lowest offset on each axis. A 300 by 200 view over 500 by 600 content gives (-200, -400).
// Content only 100 high gives y = +100, while x never rises above 0.
Vec2 ScrollView::minContainerOffset() const {
    Size view = getViewSize();
    Size content = getContainerSize();
    return {std::min(0.0f, view.width - content.width), view.height - content.height};
}

Vec2 ScrollView::clampToRange(const Vec2& offset) const {
    Vec2 lo = minContainerOffset();
    Vec2 out = offset;
    if (direction_ != Direction::Vertical) {
        out.x = std::clamp(offset.x, lo.x, 0.0f);
    }
    if (direction_ != Direction::Horizontal) {
        // Content shorter than the view has a positive lo.y, so the upper bound rises to match it:
        // the range shrinks to that one value, and std::clamp keeps its required low <= high.
        out.y = std::clamp(offset.y, lo.y, std::max(0.0f, lo.y));
    }
    return out;
}

Vec2 ScrollView::allowed(const Vec2& delta) const {
    switch (direction_) {
        case Direction::Horizontal:
            return {delta.x, 0};
        case Direction::Vertical:
            return {0, delta.y};
        case Direction::Both:
            break;
    }
    return delta;
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    stopMotion();
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedScrollSeconds);
    } else {
        moveContainer(offset);
    }
}

// The target is taken as given, without clamping. A duration of zero or less moves at once, which
// also keeps update() from dividing by zero.
void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    velocity_ = Vec2();
    if (seconds <= 0) {
        animating_ = false;
        moveContainer(offset);
        return;
    }
    animating_ = true;
    animFrom_ = getContentOffset();
    animTo_ = offset;
    animElapsed_ = 0;
    animDuration_ = seconds;
}

void ScrollView::stopMotion() {
    animating_ = false;
    velocity_ = Vec2();
}

void ScrollView::moveContainer(const Vec2& offset) {
    container_->setPosition(offset);
    didScroll();
}

void ScrollView::didScroll() {
    if (delegate_ != nullptr) {
        delegate_->scrollViewDidScroll(this);
    }
}

// Starts a short animation back into the range; does nothing when the offset already lies inside
// it.
void ScrollView::settle() {
    Vec2 target = clampToRange(getContentOffset());
    if (target != getContentOffset()) {
        setContentOffsetInDuration(target, kSettleSeconds);
    }
}

void ScrollView::update(float dt) {
    if (animating_) {
        animElapsed_ += dt;
        float t = std::min(1.0f, animElapsed_ / animDuration_);
        // Eases out: halfway through the time, t = 0.5 gives 0.75, so a move from 0 to -100 is
        // already at -75.
        float eased = 1.0f - (1.0f - t) * (1.0f - t);
        if (t >= 1.0f) {
            // Cleared before the move, so a delegate that starts a new animation from its callback
            // does not have it switched off again.
            animating_ = false;
            moveContainer(animTo_);
        } else {
            moveContainer(animFrom_ + (animTo_ - animFrom_) * eased);
        }
        return;
    }
    if (dragging_) {
        // A finger that rests before lifting does not throw the content.
        if (!movedThisFrame_) {
            lastDelta_ = Vec2();
        }
        movedThisFrame_ = false;
        return;
    }
    if (velocity_ == Vec2()) {
        return;
    }
    // Velocity is in points per 1/60 s. A frame of 1/30 s counts as two steps: a velocity of 10
    // moves the content 20 points and decays to 8.1, so the glide depends little on frame rate.
    float steps = dt * 60.0f;
    Vec2 next = getContentOffset() + velocity_ * steps;
    velocity_ = velocity_ * std::pow(kGlideDecay, steps);
    if (clampToRange(next) != next) {
        if (bounceable_) {
            // Beyond the range both decays apply: over one step a velocity of 10 drops to 4.5.
            // Without bouncing, the content stops at the edge instead.
            velocity_ = velocity_ * std::pow(kOvershootDecay, steps);
        } else {
            next = clampToRange(next);
            velocity_ = Vec2();
        }
    }
    if (std::hypot(velocity_.x, velocity_.y) < kStopSpeed) {
        velocity_ = Vec2();
    }
    moveContainer(next);
    // A glide that ended beyond the range is brought back here.
    if (velocity_ == Vec2()) {
        settle();
    }
}

void ScrollView::onEnter() {
    Layer::onEnter();
    // A clean-up took the listener away; a view that is shown again takes touches again.
    if (!listener_->isRegistered()) {
        Director::getInstance().getTouchDispatcher().addListener(listener_, this);
    }
}

bool ScrollView::effectivelyVisible() const {
    for (const Node* n = this; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

// A failed conversion counts as outside.
bool ScrollView::viewContainsWorldPoint(const Vec2& world) const {
    Vec2 local;
    if (!convertToNodeSpace(world, &local)) {
        return false;
    }
    Size view = getViewSize();
    return Rect(0, 0, view.width, view.height).containsPoint(local);
}

bool ScrollView::touchBegan(Touch* touch) {
    // The touch is claimed before it is known to be a drag. One finger is followed at a time, and
    // a touch catches content that is still moving.
    if (!touchEnabled_ || tracking_ || !effectivelyVisible() ||
        !viewContainsWorldPoint(touch->getLocation())) {
        return false;
    }
    tracking_ = true;
    dragging_ = false;
    dragged_ = false;
    stopMotion();
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (!tracking_) {
        return;
    }
    if (!dragging_) {
        // Travel is measured from where the touch began, so slow movement adds up. Once past the
        // threshold only the latest delta is applied, so the content does not jump by the whole
        // distance.
        Vec2 travel = touch->getLocation() - touch->getStartLocation();
        if (std::hypot(travel.x, travel.y) <= kDragThreshold) {
            return;
        }
        dragging_ = true;
        dragged_ = true;
    }
    Vec2 delta = allowed(touch->getDelta());
    Vec2 next = getContentOffset() + delta;
    if (clampToRange(next) != next) {
        // Past the edge the content follows at half speed: a 10-point move shifts it 5. lastDelta_
        // still keeps the full 10 for the throw.
        next = bounceable_ ? getContentOffset() + delta * 0.5f : clampToRange(next);
    }
    lastDelta_ = delta;
    movedThisFrame_ = true;
    moveContainer(next);
}

void ScrollView::touchEnded(Touch* /*touch*/) {
    if (!tracking_) {
        return;
    }
    tracking_ = false;
    if (!dragging_) {
        return;
    }
    dragging_ = false;
    // The last move's delta becomes the velocity per 1/60 s. With none, the view settles now;
    // otherwise update() does so when the glide stops.
    velocity_ = inertia_ ? lastDelta_ : Vec2();
    lastDelta_ = Vec2();
    if (velocity_ == Vec2()) {
        settle();
    }
}

void ScrollView::touchCancelled(Touch* touch) {
    // Only the scrolling ends; a derived view's "ended" (a tap) must not run for a cancel.
    ScrollView::touchEnded(touch);
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentWorld) {
    if (!clipping_ || !isVisible()) {
        Layer::visit(renderer, parentWorld);
        return;
    }
    Size view = getViewSize();
    // The clip needs the view's own world transform, while the base visit is still given the
    // parent's. Push and pop must stay paired around that visit, or the clip would reach nodes
    // drawn later.
    AffineTransform world = parentWorld * getNodeToParentTransform();
    renderer.pushClip(world.apply(Rect(0, 0, view.width, view.height)));
    Layer::visit(renderer, parentWorld);
    renderer.popClip();
}

}  // namespace engine
