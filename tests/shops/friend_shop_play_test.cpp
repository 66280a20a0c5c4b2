/*
 * Plays the guild master's script on the field and forms the party through the window it opens.
 * The script is entered at a single command, the window is found as the field's child with tag 8,
 * and then a row, a slot and the exit button are tapped in that order. Each tap needs at least one
 * stepped frame before its result is read. The exit has to remove the window and also let the
 * waiting event come to its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/menu_item.h"
#include "game/core/common_function.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"
#include "game/shops/friend_shop_window.h"
#include "tests/field/field_fixture.h"

namespace {

using game::CommonFunction;
using game::FriendShopWindow;

class FriendShopPlay : public fieldtest::FieldTest {};

// Lina recruited and sent back to the guild; the guild master's "编组队伍" (command 6 of
// event 18) opens the formation, she is put into slot 2 and the script ends on leaving.
TEST_F(FriendShopPlay, FormingThePartyAtTheGuildPutsTheRecruitBackBesideTheHero) {
    enterMap("银冠镇", engine::Vec2(17, 3), 1);
    CommonFunction::setDefaultStatus(1);
    CommonFunction::setEntryParty(1);
    CommonFunction::setLeavePartyByCharacterNo(1);
    ASSERT_EQ(game().party[1].no, -1);

    game::Dungeon* d = field();
    game::CEvent* guildMaster = d->getEvent(18);
    ASSERT_NE(guildMaster, nullptr);
    d->setRunningEvent(guildMaster);
    // Commands are indexed from 0 here, so 5 is the sixth one.
    guildMaster->setCommandIndex(5);
    d->runEvent();
    host.stepFrames(1);
    auto* w = d->getChildByTag<FriendShopWindow>(8);
    ASSERT_NE(w, nullptr);

    std::vector<int> listed;
    for (const auto& row : w->getRows()) {
        listed.push_back(row.no);
    }
    EXPECT_EQ(listed, (std::vector<int>{0, 1}));
    engine::TableViewCell* lina = w->getTableView()->cellAtIndex(1);
    ASSERT_NE(lina, nullptr);
    ASSERT_TRUE(host.tapNode(lina->getChildByTag(FriendShopWindow::kTagRowBackground)));
    host.stepFrames(1);
    testing_support::TestHost::keepPicture(host.screenshot(), "friend_shop_on_the_field.png");
    engine::Node* strip = w->getPartyStrip()->getContentNode();
    engine::MenuItem* slot2 = nullptr;
    for (engine::Node* child : strip->getChildren()) {
        // Slot buttons are tagged from 0 like the party array, so tag 1 belongs to party[1]; each
        // button sits one level below the strip's direct children.
        if (auto* item = child->getChildByTag<engine::MenuItem>(1)) {
            slot2 = item;
        }
    }
    ASSERT_NE(slot2, nullptr);
    ASSERT_TRUE(host.tapNode(slot2));
    host.stepFrames(1);
    EXPECT_EQ(game().party[0].no, 0);
    EXPECT_EQ(game().party[1].no, 1);
    // Her first join was made in the setup and leaving did not reset the count, so this join
    // raises it from 1 to 2.
    EXPECT_EQ(game().party[1].entry_party, 2);
    EXPECT_EQ(game().party[1].equip_skill_top[0].no, 3);

    engine::Node* menu =
        w->getBar()->getContentNode()->getChildByTag(FriendShopWindow::kTagBarMenu);
    ASSERT_TRUE(host.tapNode(menu->getChildren().at(0)));
    host.stepFrames(2);
    EXPECT_EQ(d->getChildByTag(8), nullptr);
    EXPECT_FALSE(d->isEventRunning());
    EXPECT_EQ(game().party[1].no, 1);
}

}  // namespace
