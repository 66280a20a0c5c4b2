/*
 * Runs the item shop through buying, selling and changing the mode, with taps on its rows, bar and
 * quantity panel. Touching a row selects it, shows its description and owned count and opens the
 * panel; confirming moves the money and the items, closes the panel and clears the selection. The
 * bar's buttons are numbered 0 for leaving, 1 for buying and 2 for selling. Quantities are set
 * before the shop opens, through the same game state that the checks read afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/menu.h"
#include "game/core/common_function.h"
#include "game/shops/item_shop_window.h"
#include "tests/shops/shop_fixture.h"

namespace {

using game::CommonFunction;
using game::ItemShopWindow;
using game::ShopWindow;

// Adds look-ups by item number and by row. The two differ: rows count from 0 in the order shown,
// which changes with the mode.
class ItemShop : public shoptest::ShopTest {
  protected:
    // Passes null as the first argument, so the shop has nobody to remove it when the player
    // leaves.
    ItemShopWindow* openShop(const std::vector<int>& numbers) {
        return open(ItemShopWindow::create(nullptr, numbers));
    }
    static std::vector<int> rowNumbers(const ItemShopWindow* shop) {
        std::vector<int> numbers;
        for (const auto& row : shop->getRows()) {
            numbers.push_back(row.no);
        }
        return numbers;
    }
    std::string rowText(ItemShopWindow* shop, int row, int tag) {
        return text(child(cell(shop, row), {tag}));
    }
    int owned(int no) {
        for (const auto& item : app().current_game_set.item_list) {
            if (item.no == no) {
                return item.qty;
            }
        }
        // -1 means that the item has no entry at all, whereas 0 means an entry with none left, as
        // after selling the last one.
        return -1;
    }
};

TEST_F(ItemShop, TheStockComesInNumberOrderWithBuyPricesAndWithoutNumbersTheMasterLacks) {
    // Given out of order and with 77, which the master does not have: the rows come out as 1, 2,
    // 3, with no gap or error for 77.
    ItemShopWindow* shop = openShop({3, 1, 2, 77});
    EXPECT_EQ(rowNumbers(shop), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(rowText(shop, 0, ShopWindow::kTagRowName), "药草");
    EXPECT_EQ(rowText(shop, 0, ShopWindow::kTagRowPrice), "10G");
    EXPECT_EQ(rowText(shop, 2, ShopWindow::kTagRowPrice), "100G");
    EXPECT_EQ(shop->getDescriptionText(), "欢迎光临");
    EXPECT_TRUE(shop->isBuyMode());
}

TEST_F(ItemShop, TheSaleListShowsOwnedItemsWithSellPricesAndKeyItemsAsUnsellable) {
    // The second argument is a change, not the new quantity: adding 1 and then -1 for item 2
    // leaves its entry at 0, and the sale list must skip it.
    CommonFunction::setItemQty(3, 2);
    CommonFunction::setItemQty(1, 1);
    CommonFunction::setItemQty(2, 1);
    CommonFunction::setItemQty(2, -1);  // owned once, none left
    CommonFunction::setItemQty(11, 1);
    ItemShopWindow* shop = openShop({1});
    tapItem(barButton(shop, 2));
    EXPECT_FALSE(shop->isBuyMode());
    EXPECT_EQ(rowNumbers(shop), (std::vector<int>{1, 3, 11}));
    EXPECT_EQ(rowText(shop, 0, ShopWindow::kTagRowPrice), "5G");
    // Item 11 is listed although it cannot be sold, with dashes in place of a price.
    EXPECT_EQ(rowText(shop, 2, ShopWindow::kTagRowPrice), "---");

    tapRow(shop, 2);  // the key item: its panel allows nothing
    EXPECT_EQ(totalText(shop), "---");
    EXPECT_FALSE(plus(shop)->isEnabled());
    EXPECT_FALSE(minus(shop)->isEnabled());
    EXPECT_FALSE(confirm(shop)->isEnabled());
}

TEST_F(ItemShop, TouchingARowShowsItsDescriptionAndOwnedCountInEitherMode) {
    CommonFunction::setItemQty(1, 7);
    ItemShopWindow* shop = openShop({1, 2});
    // No row is selected yet, so the count is 0 although 7 of item 1 are owned.
    EXPECT_EQ(countText(shop, ShopWindow::kTagCountA), "x0");
    tapRow(shop, 0);
    EXPECT_EQ(shop->getSelectedItemNo(), 1);
    EXPECT_EQ(shop->getDescriptionText(), "回复少量ＨＰ。");
    EXPECT_EQ(countText(shop, ShopWindow::kTagCountA), "x7");
    // The touched row takes the highlight colour and the other keeps the plain one.
    EXPECT_EQ(cell(shop, 0)->getChildByTag(ShopWindow::kTagRowBackground)->getColor(),
              engine::Color3B(254, 219, 24));
    EXPECT_EQ(cell(shop, 1)->getChildByTag(ShopWindow::kTagRowBackground)->getColor(),
              engine::Color3B(255, 233, 212));

    tapItem(barButton(shop, 2));
    tapRow(shop, 0);
    EXPECT_EQ(countText(shop, ShopWindow::kTagCountA), "x7");
}

TEST_F(ItemShop, BuyingTakesTheMoneyAddsTheItemsAndThanksTheBuyer) {
    game().money = 100;
    ItemShopWindow* shop = openShop({1, 2});
    tapRow(shop, 0);
    // The panel starts at one, so a single tap makes two: 2 times 10G is 20G, and 100 less 20
    // leaves 80.
    tapItem(plus(shop));
    EXPECT_EQ(qtyText(shop), "x2");
    EXPECT_EQ(totalText(shop), "20G");
    tapItem(confirm(shop));
    EXPECT_EQ(game().money, 80);
    EXPECT_EQ(owned(1), 2);
    EXPECT_EQ(moneyText(shop), "80G");
    EXPECT_EQ(shop->getDescriptionText(), "感谢您的消费。");
    EXPECT_EQ(shop->getQtyWindow(), nullptr);
    // -1 stands for no selection. The stock itself is not used up by buying, so both rows remain.
    EXPECT_EQ(shop->getSelectedRow(), -1);
    EXPECT_EQ(rowNumbers(shop), (std::vector<int>{1, 2}));
    EXPECT_EQ(shop->getRows()[0].qty, 2);  // the stock row carries the new count
}

TEST_F(ItemShop, SellingTheLastOneRemovesItsRowAndThanksTheSeller) {
    game().money = 0;
    CommonFunction::setItemQty(1, 1);
    CommonFunction::setItemQty(3, 1);
    ItemShopWindow* shop = openShop({1});
    tapItem(barButton(shop, 2));
    tapRow(shop, 0);
    EXPECT_EQ(totalText(shop), "5G");
    tapItem(confirm(shop));
    EXPECT_EQ(game().money, 5);
    // The entry stays in the item list with quantity 0; it is the sale list that leaves it out, so
    // row 0 is item 3 from now on.
    EXPECT_EQ(owned(1), 0);
    EXPECT_EQ(rowNumbers(shop), (std::vector<int>{3}));
    EXPECT_EQ(shop->getDescriptionText(), "感谢您的光顾。");
}

TEST_F(ItemShop, AnItemOwned999TimesCanBeTouchedButNotBought) {
    game().money = 1000;
    // 999 is the most that can be owned. The money would pay for the item at 10G, so the limit is
    // what disables both buttons, while the panel still opens and shows one.
    CommonFunction::setItemQty(1, 999);
    ItemShopWindow* shop = openShop({1});
    tapRow(shop, 0);
    ASSERT_NE(shop->getQtyWindow(), nullptr);
    EXPECT_EQ(qtyText(shop), "x1");
    EXPECT_FALSE(plus(shop)->isEnabled());
    EXPECT_FALSE(confirm(shop)->isEnabled());
}

TEST_F(ItemShop, ChangingTheModeClosesThePanelAndTintsTheModePictures) {
    ItemShopWindow* shop = openShop({1});
    tapRow(shop, 0);
    ASSERT_NE(shop->getQtyWindow(), nullptr);
    const int decisions = plays("decision");
    tapItem(barButton(shop, 2));
    EXPECT_EQ(plays("decision"), decisions + 1);
    // A panel left open would still hold a quantity and total from the other mode.
    EXPECT_EQ(shop->getQtyWindow(), nullptr);
    EXPECT_EQ(shop->getDescriptionText(), "要卖什么呢？");
    engine::Node* content = shop->getBar()->getContentNode();
    EXPECT_EQ(content->getChildByTag(ShopWindow::kTagSellPicture)->getColor(),
              engine::Color3B(254, 219, 24));
    EXPECT_EQ(content->getChildByTag(ShopWindow::kTagBuyPicture)->getColor(),
              engine::Color3B::WHITE);
    // Going back to buying gives a different line from the welcome shown when the shop opens.
    tapItem(barButton(shop, 1));
    EXPECT_EQ(shop->getDescriptionText(), "要买什么呢？");
    EXPECT_EQ(content->getChildByTag(ShopWindow::kTagBuyPicture)->getColor(),
              engine::Color3B(254, 219, 24));
}

TEST_F(ItemShop, EveryTouchStopsAtTheShopAndLeavingOutsideTheFieldOnlySoundsCancel) {
    // Captured by reference in the call-back, so it has to outlive the taps below.
    int behind = 0;
    engine::MenuItem* under = engine::MenuItem::create(engine::Node::create(), nullptr,
                                                       [&behind](engine::MenuItem*) { ++behind; });
    // Covers the whole 320 by 480 screen behind the shop, so a touch that the shop lets through
    // anywhere would be counted.
    under->setContentSize(engine::Size(320, 480));
    under->setPosition(160, 240);
    host.scene()->addChild(engine::Menu::create(under), 0);
    ItemShopWindow* shop = openShop({1});
    host.tap(160, 20);  // below the bar, where the field's menu bar lies
    host.stepFrames(1);
    EXPECT_EQ(behind, 0);

    tapItem(barButton(shop, 0));
    // An absolute count works here because nothing earlier in this test sounds the cancel effect.
    EXPECT_EQ(plays("cancel"), 1);
    EXPECT_EQ(host.scene()->getChildByTag(8), shop);  // only the field removes it
}

}  // namespace
