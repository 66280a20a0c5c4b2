/*
 * Lays nodes out in a row inside the scroll container and turns item positions into content
 * offsets. Changes to the items or margins end in layoutItems(), which also resizes the container,
 * so the scroll range follows. Centring and jumping then work in container coordinates, where a
 * view point is a container point plus the content offset. An item that changes width later leaves
 * its neighbours in place until the next layout.
 */
#include "engine/ui/list_view.h"

#include <cmath>

#include "engine/base/create.h"

namespace engine {

ListView* ListView::create(const Size& viewSize) {
    return autoreleaseIfInit(new ListView(),
                             [&](ListView& list) { return list.initWithViewSize(viewSize); });
}

bool ListView::initWithViewSize(const Size& viewSize) {
    // The null container makes the base class build an empty layer to hold the items.
    if (!ScrollView::initWithViewSize(viewSize, nullptr)) {
        return false;
    }
    setDirection(Direction::Horizontal);
    setInertia(false);
    layoutItems();
    return true;
}

void ListView::setPadding(float left, float right) {
    left_ = left;
    right_ = right;
    layoutItems();
}

void ListView::pushBackItem(Node* item) {
    if (item == nullptr) {
        return;
    }
    items_.emplace_back(item);
    getContainer()->addChild(item);
    layoutItems();
}

void ListView::removeAllItems() {
    for (auto& item : items_) {
        item->removeFromParentAndCleanup(true);
    }
    items_.clear();
    layoutItems();
}

Node* ListView::getItem(ssize_t index) const {
    return index >= 0 && index < getItemCount() ? items_[static_cast<size_t>(index)].get()
                                                : nullptr;
}

ssize_t ListView::getIndex(const Node* item) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].get() == item) {
            return static_cast<ssize_t>(i);
        }
    }
    return -1;
}

// The item's lower-left corner in the container; scale and rotation are not counted.
Vec2 ListView::itemOrigin(const Node* item) const {
    Vec2 p = item->getPosition();
    return item->isIgnoreAnchorPointForPosition() ? p : p - item->getAnchorPointInPoints();
}

// With margins 10 and 5 and widths 50 and 30, the items start at 10 and 60 and the container is 95
// wide.
void ListView::layoutItems() {
    float x = left_;
    for (auto& item : items_) {
        Vec2 origin(x, 0);
        item->setPosition(item->isIgnoreAnchorPointForPosition()
                              ? origin
                              : origin + item->getAnchorPointInPoints());
        x += item->getContentSize().width;
    }
    setContainerSize(Size(x + right_, getViewSize().height));
}

ssize_t ListView::getCenterItemIndex() const {
    // The view's centre in container coordinates: a 200-wide view at offset -50 gives 150.
    float centre = getViewSize().width * 0.5f - getContentOffset().x;
    ssize_t best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        float mid = itemOrigin(items_[i]).x + items_[i]->getContentSize().width * 0.5f;
        float d = std::fabs(mid - centre);
        // The strict comparison keeps the leftmost item on a tie.
        if (best < 0 || d < bestDistance) {
            best = static_cast<ssize_t>(i);
            bestDistance = d;
        }
    }
    return best;
}

// Needs a valid index; both callers check it first. A 200-wide view and a 100-wide item at x 300,
// both ratios 0.5, give 100 - 350 = -250. The result is not clamped to the scroll range.
Vec2 ListView::offsetFor(ssize_t index, const Vec2& viewRatio, const Vec2& itemAnchor) const {
    const Node* item = getItem(index);
    Size view = getViewSize();
    Size size = item->getContentSize();
    Vec2 itemPoint = itemOrigin(item) + Vec2(size.width * itemAnchor.x, size.height * itemAnchor.y);
    return Vec2(view.width * viewRatio.x, view.height * viewRatio.y) - itemPoint;
}

void ListView::jumpToItem(ssize_t index, const Vec2& viewRatio, const Vec2& itemAnchor) {
    if (getItem(index) != nullptr) {
        setContentOffset(offsetFor(index, viewRatio, itemAnchor), false);
    }
}

void ListView::scrollToItem(ssize_t index, const Vec2& viewRatio, const Vec2& itemAnchor,
                            float seconds) {
    if (getItem(index) != nullptr) {
        stopMotion();
        setContentOffsetInDuration(offsetFor(index, viewRatio, itemAnchor), seconds);
    }
}

}  // namespace engine
