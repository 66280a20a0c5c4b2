/*
 * Brings the item shop and the skill shop into known states by taps, takes a screenshot of each
 * state and keeps it under a file name. The same image is then checked for exact pixels, filled
 * areas or readable labels. Game data is set before a shop opens, and a few frames are drawn
 * before each screenshot so that it shows the finished state.
 */
#include <gtest/gtest.h>

#include "game/core/common_function.h"
#include "game/shops/item_shop_window.h"
#include "game/shops/skill_shop_window.h"
#include "tests/shops/shop_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using game::CommonFunction;
using testing_support::TestHost;

class ShopPictures : public shoptest::ShopTest {};

// Pictures for looking at ($CROWNBAND_SCREENSHOT_DIR), checked for their colours and labels.
TEST_F(ShopPictures, ItemShopWithItsQuantityPanel) {
    game().money = 1234;
    CommonFunction::setItemQty(1, 3);
    auto* shop = open(game::ItemShopWindow::create(nullptr, {1, 2, 3, 4, 6, 7, 8, 9, 10}));
    tapRow(shop, 0);
    host.stepFrames(2);
    const engine::PixelImage picture = host.screenshot();
    TestHost::keepPicture(picture, "item_shop_panel.png");
    // Screenshot points use the same coordinates as touches, as flashesWhileHeld shows, so a
    // change of layout means choosing new points here.
    EXPECT_EQ(picture.pixelAt(110, 190), TestHost::rgba(245, 178, 83));  // the buy panel
    EXPECT_EQ(picture.pixelAt(10, 300), TestHost::rgba(127, 127, 127));  // the grey panel
    // The chosen row lit yellow above the others; the panel's amount and answers readable.
    EXPECT_TRUE(testing_support::filledWith(picture, engine::Rect(40, 350, 150, 10),
                                            TestHost::rgba(254, 219, 24)));
    EXPECT_TRUE(testing_support::showsLabels(
        picture, {"药草", "魔法水", "10G", "x1", "确定", "放弃", "1234G", "x3"}));
}

TEST_F(ShopPictures, CapsuleShopStockAndSaleList) {
    game().money = 500;
    // These tops are for the sale list further down; the stock view takes its rows from the pairs
    // given to create.
    CommonFunction::setSkillQty(1, 2, true);
    CommonFunction::setSkillQty(4, 1, true);
    CommonFunction::setSkillQty(10, 1, true);
    auto* shop = open(
        game::SkillShopWindow::create(nullptr, {{1, 1}, {2, 2}, {3, 3}, {1, 3}, {4, 8}, {3, 5}}));
    host.stepFrames(2);
    const engine::PixelImage stock = host.screenshot();
    TestHost::keepPicture(stock, "capsule_shop_stock.png");
    EXPECT_TRUE(testing_support::showsLabels(stock, {"欢迎光临", "火焰斩", "疾风弹", "500G"}));
    // The rows' light background with the black price bars on it.
    EXPECT_TRUE(testing_support::filledWith(stock, engine::Rect(120, 120, 80, 300),
                                            TestHost::rgba(255, 233, 212), 0.5));
    tapItem(barButton(shop, 2));
    tapRow(shop, 0);
    host.stepFrames(2);
    const engine::PixelImage picture = host.screenshot();
    TestHost::keepPicture(picture, "capsule_shop_sale_panel.png");
    EXPECT_EQ(picture.pixelAt(110, 190), TestHost::rgba(95, 135, 175));  // the sale panel

    // The sort window is opened over the bottoms; the labels checked below name keys that tops and
    // bottoms share, and the close box.
    tapItem(barButton(shop, 3));  // bottoms
    tapItem(barButton(shop, 4));
    host.stepFrames(2);
    const engine::PixelImage sort = host.screenshot();
    TestHost::keepPicture(sort, "capsule_shop_sort_window.png");
    EXPECT_TRUE(
        testing_support::showsLabels(sort, {"稀有度", "首字母", "获得时间", "个数", "价格", "×"}));
}

}  // namespace
