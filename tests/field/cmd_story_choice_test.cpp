/*
 * Drives the two ways a player can steer a script: rows of choices, and a jump button that stays
 * at hand while messages are shown. The scripts set flags at the commands a jump may reach or pass
 * over, so a test reads from the flags where the script went. A jump target is a command number
 * counted from 1, while getCommandIndex() counts from 0. Windows are found on the dungeon by tag,
 * and taps on labels stand for the player's touches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/layer_color.h"
#include "engine/ui/menu_item.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"
#include "tests/field/script_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using game::Dungeon;

// Event 9201 has one choice for each kind of target: a command of its own, a command of the next
// event, zero, and none at all. The other events hold the special cases: a single row and a half,
// a choice without a label, and a target event that does not exist.
class Choices : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        boot({
            {9201,
             3,
             3,
             {"#メッセージ:\n请选择", "#選択肢:\n跳四:4\n下一个:3,NEXT\n从头:0\n继续:",
              "#フラグ:went_on\n値:1", "#フラグ:jumped\n値:1"}},
            {9202, 4, 3, {"#フラグ:next1\n値:1", "#フラグ:next2\n値:1", "#フラグ:next3\n値:1"}},
            {9203, 6, 3, {"#選択肢:\n一:2\n二:2\n三:2"}},
            {9204, 7, 3, {"#選択肢:\n:1", "#フラグ:none\n値:1"}},
            {9205, 2, 5, {"#選択肢:\n去别处:2,9999", "#フラグ:stayed\n値:1"}},
        });
        enterMap();
    }

    // The cast is unchecked and relies on the tag being used for choice windows alone. Rows come
    // in the order of the dungeon's children, which the layout test uses to take the lower row as
    // the first.
    std::vector<game::Window*> rows() const {
        std::vector<game::Window*> found;
        for (engine::Node* child : dungeon()->getChildren()) {
            if (child->getTag() == Dungeon::kTagChoiceRow) {
                found.push_back(static_cast<game::Window*>(child));
            }
        }
        return found;
    }
    // The first tap completes the typing message and the second moves the script on to the choice
    // command.
    void offer() {
        start(9201);
        tap();
        tap();
        host_->stepSeconds(0.2);
    }
    // Looks through the effects recorded since the last clear, so a test clears the audio after
    // offer() to leave out the sounds of the taps that led there.
    bool decisionPlayed() const {
        for (const std::string& path : host_->audio().effectPaths()) {
            if (path == "sound/effect/decision.m4a") {
                return true;
            }
        }
        return false;
    }
};

TEST_F(Choices, EachChoiceJumpsToItsTarget) {
    const struct {
        const char* label;
        std::vector<const char*> flags;
        bool sound;
    } cases[] = {
        {"跳四", {"jumped"}, true},
        {"下一个", {"next3"}, true},  // command 3 of event 9202
        {"继续", {"went_on", "jumped"}, false},
    };
    for (const auto& c : cases) {
        offer();
        // The message stays under the choice.
        ASSERT_NE(dungeon()->getChildByTag(Dungeon::kTagMessageWindow), nullptr) << c.label;
        // Four choices at two to a row make two rows.
        ASSERT_EQ(rows().size(), 2u);
        host_->audio().clear();
        ASSERT_TRUE(host_->tapLabel(c.label)) << c.label;
        host_->stepFrames(2);
        for (const char* name : c.flags) {
            EXPECT_EQ(flag(name), "1") << c.label << " " << name;
        }
        // A choice with a target plays the decision sound, while the one with an empty target
        // merely goes on and stays silent.
        EXPECT_EQ(decisionPlayed(), c.sound) << c.label;
        EXPECT_TRUE(rows().empty());
        EXPECT_EQ(dungeon()->getChildByTag(Dungeon::kTagMessageWindow), nullptr);
        EXPECT_FALSE(dungeon()->isEventRunning()) << c.label;
    }
    // The jump into event 9202 went straight to its third command, so the flag of its first was
    // never set.
    EXPECT_EQ(flag("next1"), "<none>");
}

TEST_F(Choices, ATargetOfZeroStartsTheEventAgain) {
    offer();
    ASSERT_TRUE(host_->tapLabel("从头"));
    host_->stepFrames(2);
    EXPECT_TRUE(dungeon()->isEventRunning());
    // The event is back at its first command and still running, with its message typing again. The
    // tap below completes that text so that it can be compared.
    EXPECT_EQ(dungeon()->getEvent(9201)->getCommandIndex(), 0);
    tap();
    EXPECT_EQ(dungeon()->getMessageTextVector()[0], "请选择");
}

// A row is 288 wide at x 16, which leaves 16 free on either side of a 320 screen. Two choices get
// half each, 144, with centres at 72 and 216, and a lone one gets the whole 288 with its centre at
// 144. The second row starts at 100 + 44 = 144, right on top of the first.
TEST_F(Choices, PairsShareARowAndALastOneIsCentredAboveThem) {
    start(9203);
    host_->stepSeconds(0.2);
    const auto found = rows();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->getPosition(), engine::Vec2(16, 100));
    EXPECT_EQ(found[1]->getPosition(), engine::Vec2(16, 144));
    EXPECT_EQ(found[0]->getContentSize(), engine::Size(288, 44));
    EXPECT_EQ(found[0]->getLocalZOrder(), 100);
    const struct {
        const char* label;
        game::Window* row;
        float x;
        float buttonWidth;
    } cases[] = {{"一", found[0], 72, 144}, {"二", found[0], 216, 144}, {"三", found[1], 144, 288}};
    for (int k = 0; k < 3; ++k) {
        const auto& c = cases[k];
        engine::Label* label = host_->findLabel(c.label);
        ASSERT_NE(label, nullptr) << c.label;
        EXPECT_EQ(label->getParent(), c.row->getContentNode()) << c.label;
        EXPECT_EQ(label->getPosition(), engine::Vec2(c.x, 22)) << c.label;
        // Label and button lie in different layers of the row, so the button is sought by its
        // place in the list, its tag, and by the back layer two levels up. The type and tag are
        // tested first, so parents are followed only for a matching menu item.
        auto* button = dynamic_cast<engine::MenuItem*>(host_->findIf([&](const engine::Node* n) {
            return dynamic_cast<const engine::MenuItem*>(n) && n->getTag() == k &&
                   n->getParent()->getParent() == c.row->getBackLayer();
        }));
        ASSERT_NE(button, nullptr) << c.label;
        // The name carries the target as the script wrote it, and the tag carries the choice's
        // place.
        EXPECT_EQ(button->getName(), "2");
        EXPECT_EQ(button->getPosition(), engine::Vec2(c.x, 22)) << c.label;
        EXPECT_FLOAT_EQ(button->getScaleX(), c.buttonWidth) << c.label;
        EXPECT_FLOAT_EQ(button->getScaleY(), 40) << c.label;
    }
    EXPECT_TRUE(testing_support::keepPictureShowing(*host_, "choice_rows", {"一", "二", "三"}));
}

TEST_F(Choices, NothingToOfferOrNoSuchEventGoesOnInTheSameEvent) {
    start(9204);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(flag("none"), "1");

    // Event 9999 does not exist, so the jump falls back to going on with command 2 of the same
    // event.
    start(9205);
    host_->stepSeconds(0.2);
    ASSERT_TRUE(host_->tapLabel("去别处"));
    host_->stepFrames(2);
    EXPECT_EQ(flag("stayed"), "1");
}

// With no sender there is no target to read, and the script proceeds to the command after the
// choice.
TEST_F(Choices, AChoiceWithoutASenderOnlyClosesAndGoesOn) {
    offer();
    dungeon()->selectChoiceRow(nullptr);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(flag("went_on"), "1");
}

// The jump button is made by a script's first command and outlives it, serving the messages that
// follow. The four scripts differ in its target: a later command, one past the end, zero, and no
// number.
class JumpButtons : public scripttest::ScriptTest {
  protected:
    void SetUp() override {
        boot({
            {9301,
             3,
             3,
             {"#ジャンプボタン:\n跳过:4", "#メッセージ:\n第一句话很长很长很长很长很长",
              "#メッセージ:\n第二句", "#メッセージ:\n问题", "#フラグ:asked\n値:1"}},
            {9302,
             4,
             3,
             {"#ジャンプボタン:\n跳过:9", "#メッセージ:\n一", "#停止:\n時間:1",
              "#メッセージ:\n二"}},
            {9303, 6, 3, {"#ジャンプボタン:\n跳过:0", "#メッセージ:\n一", "#フラグ:x\n値:1"}},
            {9304, 7, 3, {"#ジャンプボタン:\n跳过:", "#フラグ:no_button\n値:1"}},
        });
        enterMap();
    }
    engine::Node* button() const { return dungeon()->getChildByTag(Dungeon::kTagJumpButtonWindow); }
};

// The message is long enough to be still typing after three frames. The jump must end that typing
// as well, or the rest of the old text would run into the question. Target 4 shows up as index 3.
TEST_F(JumpButtons, PressedDuringTypingEndsTheMessageAndJumps) {
    start(9301);
    host_->stepFrames(3);
    ASSERT_NE(button(), nullptr);
    EXPECT_TRUE(dungeon()->isMessageTyping());
    ASSERT_TRUE(host_->tapLabel("跳过"));
    host_->stepFrames(2);
    EXPECT_EQ(button(), nullptr);
    EXPECT_EQ(dungeon()->getEvent(9301)->getCommandIndex(), 3);
    // The question types; a tap completes it and does not move the script on by itself.
    tap();
    EXPECT_EQ(dungeon()->getMessageTextVector()[0], "问题");
    EXPECT_EQ(flag("asked"), "<none>");
    tap();
    EXPECT_EQ(flag("asked"), "1");
}

TEST_F(JumpButtons, ShownDuringMessagesHiddenOtherwiseAndRemovedAtTheEnd) {
    start(9302);
    host_->stepSeconds(0.2);
    ASSERT_NE(button(), nullptr);
    const float width = button()->getContentSize().width;
    // The window reaches 6 points past the right edge of the 320 wide screen.
    const float shown = 320 - width + 6;
    EXPECT_EQ(button()->getPosition(), engine::Vec2(shown, 100));
    EXPECT_EQ(button()->getContentSize().height, 44);
    EXPECT_TRUE(testing_support::keepPictureShowing(*host_, "jump_button", {"跳过", "一"}));
    tap();
    tap();
    // Hidden means moved to x 320, just off the screen. The window still exists, so it can slide
    // back for the next message.
    EXPECT_FLOAT_EQ(button()->getPositionX(), 320);  // during the delay
    // Outlasts the script's delay of 1 s, after which the second message brings the button back.
    host_->stepSeconds(1.1);
    EXPECT_FLOAT_EQ(button()->getPositionX(), shown);
    tap();
    tap();
    EXPECT_FALSE(dungeon()->isEventRunning());
    EXPECT_EQ(button(), nullptr);
}

// Zero differs here from a choice's zero: it ends the event instead of starting it again, so the
// flag after the message stays unset.
TEST_F(JumpButtons, ACommandBelowOneEndsTheEventAndAMissingNumberMakesNoButton) {
    start(9303);
    host_->stepSeconds(0.2);
    ASSERT_TRUE(host_->tapLabel("跳过"));
    host_->stepFrames(2);
    EXPECT_FALSE(dungeon()->isEventRunning());
    EXPECT_EQ(flag("x"), "<none>");

    start(9304);
    EXPECT_EQ(button(), nullptr);
    EXPECT_EQ(flag("no_button"), "1");
}

TEST_F(JumpButtons, ASenderTaggedMinusOneOnlyClosesTheWindows) {
    start(9302);
    host_->stepSeconds(0.2);
    ASSERT_NE(button(), nullptr);
    host_->audio().clear();
    // A bare node stands in for the button, since only its tag matters here. With -1 no jump
    // follows: both windows close without a sound, and the event remains running at the message
    // command, index 1.
    engine::Node* sender = engine::Node::create();
    sender->setTag(-1);
    dungeon()->selectJumpButton(sender);
    EXPECT_EQ(button(), nullptr);
    EXPECT_EQ(dungeon()->getChildByTag(Dungeon::kTagMessageWindow), nullptr);
    EXPECT_TRUE(host_->audio().effectPaths().empty());
    EXPECT_TRUE(dungeon()->isEventRunning());
    EXPECT_EQ(dungeon()->getEvent(9302)->getCommandIndex(), 1);
}

}  // namespace
