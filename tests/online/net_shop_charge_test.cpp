/*
 * Follows the shop window from a purchase result to its purchase page and back. A result arrives
 * in one of two ways: feedBackCharge() on the application credits and saves the premium and then
 * has the window show it, while feedBackChargeWindow() addresses the window directly and serves
 * the tests that need only the page. Products are placed in getProductData() before the page
 * opens, since its rows are filled from there. The exit button is shared by both pages, so leaving
 * the shop from the purchase page takes two taps.
 */
#include <string>
#include <vector>

#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "engine/ui/table_view.h"
#include "game/app/game_application.h"
#include "game/online/server_connection.h"
#include "tests/online/net_shop_fixture.h"
#include "tests/support/picture_checks.h"

namespace netshoptest {
namespace {

class Charge : public NetShopTest {
  protected:
    // The exit icon is one sprite whose frame changes with the page, so it is recognised by the
    // part of the texture it shows. A missing icon or an unknown frame name gives false.
    bool exitIconShows(const char* frame) const {
        auto* icon = window()->getHeaderBar()->getContentNode()->getChildByTag<engine::Sprite>(
            NetShopWindow::kTagExitIcon);
        engine::SpriteFrame* wanted =
            engine::SpriteFrameCache::instance().getSpriteFrameByName(frame);
        return icon && wanted && icon->getTextureRect() == wanted->getRect();
    }

    engine::TableView* table() const {
        return window()->getPagePanel()->getChildByTag<engine::TableView>(
            NetShopWindow::kTagProductTable);
    }

