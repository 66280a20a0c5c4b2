/*
 * Drives the item shop's quantity panel with taps and reads back its count, total and button
 * states. openOn opens a shop, switches it to selling if asked and taps a row; the fixture's
 * helpers then find the panel's parts by tag. Money and owned items live in the shared game state
 * and are set before the shop opens. The later tests watch how the list moves as the panel opens,
 * closes or changes rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/common_function.h"
#include "game/shops/item_shop_window.h"
#include "tests/shops/shop_fixture.h"

namespace {

using game::CommonFunction;
using game::ItemShopWindow;
using game::ShopWindow;

class QuantityPanel : public shoptest::ShopTest {
  protected:
    // The item shop on items 1 (10 G, sells for 5), 11 (key item) and 12 (sells for 0).
    ItemShopWindow* openOn(bool buy, int row) {
        ItemShopWindow* shop = open(ItemShopWindow::create(nullptr, {1, 11, 12}));
        if (!buy) {
            tapItem(barButton(shop, 2));
        }
        tapRow(shop, row);
        return shop;
    }
    // A cell's local origin is its lower left corner and y grows upwards, so this is the row's
    // lower edge. The row must be in view to have a cell.
    float rowBottomOnScreen(ShopWindow* shop, int row) {
        return cell(shop, row)->convertToWorldSpace(engine::Vec2(0, 0)).y;
    }
};

struct PanelCase {
    const char* what;
    bool buy;
    int money;
    int owned1;  // owned count of item 1
    int row;
    int plusTaps;
    const char* qty;
    const char* total;
    bool plus;
    bool minus;
    bool confirm;
};

// Item 1 costs 10 G, so 30 G buy three: two taps reach x3 and plus goes out. Owning 997 leaves
// room for two up to 999, although 5000 G would buy more. Selling pays 5 G a copy up to 999999999:
// from 999999997 the total is cut to 2 G, and a second copy would add nothing. At the cap item 1
// cannot be sold, but item 12, worth 0 G, still can.
TEST_F(QuantityPanel, ButtonsFollowTheMoneyTheLimitAndTheMoneyCap) {
    const PanelCase cases[] = {
        {"money for exactly one", true, 10, 0, 0, 0, "x1", "10G", false, false, true},
        {"money for less than one", true, 9, 0, 0, 0, "x1", "10G", false, false, false},
        {"money for three, two more taps", true, 30, 0, 0, 2, "x3", "30G", false, true, true},
        {"already 999 owned", true, 5000, 999, 0, 0, "x1", "10G", false, false, false},
        {"997 owned: two more", true, 5000, 997, 0, 1, "x2", "20G", false, true, true},
        {"selling at the money cap", false, 999999999, 3, 0, 0, "x1", "0G", false, false, false},
        {"selling near the cap", false, 999999997, 3, 0, 0, "x1", "2G", false, false, true},
        {"selling onto the cap exactly", false, 999999994, 3, 0, 0, "x1", "5G", false, false, true},
        {"selling two of three", false, 0, 3, 0, 1, "x2", "10G", true, true, true},
        {"selling all that is owned", false, 0, 2, 0, 1, "x2", "10G", false, true, true},
        {"key item", false, 0, 1, 1, 0, "x1", "---", false, false, false},
        {"sell price 0 at the cap", false, 999999999, 1, 2, 0, "x1", "0G", false, false, true},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest has run SetUp once before the body; running it again gives each case a new game
        // and an empty scene, so nothing carries over.
        SetUp();
        game().money = c.money;
        if (c.owned1 > 0) {
            CommonFunction::setItemQty(1, c.owned1);
        }
        // The selling cases all own item 1 as well, so their rows stand as 1, 11, 12 and row 1 is
        // the key item.
        CommonFunction::setItemQty(11, 1);
        CommonFunction::setItemQty(12, 1);
        ItemShopWindow* shop = openOn(c.buy, c.row);
        // qtyText and totalText go straight through the panel's window, so the test stops here if
        // the tap opened none.
        ASSERT_NE(shop->getQtyWindow(), nullptr);
        for (int i = 0; i < c.plusTaps; ++i) {
            tapItem(plus(shop));
        }
        EXPECT_EQ(qtyText(shop), c.qty);
        EXPECT_EQ(totalText(shop), c.total);
        EXPECT_EQ(plus(shop)->isEnabled(), c.plus);
        EXPECT_EQ(minus(shop)->isEnabled(), c.minus);
        EXPECT_EQ(confirm(shop)->isEnabled(), c.confirm);
        game().item_list.clear();
    }
}

TEST_F(QuantityPanel, ThePanelsCoverLightsUpWhilePressedAndKeepsTheTouch) {
    game().money = 100;
    ItemShopWindow* shop = openOn(true, 0);
    engine::Node* panel = shop->getPanel()->getChildByTag(ShopWindow::kTagQtyWindow);
    ASSERT_NE(panel, nullptr);
    const engine::Rect box = testing_support::TestHost::worldBoundingBox(panel);
    // Left of the count, above the choice bar: only the cover lies there.
    const engine::Vec2 at(box.getMinX() + box.size.width * 0.35f,
                          box.getMinY() + ShopWindow::kQtyChoiceHeight + 6);
    // The helper compares one pixel before and during the press: a channel of 100 has to rise to
    // about 177, halfway to 255.
    EXPECT_TRUE(flashesWhileHeld(at, "quantity_cover_pressed.png"));
    EXPECT_EQ(shop->getSelectedItemNo(), 1);
}

TEST_F(QuantityPanel, ASaleNearTheCapPaysOnlyWhatFitsUnderIt) {
    game().money = 999999997;
    CommonFunction::setItemQty(1, 3);
    ItemShopWindow* shop = openOn(false, 0);
    tapItem(confirm(shop));
    EXPECT_EQ(game().money, 999999999);
    EXPECT_EQ(game().item_list[0].qty, 2);
}

TEST_F(QuantityPanel, HoldingPlusCountsUpUntilTheMoneyStopsIt) {
    game().money = 50;
    ItemShopWindow* shop = openOn(true, 0);
    const int before = plays("decision");
    host.pressAndHold(host.worldBoundingBox(plus(shop)).origin + engine::Vec2(4, 4), 120);
    host.stepFrames(1);
    // 50 G at 10 G each allow five, and from x1 that takes four steps, hence the four sounds
    // below.
    EXPECT_EQ(qtyText(shop), "x5");
    EXPECT_EQ(totalText(shop), "50G");
    EXPECT_FALSE(plus(shop)->isEnabled());
    EXPECT_EQ(plays("decision") - before, 4);  // one per step, none once it stopped

    tapItem(minus(shop));
    EXPECT_EQ(qtyText(shop), "x4");
    EXPECT_TRUE(plus(shop)->isEnabled());
}

TEST_F(QuantityPanel, GivingUpSoundsCancelClosesThePanelAndAsksAgain) {
    ItemShopWindow* shop = openOn(true, 0);
    ASSERT_EQ(countText(shop, ShopWindow::kTagCountA), "x0");
    const int cancels = plays("cancel");
    ASSERT_TRUE(host.tapLabel("放弃"));
    host.stepFrames(1);
    EXPECT_EQ(plays("cancel"), cancels + 1);
    EXPECT_EQ(shop->getQtyWindow(), nullptr);
    EXPECT_EQ(shop->getSelectedRow(), -1);
    EXPECT_EQ(shop->getSelectedItemNo(), -1);
    EXPECT_EQ(shop->getDescriptionText(), "要买什么呢？");
    EXPECT_EQ(shop->getTableView()->getViewSize().height, shop->getListHeight());
}

TEST_F(QuantityPanel, TheListShortensAboveThePanelAndClosingKeepsTheRowsInPlace) {
    // Twelve rows of 46 points in a list of 284: the lower rows start out of view.
    std::vector<int> numbers;
    for (int no = 1; no <= 12; ++no) {
        numbers.push_back(no);
    }
    ItemShopWindow* shop = open(ItemShopWindow::create(nullptr, numbers));
    const float listTopOnScreen = rowBottomOnScreen(shop, 0) + 46;
    const float panelTop = 100 + ShopWindow::kQtyPanelHeight;

    // Row 4 ends 5 * 46 = 230 points below the list's top, but the shortened list shows 190, so
    // the content moves up by 40.
    tapRow(shop, 4);  // its lower edge would sink under the panel: it rests on the panel
    EXPECT_FLOAT_EQ(rowBottomOnScreen(shop, 4), panelTop);
    EXPECT_FLOAT_EQ(shop->getTableView()->getViewSize().height, 190);
    ASSERT_TRUE(host.tapLabel("放弃"));
    host.stepFrames(1);
    // The list gets its 94 points back at the lower end; the offset has to make up for them or the
    // rows would jump.
    EXPECT_FLOAT_EQ(rowBottomOnScreen(shop, 4), panelTop);
    EXPECT_FLOAT_EQ(shop->getTableView()->getViewSize().height, shop->getListHeight());

    // The content is 12 * 46 = 552 high and placed by its lower edge, so an offset of 284 - 552 =
    // -268 shows row 0 at the top.
    shop->getTableView()->setContentOffset(engine::Vec2(0, 284 - 46 * 12));
    tapRow(shop, 0);  // well above the panel: the rows keep their place
    EXPECT_FLOAT_EQ(rowBottomOnScreen(shop, 0) + 46, listTopOnScreen);
}

TEST_F(QuantityPanel, TouchingAnotherRowOpensAFreshPanelAtOne) {
    game().money = 100;
    ItemShopWindow* shop = open(ItemShopWindow::create(nullptr, {1, 2}));
    tapRow(shop, 0);
    tapItem(plus(shop));
    ASSERT_EQ(qtyText(shop), "x2");
    tapRow(shop, 1);
    EXPECT_EQ(shop->getSelectedItemNo(), 2);
    EXPECT_EQ(qtyText(shop), "x1");
    EXPECT_EQ(totalText(shop), "30G");
    ASSERT_NE(cell(shop, 1), nullptr);  // both rows still show above the panel
    EXPECT_GE(rowBottomOnScreen(shop, 1), 100 + ShopWindow::kQtyPanelHeight);
}

}  // namespace
