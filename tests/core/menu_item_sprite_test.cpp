#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "game/core/kk_menu_item_sprite.h"
#include "tests/support/test_host.h"

namespace game {
namespace {

using testing_support::TestHost;

// A 60 x 40 repeating button centred at (160, 240) that notes the frame of every fire,
// counted from the frame in which the press arrived.
class MenuItemSpriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        item_ = KKMenuItemSprite::create(
            engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 60, 40),
            engine::LayerColor::create(engine::Color4B(255, 255, 0, 255), 60, 40),
            engine::LayerColor::create(engine::Color4B(90, 90, 90, 255), 60, 40),
            [this](engine::MenuItem*) { fires_.push_back(int(host.frames() - pressFrame_)); });
        item_->setPosition(160, 240);
        engine::Menu* menu = engine::Menu::create(item_);
        menu->setPosition(0, 0);
        host.scene()->addChild(menu, 10);
    }
    void press() {
        host.press(kCentre);
        pressFrame_ = host.frames();
    }
    // Held for `frames` frames after the press frame, then released.
    void holdAndRelease(int frames) {
        press();
        host.stepFrames(frames);
        host.release(kCentre);
    }

    static constexpr engine::Vec2 kCentre{160, 240};
    TestHost host;
    KKMenuItemSprite* item_ = nullptr;
    std::vector<int> fires_;
    uint64_t pressFrame_ = 0;
};

TEST_F(MenuItemSpriteTest, ShortHoldFiresOnlyOnReleaseLongerHoldRepeatsOnce) {
    struct Case {
        int heldFrames;
        size_t fires;
    };
    // 0.35 s and 0.45 s at 60 frames a second.
    for (const Case& c : {Case{20, 1}, Case{26, 2}}) {
        SCOPED_TRACE(c.heldFrames);
        fires_.clear();
        holdAndRelease(c.heldFrames);
        EXPECT_EQ(fires_.size(), c.fires);
        EXPECT_EQ(fires_.back(), c.heldFrames + 1);  // the release
        EXPECT_FALSE(item_->isRepeating());
        EXPECT_EQ(item_->getFireCount(), 0);
    }
}

TEST_F(MenuItemSpriteTest, RepeatsAtTheSteppedRateWhileHeld) {
    holdAndRelease(399);
    // The rule in frames of 1/60 s with the held time summed in single precision: repeating
    // starts once 0.4 s are exceeded (24 frames) and fires on the next frame; a gap must exceed
    // 0.1 s (7 frames) for 10 more fires, 0.05 s (3 frames) up to the 101st, then 0.01 s
    // (every frame).
    std::vector<int> expected = {25};
    for (int i = 0; i < 10; ++i) {
        expected.push_back(expected.back() + 7);
    }
    for (int i = 0; i < 90; ++i) {
        expected.push_back(expected.back() + 3);
    }
    while (expected.back() < 399) {
        expected.push_back(expected.back() + 1);
    }
    expected.push_back(400);  // the release
    ASSERT_EQ(fires_.size(), expected.size());
    EXPECT_EQ(fires_, expected);
    EXPECT_EQ(expected[10], 95);    // the 11th fire
    EXPECT_EQ(expected[100], 365);  // the 101st
}

TEST_F(MenuItemSpriteTest, DisabledTimeIsNotCounted) {
    press();
    host.stepFrames(18);  // 0.3 s
    item_->setEnabled(false);
    host.stepFrames(60);
    EXPECT_TRUE(fires_.empty());
    item_->setEnabled(true);
    host.stepFrames(3);  // 0.35 s held in all
    EXPECT_TRUE(fires_.empty());
    EXPECT_FALSE(item_->isRepeating());
    host.stepFrames(5);
    EXPECT_TRUE(item_->isRepeating());
}

TEST_F(MenuItemSpriteTest, ReleaseAndResetClearTheHold) {
    holdAndRelease(40);
    ASSERT_GE(fires_.size(), 2u);
    // A new press starts from zero: 0.35 s gives no repeat.
    fires_.clear();
    holdAndRelease(20);
    EXPECT_EQ(fires_.size(), 1u);
    EXPECT_TRUE(item_->getNormalImage()->isVisible());
    EXPECT_FALSE(item_->getSelectedImage()->isVisible());

    press();
    host.stepFrames(30);
    EXPECT_TRUE(item_->isRepeating());
    item_->resetTimer();
    EXPECT_FALSE(item_->isRepeating());
    EXPECT_EQ(item_->getFireCount(), 0);
    host.release(kCentre);
}

}  // namespace
}  // namespace game
