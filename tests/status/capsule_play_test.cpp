/*
 * Walks the status window by tapping, as a player would: the middle button of the bottom bar opens
 * the saved loadouts, one button there fills the first member's skill slots and another stores
 * them. Each step works on what the one before left in the party and the window, so a tap that
 * finds nothing ends the test through ASSERT.
 */
#include <string>

#include "engine/scene/layer_color.h"
#include "engine/ui/menu.h"
#include "tests/status/status_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using game::StatusWindow;

class CapsulePlay : public statustest::StatusTest {};

// The saved loadouts reached from the member page on the sample town: automatic equipping
// from the sample capsules, then the result saved into the first loadout.
TEST_F(CapsulePlay, MemberPageToLoadoutsEquipAutomaticallyAndSave) {
    enterMap("银冠镇", {5, 5});
    // Stock the capsules before the window opens, so that automatic equipping has something to
    // choose from.
    for (int no = 1; no <= 6; ++no) {
        game::CommonFunction::setSkillQty(no, 2, true);
        game::CommonFunction::setSkillQty(no, 2, false);
    }
    openStatus();
    ASSERT_TRUE(tapItem(
        barButtonAt(status()->getBottomBar()->getContentNode()->getContentSize().width / 2)));
    ASSERT_TRUE(status()->isMySetShown());
    host.stepFrames(10);
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "capsule_play_loadouts",
                                                    {"我的组合１", "火焰斩", "任意"}));

    auto* button =
        dynamic_cast<game::Window*>(status()->getChildByTag(StatusWindow::kTagMySetRecommend));
    ASSERT_NE(button, nullptr);
    engine::Node* menu = button->getContentNode()->getChildByTag(1);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(tapItem(menu->getChildren().front()));
    int whole = 0;
    // A slot must have both halves or neither, so counting the bottoms counts whole capsules. The
    // total must exceed 0, or four empty slots would pass too.
    for (size_t slot = 0; slot < 4; ++slot) {
        const auto& m = game().party[0];
        EXPECT_EQ(m.equip_skill_top[slot].no == 0, m.equip_skill_bottom[slot].no == 0) << slot;
        whole += m.equip_skill_bottom[slot].no != 0 ? 1 : 0;
    }
    EXPECT_GT(whole, 0);
    EXPECT_TRUE(testing_support::keepPictureShowing(host, "capsule_play_recommended",
                                                    {"火焰弹", "烈焰弹", "烈焰治愈", "火焰毒雾"}));

    auto* save = dynamic_cast<game::Window*>(
        status()->getBaseLayer()->getChildByTag(StatusWindow::kTagMySetSave));
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(tapItem(save->getContentNode()->getChildByTag(1)->getChildByTag(1)));
    // The save lands in the loadout under the cursor, so the cursor also selects the entry to
    // compare with the party.
    EXPECT_TRUE(status()->isExistMySetData(status()->getMySetCursor()));
    EXPECT_EQ(game().myset_list[size_t(status()->getMySetCursor())].equip_skill_bottom[0].no,
              game().party[0].equip_skill_bottom[0].no);
}

}  // namespace
