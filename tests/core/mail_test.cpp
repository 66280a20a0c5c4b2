#include <gtest/gtest.h>

#include <string>

#include "tests/core/save_fixture.h"

namespace {

using game::CommonFunction;

class Mail : public gstest::GameStateTest {};

TEST_F(Mail, TheListIsReloadedFromTheGlobalDatabaseInRowOrder) {
    constSet().mail_list.resize(4);
    execGlobal(
        "INSERT INTO table_mail (no, post_date, message, data_type, data_qty) VALUES "
        "(7, '2017/3/5', 'b''s', 'dure', 5), (2, NULL, NULL, NULL, NULL), "
        "(3, '2017/3/1', '金币', '金钱', 300)");
    CommonFunction::setMailFromDb();
    const auto& mail = constSet().mail_list;
    ASSERT_EQ(mail.size(), 3u);
    EXPECT_EQ(mail[0], (game::STRUCT_MAIL_DATA{2, "", "", "", 0}));
    EXPECT_EQ(mail[1], (game::STRUCT_MAIL_DATA{3, "2017/3/1", "金币", "金钱", 300}));
    EXPECT_EQ(mail[2], (game::STRUCT_MAIL_DATA{7, "2017/3/5", "b's", "dure", 5}));
}

TEST_F(Mail, AnEmptyTableGivesAnEmptyListAndStillRescramblesTheGlobalDatabase) {
    constSet().mail_list.resize(2);
    execGlobal("INSERT INTO table_user (no, support_id) VALUES (0, 'fresh')");
    CommonFunction::setMailFromDb();
    EXPECT_TRUE(constSet().mail_list.empty());
    EXPECT_EQ(unscrambled(save("gl")), dbtest::readBytes(tmp("gl")));
}

}  // namespace