    // Builds n products whose id, quantity and price depend on the index: product 1 is
    // "crownband.dure.1" with 121 units at ¥200. The title says 120 in all of them, so a row
    // showing 121 must have read the quantity field and not the title.
    static std::vector<NetShopWindow::PRODUCT> products(int n) {
        std::vector<NetShopWindow::PRODUCT> list;
        for (int i = 0; i < n; ++i) {
            list.push_back({"crownband.dure." + std::to_string(i), "dure 120个", 120 + i,
                            "¥" + std::to_string(100 * (i + 1)), "多买多得"});
        }
        return list;
    }
};

TEST_F(Charge, APurchaseWhileTheBasePageShowsOpensThePurchasePageHighlighted) {
    enterTown(5, 0);
    // The purchase saves the game by itself; this makes slot 1 the one it writes, which is read
    // back below.
    app().const_game_set.game_no = 1;
    openWindow();
    const int sounds = plays("treasure_get");
    // No frame is stepped before the checks that follow, so the credit of 5 + 120, the save and
    // the change of page must all be done when this call returns.
    app().feedBackCharge(120, true);
    engine::Label* premium = headerLabel(true);
    ASSERT_NE(premium, nullptr);
    EXPECT_EQ(premium->getString(), "125");
    EXPECT_EQ(premium->getColor(), engine::Color3B(254, 219, 24));
    EXPECT_FLOAT_EQ(premium->getScaleX(), 2.0f);
    // The mark of a fresh purchase is used up by showing the highlight, so it cannot light up
    // again on a later page.
    EXPECT_FALSE(window()->isJustCharged());
    EXPECT_EQ(game().rare_money, 125);
    EXPECT_EQ(host.querySlot(1, "SELECT rare_money FROM table_save WHERE no = 0"),
              (testing_support::TestHost::Rows{{"125"}}));
    EXPECT_EQ(plays("treasure_get"), sounds + 1);
    ASSERT_TRUE(onPurchasePage());
    EXPECT_TRUE(exitIconShows("menu_back.png"));
    EXPECT_NE(host.findLabel("※ 购买商品后会自动存档。"), nullptr);
    EXPECT_NE(host.findLabel("※ 购买时请注意"), nullptr);
    // The page has eight rows even though this test supplies no products.
    EXPECT_EQ(table()->numberOfCells(), 8);
    // Just past the end of the highlight, when colour and scale must be back to normal.
    host.stepSeconds(0.55);
    EXPECT_EQ(premium->getColor(), engine::Color3B::WHITE);
    EXPECT_FLOAT_EQ(premium->getScaleX(), 1.0f);
}

TEST_F(Charge, AFailedPurchaseStillShowsThePageWithoutTheHighlight) {
    enterTown(5, 0);
    openWindow();
    // Sent to the window alone with a failed result: the page opens, but the premium stays at 5.
    window()->feedBackChargeWindow(false);
    host.stepFrames(1);
    ASSERT_TRUE(onPurchasePage());
    EXPECT_EQ(headerLabel(true)->getColor(), engine::Color3B::WHITE);
    EXPECT_FLOAT_EQ(headerLabel(true)->getScaleX(), 1.0f);
    EXPECT_EQ(game().rare_money, 5);
}

TEST_F(Charge, BackReturnsToTheBasePageAndASecondTapCloses) {
    enterTown(5, 0);
    openWindow();
    window()->feedBackChargeWindow(true);
    host.stepFrames(1);
    // Counted from here, because opening the shop may already have played sounds.
    const int cancels = plays("cancel");
    tapAndStep(exitButton());
    ASSERT_NE(window(), nullptr);
    EXPECT_FALSE(onPurchasePage());
    EXPECT_TRUE(exitIconShows("menu_exit.png"));
    EXPECT_NE(host.findLabel("凯瓦商店"), nullptr);
    // The button is looked up again for the second tap, which now acts on the base page and closes
    // the window.
    tapAndStep(exitButton());
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(plays("cancel"), cancels + 2);
}

TEST_F(Charge, AResultOverTheExchangePageTakesTheExchangeBarAway) {
    enterTown(5, 0);
    openWindow();
    // Opens the exchange page with its bar, which the result must then remove along with the page.
    tapText("dure兑换Ｇ");
    window()->feedBackChargeWindow(true);
    host.stepFrames(1);
    EXPECT_TRUE(onPurchasePage());
    EXPECT_EQ(exchangeBar(), nullptr);
}

TEST_F(Charge, RowsShowTheirProductAndBuyOnlyPlaysASound) {
    enterTown(5, 0);
    openWindow();
    window()->getProductData().products = products(8);
    window()->feedBackChargeWindow(true);
    host.stepFrames(1);
    // Row 1 rather than row 0, so that values which depend on the index differ from those of the
    // first product.
    engine::TableViewCell* row = table()->cellAtIndex(1);
    ASSERT_NE(row, nullptr);
    auto text = [row](int tag) { return row->getChildByTag<engine::Label>(tag)->getString(); };
    EXPECT_EQ(text(NetShopWindow::kTagRowQuantity), "×１２１");
    EXPECT_EQ(text(NetShopWindow::kTagRowTitle), "dure 120个");
    EXPECT_EQ(text(NetShopWindow::kTagRowPrice), "¥200");
    EXPECT_EQ(text(NetShopWindow::kTagRowDescription), "多买多得");
    engine::Node* buy = row->getChildByTag(NetShopWindow::kTagRowBuyMenu)->getChildren().at(0);
    // The button carries the row index as its tag and the product id as its name, which is how a
    // tap can be traced to its product.
    EXPECT_EQ(buy->getTag(), 1);
    EXPECT_EQ(buy->getName(), "crownband.dure.1");
    const int decisions = plays("decision");
    // A copy of the whole running state. Comparing it after the tap catches a change to any
    // compared value, not just to the money.
    const game::STRUCT_CURRENT_GAME_SET before = game();
    tapAndStep(buy);
    EXPECT_EQ(plays("decision"), decisions + 1);
    EXPECT_EQ(game(), before);
    EXPECT_TRUE(onPurchasePage());
}

TEST_F(Charge, RowsWithoutAProductStayBlank) {
    enterTown(5, 0);
    openWindow();
    window()->feedBackChargeWindow(true);
    host.stepFrames(1);
    engine::TableViewCell* row = table()->cellAtIndex(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getChildByTag<engine::Label>(NetShopWindow::kTagRowTitle)->getString(), "");
    // The row keeps its labels with empty text, but its buy button is hidden so that there is
    // nothing to tap.
    EXPECT_FALSE(row->getChildByTag(NetShopWindow::kTagRowBuyMenu)->isVisible());
}

TEST_F(Charge, TheEntryCheckNeedsASupportIdAndProducts) {
    struct Case {
        const char* supportId;
        int productCount;
        bool opens;
    };
    // Each condition fails once by itself, then both hold: no id with 8 products, an id with no
    // products, an id with 8.
    for (const Case& c : {Case{"", 8, false}, Case{"u1", 0, false}, Case{"u1", 8, true}}) {
        enterTown(0, 0);
        app().const_game_set.support_id = c.supportId;
        openWindow();
        window()->getProductData().products = products(c.productCount);
        // The check made on the way to the purchase page. It either opens the page or leaves the
        // base page in place and shows one message.
        window()->popUpAlertWindow();
        host.stepFrames(1);
        SCOPED_TRACE(std::string("support id '") + c.supportId + "', products " +
                     std::to_string(c.productCount));
        EXPECT_EQ(onPurchasePage(), c.opens);
        if (c.opens) {
            EXPECT_TRUE(engine::shownMessageBoxes().empty());
        } else {
            ASSERT_EQ(engine::shownMessageBoxes().size(), 1u);
            EXPECT_EQ(engine::shownMessageBoxes()[0].title, "抱歉!");
            EXPECT_EQ(engine::shownMessageBoxes()[0].text,
                      "现在无法购买道具。请在信号良好的地方重新尝试。");
        }
        tapAndStep(exitButton());
        // From the purchase page the first tap only leads back to the base page, so a second is
        // needed. In the refused cases the first tap has already closed the window.
        if (window()) {
            tapAndStep(exitButton());
        }
    }
}

TEST_F(Charge, TheCautionBarOpensTheTermsOfUse) {
    enterTown(0, 0);
    openWindow();
    window()->feedBackChargeWindow(true);
    host.stepFrames(1);
    tapText("※ 购买时请注意");
    // The tap makes exactly one call to the host, and the address it passes is built on the
    // connection's own server address.
    ASSERT_EQ(calls.calls().size(), 1u);
    EXPECT_EQ(calls.calls()[0].method, "openUrl");
    EXPECT_EQ(calls.calls()[0].args,
              (std::vector<engine::HostArgument>{game::ServerConnection::serverAddress() +
                                                 "/static/game/crownband/kiyaku.html"}));
}

// The units are the whole number right after "dure", with or without spaces between. Text before
// the word and after the digits is ignored, and a minus is kept: "特价 dure 50 个套装" gives 50 and
// "dure -5个" gives -5. Without the word, or without ASCII digits after it, the result is 0, so
// "金币100个" does not count.
TEST(NetShopQuantity, UnitsAreReadFromTheTitle) {
    struct Case {
        const char* title;
        int units;
    };
    for (const Case& c :
         {Case{"dure 120个", 120}, Case{"dure120个", 120}, Case{"特价 dure 50 个套装", 50},
          Case{"dure 30", 30}, Case{"dure -5个", -5}, Case{"金币100个", 0}, Case{"dure个", 0},
          Case{"dure 十个", 0}}) {
        EXPECT_EQ(NetShopWindow::convertQty(c.title), c.units) << c.title;
    }
}

TEST_F(Charge, PictureOfThePurchasePage) {
    enterTown(5, 120000);
    openWindow();
    window()->getProductData().products = products(8);
    // A failed result opens the page without the highlight, so the header is not caught enlarged
    // in the picture.
    window()->feedBackChargeWindow(false);
    host.stepFrames(1);
    const engine::PixelImage shot = host.screenshot();
    testing_support::TestHost::keepPicture(shot, "net_shop_purchase.png");
    // Black product cards on the gold list, each with its price; the notices above and below.
    const engine::Rect list = testing_support::EngineHarness::worldBoundingBox(table());
    // Taken over the whole table area: the cards must cover more of it than the gold between them.
    EXPECT_EQ(testing_support::mostCommonColour(shot, list).colour,
              testing_support::TestHost::rgba(0, 0, 0));
    EXPECT_TRUE(testing_support::filledWith(shot, list,
                                            testing_support::TestHost::rgba(255, 206, 16), 0.1));
    // Prices rise by 100 a row, so ¥100 and ¥300 stand for the first and third rows: at least
    // three must be in view.
    EXPECT_TRUE(testing_support::showsLabels(
        shot, {"※ 购买商品后会自动存档。", "※ 购买时请注意", "¥100", "¥300"}));
}

}  // namespace
}  // namespace netshoptest
