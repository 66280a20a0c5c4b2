/*
 * Plays the town's capsule machine through its script and menus: talk, tap the message away, draw,
 * confirm, leave. The helpers depend on that order, because drawing and leaving look for their
 * buttons inside the open machine window. Results are read from the game state, from the working
 * save and from the save slots, since a draw is saved at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "game/core/window.h"
#include "game/shops/gacha_window.h"
#include "tests/field/field_fixture.h"

namespace {

using game::Dungeon;
using game::GachaWindow;

// The town's capsule machine (event 17) on the sample game, from the hero standing below it.
class GachaPlay : public fieldtest::FieldTest {
  protected:
    void SetUp() override { enterMap("银冠镇", engine::Vec2(15, 3)); }

    GachaWindow* machine() const {
        // Null while the machine is closed. drawOne and leave use the pointer unchecked, so a test
        // asserts on it first.
        return field()->getChildByTag<GachaWindow>(Dungeon::kTagFacilityWindow);
    }
    void talk() {
        // Starts the event directly, without walking to the machine or tapping it.
        field()->setRunningEvent(field()->getEvent(17));
        field()->runEvent();
        host.stepFrames(1);
    }
    // Taps the message on until the machine opens or the event ends.
    void tapUntilMachineOrEnd() {
        // Stops when the machine opens, when the event ends or after 20 taps, so a stuck script
        // fails the caller's next check instead of looping forever.
        for (int i = 0; i < 20 && machine() == nullptr && field()->isEventRunning(); ++i) {
            host.stepSeconds(0.5);
            host.tap(160, 260);
            host.stepFrames(2);
        }
    }
    // The first menu item below a node, depth first.
    static engine::MenuItem* firstItem(engine::Node* node) {
        // The node itself is tested before its children, so an item passed in is returned at once;
        // null means there is none in the whole subtree.
        if (auto* item = dynamic_cast<engine::MenuItem*>(node)) {
            return item;
        }
        for (engine::Node* child : node->getChildren()) {
            if (engine::MenuItem* found = firstItem(child)) {
                return found;
            }
        }
        return nullptr;
    }
    // "扭蛋！", then "是".
    void drawOne() {
        engine::Node* bar = machine()->getContentLayer()->getChildByTag(GachaWindow::kTagButtonBar);
        // A failed ASSERT leaves only this helper, not the calling test, which runs on into its
        // own checks.
        ASSERT_TRUE(host.tapNode(firstItem(bar)));
        // Gives the confirm window time to come up before its answers are looked up and tapped;
        // the first answer is the yes.
        host.stepSeconds(0.4);
        engine::Node* answers = machine()
                                    ->getChildByTag(GachaWindow::kTagConfirm)
                                    ->getChildByTag(GachaWindow::kTagConfirmAnswers);
        ASSERT_TRUE(host.tapNode(firstItem(answers)));
        host.stepSeconds(4.5);
    }
    void leave() {
        ASSERT_TRUE(host.tapNode(firstItem(
            machine()->getHeader()->getContentNode()->getChildByTag(GachaWindow::kTagExitMenu))));
        host.stepFrames(2);
    }
    std::string flag(const std::string& name) {
        const auto rows = host.queryWorkingSave(
            "SELECT flag_value FROM table_flag WHERE flag_name = '" + name + "'");
        return rows.empty() ? "<none>" : rows[0][0];
    }
};

TEST_F(GachaPlay, FirstTalkIntroducesTheMachineADrawSavesAndTheSecondTalkSkipsTheIntro) {
    // Enough for the draw at 100, which leaves the 200 expected below in memory and in the saves.
    game().money = 300;
    talk();
    host.stepSeconds(1.5);  // typed
    EXPECT_NE(host.findLabel("一台神秘的扭蛋机。", true), nullptr);
    EXPECT_EQ(machine(), nullptr);
    tapUntilMachineOrEnd();
    ASSERT_NE(machine(), nullptr);
    EXPECT_EQ(flag("gacha_used"), "<none>");

    drawOne();
    EXPECT_EQ(flag("gacha_used"), "1");
    EXPECT_EQ(game().money, 200);
    ASSERT_EQ(machine()->getResults().size(), 1u);
    const auto& result = machine()->getResults()[0];
    // result[0] is looked up by number in the top list and result[1] in the bottom list; the
    // rarity found there must lie between 1 and 3.
    for (const auto& top : game().skill_top_list) {
        if (top.no == result[0]) {
            EXPECT_GE(top.rare, 1);
            EXPECT_LE(top.rare, 3);
        }
    }
    for (const auto& bottom : game().skill_bottom_list) {
        if (bottom.no == result[1]) {
            EXPECT_GE(bottom.rare, 1);
            EXPECT_LE(bottom.rare, 3);
        }
    }
    EXPECT_NE(result[0], 10);
    EXPECT_NE(result[1], 19);
    EXPECT_NE(result[1], 20);
    // Checked while the machine is still open, so both slots must have been written by the draw
    // and not by leaving.
    for (int slot : {1, 0}) {
        EXPECT_EQ(host.querySlot(slot, "SELECT money FROM table_save WHERE no = 0"),
                  (testing_support::TestHost::Rows{{"200"}}))
            << "slot " << slot;
    }
    leave();
    EXPECT_EQ(machine(), nullptr);
    EXPECT_FALSE(field()->isEventRunning());

    // Relies on the flag raised by the draw above: the machine is now there after talk's single
    // frame, without a tap on any message.
    talk();
    EXPECT_NE(machine(), nullptr);  // no intro the second time
    EXPECT_EQ(host.findLabel("一台神秘的扭蛋机。", true), nullptr);
}

TEST_F(GachaPlay, WithFiftyGoldTheMachineSaysTheMoneyIsShortAndDoesNotOpen) {
    // Below the price of 100, so the script shows a message and ends; the tapping loop then stops
    // because the event is over, not because a machine opened.
    game().money = 50;
    talk();
    host.stepSeconds(1.5);
    EXPECT_NE(host.findLabel("钱不够……", true), nullptr);
    tapUntilMachineOrEnd();
    EXPECT_EQ(machine(), nullptr);
    EXPECT_EQ(game().money, 50);
}

}  // namespace
