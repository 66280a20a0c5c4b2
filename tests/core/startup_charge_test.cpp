/*
 * Checks what happens to a purchase reported while the title is running: feedBackCharge() stores
 * it as a mail row in the global database, adds the same mail to the list in memory and shows a
 * notice. The tests compare all three after each call, since they have to stay in step. A quantity
 * of zero or less must leave all three untouched.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/message_box.h"
#include "game/app/game_application.h"
#include "tests/support/test_host.h"

namespace game {
namespace {

using testing_support::TestHost;

// Purchases outside the field scene (here the title runs) wait as gift mail.
class StartupChargeTest : public ::testing::Test {
  protected:
    // Shown boxes are kept outside the host, so a new host does not empty the list. It is cleared
    // before and after each test.
    void SetUp() override { engine::clearShownMessageBoxes(); }
    void TearDown() override { engine::clearShownMessageBoxes(); }
    TestHost::Rows mails() const {
        return host.queryDatabase(
            ".save/gl", "SELECT post_date, message, data_type, data_qty FROM table_mail", true);
    }
    TestHost host;
};

TEST_F(StartupChargeTest, PurchaseOutsideTheFieldBecomesAGiftMailWithANotice) {
    struct Case {
        int quantity;
        bool inGame;
    };
    // Both cases run on one host, so mails pile up: one after the first call, two after the
    // second. The newest is then the last entry of each list.
    int stored = 0;
    for (const Case& c : {Case{5, false}, Case{7, true}}) {
        SCOPED_TRACE(c.quantity);
        host.app().feedBackCharge(c.quantity, c.inGame);
        ++stored;
        // Stored in the scrambled global database, local time of the fixed clock.
        const TestHost::Rows rows = mails();
        // The sizes are asserted, not just expected, because back() needs a non-empty list.
        ASSERT_EQ(rows.size(), size_t(stored));
        EXPECT_EQ(rows.back(), (std::vector<std::string>{"2019/8/1 18:00", "用户购买文章", "dure",
                                                         std::to_string(c.quantity)}));
        ASSERT_EQ(host.app().const_game_set.mail_list.size(), size_t(stored));
        const STRUCT_MAIL_DATA& mail = host.app().const_game_set.mail_list.back();
        EXPECT_EQ(mail.data_type, "dure");
        EXPECT_EQ(mail.data_qty, c.quantity);
        EXPECT_GT(mail.no, 0);

        const auto& boxes = engine::shownMessageBoxes();
        ASSERT_EQ(boxes.size(), size_t(stored));
        EXPECT_EQ(boxes.back().title, "上次购买处理");
        EXPECT_EQ(boxes.back().text,
                  "获得了" + std::to_string(c.quantity) + "个dure。请在游戏内的礼物处领取。");
    }
    // The 5 + 7 bought are not added to the balance. They stay in the mail until the player
    // collects them there.
    EXPECT_EQ(host.app().current_game_set.rare_money, 0);
}

TEST_F(StartupChargeTest, NothingBoughtStoresNothing) {
    host.app().feedBackCharge(0, false);
    host.app().feedBackCharge(-3, true);
    EXPECT_TRUE(mails().empty());
    EXPECT_TRUE(host.app().const_game_set.mail_list.empty());
    EXPECT_TRUE(engine::shownMessageBoxes().empty());
}

}  // namespace
}  // namespace game
