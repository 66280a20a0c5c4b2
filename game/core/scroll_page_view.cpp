/*
 * Moves a wide content node with the finger and lets a timer slide it onto a page. Touch moves go
 * through dragTo; the release picks a page and passes it to aimAt, which sets the current page,
 * the target and the dots. slideTick then walks the content towards target_, and rests while
 * dragging_ is set. Page p stands at x = -p * page width, so positions are mostly negative.
 */
#include "game/core/scroll_page_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/director/director.h"
#include "engine/director/touch.h"
#include "engine/scene/label.h"
#include "game/core/common_function.h"

namespace game {

namespace {

constexpr float kSlideInterval = 0.01f;
// Within this of the target the slide snaps onto it.
constexpr float kSnapDistance = 11;

// v truncated to an int within [lo, hi]; NaN gives lo. A float outside int's range must not
// reach the conversion.
int clampedInt(float v, int lo, int hi) {
    // std::clamp hands NaN back unchanged, because comparisons with it are false, so it must be
    // caught first.
    if (std::isnan(v)) {
        return lo;
    }
    return static_cast<int>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
}

}  // namespace

ScrollPageView* ScrollPageView::create(const engine::Size& pageSize, engine::Node* content) {
    auto* view = new ScrollPageView();
    if (!view->init(pageSize, content)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

ScrollPageView::~ScrollPageView() {
    // The callbacks hold a bare this, so the listener must leave the dispatcher before the view is
    // gone. After an init that failed early there is no listener to remove.
    if (listener_ && listener_->isRegistered()) {
        if (engine::Director* director = engine::Director::peekInstance()) {
            director->getTouchDispatcher().removeListener(listener_);
        }
    }
}

// Content 960 wide with pages of 320 gives lastPage_ = 960 / 320 - 1 = 2, so pages 0 to 2. Content
// without width gives -1: no dots are drawn and setPage accepts nothing.
bool ScrollPageView::init(const engine::Size& pageSize, engine::Node* content) {
    if (!content || !engine::Layer::init()) {
        return false;
    }
    pageSize_ = pageSize;
    content_ = content;
    content->setPosition(0, 0);
    addChild(content);

    listener_ = engine::TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch* t) { return touchBegan(t); };
    listener_->onTouchMoved = [this](engine::Touch* t) { touchMoved(t); };
    listener_->onTouchEnded = [this](engine::Touch* t) { touchEnded(t); };
    listener_->onTouchCancelled = [](engine::Touch*) {};
    engine::Director::getInstance().getTouchDispatcher().addListener(listener_, this);

    // A page width of 0 (or less) makes one page; far more pages than dots could show are cut.
    lastPage_ = pageSize_.width > 0
                    ? clampedInt(content->getContentSize().width / pageSize_.width - 1, -1, 9999)
                    : 0;
    currentPage_ = 0;
    target_ = engine::Vec2(0, 0);
    // Draws one dot per page, so lastPage_ must be set by now.
    setLocation(0);
    slideStep_ = 10;
    schedule(&ScrollPageView::slideTick, kSlideInterval);
    return true;
}

bool ScrollPageView::touchBegan(engine::Touch* touch) {
    // Keeps slideTick from pulling at the content while the finger moves it.
    dragging_ = true;
    lastLocation_ = touch->getLocation();
    return true;
}

void ScrollPageView::dragTo(const engine::Vec2& location) {
    // At most a page past either end, so that the slide back stays short and the position
    // finite whatever the finger does.
    const float w = std::max(pageSize_.width, 0.0f);
    // The content follows the finger's travel since the last event: from 300 to 280 it moves 20 to
    // the left. With three pages of 320 the next line keeps x between -960 and 320.
    const float x = content_->getPositionX() - (lastLocation_.x - location.x);
    content_->setPositionX(std::isnan(x) ? 0 : std::clamp(x, -(lastPage_ + 1) * w, w));
    lastLocation_ = location;
}

void ScrollPageView::touchMoved(engine::Touch* touch) {
    dragTo(touch->getLocation());
}

void ScrollPageView::touchEnded(engine::Touch* touch) {
    dragTo(touch->getLocation());
    // The nearest page, half a page rounding on; no flick speed.
    const float pages = pageSize_.width > 0 ? content_->getPositionX() / pageSize_.width : 0;
    // The cast truncates towards zero, so taking off a half rounds a negative position. At width
    // 320, x = -150 gives -0.97 and page 0, while x = -170 gives -1.03 and page 1. A drag past the
    // last page is cut back by the min below.
    const int d = clampedInt(pages - 0.5f, -lastPage_ - 1, lastPage_ + 1);
    const int page = std::min(std::abs(d), lastPage_);
    aimAt(page);
    dragging_ = false;
}

void ScrollPageView::aimAt(int page) {
    currentPage_ = page;
    target_ = engine::Vec2(-page * pageSize_.width, 0);
    setLocation(page);
}

void ScrollPageView::setPage(int page) {
    if (page < 0 || page > lastPage_) {
        return;
    }
    aimAt(page);
    // The content already stands on the target, so slideTick finds nothing to do and no sound is
    // played.
    content_->setPositionX(target_.x);
}

void ScrollPageView::setAdjustPoint(int page) {
    // Only the target changes here; the following ticks carry the content over.
    aimAt(page);
}

void ScrollPageView::slideTick(float /*dt*/) {
    const float x = content_->getPositionX();
    if (dragging_ || x == target_.x) {
        return;
    }
    // The snap distance is larger than the step, so the content cannot swing back and forth around
    // the target. From 30 away, one tick leaves 20, the next leaves 10, and that snaps with the
    // sound. A step that lands exactly on the target is silent.
    const float moved = x < target_.x ? x + slideStep_ : x - slideStep_;
    content_->setPositionX(moved);
    if (std::fabs(moved - target_.x) <= kSnapDistance) {
        if (moved != target_.x) {
            CommonFunction::playEffect("decision.m4a");
        }
        content_->setPositionX(target_.x);
    }
}

void ScrollPageView::setLocation(int page) {
    // The old row goes first, so repeated calls do not pile up dots under the same tag.
    removeChildByTag(kDotsTag);
    engine::Node* dots = engine::Node::create();
    dots->setPosition(0, 0);
    addChild(dots, 100, kDotsTag);
    for (int i = 0; i <= lastPage_; ++i) {
        engine::Label* dot = CommonFunction::createLabel("·", 16);
        if (!dot) {
            continue;
        }
        CommonFunction::updateShadow(dot, "·");
        const engine::Size size = dot->getContentSize();
        // Centres the row: at page width 320, three dots 10 wide stand at 160 - 15 + 5 = 150, then
        // 160 and 170.
        dot->setPosition(
            pageSize_.width / 2 - size.width * (lastPage_ + 1) / 2 + (i + 0.5f) * size.width,
            size.height / 2);
        dot->setColor(i == page ? engine::Color3B::WHITE : engine::Color3B::BLACK);
        dots->addChild(dot);
    }
}

}  // namespace game
