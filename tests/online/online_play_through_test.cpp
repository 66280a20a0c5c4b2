/*
 * Plays the account request and the gift mail through several launches against a loopback server,
 * checking the requests sent, the global database and the game amounts. Each relaunch sets the
 * clock, and waitForReplies has to run before any check, since replies arrive over a real socket.
 * Request counts add up over a whole test, so an unchanged count proves that a launch sent nothing
 * new. One test follows an account from its creation to a mail received once; the other covers a
 * refused request and a damaged database.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/core/common_function.h"
#include "tests/online/publisher_fixture.h"

namespace onlinetest {
namespace {

class OnlinePlayThrough : public OnlineTest {
  protected:
    // The badge's picture against the number drawn on its own.
    bool badgeShows(const std::string& count) {
        engine::Node* badge = mailBadge();
        engine::Sprite* expected = game::CommonFunction::createNumberLabel(count, "font_075");
        if (badge == nullptr || expected == nullptr) {
            return false;
        }
        // Colour, anchor, position and parent are copied, so the digits are the only thing left
        // that can make the two pictures differ.
        expected->setColor(badge->getColor());
        expected->setAnchorPoint(badge->getAnchorPoint());
        expected->setPosition(badge->getPosition());
        badge->getParent()->addChild(expected);
        const bool same = host.render(badge).rgba == host.render(expected).rgba;
        // Takes the comparison label out again, so that the badge's parent is left as it was
        // found.
        expected->removeFromParent();
        return same;
    }
};

TEST_F(OnlinePlayThrough, AccountOnTheFirstDayGiftsOnTheNextReceivedOnce) {
    // First launch: one account request, whose reply becomes row 0.
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(server().server.requestCount(kAccountPath), 1u);
    EXPECT_EQ(server().server.requestCount(kLoginPath), 0u);
    const auto request = server().server.requests().front();
    EXPECT_EQ(request.application, "crownband");
    const std::string pass = account().support_pass;
    // The password exists before the server has answered: the game makes 48 lowercase hex digits
    // itself and sends them with the request.
    ASSERT_EQ(pass.size(), 48u);
    EXPECT_EQ(pass.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(request.body, "tmppassword=" + pass);
    EXPECT_EQ(account().support_id, "CB-0001");
    const auto row = global("SELECT no, support_id, support_pass, last_login_date FROM table_user");
    EXPECT_EQ(row,
              (testing_support::TestHost::Rows{{"0", "CB-0001", pass, "2019-08-01 18:00:00"}}));

    // The next day: the title's daily rule sends one check, which brings two mails.
    server().setDate("2019-08-02 18:00:00");
    // Date and mails are set before the relaunch because the login check goes out during it, and
    // the publisher hands its queue over just once.
    server().queueMail(R"({"post-date": "2019/8/2", "message": "礼物", "data": "D-5"})");
    server().queueMail(R"({"post-date": "2019/8/2", "message": "金币", "data": "G-3000"})");
    host.relaunch(kFirstDay + kDay);
    // Read back after the relaunch: the login check below has to send the same password the
    // account was made with.
    EXPECT_EQ(account().support_pass, pass);
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(server().server.requestCount(kLoginPath), 1u);
    EXPECT_EQ(server().server.requests().back().body, "sid=CB-0001&spass=" + pass);
    EXPECT_EQ(server().server.requestCount(kAccountPath), 1u);
    EXPECT_EQ(global("SELECT last_login_date FROM table_user WHERE no = 0")[0][0],
              "2019-08-02 18:00:00");
    // The letter in "data" picks the type and the number is the quantity: "D-5" is stored as dure
    // 5 and "G-3000" as 金钱 3000.
    EXPECT_EQ(global("SELECT data_type, data_qty FROM table_mail ORDER BY no"),
              (testing_support::TestHost::Rows{{"dure", "5"}, {"金钱", "3000"}}));

    enterMap("银冠镇", {5, 5});
    game().map_menu_on = {1, 4, 5};
    field()->setEnableMenuCurrentAll();
    // Known starting amounts make the result exact: 100 + 3000 = 3100 money and 1 + 5 = 6 premium
    // currency.
    game().money = 100;
    game().rare_money = 1;
    EXPECT_TRUE(badgeShows("2"));
    // The wrong number has to fail, or the picture comparison would prove nothing.
    EXPECT_FALSE(badgeShows("1"));
    ASSERT_NE(openWindow(), nullptr);
    tapNodeAndStep(allMailButton());
    closeResult();
    tapNodeAndStep(exitButton());
    EXPECT_EQ(mailBadge(), nullptr);
    // The test never saves by itself, so finding the new amounts in slot 1 shows that receiving
    // the mail saved the game.
    EXPECT_EQ(host.querySlot(1, "SELECT money, rare_money FROM table_save"),
              (testing_support::TestHost::Rows{{"3100", "6"}}));

    // The same day again: no check, no mail, the slot as it was saved.
    host.relaunch(kFirstDay + kDay + 3600);
    ASSERT_TRUE(waitForReplies());
    // The clock stands one hour on, at 19:00 of the same local day, so the daily check is not due
    // and the count stays at 1.
    EXPECT_EQ(server().server.requestCount(kLoginPath), 1u);
    EXPECT_TRUE(account().mail_list.empty());
    EXPECT_TRUE(global("SELECT no FROM table_mail").empty());
    continueGame(1);
    enterField();
    EXPECT_EQ(game().money, 3100);
    EXPECT_EQ(game().rare_money, 6);
    EXPECT_EQ(mailBadge(), nullptr);
    // The secret never reached a log line.
    for (const auto& line : host.logs()) {
        EXPECT_EQ(line.text.find(pass), std::string::npos) << line.text;
    }
}

TEST_F(OnlineTest, ARefusedAccountIsAskedForAgainAndKeptOnceMade) {
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(server().server.requestCount(kAccountPath), 1u);
    // As if that launch had been refused: no row 0.
    execGlobal("DELETE FROM table_user");

    // The body is well formed and carries an id, so the empty support_id below shows that the 503
    // status alone makes the game refuse it.
    server().script(kAccountPath, {503, R"({"support-id": "CB-9", "login-date": "x"})"});
    host.relaunch(kFirstDay + 60);
    ASSERT_TRUE(waitForReplies());
    // The clock moved by just a minute: the missing row, not a new day, brings the second request.
    EXPECT_EQ(server().server.requestCount(kAccountPath), 2u);
    EXPECT_EQ(account().support_id, "");
    EXPECT_TRUE(global("SELECT no FROM table_user").empty());

    // A damaged global database is set aside and made anew, and the account with it.
    const std::string saved = host.dataPath(".save/gl");
    // Overwrites the whole saved file with 4096 bytes of 'x', leaving nothing of the database to
    // read.
    std::ofstream(saved, std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
    host.relaunch(kFirstDay + 120);
    ASSERT_TRUE(waitForReplies());
    // The third request follows the first launch and the refused one. The scripted 503 was used
    // up, so the publisher answers normally and gives "CB-0001".
    EXPECT_EQ(server().server.requestCount(kAccountPath), 3u);
    EXPECT_EQ(global("SELECT support_id FROM table_user WHERE no = 0"),
              (testing_support::TestHost::Rows{{"CB-0001"}}));
    // The damaged file is kept under a new name and not deleted.
    EXPECT_TRUE(std::filesystem::exists(saved + ".unreadable"));

    // Kept: the next launch asks for none.
    host.relaunch(kFirstDay + 180);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(server().server.requestCount(kAccountPath), 3u);
    EXPECT_EQ(account().support_id, "CB-0001");
}

}  // namespace
}  // namespace onlinetest
