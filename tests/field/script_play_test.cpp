#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/common_function.h"
#include "game/field/dungeon.h"
#include "tests/field/script_fixture.h"

namespace {

using engine::Vec2;
using Lines = std::vector<std::string>;

constexpr const char* kHome = "开篇";

// The sample game with two people of our own added to its first map, entered as after the
// opening.
class SamplePlay : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        scripttest::FixtureEvent talker(
            9301, 2, 3, {"#メッセージ:\n一行\n二行\n三行\n四行", "#フラグ:met\n値:1"});
        talker.map = kHome;
        scripttest::FixtureEvent newcomer(9302, 2, 6, {});
        newcomer.map = kHome;
        newcomer.appearIf = "フラグ:met==1";
        boot({talker, newcomer});
        game::CommonFunction::setFlag("opening", "1");
        enterMap(Vec2(5, 4), kHome);
        ASSERT_TRUE(host_->stepUntil([this] { return !dungeon()->isEventRunning(); }));
    }

    Lines lines() const { return dungeon()->getMessageTextVector(); }

    // Taps a person's tile and waits until the hero has walked up and the talk has begun.
    void talkTo(const Vec2& tile) {
        host_->tap(screenPointOf(tile));
        ASSERT_TRUE(host_->stepUntil([this] { return dungeon()->isEventRunning(); }, 300));
    }
};

TEST_F(SamplePlay, TalkingToThePersonShowsTheMessageAndATapGoesOn) {
    talkTo(Vec2(7, 4));  // the mother, who turns left to the hero
    ASSERT_FALSE(lines().empty());
    EXPECT_EQ(dungeon()->getEvent(3)->getDirection(), game::CEvent::kLeft);
    EXPECT_FALSE(menuEnabled());
    tap();
    EXPECT_EQ(lines(), (Lines{"＊「北方洞窟很危险。\n", "　累了就去镇上的旅店休息吧。", ""}));
    tap();  // on to her choice, with her words kept under it
    host_->stepSeconds(0.2);
    EXPECT_NE(dungeon()->getChildByTag(game::Dungeon::kTagMessageWindow), nullptr);
    EXPECT_NE(dungeon()->getChildByTag(game::Dungeon::kTagChoiceRow), nullptr);
    EXPECT_TRUE(dungeon()->isEventRunning());
    ASSERT_TRUE(host_->tapLabel("我会小心的"));
    host_->stepFrames(2);
    EXPECT_FALSE(dungeon()->isEventRunning());
    EXPECT_TRUE(menuEnabled());
    EXPECT_EQ(dungeon()->getChildByTag(game::Dungeon::kTagChoiceRow), nullptr);
    // The choice went on to her last command, which turns her down.
    EXPECT_EQ(dungeon()->getEvent(3)->getDirection(), game::CEvent::kDown);
}

TEST_F(SamplePlay, TapsPageThroughAMessageAndItsFlagBringsAnotherPersonOnTheNextLoad) {
    EXPECT_FALSE(dungeon()->getEvent(9302)->isVisible());
    talkTo(Vec2(2, 3));
    tap();
    EXPECT_EQ(lines(), (Lines{"一行\n", "二行\n", "三行"}));
    tap();
    tap();
    EXPECT_EQ(lines(), (Lines{"四行", "", ""}));
    tap();
    EXPECT_FALSE(dungeon()->isEventRunning());
    EXPECT_EQ(flag("met"), "1");
    EXPECT_FALSE(dungeon()->getEvent(9302)->isVisible());  // not before the map loads again

    enterMap(dungeon()->getHero()->getTilePos(), kHome);
    EXPECT_TRUE(dungeon()->getEvent(9302)->isVisible());
}

}  // namespace
