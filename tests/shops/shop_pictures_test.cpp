#include <gtest/gtest.h>

#include "game/core/common_function.h"
#include "game/shops/item_shop_window.h"
#include "game/shops/skill_shop_window.h"
#include "tests/shops/shop_fixture.h"

namespace {

using game::CommonFunction;
using testing_support::TestHost;

class ShopPictures : public shoptest::ShopTest {};

// Pictures for looking at ($CROWNBAND_SCREENSHOT_DIR); the checks are a few fixed colours.
TEST_F(ShopPictures, ItemShopWithItsQuantityPanel) {
    game().money = 1234;
    CommonFunction::setItemQty(1, 3);
    auto* shop = open(game::ItemShopWindow::create(nullptr, {1, 2, 3, 4, 6, 7, 8, 9, 10}));
    tapRow(shop, 0);
    host.stepFrames(2);
    const engine::PixelImage picture = host.screenshot();
    TestHost::keepPicture(picture, "item_shop_panel.png");
    EXPECT_EQ(picture.pixelAt(110, 190), TestHost::rgba(245, 178, 83));  // the buy panel
    EXPECT_EQ(picture.pixelAt(10, 300), TestHost::rgba(127, 127, 127));  // the grey panel
}

TEST_F(ShopPictures, CapsuleShopStockAndSaleList) {
    game().money = 500;
    CommonFunction::setSkillQty(1, 2, true);
    CommonFunction::setSkillQty(4, 1, true);
    CommonFunction::setSkillQty(10, 1, true);
    auto* shop = open(
        game::SkillShopWindow::create(nullptr, {{1, 1}, {2, 2}, {3, 3}, {1, 3}, {4, 8}, {3, 5}}));
    host.stepFrames(2);
    TestHost::keepPicture(host.screenshot(), "capsule_shop_stock.png");
    tapItem(barButton(shop, 2));
    tapRow(shop, 0);
    host.stepFrames(2);
    const engine::PixelImage picture = host.screenshot();
    TestHost::keepPicture(picture, "capsule_shop_sale_panel.png");
    EXPECT_EQ(picture.pixelAt(110, 190), TestHost::rgba(95, 135, 175));  // the sale panel

    tapItem(barButton(shop, 3));  // bottoms
    tapItem(barButton(shop, 4));
    host.stepFrames(2);
    TestHost::keepPicture(host.screenshot(), "capsule_shop_sort_window.png");
}

}  // namespace
