/*
 * Plays through the mail window by touch: opening it, receiving one row or everything, closing the
 * result and scrolling. Each receipt is checked on three sides that must agree, namely the running
 * game's balances, the account's mail list and what the window shows. A test stores its mail and
 * sets the balances before it opens the window. After a receipt the result window takes the other
 * taps, so closeResult() has to come before the next row is tapped, and the rows below the
 * received one have moved up by one index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/online/mail_window_fixture.h"

namespace mailtest {
namespace {

class MailReceive : public MailWindowTest {};

TEST_F(MailReceive, TheMailButtonOpensTheListOverTheField) {
    // The numbers 4 and 9 leave a gap, so a row's index and its mail's `no` differ. The double
    // quotes in the second message must reach the row unchanged.
    enterWithMail({money(4, 1000, "开服纪念"), premium(9, 3, "\"感谢\"的礼物")});
    // Entering the town may have played sounds; after this only the button's own remains to be
    // counted.
    host.audio().clear();
    MailWindow* w = openWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getPosition(), engine::Vec2(0, 50));
    EXPECT_EQ(w->getLocalZOrder(), 100);
    EXPECT_EQ(host.audio().effectPaths(), std::vector<std::string>{"sound/effect/decision.m4a"});

    ASSERT_EQ(table()->numberOfCells(), 2);
    EXPECT_EQ(rowText(0, MailWindow::kTagRowDate), "2019/8/1 09:00");
    EXPECT_EQ(rowText(0, MailWindow::kTagRowMessage), "开服纪念");
    EXPECT_EQ(rowText(0, MailWindow::kTagRowAmount), "１０００Ｇ");
    EXPECT_EQ(rowText(1, MailWindow::kTagRowMessage), "\"感谢\"的礼物");
    EXPECT_EQ(rowText(1, MailWindow::kTagRowAmount), "dure　３个");
    // The first row stands at the top of the list.
    EXPECT_FLOAT_EQ(table()->getContentOffset().y, table()->getViewSize().height - 160);
    EXPECT_TRUE(allMailButton()->isEnabled());
    EXPECT_EQ(allMailIcon()->getColor(), engine::Color3B::WHITE);
    EXPECT_FALSE(emptyTextShown());

    // A held row is shaded until the finger scrolls away, and a scroll receives nothing.
    engine::Node* shade = table()->cellAtIndex(0)->getChildByTag(MailWindow::kTagRowHighlight);
    EXPECT_FALSE(shade->isVisible());
    const engine::Vec2 pressed = rowPoint(0);
    host.press(pressed);
    EXPECT_TRUE(shade->isVisible());
    host.moveTo(pressed + engine::Vec2(0, 40));
    EXPECT_FALSE(shade->isVisible());
    host.release(pressed + engine::Vec2(0, 40));
    // Time for the list to come to rest, so that a receipt set off late by the release would show
    // in the count.
    host.stepSeconds(0.5);
    EXPECT_EQ(table()->numberOfCells(), 2);

    // Taps on the window do not reach the field below.
    const engine::Vec2 tile = heroTile();
    host.tap(160, 420);
    // Long enough for a step to begin if the tap had reached the field.
    host.stepFrames(30);
    EXPECT_FALSE(field()->isWalking());
    EXPECT_EQ(heroTile(), tile);
    EXPECT_EQ(table()->numberOfCells(), 2);
}

TEST_F(MailReceive, AnEmptyListShowsItsTextAndGreysReceiveAll) {
    enterWithMail({});
    ASSERT_NE(openWindow(), nullptr);
    EXPECT_EQ(table()->numberOfCells(), 0);
    EXPECT_TRUE(emptyTextShown());
    EXPECT_FALSE(allMailButton()->isEnabled());
    EXPECT_EQ(allMailIcon()->getColor(), engine::Color3B(96, 96, 96));
    host.audio().clear();
    // Called directly because a disabled button never gets this far: the method itself must also
    // do nothing on an empty list. The tap after it covers the button.
    window()->getAllMail();
    tapNodeAndStep(allMailButton());
    EXPECT_EQ(resultOverlay(), nullptr);
    EXPECT_TRUE(host.audio().effectPaths().empty());
}

// One mail received by its row, with the balances around it. `lines` follows the order of
// resultLines(); a line without an amount holds a full-width space, not an empty string.
struct OneMailCase {
    const char* name;
    STRUCT_MAIL_DATA mail;
    int moneyBefore, rareBefore;
    int moneyAfter, rareAfter;
    std::vector<std::string> lines;  // lower first
};

TEST_F(MailReceive, TappingARowCreditsThatMailAlone) {
    // The result shows the mail's own amount, not the change in the balance. 999999990 + 20 stops
    // at 999999999 yet the line says 20, and 100 - 500 stops at 0 yet the line says -500.
    const OneMailCase cases[] = {
        {"money", money(5, 2000), 100, 7, 2100, 7, {"２０００Ｇ", "　"}},
        {"premium up to the cap", premium(5, 5), 0, 999999998, 0, 999999999, {"dure　５个", "　"}},
        {"money past the cap", money(5, 20), 999999990, 0, 999999999, 0, {"２０Ｇ", "　"}},
        // A kind that is neither counts as money when received alone.
        {"unknown kind", {5, "", "?", "", 30}, 1, 0, 31, 0, {"３０Ｇ", "　"}},
        // A negative amount takes away, never below 0, and shows its minus.
        {"negative money", money(5, -500), 100, 0, 0, 0, {"－５００Ｇ", "　"}},
        {"negative premium", premium(5, -3), 0, 10, 0, 7, {"dure　－３个", "　"}},
    };
    for (const OneMailCase& c : cases) {
        SCOPED_TRACE(c.name);
        // storeMail() replaces the table, so each case starts again with two mails. Mail 2 takes
        // row 0 as a bystander and the case's mail 5 takes row 1.
        enterWithMail({money(2, 10), c.mail});
        game().money = c.moneyBefore;
        game().rare_money = c.rareBefore;
        ASSERT_NE(openWindow(), nullptr);
        host.audio().clear();
        tapRow(1);
        EXPECT_EQ(game().money, c.moneyAfter);
        EXPECT_EQ(game().rare_money, c.rareAfter);
        ASSERT_NE(resultOverlay(), nullptr);
        EXPECT_EQ(resultLines(), c.lines);
        EXPECT_NE(host.findLabel("已收取！"), nullptr);
        EXPECT_EQ(host.audio().effectPaths(),
                  std::vector<std::string>{"sound/effect/decision.m4a"});
        // Only the tapped mail left the list.
        ASSERT_EQ(app().const_game_set.mail_list.size(), 1u);
        EXPECT_EQ(app().const_game_set.mail_list[0].no, 2);
        // The window records the mail's `no`, 5, and not the tapped index, 1.
        EXPECT_EQ(window()->getReceivedNos(), std::vector<int>{5});
        EXPECT_EQ(table()->numberOfCells(), 1);
        EXPECT_TRUE(allMailButton()->isEnabled());
        EXPECT_FALSE(emptyTextShown());
        closeResult();
    }
}

// A whole list received at once, starting from balances of 0. With both kinds present, premium
// takes the lower line and money the upper; a single kind takes the lower line alone.
struct AllMailCase {
    const char* name;
    std::vector<STRUCT_MAIL_DATA> mails;
    int moneyAfter, rareAfter;
    std::vector<std::string> lines;  // lower first
};

TEST_F(MailReceive, ReceiveAllCreditsTheTotalsOfEachKind) {
    // The amounts of a kind are summed before they are shown: 1000 + 500 gives one line of 1500.
    // When both totals are 0 the premium line still appears, so the window is never without text.
    // A total of -250 leaves the balance at 0 but is shown in full.
    const AllMailCase cases[] = {
        {"both kinds",
         {money(1, 1000), money(2, 500), premium(3, 3)},
         1500,
         3,
         {"dure　３个", "１５００Ｇ"}},
        {"premium only", {premium(1, 2), premium(2, 4)}, 0, 6, {"dure　６个", "　"}},
        {"money only", {money(1, 70)}, 70, 0, {"７０Ｇ", "　"}},
        {"all give nothing", {money(1, 0), premium(2, 0)}, 0, 0, {"dure　０个", "　"}},
        // A loss shows beside a gain of the other kind.
        {"money taken, premium given",
         {money(1, -250), premium(2, 3)},
         0,
         3,
         {"dure　３个", "－２５０Ｇ"}},
        // A mail of another kind joins neither total.
        {"unknown kind", {money(1, 8), {2, "", "?", "", 900}}, 8, 0, {"８Ｇ", "　"}},
    };
    for (const AllMailCase& c : cases) {
        SCOPED_TRACE(c.name);
        enterWithMail(c.mails);
        game().money = 0;
        game().rare_money = 0;
        ASSERT_NE(openWindow(), nullptr);
        tapNodeAndStep(allMailButton());
        EXPECT_EQ(game().money, c.moneyAfter);
        EXPECT_EQ(game().rare_money, c.rareAfter);
        EXPECT_EQ(resultLines(), c.lines);
        EXPECT_TRUE(app().const_game_set.mail_list.empty());
        // Mails that credit nothing count as received too. In the last case the mail of 900 adds
        // to neither balance, yet both numbers are recorded and the list ends empty. Received by
        // its own row, such a mail would have counted as money.
        EXPECT_EQ(window()->getReceivedNos().size(), c.mails.size());
        EXPECT_EQ(table()->numberOfCells(), 0);
        EXPECT_TRUE(emptyTextShown());
        EXPECT_FALSE(allMailButton()->isEnabled());
        EXPECT_EQ(allMailIcon()->getColor(), engine::Color3B(96, 96, 96));
        closeResult();
    }
}

TEST_F(MailReceive, TheResultWindowTakesEveryTapButItsOkButton) {
    enterWithMail({money(1, 10), money(2, 20)});
    ASSERT_NE(openWindow(), nullptr);
    tapRow(0);
    ASSERT_NE(resultOverlay(), nullptr);
    // The OK bar opens by growing its height.
    engine::Node* okLabel = host.findLabel("ＯＫ");
    ASSERT_NE(okLabel, nullptr);
    // Two levels up from the text is the node that is scaled; the label's own scale would say
    // nothing about the opening.
    engine::Node* okBar = okLabel->getParent()->getParent();
    // tapRow() steps only two frames, which leaves the bar still growing. A longer wait before
    // this line would miss it.
    EXPECT_LT(okBar->getScaleY(), 1.0f);
    host.stepSeconds(0.1);
    EXPECT_FLOAT_EQ(okBar->getScaleY(), 1.0f);

    // The remaining row lies under the overlay: its tap is taken.
    host.tap(rowPoint(0));
    host.stepFrames(2);
    // Only the first mail is credited; a tap that got through would make this 30.
    EXPECT_EQ(game().money, 10);
    EXPECT_EQ(app().const_game_set.mail_list.size(), 1u);
    host.audio().clear();
    closeResult();
    EXPECT_EQ(resultOverlay(), nullptr);
    EXPECT_EQ(host.audio().effectPaths(), std::vector<std::string>{"sound/effect/decision.m4a"});
    // With the overlay gone the same point works again, and row 0 is now mail 2: 10 + 20 = 30.
    tapRow(0);
    EXPECT_EQ(game().money, 30);
    EXPECT_TRUE(app().const_game_set.mail_list.empty());
}

TEST_F(MailReceive, ReceivingFromAScrolledListKeepsRowsInPlaceWithoutAGap) {
    std::vector<STRUCT_MAIL_DATA> mails;
    // Message and amount carry the mail's number, so a row's text tells which mail it holds after
    // the indexes have shifted. Six rows of 80 are taller than the view, which lets the list
    // scroll.
    for (int i = 1; i <= 6; ++i) {
        mails.push_back(money(i, i * 100, "礼物" + std::to_string(i)));
    }
    enterWithMail(mails);
    ASSERT_NE(openWindow(), nullptr);
    const float viewBottom = table()->convertToWorldSpace(engine::Vec2()).y;
    // At the top: the rows above the received one stay where they were.
    const float row0 = rowPoint(0).y;
    // World heights, taken before the receipt, so that they catch a jump of the list as well as a
    // wrong offset.
    const float row1 = rowPoint(1).y;
    tapRow(2);
    closeResult();
    EXPECT_FLOAT_EQ(rowPoint(0).y, row0);
    EXPECT_FLOAT_EQ(rowPoint(1).y, row1);
    // Mail 3 is gone and mail 4 has moved up into index 2.
    EXPECT_EQ(rowText(2, MailWindow::kTagRowMessage), "礼物4");

    // At the bottom: receiving the last row leaves no empty space below the new last row.
    table()->setContentOffset(engine::Vec2(0, 0));
    host.stepFrames(2);
    // Mails 1, 2, 4, 5 and 6 are left, so index 4 is mail 6, the last row.
    tapRow(4);
    closeResult();
    ASSERT_EQ(table()->numberOfCells(), 4);
    EXPECT_FLOAT_EQ(table()->getContentOffset().y, 0.0f);
    EXPECT_FLOAT_EQ(table()->cellAtIndex(3)->convertToWorldSpace(engine::Vec2()).y, viewBottom);
    EXPECT_EQ(rowText(3, MailWindow::kTagRowMessage), "礼物5");
    // Down to rows that fit: the first row goes back to the top.
    tapRow(3);
    closeResult();
    // Rows are taken from the end, so the indexes still to be tapped do not shift: mails 5, 4 and
    // 2 go and mail 1 stays.
    tapRow(2);
    closeResult();
    tapRow(1);
    closeResult();
    // A single row of 80 is shorter than the view. The offset is then positive and lifts the row
    // to the top, where an offset of 0 would leave it at the bottom.
    EXPECT_FLOAT_EQ(table()->getContentOffset().y, table()->getViewSize().height - 80);
    EXPECT_EQ(rowText(0, MailWindow::kTagRowMessage), "礼物1");
}

}  // namespace
}  // namespace mailtest
