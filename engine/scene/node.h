#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/affine_transform.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/director/schedule_key.h"

namespace engine {

class Action;
class Renderer;

// Element of the scene graph: a transform, a look, children in drawing order, and the hooks
// through which actions, timers and touch listeners bound to it follow its running state.
class Node : public Ref {
  public:
    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // --- placement -----------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    // Fractions of the content size; values outside 0..1 are allowed.
    void setAnchorPoint(const Vec2& anchor) { anchor_ = anchor; }
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    // When set, position places the node's origin rather than its anchor; scale and rotation
    // still pivot on the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(const Size& size) { contentSize_ = size; }
    const Size& getContentSize() const { return contentSize_; }

    void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float sx) { scaleX_ = sx; }
    void setScaleY(float sy) { scaleY_ = sy; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, positive = clockwise on screen.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    // --- identity and order ----------------------------------------------------------------
    // Setting a z order, even the same one, moves the node last among its equals.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // --- children ----------------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z, const std::string& name);
    Node* getParent() const { return parent_; }
    // In drawing order: z ascending, equal z by arrival.
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    // First match in drawing order, or null.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    // Removing a parentless node, an absent child or an absent tag does nothing.
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    // --- colour and opacity ------------------------------------------------------------------
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    // Own value, multiplied by the parent's displayed value when the parent cascades.
    Color3B getDisplayedColor() const;
    uint8_t getDisplayedOpacity() const;
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    // --- transforms -------------------------------------------------------------------------
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    // Local to world through every ancestor: world = (parent world) · (node to parent).
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // False when some transform on the way is degenerate (scale 0): such a node hits nothing.
    bool convertToNodeSpace(const Vec2& world, Vec2* local) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // --- life cycle ---------------------------------------------------------------------------
    bool isRunning() const { return running_; }
    // Called when the node joins / leaves the running scene; overrides call the base.
    virtual void onEnter();
    virtual void onExit();
    // Stops actions, unschedules timers and removes touch listeners, here and below.
    virtual void cleanup();

    // --- actions -----------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- timers (forwarded to the director's scheduler) ---------------------------------------
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    // interval 0 = every frame with the frame's dt; otherwise the catch-up rule.
    void schedule(std::function<void(float)> callback, float interval, const ScheduleKey& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const ScheduleKey& key);
    void unschedule(const ScheduleKey& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const ScheduleKey& key) const;

    template <class T>
    void schedule(void (T::*member)(float), float interval = 0) {
        T* self = static_cast<T*>(this);
        schedule([self, member](float dt) { (self->*member)(dt); }, interval,
                 scheduleKeyOf(member));
    }
    template <class T>
    void scheduleOnce(void (T::*member)(float), float delay) {
        T* self = static_cast<T*>(this);
        scheduleOnce([self, member](float dt) { (self->*member)(dt); }, delay,
                     scheduleKeyOf(member));
    }
    template <class T>
    void unschedule(void (T::*member)(float)) {
        unschedule(scheduleKeyOf(member));
    }
    template <class T>
    bool isScheduled(void (T::*member)(float)) const {
        return isScheduled(scheduleKeyOf(member));
    }

    // --- drawing ------------------------------------------------------------------------------
    // Draws the subtree if visible: children with z < 0, the node itself, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentWorld);
    // Draws the node's own content; `world` maps local coordinates to design points.
    virtual void draw(Renderer& /*renderer*/, const AffineTransform& /*world*/) {}

  private:
    void insertChild(Node* child);
    void detachChild(size_t index, bool cleanup);
    size_t indexOf(const Node* child) const;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    bool running_ = false;
    bool cascadeColor_ = false;
    bool cascadeOpacity_ = false;
    int localZ_ = 0;
    uint64_t arrival_ = 0;  // orders equal z; renewed on every z assignment
    int tag_ = -1;
    std::string name_;
    Color3B color_;
    uint8_t opacity_ = 255;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
};

}  // namespace engine
