/*
 * Runs single script commands in a booted field and checks what they leave behind: event settings,
 * collision cells, drawing order, the balloon and flags. SetUp places every event the tests need,
 * and each test starts its own by number. Many scripts end by setting a flag, which shows that the
 * commands before it, including ones with unknown values or event numbers, did not stop the
 * script. Where a command waits, the test moves the host's time or taps before it looks again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "game/field/dungeon.h"
#include "tests/field/script_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using engine::Vec2;
using scripttest::FixtureEvent;

// An event with no commands, there to be changed by the scripts of others.
FixtureEvent withoutScript(int no, int x, int y) {
    return FixtureEvent(no, x, y, {});
}

class ScriptCommands : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        // 9204 and 9205 stand on the same tile on purpose: 9206, 9207 and 9215 switch the blocking
        // of 9205 while 9204 keeps its own.
        boot({
            {9201,
             3,
             3,
             {"#基本情報変更:PLAYER\n表示:しない\n衝突:する\nイベント開始方法:自動\n重なり順:"
              "最前面"}},
            withoutScript(9202, 4, 3),
            {9203,
             6,
             3,
             {"#基本情報変更:9202\n表示:しない\n衝突:しない\nイベント開始方法:触れる",
              "#基本情報変更:9202\n表示:はい\n衝突:たぶん\nイベント開始方法:走る",
              "#基本情報変更:9999\n表示:しない", "#フラグ:went\n値:1"}},
            withoutScript(9204, 7, 3),
            withoutScript(9205, 7, 3),
            {9206, 8, 3, {"#基本情報変更:9205\n衝突:しない"}},
            {9207, 2, 5, {"#基本情報変更:9205\n衝突:する"}},
            {9208, 8, 5, {"#基本情報変更:\n重なり順:最前面"}},
            {9209, 2, 6, {"#イベント無効:9202", "#イベント無効:9999", "#フラグ:d\n値:1"}},
            {9210, 8, 6, {"#停止:\n時間:0.5", "#フラグ:delayed\n値:1"}},
            {9211, 1, 4, {"#停止:", "#フラグ:next\n値:1"}},
            {9212, 3, 6, {"#吹き出し:？\n誰:PLAYER\n文字色:[255,0,0]", "#フラグ:b1\n値:1"}},
            {9213, 4, 6, {"#吹き出し:一句比较长的话\n誰:9999", "#フラグ:b2\n値:1"}},
            {9214, 6, 6, {"#吹き出し:\n誰:PLAYER", "#フラグ:b3\n値:1"}},
            {9215, 1, 6, {"#イベント無効:9205"}},
        });
        enterMap();
    }

    game::CEvent* event(int no) const { return dungeon()->getEvent(no); }
    // The number of the event that blocks the tile, or 0 when none does.
    int cell(int x, int y) const { return dungeon()->getCollisionAt(Vec2(x, y)); }
    // Null while no balloon is shown, which the tests use to see that it has closed.
    engine::Node* balloon() const {
        return dungeon()->getMap()->getChildByTag(game::Dungeon::kTagBalloon);
    }
    // Later among siblings of the same z order means drawn in front.
    static size_t drawIndex(const engine::Node* node) {
        // The node needs a parent, and two results can be compared only between children of the
        // same one.
        const auto& siblings = node->getParent()->getChildren();
        return std::find(siblings.begin(), siblings.end(), node) - siblings.begin();
    }
};

TEST_F(ScriptCommands, TheHerosSettingsChangeOnlyVisibilityAndDrawingOrder) {
    game::CEvent* hero = dungeon()->getHero();
    // The command also names a collision and a start method, so the values from before are kept to
    // show that both are ignored for the hero.
    const int collision = hero->getCollision();
    const int method = hero->getStartMethod();
    event(9202)->setLocalZOrder(hero->getLocalZOrder());  // now in front of the hero
    start(9201);
    EXPECT_FALSE(hero->isVisible());
    EXPECT_EQ(hero->getCollision(), collision);
    EXPECT_EQ(hero->getStartMethod(), method);
    EXPECT_GT(drawIndex(hero), drawIndex(event(9202)));
}

TEST_F(ScriptCommands, AnEventsSettingsChangeOnlyForTheValuesNamed) {
    // Without this check, a cell that was 0 from the beginning would pass for one the command
    // cleared.
    ASSERT_EQ(cell(4, 3), 9202);
    start(9203);
    game::CEvent* target = event(9202);
    EXPECT_FALSE(target->isVisible());
    EXPECT_EQ(target->getCollision(), 0);
    // The fixture starts events with method 1, so 2 can only come from the first command; the
    // unknown word in the second leaves it alone.
    EXPECT_EQ(target->getStartMethod(), 2);
    EXPECT_EQ(cell(4, 3), 0);
    // The second command's values are none of the known ones; the third names no event.
    EXPECT_EQ(flag("went"), "1");
}

TEST_F(ScriptCommands, ATileSharedWithAnotherBlockingEventStaysBlocked) {
    start(9206);
    EXPECT_EQ(event(9205)->getCollision(), 0);
    // The cell goes to the event that still blocks, not to 0, or the hero could walk through 9204.
    EXPECT_EQ(cell(7, 3), 9204);
    start(9207);
    EXPECT_EQ(cell(7, 3), 9205);
    start(9215);  // disabling one of the two leaves the tile to the other
    EXPECT_EQ(cell(7, 3), 9204);
}

TEST_F(ScriptCommands, TheRunningEventComesToTheFront) {
    game::CEvent* self = event(9208);
    // It must begin behind the hero, or the later check would prove nothing.
    ASSERT_LT(drawIndex(self), drawIndex(dungeon()->getHero()));
    start(9208);
    // The z order is the one events share, so the place among the siblings decides what is in
    // front.
    EXPECT_EQ(self->getLocalZOrder(), dungeon()->getEventZOrder());
    EXPECT_GT(drawIndex(self), drawIndex(dungeon()->getHero()));
}

TEST_F(ScriptCommands, DisablingTakesAnEventOutOfPlayUntilTheNextLoad) {
    start(9209);
    game::CEvent* target = event(9202);
    EXPECT_FALSE(target->isVisible());
    EXPECT_EQ(target->getStartMethod(), 0);
    EXPECT_EQ(target->getCollision(), 0);
    EXPECT_EQ(cell(4, 3), 0);
    EXPECT_EQ(flag("d"), "1");
    // This builds a new field from the master data, where the event is still visible and blocking.
    enterMap();
    EXPECT_TRUE(event(9202)->isVisible());
    EXPECT_EQ(cell(4, 3), 9202);
}

TEST_F(ScriptCommands, ADelayWaitsItsTimeAndNoTimeWaitsOneUpdate) {
    start(9210);
    EXPECT_TRUE(dungeon()->isEventRunning());
    host_->stepSeconds(0.4);
    EXPECT_EQ(flag("delayed"), "<none>");
    // 0.4 and 0.15 seconds make 0.55, just past the 0.5 the command asks for.
    host_->stepSeconds(0.15);
    EXPECT_EQ(flag("delayed"), "1");

    start(9211);
    EXPECT_EQ(flag("next"), "<none>");
    host_->stepFrames(1);
    EXPECT_EQ(flag("next"), "1");
}

TEST_F(ScriptCommands, ABalloonWaitsOverItsSpriteForATap) {
    start(9212);
    engine::Node* shown = balloon();
    ASSERT_NE(shown, nullptr);
    game::CEvent* hero = dungeon()->getHero();
    EXPECT_EQ(shown->getContentSize().width, 32);  // one character: the least width
    EXPECT_EQ(shown->getContentSize().height, 32);
    // 16 is half of the least width, which centres the balloon over the hero.
    EXPECT_EQ(shown->getPosition(), hero->getPosition() + Vec2(-16, 18));
    auto* label = dynamic_cast<engine::Label*>(shown->getChildren().back());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "？");
    EXPECT_EQ(label->getColor(), engine::Color3B(255, 0, 0));
    // Time alone must not close the balloon; the flag after it stays unset until the tap.
    host_->stepSeconds(1);
    EXPECT_TRUE(testing_support::keepPictureShowing(*host_, "balloon.png", {"？"}));
    EXPECT_EQ(flag("b1"), "<none>");
    // Forgets earlier sounds, so that the one effect counted below belongs to the tap.
    host_->audio().clear();
    tap();
    EXPECT_EQ(balloon(), nullptr);
    EXPECT_EQ(flag("b1"), "1");
    EXPECT_EQ(host_->audio().effectPaths().size(), 1u);

    // An event number the map does not have: over the running event; longer texts widen it.
    start(9213);
    shown = balloon();
    ASSERT_NE(shown, nullptr);
    EXPECT_GT(shown->getContentSize().width, 100);
    // The position is the left edge, so adding half the width gives the centre, whatever the
    // text's length.
    EXPECT_FLOAT_EQ(shown->getPositionX() + shown->getContentSize().width / 2,
                    event(9213)->getPositionX());
    tap();
    EXPECT_EQ(flag("b2"), "1");

    start(9214);  // no text: nothing to wait for
    EXPECT_EQ(balloon(), nullptr);
    EXPECT_EQ(flag("b3"), "1");
}

}  // namespace
