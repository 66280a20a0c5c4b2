/*
 * Checks the window around the slots: row colours, the details in the header, the gauges, the
 * buttons of the bar and the drawn pictures. Each test prepares recruits or saved values first,
 * then opens the window and reads its nodes by tag after tapping. Selecting a row fills the
 * header, opens the strip and enables cancel, while cancelling closes the strip but leaves the
 * selection standing. Sounds are compared with a count taken just before the tap, since only the
 * increase matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shops/friend_shop_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using friendshoptest::FriendShopTest;
using game::CommonFunction;
using game::FriendShopWindow;

// Row colours by state: gold for the selected row, blue for a party member, grey for a recruit
// outside the party. Gold wins over the other two.
constexpr engine::Color3B kGold{234, 199, 4};
constexpr engine::Color3B kBlue{24, 117, 155};
constexpr engine::Color3B kGrey{162, 162, 162};
// Gauge fill colours: orange below the cap of 255, green once the value reaches it.
constexpr engine::Color3B kOrange{255, 127, 0};
constexpr engine::Color3B kGreen{0, 255, 0};

class FriendShopFrame : public FriendShopTest {};

TEST_F(FriendShopFrame, TheHeroAloneGivesOneBlueRowAndTappingItShowsDetailsAndTheSlots) {
    FriendShopWindow* w = openWindow();
    EXPECT_EQ(rowNumbers(w), (std::vector<int>{0}));
    EXPECT_TRUE(titleShown(w));
    EXPECT_EQ(w->getPartyStrip(), nullptr);
    EXPECT_EQ(rowColor(w, 0), kBlue);
    // The only row stands at the top of the list.
    EXPECT_FLOAT_EQ(cell(w, 0)->getPositionY() + w->getTableView()->getContentOffset().y,
                    w->getListHeight() - FriendShopWindow::kRowHeight);

    // Kept as a starting value so that the check below sees exactly one more sound, whatever was
    // played before.
    const int decisions = plays("decision");
    tapRow(w, 0);
    EXPECT_EQ(w->getSelectedRow(), 0);
    EXPECT_EQ(w->getSelectedNumber(), 0);
    EXPECT_EQ(plays("decision"), decisions + 1);
    EXPECT_FALSE(titleShown(w));
    EXPECT_NE(w->getPartyStrip(), nullptr);
    EXPECT_EQ(rowColor(w, 0), kGold);
    EXPECT_EQ(text(w->getHeader(), FriendShopWindow::kTagDetailName), "？？？？");
    EXPECT_EQ(text(w->getHeader(), FriendShopWindow::kTagDetailSkill), "火焰");
    EXPECT_EQ(text(w->getHeader(), FriendShopWindow::kTagDetailLevel), "1");
}

TEST_F(FriendShopFrame, RowsAreBlueInThePartyGreyOutsideAndGoldWhenSelected) {
    recruit(1);
    recruit(12);
    // Only 12 joins, so the list shows all the cases side by side: the hero and 12 in the party, 1
    // outside it.
    CommonFunction::setEntryParty(12);
    FriendShopWindow* w = openWindow();
    ASSERT_EQ(rowNumbers(w), (std::vector<int>{0, 1, 12}));
    EXPECT_EQ(rowColor(w, 0), kBlue);
    EXPECT_EQ(rowColor(w, 1), kGrey);
    EXPECT_EQ(rowColor(w, 2), kBlue);
    // Selecting a member hides its blue, while the rows that were not tapped must keep the colours
    // they had.
    tapRow(w, 2);
    EXPECT_EQ(rowColor(w, 0), kBlue);
    EXPECT_EQ(rowColor(w, 1), kGrey);
    EXPECT_EQ(rowColor(w, 2), kGold);
    // Each row carries its character: the skill name in its element colour and the name.
    EXPECT_EQ(text(cell(w, 1), FriendShopWindow::kTagRowName), "莉娜");
    EXPECT_EQ(text(cell(w, 1), FriendShopWindow::kTagRowSkill), "流水");
    EXPECT_EQ(label(cell(w, 1), FriendShopWindow::kTagRowSkill)->getColor(),
              engine::Color3B(96, 192, 255));
    EXPECT_EQ(cell(w, 1)->getChildByTag(FriendShopWindow::kTagRowSexLine)->getColor(),
              engine::Color3B(255, 0, 0));
    EXPECT_EQ(cell(w, 2)->getChildByTag(FriendShopWindow::kTagRowSexLine)->getColor(),
              engine::Color3B(0, 0, 255));
}

TEST_F(FriendShopFrame, DetailGaugesAreOrangeBelowTheCapGreenAtItAndHpSpAlwaysFull) {
    recruit(1);
    // The values are chosen around the cap: 254 is one below it, 255 is exactly on it, and 0 shows
    // an empty gauge. They are written before the window opens, so that it shows them.
    setSaveRow(1, "lv = 10, atk = 254, def = 20, matk = 255, mdef = 30, agi = 0");
    game().friend_sort_condition = "速度:0";
    FriendShopWindow* w = openWindow();
    tapCharacter(w, 1);
    // One gauge of the header: its tag, the value it should show and its fill colour. The tags run
    // on from a base in the order atk, def, matk, mdef, agi.
    struct Case {
        int tag;
        int value;
        engine::Color3B colour;
    };
    const Case cases[] = {
        {FriendShopWindow::kTagDetailGauge + 0, 254, kOrange},
        {FriendShopWindow::kTagDetailGauge + 1, 20, kOrange},
        {FriendShopWindow::kTagDetailGauge + 2, 255, kGreen},
        {FriendShopWindow::kTagDetailGauge + 3, 30, kOrange},
        {FriendShopWindow::kTagDetailGauge + 4, 0, kOrange},
    };
    for (const Case& c : cases) {
        game::Gauge* gauge = detailGauge(w, c.tag);
        ASSERT_NE(gauge, nullptr) << c.tag;
        EXPECT_EQ(gauge->getCurrentValue(), c.value) << c.tag;
        EXPECT_EQ(gauge->getMaxValue(), 255) << c.tag;
        auto* fill = gauge->getChildByTag(game::Gauge::kFill);
        // The fill node must exist even for the agility value of 0; its colour is read through
        // this pointer next.
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->getColor(), c.colour) << c.tag;
    }
    // The agility gauge keeps its own caption under the sort key "速度".
    auto* caption = detailGauge(w, FriendShopWindow::kTagDetailGauge + 4)
                        ->getChildByTag<engine::Label>(game::Gauge::kCaption);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "敏捷");
    game::Gauge* hp = detailGauge(w, FriendShopWindow::kTagDetailHp);
    // The 60 equals level 10 + def 20 + mdef 30. Current and maximum are the same, so the gauge is
    // full.
    EXPECT_EQ(hp->getCurrentValue(), 60);
    EXPECT_EQ(hp->getMaxValue(), 60);
    game::Gauge* sp = detailGauge(w, FriendShopWindow::kTagDetailSp);
    // Written as the sum of level, atk and matk, 519 in all; unlike the five gauges above, this
    // one is not held to 255.
    EXPECT_EQ(sp->getCurrentValue(), 10 + 254 + 255);
    EXPECT_EQ(sp->getMaxValue(), 10 + 254 + 255);

    // Selecting another row updates the same nodes in place.
    game::Gauge* first = detailGauge(w, FriendShopWindow::kTagDetailGauge);
    tapCharacter(w, 0);
    EXPECT_EQ(detailGauge(w, FriendShopWindow::kTagDetailGauge), first);
    EXPECT_EQ(first->getCurrentValue(), 5);
    EXPECT_EQ(text(w->getHeader(), FriendShopWindow::kTagDetailLevel), "1");
    EXPECT_EQ(hp->getCurrentValue(), 11);
}

TEST_F(FriendShopFrame, CancelIsDeadUntilARowIsSelectedAndThenClosesTheStripKeepingTheDetails) {
    FriendShopWindow* w = openWindow();
    engine::MenuItem* cancel = barButton(w, 1);
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_EQ(barIcon(w, FriendShopWindow::kTagBarCancelIcon)->getColor(),
              engine::Color3B(96, 96, 96));
    const int cancels = plays("cancel");
    // The tap is aimed at a disabled button, so its result is left unchecked; the unchanged sound
    // count shows that nothing reacted.
    host.tapNode(cancel);
    host.stepFrames(1);
    EXPECT_EQ(plays("cancel"), cancels);

    tapRow(w, 0);
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_EQ(barIcon(w, FriendShopWindow::kTagBarCancelIcon)->getColor(), engine::Color3B::WHITE);
    tapItem(cancel);
    EXPECT_EQ(plays("cancel"), cancels + 1);
    EXPECT_EQ(w->getPartyStrip(), nullptr);
    // Cancel is dead again although number 0 is still selected, so its state follows the open
    // strip and not the selection.
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_EQ(w->getSelectedNumber(), 0);
    EXPECT_FALSE(titleShown(w));
    EXPECT_FLOAT_EQ(w->getTableView()->getViewSize().height, w->getListHeight());
}

TEST_F(FriendShopFrame, ExitWithoutTheFieldAsOpenerOnlyPlaysTheSound) {
    FriendShopWindow* w = openWindow();
    const int cancels = plays("cancel");
    tapItem(barButton(w, 0));
    EXPECT_EQ(plays("cancel"), cancels + 1);
    // Here the window hangs in the test's scene and not in the field, and it stays there under its
    // tag 8 after the exit button is pressed.
    EXPECT_EQ(host.scene()->getChildByTag(8), w);
}

TEST_F(FriendShopFrame, PictureOfTheWindowWithASelectionAndTheSlots) {
    recruit(1);
    recruit(2);
    recruit(12);
    CommonFunction::setEntryParty(1);
    FriendShopWindow* w = openWindow();
    tapCharacter(w, 2);
    host.stepFrames(2);
    const engine::PixelImage picture = host.screenshot();
    testing_support::TestHost::keepPicture(picture, "friend_shop_selection.png");
    // The landlady's row drawn gold, the others blue or grey (each with a darker shade beside
    // its face); her name on it.
    EXPECT_EQ(rowColor(w, rowOf(w, 2)), kGold);
    // Gives the screen box of a character's row background. No frame is stepped between the
    // screenshot and these calls, so the boxes fit the picture that was taken.
    const auto rowLook = [&](int no) {
        const engine::Node* row =
            cell(w, rowOf(w, no))->getChildByTag(FriendShopWindow::kTagRowBackground);
        return testing_support::EngineHarness::worldBoundingBox(row);
    };
    using testing_support::filledWith;
    using testing_support::TestHost;
    EXPECT_TRUE(filledWith(picture, rowLook(2), TestHost::rgba(234, 199, 4), 0.15));
    EXPECT_TRUE(filledWith(picture, rowLook(1), TestHost::rgba(24, 117, 155), 0.15));
    EXPECT_TRUE(filledWith(picture, rowLook(12), TestHost::rgba(162, 162, 162), 0.15));
    EXPECT_TRUE(testing_support::showsLabel(picture, "疾风王"));
    tapItem(barButton(w, 2));
    host.stepFrames(2);
    const engine::PixelImage search = host.screenshot();
    testing_support::TestHost::keepPicture(search, "friend_shop_search.png");
    EXPECT_TRUE(
        testing_support::showsLabels(search, {"红", "绿", "蓝", "白", "黑", "初始化", "×"}));
    // Picks a filter and taps elsewhere before the sort button is pressed, so the next picture is
    // taken with the sort panel opened after a search.
    tapItem(panelEntry(w, FriendShopWindow::kTagSearchPanel, 0));
    host.tap(160, 400);
    host.stepFrames(1);
    tapItem(barButton(w, 3));
    host.stepFrames(2);
    const engine::PixelImage sort = host.screenshot();
    testing_support::TestHost::keepPicture(sort, "friend_shop_sort.png");
    EXPECT_TRUE(testing_support::showsLabels(sort, {"号码", "等级", "速度", "名字"}));
}

}  // namespace
