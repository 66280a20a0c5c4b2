#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/motion_actions.h"
#include "engine/render/renderer.h"
#include "game/field/dungeon.h"
#include "tests/field/script_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using Frames = std::vector<uint64_t>;

// The frame loop's renderer: notes each frame in which it is given anything to draw.
class DrawnFrames : public engine::Renderer {
  public:
    void fillRect(const engine::AffineTransform&, const engine::Rect&,
                  const engine::Color4B&) override {
        note();
    }
    void fillVerticalGradient(const engine::AffineTransform&, const engine::Rect&,
                              const engine::Color4B&, const engine::Color4B&) override {
        note();
    }
    void drawTexture(const engine::AffineTransform&, engine::Texture&, const engine::Rect&,
                     const engine::QuadTexels&, const engine::Color4B&) override {
        note();
    }
    bool drew(uint64_t frame) const { return !frames.empty() && frames.back() == frame; }

    Frames frames;

  private:
    void note() {
        const uint64_t frame = engine::Director::getInstance().getFrameCount();
        if (!drew(frame)) {
            frames.push_back(frame);
        }
    }
};

// The field at rest: the hero and one townswoman, whose steps are the only motion.
class FieldIdleFrames : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        boot({{9901, 3, 3, {"#メッセージ:\n你好，旅人。"}}});
        enterMap();
        host_->stepSeconds(1);  // the map's name has gone
        host_->director().setFrameRenderer(&drawn_);
        host_->stepFrames(1);  // the loop's first frame is always drawn
        drawn_.frames.clear();
    }
    void TearDown() override {
        host_->director().setFrameRenderer(nullptr);
        ScriptTest::TearDown();
    }

    // Steps `count` frames and returns those whose picture differs from the frame before by
    // more than the blend rounding a kept picture may bring (3 levels in a channel).
    Frames framesChanging(int count) {
        Frames changed;
        engine::PixelImage before = host_->screenshot();
        for (int i = 0; i < count; ++i) {
            host_->stepFrames(1);
            engine::PixelImage now = host_->screenshot();
            if (testing_support::largestChannelDifference(before, now) > 3) {
                changed.push_back(host_->director().getFrameCount());
            }
            before = std::move(now);
        }
        return changed;
    }

    // Steps past the next idle step (drawn), then two frames at rest (not drawn): the next
    // step is half a second away, so what the following frames draw is what the test does.
    void waitForRest() {
        ASSERT_TRUE(host_->stepUntil(
            [this] { return drawn_.drew(host_->director().getFrameCount()); }, 60));
        for (int i = 0; i < 2; ++i) {
            host_->stepFrames(1);
            ASSERT_FALSE(drawn_.drew(host_->director().getFrameCount()));
        }
    }

    DrawnFrames drawn_;
};

TEST_F(FieldIdleFrames, TwoSecondsAtRestDrawOnlyTheFramesWhosePictureChanged) {
    const Frames changed = framesChanging(120);
    EXPECT_EQ(drawn_.frames, changed);
    // The townswoman's and the hero's steps, one every half second, are drawn when they come.
    EXPECT_GE(changed.size(), 3u);
    EXPECT_LE(changed.size(), 8u);
}

TEST_F(FieldIdleFrames, ATapAMessageAndAnAnimationAreDrawnInTheirFirstFrame) {
    struct Case {
        const char* what;
        std::function<void()> start;
    };
    const std::vector<Case> cases = {
        {"a tap on a free tile",
         [this] {
             host_->tap(screenPointOf({7, 5}));
         }},
        {"a message", [this] { start(9901); }},
        {"an action on the hero",
         [this] {
             dungeon()->getHero()->runAction(engine::MoveBy::create(0.5f, engine::Vec2(0, 8)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        waitForRest();
        c.start();
        host_->stepFrames(1);
        EXPECT_TRUE(drawn_.drew(host_->director().getFrameCount()));
        // What it started goes on drawing, frame by frame, while it moves.
        const Frames changed = framesChanging(6);
        ASSERT_FALSE(changed.empty());
        for (uint64_t frame : changed) {
            EXPECT_TRUE(std::find(drawn_.frames.begin(), drawn_.frames.end(), frame) !=
                        drawn_.frames.end())
                << "frame " << frame << " changed and was not drawn";
        }
        host_->stepSeconds(1.5);  // the walk, the typing or the move is over
        if (c.what == std::string("a message")) {
            host_->tap(160, 260);  // the page was typed: the tap closes it
            host_->stepSeconds(0.5);
        }
    }
}

TEST_F(FieldIdleFrames, AFrameAfterTheOutputWasLostIsDrawnThoughNothingChanged) {
    waitForRest();
    host_->director().invalidatePicture();
    host_->stepFrames(1);
    EXPECT_TRUE(drawn_.drew(host_->director().getFrameCount()));
    host_->stepFrames(1);
    EXPECT_FALSE(drawn_.drew(host_->director().getFrameCount()));
}

}  // namespace
