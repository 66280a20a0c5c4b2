/*
 * Checks that a message box appears over the running scene, stays until tapped, and is recorded
 * even when there is no scene. The fixture supplies a scene and a font for the Chinese texts; the
 * tests then compare the record with the box layers found among the scene's children.
 */
#include "engine/platform/message_box.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/director/touch_listener.h"
#include "engine/platform/message_box_layer.h"
#include "engine/render/font_cache.h"
#include "tests/support/engine_harness.h"

namespace {

using engine::MessageBoxLayer;

class MessageBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The font cache is shared by the whole process, so the old fallback is kept and put back
        // in TearDown.
        fallback_ = engine::FontCache::instance().fallbackFont();
        engine::FontCache::instance().setFallbackFont(
            "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
        // The record also outlives a test, and the counts below assume that it starts empty.
        engine::clearShownMessageBoxes();
    }
    void TearDown() override { engine::FontCache::instance().setFallbackFont(fallback_); }

    // Keeps the scene's child order, so of boxes with equal z the newest comes last.
    std::vector<MessageBoxLayer*> boxes() {
        std::vector<MessageBoxLayer*> out;
        for (engine::Node* n : harness.scene()->getChildren()) {
            if (auto* box = dynamic_cast<MessageBoxLayer*>(n)) {
                out.push_back(box);
            }
        }
        return out;
    }

    std::string fallback_;
    testing_support::EngineHarness harness;
};

TEST_F(MessageBoxTest, ShowsOverTheSceneWithoutBlockingAndIsRecorded) {
    int tapsBelow = 0;
    auto* below = engine::TouchListener::create();
    below->onTouchBegan = [&](engine::Touch*) {
        ++tapsBelow;
        return true;
    };
    harness.director().getTouchDispatcher().addListener(below, harness.scene());
    harness.stepFrames(3);

    engine::showMessageBox("获得2个dure，切换场景后会自动获得。", "感谢观看");
    engine::showMessageBox("现在无法购买道具。请在信号良好的地方重新尝试。", "抱歉!");
    ASSERT_EQ(engine::shownMessageBoxes().size(), 2u);
    EXPECT_EQ(engine::shownMessageBoxes()[0].title, "感谢观看");
    EXPECT_EQ(engine::shownMessageBoxes()[0].text, "获得2个dure，切换场景后会自动获得。");
    EXPECT_EQ(engine::shownMessageBoxes()[1].title, "抱歉!");

    auto shown = boxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->getTitleLabel()->getString(), "抱歉!");
    EXPECT_EQ(shown[1]->getLocalZOrder(), MessageBoxLayer::kZOrder);
    EXPECT_LE(shown[0]->getTextLabel()->getContentSize().width, 280);  // wrapped in the panel

    harness.stepFrames(1);
    harness.tap(160, 240);  // the newest goes first
    // From here on shown[1] may be destroyed, so only shown[0] is compared.
    EXPECT_EQ(boxes(), (std::vector<MessageBoxLayer*>{shown[0]}));
    // A tap in the corner closes a box just as one at the centre does.
    harness.tap(10, 10);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(tapsBelow, 0);  // the boxes swallowed both taps
    harness.tap(10, 10);
    EXPECT_EQ(tapsBelow, 1);
}

TEST(MessageBoxWithoutScene, IsStillRecorded) {
    // Leaves the director without a scene, so there is nowhere to attach a box and only the record
    // can be checked.
    engine::Director::getInstance().reset();
    engine::clearShownMessageBoxes();
    engine::showMessageBox("text", "title");
    ASSERT_EQ(engine::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(engine::shownMessageBoxes()[0].text, "text");
}

}  // namespace
