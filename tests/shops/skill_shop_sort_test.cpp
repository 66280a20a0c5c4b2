/*
 * Checks the order of the skill shop's sale list at two levels. The first test sorts hand-made
 * rows directly with the shop's comparators. The others open real shops whose sort keys come from
 * the condition stored in the game, then change the order through the sort window and read it back
 * from the shop's rows. The condition has to be set before the shop is created, because the shop
 * takes its keys from it while opening.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/common_function.h"
#include "game/shops/skill_shop_window.h"
#include "tests/shops/shop_fixture.h"

namespace {

using game::CommonFunction;
using game::SkillShopWindow;
using Row = SkillShopWindow::CELL_DATA;
using Numbers = std::vector<int>;

// Four halves with ties on every key, so the number must break them.
std::vector<Row> topRows() {
    // The ties differ by key: 4 and 7 share rarity, date and price, 2 and 3 share rarity and name,
    // 2 and 7 the count, and 4 and 2 the element.
    std::vector<Row> rows(4);
    const struct {
        int no, rare, qty, sell;
        const char *name, *date, *element;
    } tops[] = {
        {4, 1, 2, 25, "疾风王", "2019-08-01 09:00:00", "1"},
        {2, 3, 5, 60, "疾风", "2019-08-02 09:00:00", "1"},
        {7, 1, 5, 25, "火焰", "2019-08-01 09:00:00", "0"},
        {3, 3, 1, 150, "疾风", "2019-07-31 23:59:59", "4"},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].top.no = tops[i].no;
        rows[i].top.rare = tops[i].rare;
        rows[i].top.qty = tops[i].qty;
        rows[i].top.sell_price = tops[i].sell;
        rows[i].top.name = tops[i].name;
        rows[i].top.get_date = tops[i].date;
        rows[i].top.element = tops[i].element;
    }
    return rows;
}

std::vector<Row> bottomRows() {
    std::vector<Row> rows(4);
    const struct {
        int no, value, type, mp, sell;
        const char* category;
        const char* name;
        const char* date;
        int qty;
    } bottoms[] = {
        {5, 40, 19, 3, 60, "特殊", "毒雾", "2019-08-02 09:00:00", 3},
        {1, 60, 0, 0, 25, "物理", "斩", "2019-08-01 09:00:00", 7},
        {9, 40, 6, 4, 150, "", "鼓舞", "2019-07-31 23:59:59", 3},
        {2, 60, 0, 1, 25, "特殊", "弹", "2019-08-01 09:00:00", 1},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].bottom.no = bottoms[i].no;
        // Value and type are lists of which the sort looks at the first entry, so one entry each
        // is enough.
        rows[i].bottom.value = {bottoms[i].value};
        rows[i].bottom.type = {static_cast<game::kSkillType>(bottoms[i].type)};
        rows[i].bottom.mp = bottoms[i].mp;
        rows[i].bottom.sell_price = bottoms[i].sell;
        rows[i].bottom.category = bottoms[i].category;
        rows[i].bottom.name = bottoms[i].name;
        rows[i].bottom.get_date = bottoms[i].date;
        rows[i].bottom.qty = bottoms[i].qty;
        // One rarity for all leaves key 0 nothing to compare, so its expected order is purely by
        // number.
        rows[i].bottom.rare = 2;
    }
    return rows;
}

// The rows come by value, so the caller can sort the same data twice. A stable sort leaves rows
// the comparator calls equal in their input order, which would show a missing tie-break: tops 4
// and 2 share an element and are given as 4, 2, but must come out as 2, 4.
Numbers sorted(std::vector<Row> rows, bool top, int index, bool reverse) {
    std::stable_sort(rows.begin(), rows.end(),
                     SkillShopWindow::sortComparator(top, index, reverse));
    Numbers numbers;
    for (const Row& row : rows) {
        numbers.push_back(top ? row.top.no : row.bottom.no);
    }
    return numbers;
}

struct OrderCase {
    bool top;
    int index;
    Numbers normal;
    Numbers reverse;
};

// Reversing turns the key around but not the tie-break. By rarity the tops run 2, 3 (rarity 3), 4,
// 7 (rarity 1); reversed they run 4, 7, 2, 3 and not 7, 4, 3, 2.
TEST(SkillShopSortOrders, EveryKeyInBothDirectionsWithTiesByNumber) {
    const OrderCase cases[] = {
        {true, 0, {2, 3, 4, 7}, {4, 7, 2, 3}},   // rarity, higher first
        {true, 1, {7, 2, 3, 4}, {4, 2, 3, 7}},   // name bytes; "疾风" before "疾风王"
        {true, 2, {2, 4, 7, 3}, {3, 4, 7, 2}},   // latest acquisition first
        {true, 3, {2, 7, 4, 3}, {3, 4, 2, 7}},   // count, higher first
        {true, 4, {7, 2, 4, 3}, {3, 2, 4, 7}},   // element code, ascending
        {true, 5, {3, 2, 4, 7}, {4, 7, 2, 3}},   // sell price, higher first
        {false, 0, {1, 2, 5, 9}, {1, 2, 5, 9}},  // all of one rarity: by number
        {false, 1, {2, 1, 5, 9}, {9, 5, 1, 2}},  // name bytes
        {false, 2, {5, 1, 2, 9}, {9, 1, 2, 5}},  // latest acquisition first
        {false, 3, {1, 5, 9, 2}, {2, 5, 9, 1}},  // count, higher first
        {false, 4, {1, 2, 5, 9}, {5, 9, 1, 2}},  // first value, higher first
        {false, 5, {1, 2, 9, 5}, {5, 9, 1, 2}},  // first type, lower first
        {false, 6, {9, 1, 2, 5}, {2, 5, 1, 9}},  // category text, ascending
        {false, 7, {9, 5, 2, 1}, {1, 2, 5, 9}},  // SP cost, higher first
        {false, 8, {9, 5, 1, 2}, {1, 2, 5, 9}},  // sell price, higher first
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE((c.top ? "top key " : "bottom key ") + std::to_string(c.index));
        const auto rows = c.top ? topRows() : bottomRows();
        EXPECT_EQ(sorted(rows, c.top, c.index, false), c.normal);
        EXPECT_EQ(sorted(rows, c.top, c.index, true), c.reverse);
    }
    // Tops have keys 0 to 5 and bottoms 0 to 8. An index past the end gives a null comparator,
    // which must not be handed to a sort.
    EXPECT_EQ(SkillShopWindow::sortComparator(true, 6, false), nullptr);
    EXPECT_EQ(SkillShopWindow::sortComparator(false, 9, false), nullptr);
}

class SkillShopSort : public shoptest::ShopTest {
  protected:
    // Owned tops 1 (rarity 1, the hero's), 9 (rarity 7) and 4 (rarity 2), listed for sale.
    SkillShopWindow* openSale(const std::string& condition) {
        game().status_sort_skill_condition = condition;
        // The hero's top 1 comes first in the owned list, so the owned order is 1, 9, 4. That
        // differs from rarity in both directions (9, 4, 1 and 1, 4, 9), so a test can tell which
        // order was used.
        for (int no : {9, 4, 1}) {
            CommonFunction::setSkillQty(no, 1, true);
        }
        SkillShopWindow* shop = open(SkillShopWindow::create(nullptr, {{1, 1}}));
        tapItem(barButton(shop, 2));
        return shop;
    }
    static Numbers tops(const SkillShopWindow* shop) {
        Numbers numbers;
        for (const Row& row : shop->getRows()) {
            numbers.push_back(row.top.no);
        }
        return numbers;
    }
    engine::Node* sortWindow(SkillShopWindow* shop) {
        return shop->getChildByTag(SkillShopWindow::kTagSortWindow);
    }
    // The options are children tagged from 6 upwards, so key 1 has tag 7. The sort window must be
    // open.
    engine::Color3B optionColor(SkillShopWindow* shop, int index) {
        return sortWindow(shop)->getChildByTag(index + 6)->getColor();
    }
};

// The condition holds a key and a flag for the tops, then the same for the bottoms, parted by
// ##:##. The cases show that blanks and line ends are dropped, a flag of 2 reverses like 1, a
// missing flag means normal order and a third part is ignored. With a single part neither kind
// gets a key.
TEST_F(SkillShopSort, TheStoredConditionIsReadForBothKinds) {
    struct {
        const char* condition;
        const char* top;
        bool topReverse;
        const char* bottom;
        bool bottomReverse;
    } cases[] = {
        {"稀有度:1##:##威力:0", "稀有度", true, "威力", false},
        {" 个数 : 0 ##:## 分类:2\n", "个数", false, "分类", true},
        {"价格##:##效果:1##:##稀有度:0", "价格", false, "效果", true},
        {"稀有度:1", "", false, "", false},
        {"", "", false, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        game().status_sort_skill_condition = c.condition;
        SkillShopWindow* shop = open(SkillShopWindow::create(nullptr, {}));
        EXPECT_EQ(shop->getTopSortKey(), c.top);
        EXPECT_EQ(shop->isTopSortReverse(), c.topReverse);
        EXPECT_EQ(shop->getBottomSortKey(), c.bottom);
        EXPECT_EQ(shop->isBottomSortReverse(), c.bottomReverse);
    }
}

TEST_F(SkillShopSort, TheSaleListFollowsTheStoredConditionOrTheOwnedOrder) {
    EXPECT_EQ(tops(openSale("稀有度:0##:##稀有度:0")), (Numbers{9, 4, 1}));
    // A new game takes away the copies and the shop of the previous check, so the owned order
    // starts from the hero's top again.
    SetUp();
    EXPECT_EQ(tops(openSale("稀有度:1##:##稀有度:0")), (Numbers{1, 4, 9}));
    SetUp();
    EXPECT_EQ(tops(openSale("")), (Numbers{1, 9, 4}));
    SetUp();
    EXPECT_EQ(tops(openSale("威力:0##:##威力:0")), (Numbers{1, 9, 4}));  // no key of the tops
}

TEST_F(SkillShopSort, TouchingTheCurrentKeyReversesAndAnotherKeySortsNormally) {
    SkillShopWindow* shop = openSale("稀有度:0##:##稀有度:0");
    tapItem(barButton(shop, 4));
    ASSERT_NE(sortWindow(shop), nullptr);
    // Yellow marks the current key in normal order, the blue further down the same key reversed,
    // and white a key not in use.
    EXPECT_EQ(optionColor(shop, 0), engine::Color3B(254, 219, 24));
    EXPECT_EQ(optionColor(shop, 1), engine::Color3B::WHITE);

    ASSERT_TRUE(host.tapLabel("稀有度"));
    host.stepFrames(1);
    EXPECT_EQ(tops(shop), (Numbers{1, 4, 9}));
    EXPECT_EQ(optionColor(shop, 0), engine::Color3B(152, 184, 228));
    ASSERT_TRUE(host.tapLabel("稀有度"));
    host.stepFrames(1);
    EXPECT_EQ(tops(shop), (Numbers{9, 4, 1}));

    ASSERT_TRUE(host.tapLabel("首字母"));  // 圣光, 混沌, 火焰 in byte order
    host.stepFrames(1);
    EXPECT_EQ(shop->getTopSortKey(), "首字母");
    EXPECT_FALSE(shop->isTopSortReverse());
    EXPECT_EQ(optionColor(shop, 0), engine::Color3B::WHITE);
    EXPECT_EQ(optionColor(shop, 1), engine::Color3B(254, 219, 24));
    EXPECT_EQ(tops(shop), (Numbers{4, 9, 1}));
    EXPECT_NE(sortWindow(shop), nullptr);  // choosing leaves it open
    EXPECT_EQ(game().status_sort_skill_condition, "稀有度:0##:##稀有度:0");  // not written back
}

TEST_F(SkillShopSort, TheVeilAndTheCloseBoxCloseTheWindowButTheWindowItselfDoesNot) {
    SkillShopWindow* shop = openSale("");
    engine::Node* sortPicture =
        shop->getBar()->getContentNode()->getChildByTag(SkillShopWindow::kTagSortPicture);
    tapItem(barButton(shop, 4));
    EXPECT_EQ(sortPicture->getColor(), engine::Color3B(254, 219, 24));
    // The window has to keep this touch to itself; if it fell through to the veil, the window
    // would close.
    host.tap(160, 120);  // inside the window, away from the options
    host.stepFrames(1);
    ASSERT_NE(sortWindow(shop), nullptr);
    const int cancels = plays("cancel");
    host.tap(160, 420);  // the veil above the window
    host.stepFrames(1);
    EXPECT_EQ(sortWindow(shop), nullptr);
    EXPECT_EQ(plays("cancel"), cancels + 1);
    EXPECT_EQ(sortPicture->getColor(), engine::Color3B::WHITE);

    tapItem(barButton(shop, 4));
    ASSERT_TRUE(host.tapLabel("×"));
    host.stepFrames(1);
    EXPECT_EQ(sortWindow(shop), nullptr);
}

TEST_F(SkillShopSort, SortingByAcquisitionPutsTheLatestHalfFirst) {
    SkillShopWindow* shop = openSale("获得时间:0##:##稀有度:0");
    EXPECT_EQ(tops(shop), (Numbers{1, 4, 9}));  // bought at the same moment: by number
    // This changes the game's data, while the shop still holds the rows it built earlier.
    // setCellData builds them anew for the sale view of the tops and sorts them: 9 now leads, and
    // 1 and 4 still tie and stay in number order.
    for (auto& half : game().skill_top_list) {
        if (half.no == 9) {
            half.get_date = "2999-01-01 00:00:00";
        }
    }
    shop->setCellData(false, true);
    EXPECT_EQ(tops(shop), (Numbers{9, 1, 4}));
}

}  // namespace
