#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/host_bridge.h"
#include "engine/platform/message_box.h"
#include "tests/online/publisher_fixture.h"

namespace mailtest {
namespace {

// The gift-mail window open with received mail in it while something else happens in the run.
class MailOverlap : public MailWindowTest {
  protected:
    void SetUp() override {
        enterWithMail({money(1, 1234), premium(2, 10)});
        game().money = 100;
        game().rare_money = 1;
        ASSERT_TRUE(game::CommonFunction::saveGame());
        engine::clearShownMessageBoxes();
    }

    void receiveAllAndLeaveOpen() {
        ASSERT_NE(openWindow(), nullptr);
        tapNodeAndStep(allMailButton());
        closeResult();
        ASSERT_EQ(game().money, 1334);
        ASSERT_NE(window(), nullptr);
    }

    // Taps away the boxes the saver showed: each takes one tap.
    void dismissBoxes() {
        for (size_t i = 0; i < engine::shownMessageBoxes().size(); ++i) {
            host.tap(160, 240);
            host.stepFrames(2);
        }
    }

    Rows saved(int slot) const {
        return host.querySlot(slot, "SELECT money, rare_money FROM table_save WHERE no = 0");
    }
    Rows waitingMail() const {
        return host.queryDatabase(".save/gl", "SELECT no FROM table_mail ORDER BY no", true);
    }
};

// Something that saves the running game while the window holds credits, and the premium it
// adds itself.
struct Saver {
    const char* name;
    void (*save)(MailOverlap&);
    int premium;
};

const Saver kSavers[] = {
    {"RewardedVideo", [](MailOverlap&) { engine::hostBridge().callNativeFromHost("MovieAdClose"); },
     2},
    {"Purchase",
     [](MailOverlap&) { game::GameApplication::getInstance()->feedBackCharge(30, true); }, 30},
    {"SaveGame", [](MailOverlap&) { EXPECT_TRUE(game::CommonFunction::saveGame()); }, 0},
    {"LatestGameOnly", [](MailOverlap&) { EXPECT_TRUE(game::CommonFunction::saveGameToTmpNo()); },
     0},
};

class MailOverlapSaver : public MailOverlap, public ::testing::WithParamInterface<Saver> {};

TEST_P(MailOverlapSaver, StoresNoCreditOfTheOpenWindowAndTheGiftsAreReceivedOnce) {
    const Saver& saver = GetParam();
    const std::string premium = std::to_string(1 + saver.premium);
    receiveAllAndLeaveOpen();
    saver.save(*this);
    host.stepFrames(2);
    // The running game shows everything; what the saves hold has none of the window's credits.
    EXPECT_EQ(game().money, 1334);
    EXPECT_EQ(game().rare_money, 11 + saver.premium);
    EXPECT_EQ(saved(0), (Rows{{"100", premium}}));
    EXPECT_EQ(saved(1), (Rows{{"100", premium}}));
    EXPECT_EQ(waitingMail(), (Rows{{"1"}, {"2"}}));

    // Killed with the window open: the gifts wait and are received once.
    host.relaunch(kLaunch + 600);
    continueGame(1);
    EXPECT_EQ(game().money, 100);
    enterField();
    game().map_menu_on = {1, 4, 5};
    field()->setEnableMenuCurrentAll();
    ASSERT_EQ(app().const_game_set.mail_list.size(), 2u);
    ASSERT_NE(openWindow(), nullptr);
    tapNodeAndStep(allMailButton());
    closeResult();
    tapNodeAndStep(exitButton());
    EXPECT_EQ(saved(1), (Rows{{"1334", std::to_string(11 + saver.premium)}}));
    EXPECT_TRUE(waitingMail().empty());
}

TEST_P(MailOverlapSaver, AClosingAfterItSavesTheGiftsOnce) {
    const Saver& saver = GetParam();
    receiveAllAndLeaveOpen();
    saver.save(*this);
    host.stepFrames(2);
    dismissBoxes();
    tapNodeAndStep(exitButton());
    ASSERT_EQ(window(), nullptr);
    const Rows expected{{"1334", std::to_string(11 + saver.premium)}};
    EXPECT_EQ(saved(1), expected);
    EXPECT_EQ(saved(0), expected);
    EXPECT_TRUE(waitingMail().empty());
    host.relaunch(kLaunch + 600);
    continueGame(1);
    EXPECT_EQ(game().money, 1334);
    EXPECT_EQ(game().rare_money, 11 + saver.premium);
    EXPECT_TRUE(app().const_game_set.mail_list.empty());
}

INSTANTIATE_TEST_SUITE_P(Savers, MailOverlapSaver, ::testing::ValuesIn(kSavers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mailtest

namespace onlinetest {
namespace {

using mailtest::MailWindow;
using mailtest::money;
using Rows = testing_support::TestHost::Rows;

class MailOverlapOnline : public OnlineTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(waitForReplies());  // the account of the first launch
        enterWithMail({money(1, 1234), money(2, 500)});
        game().money = 0;
        game().rare_money = 0;
        engine::clearShownMessageBoxes();
    }
    // A login check now, whose reply brings one new mail.
    void loginReplyWithMail() {
        server().setDate("2019-08-02 18:00:00");
        server().queueMail(R"({"post-date": "2019/8/2", "message": "新礼物", "data": "G-7"})");
        connection().checkLoginAndMailHttpRequest();
        ASSERT_TRUE(waitForReplies());
        host.stepFrames(2);
        ASSERT_EQ(server().server.requestCount(kLoginPath), 1u);
    }
};

TEST_F(MailOverlapOnline, ALoginReplyWhileTheWindowIsOpenShowsItsMailOnlyAfterTheClose) {
    ASSERT_NE(openWindow(), nullptr);
    tapRow(0);
    closeResult();
    loginReplyWithMail();
    // What the window shows is what it showed before the reply.
    ASSERT_EQ(table()->numberOfCells(), 1);
    EXPECT_EQ(rowText(0, MailWindow::kTagRowAmount), "５００Ｇ");
    tapNodeAndStep(allMailButton());
    EXPECT_EQ(resultLines(), (std::vector<std::string>{"５００Ｇ", "　"}));
    EXPECT_EQ(game().money, 1734);
    closeResult();
    tapNodeAndStep(exitButton());
    ASSERT_EQ(window(), nullptr);
    EXPECT_TRUE(engine::shownMessageBoxes().empty());
    EXPECT_EQ(host.querySlot(1, "SELECT money FROM table_save"), (Rows{{"1734"}}));
    // The new mail waits, in the list and on the badge.
    ASSERT_EQ(account().mail_list.size(), 1u);
    EXPECT_EQ(account().mail_list[0].message, "新礼物");
    EXPECT_NE(mailBadge(), nullptr);
    EXPECT_EQ(global("SELECT message FROM table_mail"), (Rows{{"新礼物"}}));
}

TEST_F(MailOverlapOnline, ALoginReplyWhileTheWindowIsOpenWithNothingReceivedShowsAfterTheClose) {
    ASSERT_NE(openWindow(), nullptr);
    loginReplyWithMail();
    EXPECT_EQ(table()->numberOfCells(), 2);
    EXPECT_EQ(account().mail_list.size(), 2u);
    tapNodeAndStep(exitButton());
    EXPECT_EQ(account().mail_list.size(), 3u);
    ASSERT_NE(openWindow(), nullptr);
    EXPECT_EQ(table()->numberOfCells(), 3);
    EXPECT_EQ(rowText(2, MailWindow::kTagRowMessage), "新礼物");
}

}  // namespace
}  // namespace onlinetest
