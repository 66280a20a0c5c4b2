#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/ui/scroll_view.h"

namespace engine {

// A horizontal row of items inside a scroll view, laid out left to right between inner
// margins. It does not glide after a drag; animated scrolls to an item take 0.2 s.
class ListView : public ScrollView {
  public:
    static ListView* create(const Size& viewSize);
    bool initWithViewSize(const Size& viewSize);

    void setPadding(float left, float right);
    float getLeftPadding() const { return left_; }
    float getRightPadding() const { return right_; }
    // There is never a bar; kept so callers can say so.
    void setScrollBarEnabled(bool on) { scrollBar_ = on; }
    bool isScrollBarEnabled() const { return scrollBar_; }

    // Appends at the right end; the item keeps its tag.
    void pushBackItem(Node* item);
    void removeAllItems();
    Node* getItem(ssize_t index) const;
    ssize_t getIndex(const Node* item) const;
    ssize_t getItemCount() const { return static_cast<ssize_t>(items_.size()); }

    // The item whose centre lies nearest the view's centre; -1 / null when empty.
    ssize_t getCenterItemIndex() const;
    Node* getCenterItemInCurrentView() const { return getItem(getCenterItemIndex()); }

    // Puts the item's point at `itemAnchor` (fractions of its size) on the view's point at
    // `viewRatio`: at once, or animated. Either cancels a running motion.
    void jumpToItem(ssize_t index, const Vec2& viewRatio, const Vec2& itemAnchor);
    void scrollToItem(ssize_t index, const Vec2& viewRatio, const Vec2& itemAnchor,
                      float seconds = kAnimatedScrollSeconds);

  protected:
    ListView() = default;

  private:
    void layoutItems();
    Vec2 offsetFor(ssize_t index, const Vec2& viewRatio, const Vec2& itemAnchor) const;
    Vec2 itemOrigin(const Node* item) const;

    std::vector<RefPtr<Node>> items_;
    float left_ = 0, right_ = 0;
    bool scrollBar_ = false;
};

}  // namespace engine
