/*
 * Checks reordering the party from the status window. The editor works in two steps, picking a
 * filled slot and then choosing where it goes, and stays open for further swaps until it is
 * finished or left with back. A swap has to reach both the game's party and the window's own
 * copies of the members, and the tabs must show the new order afterwards.
 */
#include <string>

#include "tests/status/status_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using game::StatusWindow;

class StatusParty : public statustest::StatusTest {
  protected:
    // Null means that the editor is closed, which the tests use as their check for it.
    game::Window* editor() const {
        return dynamic_cast<game::Window*>(status()->getBaseLayer()->getChildByTag(11));
    }
    // The button tagged slot inside the menus directly below parent.
    static engine::MenuItem* slotButton(engine::Node* parent, int slot) {
        for (engine::Node* child : parent->getChildren()) {
            if (!dynamic_cast<engine::Menu*>(child))
                continue;
            for (engine::Node* item : child->getChildren()) {
                if (item->getTag() == slot)
                    return dynamic_cast<engine::MenuItem*>(item);
            }
        }
        return nullptr;
    }
    void openEditor() {
        const float barWidth = status()->getBottomBar()->getContentSize().width;
        // The sort button mirrors the back button: 25 + 14 = 39 from the right edge of the bar.
        ASSERT_TRUE(tapItem(barButtonAt(barWidth - 25 - 14)));
        ASSERT_NE(editor(), nullptr);
    }
    // The two steps use different menus with the same slot tags: the buttons for picking are
    // inside the editor's content node, the targets directly below the editor. A pick has to come
    // before moveTo.
    void pick(int slot) { ASSERT_TRUE(tapItem(slotButton(editor()->getContentNode(), slot))); }
    void moveTo(int slot) { ASSERT_TRUE(tapItem(slotButton(editor(), slot))); }
    void finish() {
        ASSERT_TRUE(host.tapLabel("结束"));
        host.stepFrames(2);
    }
};

TEST_F(StatusParty, HeroMovedIntoAnEmptySlotLeavesADeadTabBehind) {
    enterMap("银冠镇", {5, 5});
    putMember(1, 1, "莉娜");
    openStatus();
    openEditor();
    EXPECT_NE(host.findLabel("更换排序", true), nullptr);
    EXPECT_EQ(slotButton(editor()->getContentNode(), 2), nullptr);  // empty slots cannot be picked
    pick(0);
    EXPECT_EQ(status()->getSortPartyPicked(), 0);
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "status_party_picked.png", {"结束"}));
    moveTo(2);
    // The hero's number is 0, so an empty slot is marked with -1 and not with 0.
    EXPECT_EQ(game().party[2].no, 0);
    EXPECT_EQ(game().party[0].no, -1);
    EXPECT_EQ(game().party[1].no, 1);
    EXPECT_EQ(status()->getMembers()[2].no, 0);
    EXPECT_EQ(status()->getMembers()[0].no, -1);
    // The current tab becomes the slot that was moved to, here 2.
    EXPECT_EQ(status()->getCurrentTab(), 2);
    ASSERT_NE(editor(), nullptr);  // open again for further swaps

    finish();
    EXPECT_EQ(editor(), nullptr);
    const auto effects = host.audio().effectPaths();
    ASSERT_FALSE(effects.empty());
    EXPECT_NE(effects.back().find("cancel"), std::string::npos);
    EXPECT_EQ(status()->getCurrentTab(), 2);
    // A tab without a member keeps a single child, while a filled one has more.
    EXPECT_EQ(tab(0)->getChildrenCount(), 1u);
    EXPECT_GT(tab(2)->getChildrenCount(), 1u);
    EXPECT_EQ(tab(2)->getColor(), StatusWindow::kBaseBlue);
}

TEST_F(StatusParty, SwapsCopyWholeRecordsBothWaysAndTheOwnSlotDoesNothing) {
    enterMap("银冠镇", {5, 5});
    game::STRUCT_STATUS_DATA& lina = putMember(1, 1, "莉娜");
    lina.current_status = {1};
    lina.exp = 77;
    lina.equip_skill_top[0].no = 3;
    lina.equip_skill_top[0].name = "火";
    // Both records are copied by value before the swap. lina refers to party[1], so after the move
    // it would show the hero's data.
    const game::STRUCT_STATUS_DATA hero = game().party[0];
    const game::STRUCT_STATUS_DATA linaCopy = lina;
    openStatus();
    openEditor();
    // A dead member can be picked; its button keeps the reddish colour.
    engine::MenuItem* deadButton = slotButton(editor()->getContentNode(), 1);
    ASSERT_NE(deadButton, nullptr);
    EXPECT_EQ(deadButton->getNormalImage()->getColor(), StatusWindow::kDeadTab);
    pick(1);
    engine::MenuItem* own = slotButton(editor(), 1);
    ASSERT_NE(own, nullptr);
    // Tapping the picked member's own slot changes nothing and keeps the pick, so moveTo(0) below
    // works without picking again.
    tapItem(own);
    EXPECT_EQ(game().party[1], linaCopy);
    EXPECT_EQ(status()->getSortPartyPicked(), 1);

    moveTo(0);
    EXPECT_EQ(game().party[0], linaCopy);
    EXPECT_EQ(game().party[1], hero);
    const auto& members = status()->getMembers();
    EXPECT_EQ(members[0].exp, 77);
    EXPECT_EQ(members[0].current_status, std::vector<int>{1});
    EXPECT_EQ(members[0].tops[0].name, "火");
    EXPECT_EQ(members[1].no, 0);
    finish();
    // The dead member's colour goes along with her to slot 0.
    EXPECT_EQ(tab(0)->getColor(), StatusWindow::kDeadTab);
    EXPECT_EQ(status()->getCurrentTab(), 0);
}

TEST_F(StatusParty, BackClosesTheEditorAndTheItemTabTakesNoPart) {
    enterMap("银冠镇", {5, 5});
    openStatus();
    openEditor();
    // Either way of shutting the item tab out is accepted, hiding its menu or disabling it.
    EXPECT_FALSE(
        tabButton(StatusWindow::kItemTab)->getParent()->isVisible() &&
        dynamic_cast<engine::Menu*>(tabButton(StatusWindow::kItemTab)->getParent())->isEnabled());
    EXPECT_NE(status()->getTabBar()->getChildByTag(40), nullptr);  // the shade
    ASSERT_TRUE(tapItem(barButtonAt(25 + 14)));                    // back
    // Back ends the sorting alone; the status window stays open on the tab it had.
    EXPECT_EQ(editor(), nullptr);
    EXPECT_FALSE(status()->isSortingParty());
    EXPECT_EQ(status()->getCurrentTab(), 0);
}

}  // namespace
