/*
 * Calls activate again and again from a per-frame tick that runs between selected and unselected,
 * at a rate that rises with the number of fires. Both ends of a press clear the timer, so no press
 * inherits the speed of the last one.
 */
#include "game/core/kk_menu_item_sprite.h"

#include <algorithm>

#include "engine/base/create.h"

namespace game {

namespace {

constexpr float kFirstDelay = 0.4f;
constexpr float kSlowGap = 0.1f;
constexpr float kFastGap = 0.05f;
constexpr float kFastestGap = 0.01f;
constexpr int kFastAfter = 10;
constexpr int kFastestAfter = 100;
// One above kFastestAfter: the fastest rate stays on while the count stops growing.
constexpr int kMaxCount = 101;

}  // namespace

KKMenuItemSprite* KKMenuItemSprite::create(engine::Node* normal, engine::Node* selected,
                                           engine::Node* disabled, Callback callback) {
    return engine::createWithInit<KKMenuItemSprite>(normal, selected, disabled,
                                                    std::move(callback));
}

KKMenuItemSprite* KKMenuItemSprite::create(engine::Node* normal, engine::Node* selected,
                                           Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

KKMenuItemSprite* KKMenuItemSprite::create(engine::Node* normal, engine::Node* selected,
                                           engine::Node* disabled) {
    return create(normal, selected, disabled, Callback());
}

void KKMenuItemSprite::resetTimer() {
    heldTime_ = 0;
    fireCount_ = 0;
    repeating_ = false;
}

void KKMenuItemSprite::selected() {
    engine::MenuItem::selected();
    resetTimer();
    schedule(&KKMenuItemSprite::tick);
}

void KKMenuItemSprite::unselected() {
    unschedule(&KKMenuItemSprite::tick);
    resetTimer();
    engine::MenuItem::unselected();
}

void KKMenuItemSprite::tick(float dt) {
    // While disabled, time stands still but the count stays, so enabling it again resumes at the
    // same rate.
    if (!isEnabled()) {
        return;
    }
    heldTime_ += dt;
    if (!repeating_) {
        // The held time is not cleared here, so the next tick fires at once. With ticks of 0.03 s,
        // the 14th (0.42) sets the switch and the 15th (0.45) fires.
        repeating_ = heldTime_ > kFirstDelay;
        return;
    }
    const bool due = heldTime_ > kSlowGap || (fireCount_ > kFastAfter && heldTime_ > kFastGap) ||
                     (fireCount_ > kFastestAfter && heldTime_ > kFastestGap);
    if (due) {
        // Time and count are settled before activate, so a reset made by the callback is not
        // overwritten.
        heldTime_ = 0;
        fireCount_ = std::min(fireCount_ + 1, kMaxCount);
        activate();
    }
}

}  // namespace game
