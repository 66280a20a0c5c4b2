/*
 * Drives the premium shop window by taps on a test host and checks its labels, button states,
 * sounds and the live game amounts. Each test enters the town with chosen amounts, opens the
 * window through the field's menu button, then taps labels or tagged nodes and reads the outcome
 * back. The exchange bar lies over the base page under a veil; confirming or giving up removes it
 * and builds the base page again, which is when the header takes up changed amounts. The gacha
 * machine sits in a holder on the same window and rebuilds the page in the same way on exit.
 */
#include <string>

#include "game/shops/gacha_window.h"
#include "tests/online/net_shop_fixture.h"
#include "tests/support/picture_checks.h"

namespace netshoptest {
namespace {

TEST_F(NetShopTest, TheShopButtonOpensTheBasePageWithTheCurrentAmounts) {
    enterTown(7, 1234);
    // Effects pile up over the whole test, so the count is taken before the tap and only the
    // difference is checked.
    const int decisions = plays("decision");
    NetShopWindow* shop = openWindow();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(shop->getLocalZOrder(), 100);
    EXPECT_EQ(plays("decision"), decisions + 1);
    EXPECT_EQ(headerText(true), "7");
    EXPECT_EQ(headerText(false), "1234G");
    for (const char* text : {"凯瓦商店", "-欢迎您到来-", "凯瓦转扭蛋", "dure兑换Ｇ", "dure获得"}) {
        EXPECT_NE(host.findLabel(text), nullptr) << text;
    }
}

TEST_F(NetShopTest, TheExitButtonClosesTheWindowAndTheMenuOpensAgain) {
    enterTown(0, 0);
    openWindow();
    const int cancels = plays("cancel");
    tapAndStep(exitButton());
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(plays("cancel"), cancels + 1);
    // A second opening shows that closing the window left the field's menu button usable.
    EXPECT_NE(openWindow(), nullptr);
}

// One exchange: the page as it opens, after some taps on plus, and the amounts after "确定".
struct ExchangeCase {
    // Becomes the suffix of the test name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    int premium;
    int money;
    int plusTaps;
    const char* count;
    const char* gain;
    // Expected enabled states after the plus taps, in the order the cases list them: plus, minus,
    // "确定".
    bool plus, minus, confirm;
    int moneyAfter, premiumAfter;  // after "确定" when it is enabled
};

class Exchange : public NetShopTest, public ::testing::WithParamInterface<ExchangeCase> {};

TEST_P(Exchange, CountsGainsAndLimits) {
    const ExchangeCase& c = GetParam();
    enterTown(c.premium, c.money);
    openWindow();
    tapText("dure兑换Ｇ");
    ASSERT_NE(exchangeBar(), nullptr);
    EXPECT_EQ(barText(NetShopWindow::kTagCountLabel), "x1");
    // The bar opens at x1, so two taps give x3.
    for (int i = 0; i < c.plusTaps; ++i) {
        tapAndStep(arrow(NetShopWindow::kTagPlus));
    }
    EXPECT_EQ(barText(NetShopWindow::kTagCountLabel), c.count);
    EXPECT_EQ(barText(NetShopWindow::kTagGainLabel), c.gain);
    EXPECT_EQ(arrow(NetShopWindow::kTagPlus)->isEnabled(), c.plus);
    EXPECT_EQ(arrow(NetShopWindow::kTagMinus)->isEnabled(), c.minus);
    EXPECT_EQ(confirm()->isEnabled(), c.confirm);
    // With "确定" disabled there is nothing to confirm, so the case ends with the bar still open and
    // its two "after" amounts are not read.
    if (!c.confirm) {
        return;
    }
    tapAndStep(confirm());
    EXPECT_EQ(exchangeBar(), nullptr);
    EXPECT_EQ(game().money, c.moneyAfter);
    EXPECT_EQ(game().rare_money, c.premiumAfter);
    // The base page is built again with the new amounts; nothing is saved yet.
    EXPECT_EQ(headerText(true), std::to_string(c.premiumAfter));
    EXPECT_EQ(headerText(false), std::to_string(c.moneyAfter) + "G");
    // The chosen count is dropped together with the bar.
    EXPECT_EQ(window()->getExchangeQty(), 0);
}

// One unit of premium currency buys 10000G, and the gain is cut to the room left below
// 999,999,999. From 999,990,000 one unit therefore shows 9999G yet still costs a whole unit, 5 to
// 4. Plus goes off when the premium currency is used up (x3 of 3) or the cap is reached; minus is
// off at x1. With no premium currency or no room the bar still shows x1, but "确定" is off.
INSTANTIATE_TEST_SUITE_P(NetShop, Exchange,
                         ::testing::Values(ExchangeCase{"ThreeUnits", 3, 0, 2, "x3", "30000G",
                                                        false, true, true, 30000, 0},
                                           ExchangeCase{"OneUnitStartsWithMinusOff", 3, 0, 0, "x1",
                                                        "10000G", true, false, true, 10000, 2},
                                           ExchangeCase{"NearTheMoneyCap", 5, 999990000, 0, "x1",
                                                        "9999G", false, false, true, 999999999, 4},
                                           ExchangeCase{"NoPremiumCurrency", 0, 0, 0, "x1",
                                                        "10000G", false, false, false, 0, 0},
                                           ExchangeCase{"MoneyAtTheCap", 2, 999999999, 0, "x1",
                                                        "0G", false, false, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetShopTest, MinusCountsDownAndGiveUpLeavesEverythingAsItWas) {
    enterTown(4, 100);
    openWindow();
    tapText("dure兑换Ｇ");
    tapAndStep(arrow(NetShopWindow::kTagPlus));
    tapAndStep(arrow(NetShopWindow::kTagPlus));
    // From x1, two steps up and one down leave x2, worth 20000G.
    tapAndStep(arrow(NetShopWindow::kTagMinus));
    EXPECT_EQ(barText(NetShopWindow::kTagCountLabel), "x2");
    EXPECT_EQ(barText(NetShopWindow::kTagGainLabel), "20000G");
    const int cancels = plays("cancel");
    tapText("放弃");
    EXPECT_EQ(exchangeBar(), nullptr);
    EXPECT_EQ(plays("cancel"), cancels + 1);
    // Counting only changes the bar: premium currency and money move on "确定", so giving up has
    // nothing to undo.
    EXPECT_EQ(game().rare_money, 4);
    EXPECT_EQ(game().money, 100);
    EXPECT_NE(host.findLabel("凯瓦商店"), nullptr);
    EXPECT_NE(window(), nullptr);
}

TEST_F(NetShopTest, TheVeilSwallowsTapsOnTheBasePageWhileExchanging) {
    enterTown(3, 0);
    openWindow();
    tapText("dure兑换Ｇ");
    tapText("dure获得");  // the video panel still shows through the veil
    // The recorder was cleared on entering the town, so an empty list means the tap did not reach
    // the video button, which would have asked for "openMovieAd".
    EXPECT_TRUE(calls.calls().empty());
    EXPECT_NE(exchangeBar(), nullptr);
}

TEST_F(NetShopTest, HoldingPlusRepeatsUntilTheMoneyCapStopsIt) {
    // The premium currency far exceeds the 100 units needed, so the money cap and not the purse
    // has to stop the count.
    enterTown(100000, 999000000);
    openWindow();
    tapText("dure兑换Ｇ");
    engine::MenuItem* plus = arrow(NetShopWindow::kTagPlus);
    // The press needs a world position, so the middle of the button is converted from the button's
    // own coordinates.
    const engine::Vec2 at = plus->convertToWorldSpace(
        engine::Vec2(plus->getContentSize().width / 2, plus->getContentSize().height / 2));
    host.press(at);
    host.stepSeconds(1.0);
    const int afterOneSecond = window()->getExchangeQty();
    EXPECT_GT(afterOneSecond, 3);
    host.stepSeconds(1.0);
    // The second second repeats faster than the first.
    EXPECT_GT(window()->getExchangeQty() - afterOneSecond, afterOneSecond);
    // Long enough for the count to run into the cap while the button is still held.
    host.stepSeconds(6.0);
    host.release(at);
    host.stepFrames(2);
    // 999,000,000 + 100 x 10,000 reaches the cap: plus stops there.
    EXPECT_EQ(barText(NetShopWindow::kTagCountLabel), "x100");
    // The room is 999,999,999 - 999,000,000 = 999,999. At x99 the gain is 990,000, so the
    // hundredth unit still adds something, 9,999, and is the last that can.
    EXPECT_EQ(barText(NetShopWindow::kTagGainLabel), "999999G");
    EXPECT_FALSE(plus->isEnabled());
}

TEST_F(NetShopTest, TheVideoButtonAsksTheHostAndItsRewardShowsOnTheNextBuild) {
    enterTown(10, 0);
    // Makes slot 1 the current game, so that the saved reward can be read back from that slot
    // below.
    app().const_game_set.game_no = 1;
    openWindow();
    tapText("dure获得");
    ASSERT_EQ(calls.calls().size(), 1u);
    EXPECT_EQ(calls.calls()[0].method, "openMovieAd");
    // Asking for the video pays nothing; the two units come with the host's "MovieAdClose" call.
    EXPECT_EQ(game().rare_money, 10);

    engine::hostBridge().callNativeFromHost("MovieAdClose");
    host.stepFrames(2);
    EXPECT_EQ(game().rare_money, 12);
    EXPECT_EQ(host.querySlot(1, "SELECT rare_money FROM table_save WHERE no = 0"),
              (testing_support::TestHost::Rows{{"12"}}));
    EXPECT_EQ(headerText(true), "10");  // not redrawn by the reward
    host.tap(160, 240);                 // the thank-you box
    host.stepFrames(2);
    // Opening the exchange bar and giving up changes no amount, but it builds the base page again,
    // and so the header catches up with 12.
    tapText("dure兑换Ｇ");
    tapText("放弃");
    EXPECT_EQ(headerText(true), "12");
}

TEST_F(NetShopTest, TheMachineOpensOverTheWindowAndItsExitRebuildsTheBasePage) {
    enterTown(10, 0);
    openWindow();
    tapText("凯瓦转扭蛋");
    engine::Node* holder = window()->getChildByTag(NetShopWindow::kTagGachaHolder);
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildren().size(), 1u);
    auto* machine = dynamic_cast<game::GachaWindow*>(holder->getChildren()[0]);
    ASSERT_NE(machine, nullptr);
    // The base page's nodes are taken out while the machine is open, so its exit has to build them
    // anew.
    EXPECT_TRUE(window()->getPagePanel()->getChildren().empty());

    game().rare_money = 5;  // as a draw would have spent it
    tapAndStep(machine->getHeader()
                   ->getContentNode()
                   ->getChildByTag(game::GachaWindow::kTagExitMenu)
                   ->getChildren()
                   .at(0));
    EXPECT_EQ(window()->getChildByTag(NetShopWindow::kTagGachaHolder), nullptr);
    // The 5 set behind the window's back shows that the header is read again from the game and not
    // restored from the 10 it showed before.
    EXPECT_EQ(headerText(true), "5");
    EXPECT_NE(host.findLabel("凯瓦商店"), nullptr);
}

TEST_F(NetShopTest, PictureOfTheBaseAndExchangePages) {
    using testing_support::filledWith;
    enterTown(3, 5000);
    openWindow();
    const engine::PixelImage base = host.screenshot();
    testing_support::TestHost::keepPicture(base, "net_shop_base.png");
    // The gold panel round the three black cards, each showing its name.
    const engine::Rect goldEdge(9, 120, 8, 300);
    const uint32_t gold = testing_support::TestHost::rgba(255, 206, 16);
    EXPECT_TRUE(filledWith(base, goldEdge, gold));
    EXPECT_TRUE(
        testing_support::showsLabels(base, {"凯瓦商店", "dure获得", "dure兑换Ｇ", "凯瓦转扭蛋"}));
    tapText("dure兑换Ｇ");
    engine::PixelImage picture = host.screenshot();
    testing_support::TestHost::keepPicture(picture, "net_shop_exchange.png");
    // The veil darkens the gold panel: (255,206,16) under black at 180/255.
    const uint32_t veiled = picture.pixelAt(160, 480 - 110);
    // Black at 180/255 leaves 75/255 of each colour, so even gold's strongest channel ends at 255
    // x 75/255 = 75, below the limit of 100.
    EXPECT_LT(veiled >> 24 & 0xff, 100u);
    // The reference is the commonest colour of the whole edge strip, so no blended value with its
    // rounding has to be written here. The checked part, 300 to 400, lies within that strip's 120
    // to 420.
    EXPECT_TRUE(filledWith(picture, engine::Rect(9, 300, 8, 100),
                           testing_support::mostCommonColour(picture, goldEdge).colour));
    EXPECT_LT(testing_support::pixelsStandingOut(picture, engine::Rect(9, 300, 8, 100), 0), 1);
    EXPECT_TRUE(testing_support::showsLabels(picture, {"10000G", "x1", "确定", "放弃"}));
}

}  // namespace
}  // namespace netshoptest
