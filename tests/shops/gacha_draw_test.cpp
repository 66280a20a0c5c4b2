/*
 * Checks how the machine turns random numbers into halves and what a draw does to money, owned
 * halves and the save. Rates are pairs of rarity and percentage; a roll against their total weight
 * picks the rarity, and a further random number picks a half of that rarity. Tests that need a
 * certain result pin the random numbers, which are used up in that order, first for the top and
 * then for the bottom. The other tests check only what holds for every roll.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/common_function.h"
#include "tests/shops/gacha_fixture.h"

namespace {

using gachatest::kFieldRates;
using gachatest::kPremiumRates;
using game::CommonFunction;
using game::GachaWindow;

using Rates = std::vector<std::vector<float>>;

// One roll: the rates, the raw random number, the expected total weight and the expected rarity.
// The name becomes part of the test's name, so it has to be unique and made of characters that
// GoogleTest accepts.
struct RollCase {
    const char* name;
    Rates rates;
    uint32_t random;
    int total;
    int rarity;
};

class GachaRoll : public gachatest::GachaTest, public ::testing::WithParamInterface<RollCase> {};

// Weights are hundredths of a percent, so 100 percent counts 10000 and 0.004 counts 0. The premium
// rates add up to 11875, which is why the roll is taken against the real total and not against
// 10000.
TEST_P(GachaRoll, TheRarityIsTheFirstEntryWhoseRunningSumPassesTheRoll) {
    const RollCase& c = GetParam();
    EXPECT_EQ(GachaWindow::totalWeight(c.rates), c.total);
    pinRandom({c.random});
    EXPECT_EQ(GachaWindow::rollRarity(c.rates, GachaWindow::totalWeight(c.rates)), c.rarity);
}

// A running sum must be greater than the roll, not equal to it: 2499 still gives rarity 4, while
// 2500 gives 5. The random number 14375 leaves 2500 modulo 11875 and so gives 5 as well. A total
// of 0 must be caught before the modulo, and the answer is then 1.
INSTANTIATE_TEST_SUITE_P(
    Rates, GachaRoll,
    ::testing::Values(RollCase{"SingleEntryAlways", {{5, 100}}, 123456789, 10000, 5},
                      RollCase{
                          "WeightBelowAHundredthCountsNothing", {{3, 0.004f}, {5, 10}}, 0, 1000, 5},
                      RollCase{"AHundredthCountsOne", {{1, 0.01f}, {2, 1}}, 0, 101, 1},
                      RollCase{"PremiumFirstBand", kPremiumRates, 2499, 11875, 4},
                      RollCase{"PremiumSecondBandStartsAt2500", kPremiumRates, 2500, 11875, 5},
                      RollCase{"PremiumThirdBand", kPremiumRates, 7500, 11875, 6},
                      RollCase{"PremiumTwelveAndAHalfPercent", kPremiumRates, 11249, 11875, 7},
                      RollCase{"PremiumLastBand", kPremiumRates, 11874, 11875, 8},
                      RollCase{"RollTakenModuloTheTotal", kPremiumRates, 11875 + 2500, 11875, 5},
                      RollCase{"EmptyListGivesOne", {}, 7, 0, 1},
                      RollCase{"ZeroTotalGivesOne", {{4, 0}}, 7, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

class GachaDraw : public gachatest::GachaTest {};

TEST_F(GachaDraw, TheTablesHoldEveryMasterHalfByRarityWithItsKeyItemFlag) {
    GachaWindow* machine = openMachine();
    const auto& tops = machine->getTopTable();
    const auto& bottoms = machine->getBottomTable();
    ASSERT_EQ(tops.size(), 10u);
    ASSERT_EQ(bottoms.size(), 20u);
    // Starts at 1 because each row is compared with the one before it. A row holds the rarity, the
    // number and the key item flag, in that order.
    for (size_t i = 1; i < tops.size(); ++i) {
        EXPECT_LE(tops[i - 1][0], tops[i][0]);
    }
    std::vector<int> keyItems;
    for (const auto* table : {&tops, &bottoms}) {
        for (const auto& row : *table) {
            if (row[2] == 1) {
                keyItems.push_back(row[1]);
            }
        }
    }
    EXPECT_EQ(keyItems, (std::vector<int>{10, 19, 20}));
}

TEST_F(GachaDraw, KeyItemsAreNeverDrawnAndAnEmptyRarityFallsBackToNumberOne) {
    GachaWindow* machine = openMachine();
    // Rarity 8 holds only key items: ten empty attempts.
    pinRandom({0});
    EXPECT_EQ(GachaWindow::chooseHalf(machine->getTopTable(), {{8, 100}}, 10000), 1);
    EXPECT_EQ(GachaWindow::chooseHalf(machine->getBottomTable(), {{8, 100}}, 10000), 1);
    // An empty rarity (9) is rolled again; the second roll finds rarity 1 (tops 1, 2, 3).
    pinRandom({0, 9999, 1});
    // Trace: the roll 0 falls to rarity 9, which has no halves, so it costs one random number and
    // no pick. The roll 9999 lands in the second half of the range, rarity 1, and the last number,
    // 1, picks index 1 of the tops 1, 2, 3, which is 2.
    EXPECT_EQ(GachaWindow::chooseHalf(machine->getTopTable(), {{9, 50}, {1, 50}}, 10000), 2);
}

TEST_F(GachaDraw, ASeriesOfTenIsPaidInOneSumAddsTwentyHalvesAndIsSaved) {
    game().money = 1050;
    GachaWindow* machine = openMachine();
    int tops = 0;
    int bottoms = 0;
    for (const auto& t : game().skill_top_list) tops += t.qty;
    for (const auto& b : game().skill_bottom_list) bottoms += b.qty;
    draw(machine, 10);
    // Ten draws at 100 each take 1000 from the 1050.
    EXPECT_EQ(game().money, 50);
    EXPECT_EQ(machine->getPendingCount(), 0);
    ASSERT_EQ(machine->getResults().size(), 10u);
    // Subtracting the new quantities from the old ones leaves minus the gain, hence the sign in
    // the checks below.
    for (const auto& t : game().skill_top_list) tops -= t.qty;
    for (const auto& b : game().skill_bottom_list) bottoms -= b.qty;
    EXPECT_EQ(-tops, 10);
    EXPECT_EQ(-bottoms, 10);
    for (const auto& result : machine->getResults()) {
        // The search result is used without a check for the end of the list, because a drawn top
        // must have been added to the owned ones by now.
        const auto& top = *std::find_if(game().skill_top_list.begin(), game().skill_top_list.end(),
                                        [&](const auto& t) { return t.no == result[0]; });
        EXPECT_GE(top.rare, 1);
        EXPECT_LE(top.rare, 3);
    }
    EXPECT_EQ(host.querySlot(1, "SELECT money FROM table_save WHERE no = 0"),
              (testing_support::TestHost::Rows{{"50"}}));
    // The same sum has to be found in both slot 0 and slot 1, so a draw that wrote only one of
    // them would fail.
    EXPECT_EQ(host.querySlot(0, "SELECT money FROM table_save WHERE no = 0"),
              (testing_support::TestHost::Rows{{"50"}}));
}

// Which halves already have an owned entry before the draw, and the flag expected in the result: 1
// as soon as either half is missing.
struct NewCase {
    const char* name;
    bool topOwned;
    bool bottomOwned;
    int newFlag;
};

class GachaNewMark : public gachatest::GachaTest, public ::testing::WithParamInterface<NewCase> {};

// Draws top 3 and bottom 1: rarity 1, then the third top and the first bottom of rarity 1.
TEST_P(GachaNewMark, AHalfIsNewOnlyWhenItHadNoOwnedEntryEvenWithEveryCopyEquipped) {
    const NewCase& c = GetParam();
    game().skill_top_list.clear();
    game().skill_bottom_list.clear();
    // Adding one and taking it away leaves an entry with quantity 0. Being new depends on the
    // entry and not on the quantity, so a top whose copies are all in use is not new.
    if (c.topOwned) {
        CommonFunction::setSkillQty(3, 1, true);
        CommonFunction::setSkillQty(3, -1, true);  // owned, none left unequipped
    }
    if (c.bottomOwned) {
        CommonFunction::setSkillQty(1, 0, false);
    }
    game().money = 100;
    GachaWindow* machine = openMachine();
    // The numbers are the rarity roll and index 2 for the top, then the rarity roll and index 0
    // for the bottom.
    pinRandom({0, 2, 0, 0});
    draw(machine, 1);
    ASSERT_EQ(machine->getResults().size(), 1u);
    EXPECT_EQ(machine->getResults()[0], (std::vector<int>{3, 1, c.newFlag}));
    EXPECT_EQ(ownedTop(3), 1);
    EXPECT_EQ(ownedBottom(1), 1);
}

INSTANTIATE_TEST_SUITE_P(Owned, GachaNewMark,
                         ::testing::Values(NewCase{"BothOwned", true, true, 0},
                                           NewCase{"TopNotOwned", false, true, 1},
                                           NewCase{"BottomNotOwned", true, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GachaDraw, ACountOf999StaysAt999) {
    CommonFunction::setSkillQty(3, 999, true);
    game().money = 100;
    GachaWindow* machine = openMachine();
    // The same four numbers as in the test above, so the draw is certain to hit top 3, which is
    // already at the limit.
    pinRandom({0, 2, 0, 0});
    draw(machine, 1);
    EXPECT_EQ(ownedTop(3), 999);
}

TEST_F(GachaDraw, ThePremiumMachineSpendsPremiumCurrencyOnly) {
    game().money = 500;
    game().rare_money = 12;
    // Two draws at a price of 5 take 10 of the 12, leaving 2, and the ordinary money stays as it
    // was.
    GachaWindow* machine = openMachine(true, 5, kPremiumRates);
    draw(machine, 2);
    EXPECT_EQ(game().rare_money, 2);
    EXPECT_EQ(game().money, 500);
    for (const auto& result : machine->getResults()) {
        // A result holds only numbers, so the rarity is looked up in the owned tops. The premium
        // rates begin at rarity 4, and top 10 is a key item that must not come up.
        for (const auto& t : game().skill_top_list) {
            if (t.no == result[0]) {
                EXPECT_GE(t.rare, 4);
                EXPECT_NE(t.no, 10);
            }
        }
    }
}

}  // namespace
