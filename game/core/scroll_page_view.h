#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/director/touch_listener.h"
#include "engine/scene/layer.h"

namespace game {

// A horizontal pager over a content node several pages wide: the finger drags the content,
// a release snaps to the nearest page (half a page rounds on), the content slides there at
// 1000 points a second and a row of dots along the bottom marks the page. It takes every
// touch while it exists.
class ScrollPageView : public engine::Layer {
  public:
    static constexpr int kDotsTag = 1;

    // None without content.
    static ScrollPageView* create(const engine::Size& pageSize, engine::Node* content);
    ~ScrollPageView() override;
    bool init(const engine::Size& pageSize, engine::Node* content);

    // Jumps to the page at once; a page outside 0..last is ignored.
    void setPage(int page);
    // Slides to the page.
    void setAdjustPoint(int page);
    // Redraws the dots with `page` marked.
    void setLocation(int page);

    int getCurrentPage() const { return currentPage_; }
    int getLastPage() const { return lastPage_; }
    engine::Node* getContent() const { return content_.get(); }

  protected:
    // Made only with arguments: the bare init stays out of the public overloads.
    using engine::Layer::init;

  private:
    bool touchBegan(engine::Touch* touch);
    void touchMoved(engine::Touch* touch);
    void touchEnded(engine::Touch* touch);
    void dragTo(const engine::Vec2& location);
    void slideTick(float dt);
    void aimAt(int page);

    engine::Size pageSize_;
    engine::RefPtr<engine::Node> content_;
    engine::RefPtr<engine::TouchListener> listener_;
    bool dragging_ = false;
    engine::Vec2 target_;
    engine::Vec2 lastLocation_;
    int lastPage_ = 0;
    int currentPage_ = 0;
    float slideStep_ = 10;
};

}  // namespace game
