/*
 * Checks how setItemQty changes the in-memory item list: the number passed is added to what is
 * owned, and the result is 1 when a new entry was made and 0 otherwise. New entries take their
 * details from the item's row in the master database, so that must be readable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/save_fixture.h"

namespace {

using game::CommonFunction;
using game::kSkillType;

class Items : public gstest::GameStateTest {};

TEST_F(Items, QuantityChanges) {
    // Fields are text, owned quantity, item number, change, result, final quantity. An owned item
    // is held within 0 to 999: 3 - 5 gives 0, 999 + 1 stays 999, and 5 + 2147483647, too big for
    // an int, also ends at 999. A new entry has the lower bound but not the cap, so 1200 stays.
    const gstest::QtyCase cases[] = {
        {"not owned, taken away", -1, 1, -5, 1, 0},
        {"owned 3, five taken away", 3, 1, -5, 0, 0},
        {"owned 999, one more", 999, 1, 1, 0, 999},
        {"owned 0, one more", 0, 1, 1, 0, 1},
        {"not owned, more than the cap", -1, 1, 1200, 1, 1200},
        {"owned, a huge change", 5, 1, 2147483647, 0, 999},
        {"no such item in the master", -1, 77, 1, 0, -1},
    };
    for (const gstest::QtyCase& c : cases) {
        game().item_list.clear();
        // An owned quantity of 0 still creates an entry; -1 means there is none.
        if (c.ownedQty >= 0) {
            ASSERT_EQ(CommonFunction::setItemQty(c.no, c.ownedQty), 1);
        }
        EXPECT_EQ(CommonFunction::setItemQty(c.no, c.change), c.result) << c.what;
        const auto* entry = item(c.no);
        // A negative final quantity stands for no entry at all, which differs from an entry of 0.
        if (c.qty < 0) {
            EXPECT_EQ(entry, nullptr) << c.what;
            EXPECT_TRUE(game().item_list.empty()) << c.what;
        } else {
            ASSERT_NE(entry, nullptr) << c.what;
            EXPECT_EQ(entry->qty, c.qty) << c.what;
            EXPECT_EQ(game().item_list.size(), 1u) << c.what;
        }
    }
}

TEST_F(Items, ANewItemCopiesItsMasterRowAndTheListStaysInNumberOrder) {
    // Added as 3, 1, 2 so that neither insertion order nor its reverse would pass.
    EXPECT_EQ(CommonFunction::setItemQty(3, 2), 1);
    EXPECT_EQ(CommonFunction::setItemQty(1, 1), 1);
    EXPECT_EQ(CommonFunction::setItemQty(2, 1), 1);
    ASSERT_EQ(game().item_list.size(), 3u);
    EXPECT_EQ(game().item_list[0].no, 1);
    EXPECT_EQ(game().item_list[1].no, 2);
    EXPECT_EQ(game().item_list[2].no, 3);

    const auto& water = game().item_list[2];
    EXPECT_EQ(water.qty, 2);
    EXPECT_EQ(water.name, "圣水");
    EXPECT_EQ(water.type,
              (std::vector<kSkillType>{game::kSkillTypeHpRecovery, game::kSkillTypeSpRecovery}));
    // Types and values run in parallel: 50 belongs to the HP recovery, 20 to the SP recovery.
    EXPECT_EQ(water.value, (std::vector<int>{50, 20}));
    EXPECT_EQ(water.buy_price, 40);
    EXPECT_EQ(water.sell_price, 20);
    EXPECT_EQ(water.description, "回复HP与SP");
    EXPECT_EQ(water.property, "使い放題");
    // No types and no values: both stay empty.
    EXPECT_TRUE(game().item_list[1].type.empty());
    EXPECT_TRUE(game().item_list[1].value.empty());
}

TEST_F(Items, NothingIsAddedWhileTheMasterCannotBeOpened) {
    // Overwrites the working master with bytes that are no SQLite database, so the item's row
    // cannot be read.
    dbtest::writeBytes(tmp("main"), engine::Bytes(64, 0x5A));
    EXPECT_EQ(CommonFunction::setItemQty(1, 1), 0);
    EXPECT_TRUE(game().item_list.empty());
}

}  // namespace
