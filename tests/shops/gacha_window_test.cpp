/*
 * Drives the machine's window from its draw buttons through the confirmation to the draw and the
 * way out. The amount owned is set before the window opens, because the buttons get their tags and
 * captions from it while the base screen is built. A button's tag is the number of draws it asks
 * for; the confirmation takes it over as the pending count, and "是" then spends the currency and
 * starts the show. Tests that open several machines remove one before opening the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/audio_engine.h"
#include "engine/platform/host_bridge_recorder.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_frame_cache.h"
#include "game/online/server_connection.h"
#include "tests/shops/gacha_fixture.h"

namespace {

using gachatest::FakeOpener;
using gachatest::kFieldRates;
using gachatest::kPremiumRates;
using game::GachaWindow;

// Marks what does not react: the captions of disabled draw buttons and the exit icon during a
// show.
constexpr engine::Color3B kGrey{96, 96, 96};

// One amount and price with the buttons they should give. The left tag is 1, or -1 when a single
// draw cannot be paid; the right tag is the number of draws the amount pays for, up to ten.
struct ButtonCase {
    const char* name;
    bool premium;
    int price;
    int owned;
    int leftTag;
    std::string rightText;
    int rightTag;
    // Set when the amount is below the price. It does not follow from disabled buttons: a price of
    // 0 disables both and leaves the amount in its usual colour.
    bool ownedRed;
};

class GachaButtons : public gachatest::GachaTest,
                     public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(GachaButtons, TheDrawButtonsOfferWhatTheOwnedCurrencyPays) {
    const ButtonCase& c = GetParam();
    (c.premium ? game().rare_money : game().money) = c.owned;
    GachaWindow* machine = openMachine(c.premium, c.price, c.premium ? kPremiumRates : kFieldRates);
    const auto buttons = drawButtons(machine);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->getTag(), c.leftTag);
    EXPECT_EQ(buttons[0]->isEnabled(), c.leftTag == 1);
    EXPECT_EQ(buttons[1]->getTag(), c.rightTag);
    // The right button needs at least two draws. With exactly one price owned its tag is 1, yet it
    // stays disabled, as the left button already offers the single draw.
    EXPECT_EQ(buttons[1]->isEnabled(), c.rightTag >= 2);
    engine::Label* left = labelUnder(buttonBar(machine), "扭蛋！");
    engine::Label* right = labelUnder(buttonBar(machine), c.rightText);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->getColor() == kGrey, c.leftTag != 1);
    EXPECT_EQ(right->getColor() == kGrey, c.rightTag < 2);
    const std::string ownedText = std::to_string(c.owned) + (c.premium ? "" : "G");
    engine::Label* amount = labelUnder(machine->getContentLayer(), ownedText);
    ASSERT_NE(amount, nullptr) << ownedText;
    // Compares two truth values, so the case also fails if the amount is red when it should not
    // be.
    EXPECT_EQ(amount->getColor() == engine::Color3B(255, 0, 0), c.ownedRed);
}

// Owning 12 at a price of 5 pays for 2 draws, with 2 left over. 2500 at 100 would pay for 25 and
// stops at 10. Below two draws the caption goes back to that of ten draws, though the tag stays 1
// or 0. At a price of 0 the tags are -1 and 0, so a free machine offers no draw.
INSTANTIATE_TEST_SUITE_P(
    Currency, GachaButtons,
    ::testing::Values(ButtonCase{"PremiumTwelveBuysTwo", true, 5, 12, 1, "２连！", 2, false},
                      ButtonCase{"TenPricesBuyTen", false, 100, 1000, 1, "１０连！", 10, false},
                      ButtonCase{"TwentyFivePricesStillTen", false, 100, 2500, 1, "１０连！", 10,
                                 false},
                      ButtonCase{"ExactlyOneDraw", false, 100, 100, 1, "１０连！", 1, false},
                      ButtonCase{"NotEnoughForOne", false, 100, 50, -1, "１０连！", 0, true},
                      ButtonCase{"PriceZeroOffersNothing", false, 0, 50, -1, "１０连！", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

class GachaWindowTest : public gachatest::GachaTest {};

TEST_F(GachaWindowTest, TheConfirmationStatesCostCurrencyAndCountForEachMachine) {
    struct Case {
        bool premium;
        int price;
        std::vector<std::string> lines;
    };
    for (const Case& c :
         {Case{true, 5, {"消费【　１０个　】", "dure", "转【　２次　】", "凯瓦扭蛋。"}},
          Case{false, 100, {"消费【　２００Ｇ　】", "金钱", "转【　２次　】", "神秘的扭蛋。"}}}) {
        // Both amounts pay for two draws: 12 at 5 each covers a cost of 10, and 200 at 100 each is
        // spent in full. The dialog writes these numbers in full-width digits.
        game().rare_money = 12;
        game().money = 200;
        GachaWindow* machine = openMachine(c.premium, c.price, kFieldRates);
        tapItem(drawButtons(machine)[1]);
        engine::Node* dialog = confirmation(machine);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(machine->getPendingCount(), 2);
        for (const std::string& line : c.lines) {
            EXPECT_NE(labelUnder(dialog, line), nullptr) << line;
        }
        EXPECT_NE(labelUnder(dialog, "确定吗？"), nullptr);
        EXPECT_NE(labelUnder(dialog, "※ 转扭蛋后将自动存档。"), nullptr);
        // Hidden while the dialog is open and visible again after "否", as another test checks.
        EXPECT_FALSE(buttonBar(machine)->isVisible());
        machine->removeFromParent();
        host.stepFrames(1);
    }
}

TEST_F(GachaWindowTest, ASenderTagBelowOneOrNoSenderOpensNoConfirmation) {
    game().money = 50;
    GachaWindow* machine = openMachine();
    // Passed straight to the method, because a disabled button would not send itself when tapped.
    machine->popUpConfirmWindow(drawButtons(machine)[0]);  // the disabled single draw: -1
    EXPECT_EQ(confirmation(machine), nullptr);
    // The tag is stored before it is refused, so the pending count is -1 here and 0 without a
    // sender. A pending count alone does not mean that a dialog is open.
    EXPECT_EQ(machine->getPendingCount(), -1);
    machine->popUpConfirmWindow(nullptr);
    EXPECT_EQ(confirmation(machine), nullptr);
    EXPECT_EQ(machine->getPendingCount(), 0);
    EXPECT_TRUE(buttonBar(machine)->isVisible());
}

TEST_F(GachaWindowTest, NoSpendsNothingAndATapOutsideTheDialogDoesNothing) {
    game().money = 300;
    GachaWindow* machine = openMachine();
    tapItem(drawButtons(machine)[0]);
    ASSERT_NE(confirmation(machine), nullptr);
    host.stepSeconds(0.3);
    host.tap(160, 460);  // the dim layer above the panel
    host.stepFrames(2);
    EXPECT_NE(confirmation(machine), nullptr);
    // Counted after the tap outside, so the one new sound belongs to "否".
    const int cancels = plays("cancel");
    answer(machine, 1);
    EXPECT_EQ(plays("cancel"), cancels + 1);
    host.stepSeconds(0.2);
    EXPECT_EQ(machine->getChildByTag(GachaWindow::kTagConfirm), nullptr);
    EXPECT_TRUE(buttonBar(machine)->isVisible());
    EXPECT_EQ(game().money, 300);
    EXPECT_TRUE(machine->getResults().empty());
}

TEST_F(GachaWindowTest, TheDimmedBackgroundOfTheConfirmationLightsUpWhilePressed) {
    game().money = 300;
    GachaWindow* machine = openMachine();
    tapItem(drawButtons(machine)[0]);
    ASSERT_NE(confirmation(machine), nullptr);
    host.stepSeconds(0.3);
    // Pressed at the same point as the tap outside the dialog: the layer reacts to the finger, but
    // the dialog stays open.
    EXPECT_TRUE(flashesWhileHeld({160, 460}, "gacha_confirm_pressed.png"));
    EXPECT_NE(confirmation(machine), nullptr);
}

TEST_F(GachaWindowTest, WhileADrawIsShownTheExitIsGreyAndDoesNotReact) {
    game().money = 300;
    FakeOpener* opener = FakeOpener::create();
    // The opener was autoreleased when created; as a child of the scene it stays alive while
    // frames run.
    host.scene()->addChild(opener);
    GachaWindow* machine = openMachine(false, 100, kFieldRates, opener);
    const float volume = engine::audioEngine().musicVolume();
    tapItem(drawButtons(machine)[0]);
    answer(machine, 0);
    // The music is silent from the answer on and must come back to the volume read above once the
    // show is over.
    EXPECT_EQ(engine::audioEngine().musicVolume(), 0.0f);
    engine::Node* icon =
        machine->getHeader()->getContentNode()->getChildByTag(GachaWindow::kTagExitIcon);
    EXPECT_EQ(icon->getColor(), kGrey);
    // Tapped while the icon is grey, so the opener must not be called back.
    tapItem(exitButton(machine));
    EXPECT_EQ(opener->exits, 0);
    // The draw follows the answer after a short delay; by now one price has gone from 300 and one
    // result is there.
    host.stepSeconds(0.2);
    EXPECT_EQ(game().money, 200);
    EXPECT_EQ(machine->getResults().size(), 1u);

    host.stepSeconds(4);  // the show and the rows
    EXPECT_EQ(icon->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(engine::audioEngine().musicVolume(), volume);
    tapItem(exitButton(machine));
    EXPECT_EQ(opener->exits, 1);
    EXPECT_EQ(host.scene()->getChildByTag(8), machine);  // the opener removes it
}

TEST_F(GachaWindowTest, TheOpenerChoosesTheExitIconAndOnlyThePremiumMachineLinksItsOdds) {
    engine::HostCallRecorder calls;
    auto& frames = engine::SpriteFrameCache::instance();
    FakeOpener* premiumWindow = FakeOpener::create();
    host.scene()->addChild(premiumWindow);
    struct Case {
        engine::Node* opener;
        bool premium;
        const char* icon;
    };
    // The opener decides the icon and the premium flag decides the link to the odds. Both change
    // together in these cases.
    for (const Case& c : {Case{premiumWindow, true, "menu_back.png"},
                          Case{nullptr, false, "menu_facility_exit.png"}}) {
        // Drops the call of the pass before, so that exactly one is expected after the tap.
        calls.clear();
        GachaWindow* machine = openMachine(c.premium, 5, kPremiumRates, c.opener);
        auto* icon = dynamic_cast<engine::Sprite*>(
            machine->getHeader()->getContentNode()->getChildByTag(GachaWindow::kTagExitIcon));
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(frames.getSpriteFrameByName(c.icon), nullptr);
        // The icon is recognised by its rectangle in the texture, which has to match that of the
        // named frame.
        EXPECT_EQ(icon->getTextureRect(), frames.getSpriteFrameByName(c.icon)->getRect()) << c.icon;
        engine::Label* odds = labelUnder(machine->getHeader(), "有关\n概率");
        EXPECT_EQ(odds != nullptr, c.premium);
        if (odds != nullptr) {
            ASSERT_TRUE(host.tapNode(odds));
            host.stepFrames(2);
            ASSERT_EQ(calls.calls().size(), 1u);
            EXPECT_EQ(calls.calls()[0].method, "openUrl");
            EXPECT_EQ(
                std::get<std::string>(calls.calls()[0].args.at(0)),
                game::ServerConnection::serverAddress() + "/static/game/crownband/crownband.html");
        }
        machine->removeFromParent();
        host.stepFrames(1);
    }
}

TEST_F(GachaWindowTest, ThePremiumTitleNamesTheLowestRarityOfItsRates) {
    GachaWindow* machine = openMachine(true, 5, kPremiumRates);
    // The premium rates run from rarity 4 to 8, so the title promises 4 or better, written as a
    // full-width digit.
    EXPECT_NE(labelUnder(machine->getContentLayer(), "★ 稀有４　以上 必出 ★"), nullptr);
    EXPECT_NE(labelUnder(machine->getContentLayer(), "凯瓦·技能扭蛋机！"), nullptr);
    EXPECT_EQ(machine->getMachinePosition(), engine::Vec2(165, 163));
}

}  // namespace
