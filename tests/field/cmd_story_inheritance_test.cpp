/*
 * Runs the command that carries a cleared game over into a new round and checks what is dropped
 * and what stays. The fixture builds a used game with flags, a key item, a recruit in the party
 * and a hurt hero, then the test reads the result from both the game state and the working save.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/common_function.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"
#include "tests/field/field_fixture.h"

namespace {

using Rows = testing_support::TestHost::Rows;

class Inheritance : public fieldtest::FieldTest {
  protected:
    void SetUp() override {
        enterMap("银冠镇", engine::Vec2(4, 7));
        using game::CommonFunction;
        // Names and values are matched by line, so this sets two flags, both to 1.
        CommonFunction::setFlag("opening\nquest", "1\n1");
        CommonFunction::setItemQty(11, 5);  // 古老的钥匙, a key item
        CommonFunction::setItemQty(1, 3);
        CommonFunction::setDefaultStatus(1);
        CommonFunction::setIsPossibleParty(1, true);
        CommonFunction::setEntryParty(1);
        game().party[0].current_hp = 2;
        game().party[0].current_status = {2};
        game().ending_count = 1;
        game().money = 777;
    }
    // Gives -1 when there is no entry, which keeps a missing item apart from one with quantity 0.
    int qty(int no) {
        for (const auto& item : game().item_list) {
            if (item.no == no) {
                return item.qty;
            }
        }
        return -1;
    }
};

TEST_F(Inheritance, ClearsTheStoryAndTheRecruitsAndKeepsTheHerosProgress) {
    ASSERT_EQ(game().party[1].no, 1);
    const int level = game().party[0].lv;
    field()->runEventInheritance("#引き継ぎ:");

    EXPECT_EQ(qty(11), 0);  // the entry stays
    EXPECT_EQ(qty(1), 3);
    EXPECT_EQ(host.queryWorkingSave("SELECT count(*) FROM table_flag"), (Rows{{"0"}}));
    EXPECT_EQ(
        host.queryWorkingSave("SELECT count(*) FROM table_character WHERE is_possible_party != 0"),
        (Rows{{"0"}}));
    // Lina left the party and her row was written when she left.
    EXPECT_EQ(game().party[1].no, -1);
    EXPECT_EQ(host.queryWorkingSave("SELECT count(*) FROM table_character WHERE no = 1"),
              (Rows{{"1"}}));
    const auto& hero = game().party[0];
    EXPECT_EQ(hero.no, 0);
    EXPECT_EQ(hero.lv, level);
    // SetUp left 2 HP and status 2, so full values and status 0 come from the command.
    EXPECT_EQ(hero.current_hp, hero.lv + hero.def + hero.mdef);
    EXPECT_EQ(hero.current_mp, hero.lv + hero.atk + hero.matk);
    EXPECT_EQ(hero.current_status, std::vector<int>{0});
    // This now equals ending_count, which is what lets the next ending be counted again.
    EXPECT_EQ(game().new_game_count, 1);
    EXPECT_EQ(game().ending_count, 1);
    EXPECT_EQ(game().money, 777);
    EXPECT_FALSE(field()->isEventRunning());
}

}  // namespace
