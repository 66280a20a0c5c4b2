/*
 * Plays the sample game's opening from start to finish, once for a new game and once after a
 * clear, by tapping as a player would. Each test prepares the game state, enters the field and
 * lets the event start from there. It then waits for each stage to become ready before answering
 * it, and checks the state that the whole script leaves behind. The stages have to be answered in
 * the script's order, because the event holds until the current one is done.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/edit_box.h"
#include "game/core/common_function.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"
#include "game/title/name_input_window.h"
#include "tests/field/field_fixture.h"

namespace {

using game::Dungeon;

// The sample game's opening (event 2 of 开篇) from a new game: the title logo, the telop,
// the name, the messages, the growth-type choice and the released menu buttons.
class Opening : public fieldtest::FieldTest {
  protected:
    // Waits until `ready`, then taps the middle of the map.
    void tapWhen(const std::function<bool()>& ready, const char* what) {
        // A failed ASSERT leaves this helper and not the test, so `what` names the first stage
        // that did not come.
        ASSERT_TRUE(host.stepUntil(ready, 60 * 12)) << what;
        host.tap(160, 260);
        host.stepFrames(2);
    }
    // Taps a second time if the message still accepts taps after the first, so the caller need not
    // know how many it takes.
    void readMessage(const char* what) {
        tapWhen([this] { return field()->isMessageAcceptingTaps(); }, what);
        if (field()->isMessageAcceptingTaps()) {
            host.tap(160, 260);
            host.stepFrames(2);
        }
    }
    engine::Node* child(int tag) const { return field()->getChildByTag(tag); }
};

TEST_F(Opening, ANewGameIsNamedGivenItsGrowthTypeAndItsFirstMenus) {
    newGame();
    // The place and the menus are set between newGame and enterField, because the field is entered
    // from these values. The list is emptied so that {1, 5} at the end must come from the script.
    game().map_name = "开篇";
    game().map_pos = engine::Vec2(5, 5);
    game().map_menu_on.clear();
    enterField();

    tapWhen([this] { return field()->isTitleLogoWaiting(); }, "title logo");
    tapWhen([this] { return field()->isTelopShown() && !field()->isTelopAnimating(); }, "page 1");
    // Relies on the two frames stepped after the last tap: page 2 must already be animating, or
    // this condition would hold at once.
    tapWhen([this] { return !field()->isTelopAnimating(); }, "page 2");

    ASSERT_TRUE(host.stepUntil([this] { return child(Dungeon::kTagNameInputWindow); }, 600));
    host.stepFrames(3);
    auto* box = child(Dungeon::kTagNameInputWindow)
                    ->getChildByTag<engine::EditBox>(game::NameInputWindow::kTagEditBox);
    ASSERT_NE(box, nullptr);
    box->insertText("abc");
    box->pressReturn();
    host.stepSeconds(0.25);
    ASSERT_TRUE(host.tapLabel("是"));

    tapWhen([this] { return field()->isBalloonWaiting(); }, "mother's balloon");
    readMessage("wake-up message");
    readMessage("question");
    ASSERT_TRUE(host.stepUntil([this] { return host.findLabel("均衡型") != nullptr; }, 120));
    host.stepSeconds(0.1);
    ASSERT_TRUE(host.tapLabel("均衡型"));
    readMessage("travel money");
    ASSERT_TRUE(host.stepUntil([this] { return !field()->isEventRunning(); }, 60 * 4));

    const auto& g = game();
    EXPECT_EQ(g.player_name, "ａｂｃ");
    // The answer 均衡型 leads to type 6, the one the growth command calls バランス; the label is not the
    // command's word.
    EXPECT_EQ(g.player_growth_type, 6);
    EXPECT_EQ(g.map_menu_on, (std::vector<int>{1, 5}));
    EXPECT_EQ(g.money, 300);
    EXPECT_EQ(g.nearest_facility_map_name, "银冠镇");
    EXPECT_EQ(g.nearest_facility_map_pos, engine::Vec2(2, 4));
    EXPECT_FALSE(g.nearest_facility_in_dungeon);
    const auto flags = host.queryWorkingSave("SELECT flag_name, flag_value FROM table_flag");
    EXPECT_EQ(flags, (testing_support::TestHost::Rows{{"opening", "1"}}));
    EXPECT_TRUE(field()->getHero()->isVisible());
    for (int n : {1, 5}) {
        EXPECT_TRUE(field()->getMenuWindow()->getContentNode()->getChildByTag(n)->isVisible());
    }
    // No arrival save while the opening ran.
    EXPECT_FALSE(host.dataExists(".save/1"));
}

TEST_F(Opening, AfterAClearTheInheritanceRunsAndTheOpeningSkipsTheTitleAndTheName) {
    newGame();
    game().map_name = "开篇";
    game().map_pos = engine::Vec2(5, 5);
    game().map_menu_on = {1, 5};
    game().ending_count = 1;
    // The opening counts as seen and the inheritance as still to be done.
    game::CommonFunction::setFlag("opening\ninherited", "1\n0");
    game::CommonFunction::setItemQty(11, 1);  // 古老的钥匙, a key item
    enterField();

    bool sawTitleOrName = false;
    // Notes whether the logo or the name window is up and returns false, so it can be joined to a
    // wait with || without ending it. The result is gathered over the waits that call it.
    const auto watch = [&] {
        sawTitleOrName |= child(Dungeon::kTagTitleLogoLayer) != nullptr ||
                          child(Dungeon::kTagNameInputWindow) != nullptr;
        return false;
    };
    readMessage("the inheritance message");
    tapWhen([&] { return watch() || field()->isBalloonWaiting(); }, "mother's balloon");
    readMessage("wake-up message");
    readMessage("question");
    ASSERT_TRUE(host.stepUntil([this] { return host.findLabel("攻击型") != nullptr; }, 120));
    host.stepSeconds(0.1);
    ASSERT_TRUE(host.tapLabel("攻击型"));
    readMessage("travel money");
    ASSERT_TRUE(host.stepUntil([&] { return watch() || !field()->isEventRunning(); }, 60 * 4));

    EXPECT_FALSE(sawTitleOrName);
    EXPECT_EQ(game().new_game_count, 1);
    EXPECT_EQ(game().player_growth_type, 1);
    EXPECT_EQ(game().money, 300);
    // Stays -1 if the key has no entry at all; the 0 expected below means that the entry is kept
    // and its quantity cleared.
    int keyQty = -1;
    for (const auto& item : game().item_list) {
        keyQty = item.no == 11 ? item.qty : keyQty;
    }
    EXPECT_EQ(keyQty, 0);
    // The rows are compared as a list, so the query has to fix their order. The inheritance
    // empties the flag table, so both flags must have been set again after it.
    const auto flags =
        host.queryWorkingSave("SELECT flag_name, flag_value FROM table_flag ORDER BY flag_name");
    EXPECT_EQ(flags, (testing_support::TestHost::Rows{{"inherited", "1"}, {"opening", "1"}}));
}

}  // namespace
