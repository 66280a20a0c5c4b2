/*
 * Keeps the scene graph: child ownership and order, inherited colour, transforms, running state
 * and drawing. A parent holds one reference to each child, while the child points back without
 * owning. The child list stays sorted by z and then arrival, and visit depends on that to split
 * the children around the node's own drawing. Actions, timers and touch listeners live in the
 * director's managers, so both cleanup and the destructor have to withdraw them there.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/action_manager.h"
#include "engine/base/create.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/director.h"
#include "engine/director/scheduler.h"
#include "engine/director/touch_dispatcher.h"

namespace engine {

namespace {

// The counter is shared by all nodes and grows with each call, so the latest node to take a number
// sorts after its equals in z.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

// scheduleUpdate and unscheduleUpdate must pass this same key, or the timer would not be found
// again.
const ScheduleKey kUpdateKey = "\x02update";

}  // namespace

Node* Node::create() {
    return autoreleased(new Node());
}

Node::Node() : arrival_(nextArrival()) {}

Node::~Node() {
    // Whatever still refers to this node by address forgets it here.
    if (Director* director = Director::peekInstance()) {
        director->getActionManager().forgetTarget(this);
        director->getScheduler().unscheduleAll(this);
        director->getTouchDispatcher().removeListenersForNode(this);
    }
    // A child retained elsewhere outlives this node, so its back pointer is cleared before the
    // reference is dropped. onExit is not called here.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setPosition(const Vec2& position) {
    position_ = position;
}

void Node::setLocalZOrder(int z) {
    localZ_ = z;
    arrival_ = nextArrival();
    if (parent_) {
        // The list must stay sorted, so the node is taken out and inserted again. With siblings A,
        // B, C at z 0, setting A to 0 gives B, C, A. The parent's reference moves along with the
        // pointer, so no retain or release is needed.
        size_t i = parent_->indexOf(this);
        parent_->children_.erase(parent_->children_.begin() + static_cast<ptrdiff_t>(i));
        parent_->insertChild(this);
    }
}

// --- children ---------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // The shorter overloads all end in the virtual one taking z and tag, so overriding that one
    // catches every add.
    addChild(child, child ? child->localZ_ : 0, child ? child->tag_ : -1);
}

void Node::addChild(Node* child, int z) {
    addChild(child, z, child ? child->tag_ : -1);
}

void Node::addChild(Node* child, int z, const std::string& name) {
    if (child) {
        child->setName(name);
    }
    addChild(child, z, child ? child->tag_ : -1);
}

void Node::addChild(Node* child, int z, int tag) {
    // A child that already has a parent is left where it is; it must be removed there first.
    if (!child || child->parent_ || child == this) {
        return;
    }
    child->retain();
    child->tag_ = tag;
    child->localZ_ = z;
    child->arrival_ = nextArrival();
    child->parent_ = this;
    insertChild(child);
    // Entering comes last, so the child's onEnter already finds its parent, z order and place in
    // the list.
    if (running_) {
        child->onEnter();
    }
}

void Node::insertChild(Node* child) {
    // The binary search needs a sorted list. A new child with z 0 joining -1, 0, 0, 5 lands at
    // index 3, after its equals, because its arrival number is the newest.
    auto pos = std::upper_bound(children_.begin(), children_.end(), child,
                                [](const Node* a, const Node* b) {
                                    if (a->localZ_ != b->localZ_) {
                                        return a->localZ_ < b->localZ_;
                                    }
                                    return a->arrival_ < b->arrival_;
                                });
    children_.insert(pos, child);
}

size_t Node::indexOf(const Node* child) const {
    // An absent or null child yields children_.size(), which callers test for before using the
    // index.
    auto it = std::find(children_.begin(), children_.end(), child);
    return static_cast<size_t>(it - children_.begin());
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) {
        parent_->removeChild(this, cleanup);
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    size_t i = indexOf(child);
    if (i < children_.size()) {
        detachChild(i, cleanup);
    }
}

void Node::detachChild(size_t index, bool cleanup) {
    Node* child = children_[index];
    // Exit and clean-up may run game code that edits this list; keep the child alive meanwhile.
    RefPtr<Node> hold(child);
    if (child->running_) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // The index is looked up again because the hooks above may have reordered the list. If they
    // already removed the child, its reference is gone too, and a second release would be one too
    // many.
    size_t now = indexOf(child);
    if (now < children_.size()) {
        children_.erase(children_.begin() + static_cast<ptrdiff_t>(now));
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The size is read afresh on each pass, so children added by exit or clean-up hooks are
    // removed as well.
    while (!children_.empty()) {
        detachChild(children_.size() - 1, cleanup);
    }
}

// --- colour -----------------------------------------------------------------------------------

Color3B Node::getDisplayedColor() const {
    // The climb ends at the first parent that does not cascade; ancestors above it have no effect.
    if (!parent_ || !parent_->cascadeColor_) {
        return color_;
    }
    Color3B p = parent_->getDisplayedColor();
    return {static_cast<uint8_t>(color_.r * p.r / 255), static_cast<uint8_t>(color_.g * p.g / 255),
            static_cast<uint8_t>(color_.b * p.b / 255)};
}

uint8_t Node::getDisplayedOpacity() const {
    if (!parent_ || !parent_->cascadeOpacity_) {
        return opacity_;
    }
    // The product is computed as int, so it cannot overflow, and the division truncates: 128 under
    // a displayed 128 gives 64, while 255 leaves the other factor unchanged.
    return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

// --- transforms -------------------------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
    Vec2 a = getAnchorPointInPoints();
    // With the anchor ignored, its offset is added here and taken off again by the last
    // translation. For size 100 x 50, anchor (0.5, 0.5) and position (10, 10), t is (60, 35), and
    // at scale 1 without rotation the origin lands on (10, 10).
    Vec2 t = ignoreAnchor_ ? position_ + a : position_;
    float radians = -rotation_ * std::numbers::pi_v<float> / 180.0f;
    AffineTransform m = AffineTransform::translation(t.x, t.y);
    if (rotation_ != 0) {
        m = m * AffineTransform::rotation(radians);
    }
    // The rightmost factor applies first: the anchor moves to the origin, then come scale,
    // rotation and placement. Another order would move the pivot off the anchor.
    m = m * AffineTransform::scaling(scaleX_, scaleY_);
    return m * AffineTransform::translation(-a.x, -a.y);
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform m = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) {
        m = p->getNodeToParentTransform() * m;
    }
    return m;
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    return getNodeToWorldTransform().apply(local);
}

bool Node::convertToNodeSpace(const Vec2& world, Vec2* local) const {
    auto inverse = getNodeToWorldTransform().inverted();
    // On failure *local is left untouched, so callers must check the result.
    if (!inverse) {
        return false;
    }
    *local = inverse->apply(world);
    return true;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(Vec2(), contentSize_));
}

// --- life cycle -------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the walk, so a child added by a hook is entered at once by addChild; the running_
    // test below then keeps it from entering twice.
    running_ = true;
    // Hooks may edit children_, which would invalidate iterators into it.
    std::vector<Node*> copy = children_;
    for (Node* child : copy) {
        RefPtr<Node> hold(child);
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

void Node::onExit() {
    // Cleared first, so a child added to this node during the exit is not entered.
    running_ = false;
    std::vector<Node*> copy = children_;
    for (Node* child : copy) {
        RefPtr<Node> hold(child);
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

// Works whether or not the node is running and leaves the children attached.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Director::getInstance().getTouchDispatcher().removeListenersForNode(this);
    std::vector<Node*> copy = children_;
    for (Node* child : copy) {
        RefPtr<Node> hold(child);
        child->cleanup();
    }
}

// --- actions ----------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    Director::getInstance().getActionManager().addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    Director::getInstance().getActionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // Unlike its neighbours, this passes only the action, so the node it is called on plays no
    // part.
    Director::getInstance().getActionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Director::getInstance().getActionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance().getActionManager().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance().getActionManager().countActions(this);
}

// --- timers -----------------------------------------------------------------------------------

void Node::scheduleUpdate() {
    // The lambda reaches overrides through the virtual update. It holds a bare this, so the timer
    // must not outlive the node; the destructor unschedules it.
    schedule([this](float dt) { update(dt); }, 0, kUpdateKey);
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

void Node::schedule(std::function<void(float)> callback, float interval, const ScheduleKey& key) {
    Director::getInstance().getScheduler().schedule(this, key, std::move(callback), interval);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const ScheduleKey& key) {
    Director::getInstance().getScheduler().scheduleOnce(this, key, std::move(callback), delay);
}

void Node::unschedule(const ScheduleKey& key) {
    Director::getInstance().getScheduler().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
    Director::getInstance().getScheduler().unscheduleAll(this);
}

bool Node::isScheduled(const ScheduleKey& key) const {
    return Director::getInstance().getScheduler().isScheduled(this, key);
}

// --- drawing ----------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentWorld) {
    if (!visible_) {
        return;
    }
    AffineTransform world = parentWorld * getNodeToParentTransform();
    // The index carries over from the first loop to the second, so each child is visited on one
    // side of the node's own drawing.
    size_t i = 0;
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) {
        children_[i]->visit(renderer, world);
    }
    // A false result skips just this node's own content; its children are still visited.
    if (renderer.beginDraw()) {
        draw(renderer, world);
    }
    for (; i < children_.size(); ++i) {
        children_[i]->visit(renderer, world);
    }
}

}  // namespace engine
