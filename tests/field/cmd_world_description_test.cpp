/*
 * Opens the description command's picture pages over the map, leafs through them with taps on the
 * arrows and closes them. The backdrop and the page view are found by tag, and the arrows by their
 * rotation under the backdrop. The script waits while the pages are open, and the flag set by the
 * event's second command shows when it has gone on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/audio_engine.h"
#include "engine/scene/sprite.h"
#include "game/core/scroll_page_view.h"
#include "game/field/dungeon.h"
#include "tests/field/script_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using engine::Vec2;
using game::Dungeon;
using scripttest::FixtureEvent;

FixtureEvent holder(int no, const std::string& command) {
    FixtureEvent event(no, 0, 0, {command, "#フラグ:went" + std::to_string(no) + "\n値:1"});
    event.visible = 0;
    event.collision = 0;
    event.graphic = "";
    return event;
}

// help1 and help2 are 280 x 300 (within the limits), help3 is 600 x 300.
class DescriptionCommand : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        // Commas separate the pictures. In 9804 the first file is missing and the third entry is
        // empty, so help1 after it is not reached.
        boot({
            holder(9801,
                   "#説明:\nmenus/help/help1.png,\nmenus/help/help2.png,\nmenus/help/help3.png"),
            holder(9802, "#説明:\nmenus/help/help2.png"),
            holder(9803, "#説明:"),
            holder(9804,
                   "#説明:\nmenus/help/none.png,\nmenus/help/help3.png,\n,\nmenus/help/help1.png"),
        });
        enterMap();
    }

    engine::Node* backdrop() const { return dungeon()->getChildByTag(Dungeon::kTagDescription); }
    // Gives null when there is no backdrop, so a test can assert on it before using the view.
    game::ScrollPageView* pages() const {
        return backdrop()
                   ? backdrop()->getChildByTag<game::ScrollPageView>(Dungeon::kTagDescriptionPages)
                   : nullptr;
    }
    std::vector<engine::Node*> arrows() const {
        // A match must be a sprite directly under the backdrop and turned by a quarter either way,
        // which leaves out the pictures on the pages.
        return host_->findAll([](const engine::Node* n) {
            auto* sprite = dynamic_cast<const engine::Sprite*>(n);
            return sprite && n->getParent() &&
                   n->getParent()->getTag() == Dungeon::kTagDescription &&
                   (n->getRotation() == 90 || n->getRotation() == -90);
        });
    }
    bool went(int no) const { return flag("went" + std::to_string(no)) == "1"; }
    // The middle of the area above the lowest 96 points, raised by 6: 96 + 192 + 6 = 294.
    static constexpr float kArrowY = 96 + (480 - 96) / 2 + 6;
};

TEST_F(DescriptionCommand, PagesAreFittedLeafedWithTheArrowsAndClosed) {
    start(9801);
    ASSERT_NE(pages(), nullptr);
    EXPECT_EQ(backdrop()->getLocalZOrder(), 100);
    EXPECT_EQ(backdrop()->getColor(), engine::Color3B(0, 0, 128));
    EXPECT_EQ(backdrop()->getOpacity(), 128);
    EXPECT_EQ(pages()->getPosition(), Vec2(0, 96));
    EXPECT_EQ(pages()->getLastPage(), 2);
    const auto& strip = pages()->getContent()->getChildren();
    ASSERT_EQ(strip.size(), 3u);
    // Pages are 320 wide and pictures sit at their centres: 160 for the first, 320 + 160 = 480 for
    // the second and 800 for the third.
    EXPECT_EQ(strip[0]->getPosition(), Vec2(160, 198));
    EXPECT_EQ(strip[2]->getPosition(), Vec2(800, 198));
    EXPECT_FLOAT_EQ(strip[0]->getScale(), 1.0f) << "a small picture is not scaled up";
    // The 600 wide picture is brought down to 300.
    EXPECT_FLOAT_EQ(strip[2]->getScale(), 0.5f);
    EXPECT_EQ(arrows().size(), 2u);
    host_->stepSeconds(0.2);
    EXPECT_TRUE(testing_support::keepPictureShowing(*host_, "cmd_world_description", {"关闭"}));

    // Emptied first, so that the list compared below holds just the sound of the tap.
    host_->audio().clear();
    // There is no page to the left, so the tap still sounds but the page number stays at 0.
    host_->tap(15, kArrowY);  // the left arrow on the first page
    EXPECT_EQ(host_->audio().effectPaths(), std::vector<std::string>{"sound/effect/decision.m4a"});
    EXPECT_EQ(pages()->getCurrentPage(), 0);
    host_->tap(305, kArrowY);
    host_->stepFrames(1);
    EXPECT_EQ(pages()->getCurrentPage(), 1);
    EXPECT_TRUE(dungeon()->isEventRunning());
    EXPECT_FALSE(went(9801));

    host_->audio().clear();
    ASSERT_TRUE(host_->tapLabel("关闭"));
    host_->stepFrames(1);
    EXPECT_EQ(host_->audio().effectPaths(), std::vector<std::string>{"sound/effect/cancel.m4a"});
    EXPECT_EQ(backdrop(), nullptr);
    EXPECT_TRUE(went(9801));
    EXPECT_FALSE(dungeon()->isEventRunning());
}

TEST_F(DescriptionCommand, OnePageHasNoArrowsAndNoPageShowsNothing) {
    start(9802);
    ASSERT_NE(pages(), nullptr);
    EXPECT_EQ(pages()->getLastPage(), 0);
    EXPECT_TRUE(arrows().empty());
    // The pages have to be closed before the next event starts, because this script waits for it.
    ASSERT_TRUE(host_->tapLabel("关闭"));
    host_->stepFrames(1);
    EXPECT_TRUE(went(9802));

    start(9803);
    EXPECT_EQ(backdrop(), nullptr);
    EXPECT_TRUE(went(9803));
}

TEST_F(DescriptionCommand, AMissingPictureLeavesItsPlaceAndAnEmptyPageEndsTheList) {
    start(9804);
    ASSERT_NE(pages(), nullptr);
    // Page numbers start at 0, so 1 means two pages although the strip holds a single sprite. The
    // missing first picture still takes up its 320 points.
    EXPECT_EQ(pages()->getLastPage(), 1);
    const auto& strip = pages()->getContent()->getChildren();
    ASSERT_EQ(strip.size(), 1u);
    EXPECT_EQ(strip[0]->getPosition(), Vec2(480, 198)) << "the second place";
}

}  // namespace
