/*
 * Follows the skill shop through buying, selling and the buttons of its bar. In buying mode a row
 * is a pair of a top and a bottom half sold together; in sale mode it is one owned half, and the
 * bar switches between tops and bottoms. Owned counts live in the game's two skill lists, from
 * which the shop builds its own rows. A test that changes those lists under an open shop therefore
 * has to have the rows rebuilt before it looks at them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/sprite.h"
#include "game/core/common_function.h"
#include "game/core/game_config.h"
#include "game/shops/skill_shop_window.h"
#include "tests/shops/shop_fixture.h"

namespace {

using game::CommonFunction;
using game::ShopWindow;
using game::SkillShopWindow;
using Pairs = std::set<std::pair<int, int>>;

constexpr engine::Color3B kUnavailable{96, 96, 96};

class SkillShop : public shoptest::ShopTest {
  protected:
    SkillShopWindow* openShop(const std::vector<std::vector<int>>& stock) {
        return open(SkillShopWindow::create(nullptr, stock));
    }
    // A set drops order and repeats, so a doubled row has to be caught by getRowCount. In the sale
    // list the half that is not for sale counts as number 0, as in {10, 0}.
    static Pairs pairs(const SkillShopWindow* shop) {
        Pairs result;
        for (const auto& row : shop->getRows()) {
            result.insert({row.top.no, row.bottom.no});
        }
        return result;
    }
    std::string rowText(SkillShopWindow* shop, int row, int tag) {
        return text(child(cell(shop, row), {tag}));
    }
    // -1 means the half has no entry at all; 0 means an entry whose copies are used up, as after
    // selling the last one.
    int topQty(int no) {
        for (const auto& half : game().skill_top_list) {
            if (half.no == no) {
                return half.qty;
            }
        }
        return -1;
    }
    int bottomQty(int no) {
        for (const auto& half : game().skill_bottom_list) {
            if (half.no == no) {
                return half.qty;
            }
        }
        return -1;
    }
    // Sale mode on tops or bottoms.
    void toSale(SkillShopWindow* shop, bool top) {
        tapItem(barButton(shop, 2));
        // Button 3 toggles the kind, so this reaches the bottoms only from a shop that still shows
        // tops, as a new one does.
        if (!top) {
            tapItem(barButton(shop, 3));
        }
    }
};

TEST_F(SkillShop, TheStockListsEachNamedPairOnceAndLeavesOutPairsTheMasterLacks) {
    // Of six pairs three remain: the second {1, 1} is a repeat, and {99, 1} and {1, 99} each name
    // a half that does not exist.
    SkillShopWindow* shop = openShop({{1, 1}, {2, 2}, {1, 1}, {99, 1}, {1, 99}, {4, 8}});
    EXPECT_EQ(pairs(shop), (Pairs{{1, 1}, {2, 2}, {4, 8}}));
    EXPECT_EQ(shop->getRowCount(), 3);
    EXPECT_EQ(openShop({})->getRowCount(), 0);
}

TEST_F(SkillShop, AStockRowShowsThePairsNamePriceStarsAndNoCount) {
    SkillShopWindow* shop = openShop({{4, 8}});
    EXPECT_EQ(rowText(shop, 0, ShopWindow::kTagRowName), "圣光复苏");
    EXPECT_EQ(rowText(shop, 0, ShopWindow::kTagRowPrice), "420G");
    EXPECT_EQ(rowText(shop, 0, SkillShopWindow::kTagRowCount), "---");
    EXPECT_EQ(rowText(shop, 0, SkillShopWindow::kTagRowInfo), "类型: 特殊");
    EXPECT_EQ(
        text(child(cell(shop, 0), {SkillShopWindow::kTagRowSpBox, SkillShopWindow::kTagSpCost})),
        "6");
    // Two stars of the top and three of the bottom; the top's take the element's colour.
    engine::Node* stars = cell(shop, 0)->getChildByTag(SkillShopWindow::kTagRowStars);
    ASSERT_EQ(stars->getChildrenCount(), 5u);
    // The bottom's stars come first, at 0 to 2, and the top's follow at 3 and 4, so these two
    // lines look at both sides of the border.
    EXPECT_EQ(stars->getChildren()[2]->getColor(), engine::Color3B(255, 255, 0));
    EXPECT_EQ(stars->getChildren()[3]->getColor(), game::GameConfig::ELEMENT_COLOR_BACK("3"));
}

TEST_F(SkillShop, TouchingAStockRowShowsTheOwnedCountOfEachHalfAndTheEffect) {
    CommonFunction::setSkillQty(1, 2, true);
    SkillShopWindow* shop = openShop({{1, 1}, {3, 4}});
    // Emptying the list makes bottom 1 its first entry, which the direct write to index 0 below
    // relies on.
    game().skill_bottom_list.clear();
    CommonFunction::setSkillQty(1, 1, false);
    game().skill_bottom_list[0].qty = 1500;  // shown as 999
    // The shop was opened before the counts changed. Its rows are rebuilt first and the table
    // reloaded after that, so that the cells are drawn from the new rows.
    shop->setCellData(true, true);
    shop->simpleReloadDataTableView();
    tapRow(shop, 0);
    EXPECT_EQ(countText(shop, ShopWindow::kTagCountA), "x2");
    EXPECT_EQ(countText(shop, ShopWindow::kTagCountB), "x999");
    EXPECT_EQ(shop->getDescriptionText(),
              game::GameConfig::SKILL_TYPE_NAME(shop->getRows()[0].bottom.type) + ":60");
    tapRow(shop, 1);  // 净化 has no power value
    EXPECT_EQ(shop->getDescriptionText(),
              game::GameConfig::SKILL_TYPE_NAME(shop->getRows()[1].bottom.type) + ":---");
}

TEST_F(SkillShop, BuyingAddsBothHalvesTakesBothPricesAndThanksTheBuyer) {
    game().money = 250;
    SkillShopWindow* shop = openShop({{1, 1}});
    tapRow(shop, 0);
    tapItem(plus(shop));
    // The pair costs 100 G, 50 for the top and 50 for the bottom. Two come to 200 G, and a third
    // would need 300 of the 250 G, so plus is off.
    EXPECT_EQ(totalText(shop), "200G");
    EXPECT_FALSE(plus(shop)->isEnabled());
    tapItem(confirm(shop));
    EXPECT_EQ(game().money, 50);
    EXPECT_EQ(topQty(1), 2);
    EXPECT_EQ(bottomQty(1), 2);
    EXPECT_EQ(shop->getDescriptionText(), "感谢您的购买。");
    EXPECT_EQ(shop->getSelectedRow(), -1);
    EXPECT_EQ(shop->getRows()[0].top.qty, 2);
}

TEST_F(SkillShop, BuyingUpTo999LeavesTheRowAndItsPanelAllowsNoMore) {
    // Whichever half is owned the more often sets the limit.
    for (const bool top : {true, false}) {
        SCOPED_TRACE(top ? "top" : "bottom");
        SetUp();
        game().money = 100000;
        // With 998 of one half and none of the other there is room for a single pair, although the
        // money would pay for many more. Buying it brings that half to 999, and a new panel then
        // refuses even one.
        CommonFunction::setSkillQty(1, 998, top);
        SkillShopWindow* shop = openShop({{1, 1}});
        tapRow(shop, 0);
        EXPECT_FALSE(plus(shop)->isEnabled());
        tapItem(confirm(shop));
        EXPECT_EQ(top ? topQty(1) : bottomQty(1), 999);
        ASSERT_EQ(shop->getRowCount(), 1);
        tapRow(shop, 0);
        EXPECT_FALSE(plus(shop)->isEnabled());
        EXPECT_FALSE(confirm(shop)->isEnabled());
    }
}

TEST_F(SkillShop, TheSaleListHoldsOwnedHalvesPricedToBuyButSoldAtTheSellPrice) {
    game().money = 0;
    CommonFunction::setSkillQty(1, 2, true);
    CommonFunction::setSkillQty(2, 1, true);
    CommonFunction::setSkillQty(2, -1, true);  // none left unequipped
    CommonFunction::setSkillQty(10, 1, true);
    CommonFunction::setSkillQty(3, 1, false);
    SkillShopWindow* shop = openShop({{1, 1}});
    toSale(shop, true);
    // Top 2 still has an entry but no copies, so it is left out; bottom 3 belongs to the other
    // kind.
    ASSERT_EQ(pairs(shop), (Pairs{{1, 0}, {10, 0}}));
    // The row shows the buying price of 50 G, while the panel's total below counts the selling
    // price of 25 G.
    EXPECT_EQ(rowText(shop, 0, ShopWindow::kTagRowPrice), "50G");
    EXPECT_EQ(rowText(shop, 0, SkillShopWindow::kTagRowCount), "x2");
    EXPECT_EQ(rowText(shop, 0, SkillShopWindow::kTagRowInfo), "属性: 红");
    EXPECT_FALSE(cell(shop, 0)->getChildByTag(SkillShopWindow::kTagRowSpBox)->isVisible());
    EXPECT_EQ(rowText(shop, 1, ShopWindow::kTagRowPrice), "---");
    tapRow(shop, 0);
    EXPECT_EQ(shop->getDescriptionText(), "属性: 红");
    EXPECT_EQ(countText(shop, ShopWindow::kTagCountA), "");
    EXPECT_EQ(countText(shop, ShopWindow::kTagCountB), "x2");
    EXPECT_EQ(totalText(shop), "25G");
    // Two copies at 25 G bring 50 G. Top 1 keeps its entry with a count of 0 but loses its row, so
    // top 10 moves up to row 0.
    tapItem(plus(shop));
    tapItem(confirm(shop));  // the last copies go and so does the row
    EXPECT_EQ(game().money, 50);
    EXPECT_EQ(topQty(1), 0);
    EXPECT_EQ(pairs(shop), (Pairs{{10, 0}}));
    EXPECT_EQ(shop->getDescriptionText(), "感谢您的光临。");

    tapRow(shop, 0);  // the ancient top is a key item
    EXPECT_EQ(totalText(shop), "---");
    EXPECT_FALSE(confirm(shop)->isEnabled());

    tapItem(barButton(shop, 3));
    EXPECT_EQ(pairs(shop), (Pairs{{0, 3}}));
    EXPECT_TRUE(cell(shop, 0)->getChildByTag(SkillShopWindow::kTagRowSpBox)->isVisible());
}

TEST_F(SkillShop, TheTopBottomAndSortButtonsWorkOnlyInSaleMode) {
    SkillShopWindow* shop = openShop({{1, 1}});
    engine::Node* bar = shop->getBar()->getContentNode();
    auto pictureColor = [bar](int tag) { return bar->getChildByTag(tag)->getColor(); };
    EXPECT_FALSE(barButton(shop, 3)->isEnabled());
    EXPECT_FALSE(barButton(shop, 4)->isEnabled());
    EXPECT_EQ(pictureColor(SkillShopWindow::kTagTopBottomPicture), kUnavailable);
    EXPECT_EQ(pictureColor(SkillShopWindow::kTagSortPicture), kUnavailable);
    EXPECT_EQ(pictureColor(ShopWindow::kTagBuyPicture), engine::Color3B(254, 219, 24));

    tapItem(barButton(shop, 2));
    EXPECT_TRUE(barButton(shop, 3)->isEnabled());
    EXPECT_TRUE(barButton(shop, 4)->isEnabled());
    EXPECT_EQ(pictureColor(SkillShopWindow::kTagTopBottomPicture), engine::Color3B::WHITE);
    EXPECT_EQ(pictureColor(ShopWindow::kTagSellPicture), engine::Color3B(254, 219, 24));
    EXPECT_EQ(pictureColor(ShopWindow::kTagBuyPicture), engine::Color3B::WHITE);

    const int decisions = plays("decision");
    tapItem(barButton(shop, 3));
    EXPECT_EQ(plays("decision"), decisions + 1);
    EXPECT_FALSE(shop->isTopMode());
    auto* picture = bar->getChildByTag<engine::Sprite>(SkillShopWindow::kTagTopBottomPicture);
    // A new sprite made from the expected frame gives the rectangle to compare with; equal
    // rectangles mean the button's picture was really exchanged.
    auto* bottomPicture =
        engine::Sprite::createWithSpriteFrameName("menu_button_segmented_bottom.png");
    EXPECT_EQ(picture->getTextureRect(), bottomPicture->getTextureRect());

    tapItem(barButton(shop, 1));
    EXPECT_FALSE(barButton(shop, 3)->isEnabled());
    EXPECT_FALSE(shop->isTopMode());  // the kind is kept for the next sale view
}

TEST_F(SkillShop, SwitchingKindsScrollsTheListToItsFirstRow) {
    for (int no = 1; no <= 9; ++no) {
        CommonFunction::setSkillQty(no, 1, true);
        // Both kinds need nine rows: the tops to scroll away from the first row, the bottoms for
        // the offset expected after the switch.
        CommonFunction::setSkillQty(no, 1, false);
    }
    SkillShopWindow* shop = openShop({{1, 1}});
    toSale(shop, true);
    shop->getTableView()->setContentOffset(engine::Vec2(0, 0));  // at the last row
    tapItem(barButton(shop, 3));
    // An offset of 0 shows the last row at the bottom; the first row is at the top when the offset
    // is the list's height less nine rows of 60, or 540 points.
    EXPECT_FLOAT_EQ(shop->getTableView()->getContentOffset().y, shop->getListHeight() - 60 * 9);
}

}  // namespace
