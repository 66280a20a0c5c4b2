/*
 * Drives the login check and the account creation of ServerConnection without a network. A
 * scripted transport records each request and the test answers it by hand; the reply is handled
 * before the answer call returns, so its effects can be checked on the next line. Those effects
 * are the values in constSet(), the working "gl" database and its scrambled copy, which must
 * change together on a good reply and not at all on a bad one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/http_client.h"
#include "engine/platform/http_scripted_transport.h"
#include "game/online/server_connection.h"
#include "tests/core/save_fixture.h"

namespace {

using engine::ScriptedHttpTransport;
using game::CommonFunction;
using game::ServerConnection;

// A connection on a scripted transport whose replies run as soon as they are answered.
class Login : public gstest::GameStateTest {
  protected:
    void SetUp() override {
        GameStateTest::SetUp();
        auto transport = std::make_unique<ScriptedHttpTransport>();
        // Taken before the move, since the client owns the transport afterwards. The pointer is
        // good until TearDown replaces the transport.
        transport_ = transport.get();
        engine::httpClient().setTransport(std::move(transport));
        // Runs posted work at once instead of queueing it, so a reply's callback is finished when
        // answer() returns.
        engine::httpClient().setPoster([](std::function<void()> task) { task(); });
        connection_ = app_->server_connection;
        ASSERT_NE(connection_, nullptr);
        // Adds the row to the database alone; the account in constSet() is left as the base
        // fixture set it.
        execGlobal("INSERT INTO table_user (no, support_id, support_pass) VALUES (0, 'id', 'pw')");
    }
    void TearDown() override {
        // Requests still waiting are dropped first, while their transport exists, and the base
        // fixture comes down last.
        engine::httpClient().cancelAll();
        engine::httpClient().setTransport(nullptr);
        engine::httpClient().setPoster(nullptr);
        GameStateTest::TearDown();
    }
    void reply(const std::string& body) {
        ASSERT_TRUE(transport_->answer(ScriptedHttpTransport::ok(body)));
    }

    ScriptedHttpTransport* transport_ = nullptr;
    ServerConnection* connection_ = nullptr;
};

TEST_F(Login, TheCheckIsSentOnlyOnADayAfterTheStoredDate) {
    // Today is 2017-03-05.
    struct Case {
        const char* stored;
        size_t requests;
    };
    // Only the day counts, so a time after it changes nothing. An empty date or one in the future
    // sends nothing, while a date cut off after the month counts as earlier than today.
    const Case cases[] = {
        {"", 0},
        {"2017-03-05", 0},
        {"2017-03-05 10:00:00", 0},
        {"2017-03-04", 1},
        {"2017-03-04 23:59:59", 1},
        {"2017-03-06", 0},
        {"2016-12-31", 1},
        {"2017-03", 1},
    };
    for (const Case& c : cases) {
        // The transport keeps the requests of all cases, so each case counts only its own.
        const size_t before = transport_->requests().size();
        constSet().last_login_date = c.stored;
        CommonFunction::inquiryMail();
        EXPECT_EQ(transport_->requests().size() - before, c.requests) << c.stored;
        if (c.requests > 0) {
            // A second call before the reply sends nothing.
            CommonFunction::inquiryMail();
            EXPECT_EQ(transport_->requests().size() - before, c.requests) << c.stored;
            // A failed reply ends the request too. If the connection stayed busy, the next case
            // could send nothing.
            ASSERT_TRUE(transport_->answer(ScriptedHttpTransport::failure("offline")));
            EXPECT_FALSE(connection_->isBusy());
        }
    }
}

TEST_F(Login, TheRequestPostsTheAccountFormEncoded) {
    // These values hold the characters that would split or garble a form body: the space becomes
    // %20, & becomes %26, = becomes %3D and % becomes %25.
    constSet().support_id = "a b&c";
    constSet().support_pass = "p=1%";
    connection_->checkLoginAndMailHttpRequest();
    ASSERT_EQ(transport_->requests().size(), 1u);
    const auto& request = transport_->requests().front();
    EXPECT_EQ(request.method, engine::HttpMethod::Post);
    EXPECT_EQ(request.url, ServerConnection::serverAddress() + "/crownband/checkLogin_a.php");
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(request.url.rfind("https://", 0), 0u);
    EXPECT_EQ(request.headers, std::vector<std::string>{"application: crownband"});
    EXPECT_EQ(request.body, "sid=a%20b%26c&spass=p%3D1%25");
}

TEST_F(Login, AReplyStoresTheDateAndTheMailsAndReloadsTheList) {
    constSet().last_login_date = "2017-03-04";
    CommonFunction::inquiryMail();
    // The number, the null and the text in the array are skipped. The three objects are all
    // stored, even the last, which has neither a date nor data.
    reply(R"({"login-date": "2017-03-05 08:00:00", "mail-data": [
        3, null, "text",
        {"post-date": "2017/3/5", "message": "It's a 'gift'", "data": "D-5"},
        {"post-date": "2017/3/4", "message": "金币", "data": "G-3000"},
        {"message": "no data"}]})");
    EXPECT_FALSE(connection_->isBusy());
    EXPECT_EQ(constSet().last_login_date, "2017-03-05 08:00:00");
    EXPECT_EQ(global("SELECT last_login_date FROM table_user WHERE no = 0"), "2017-03-05 08:00:00");
    const auto& mail = constSet().mail_list;
    ASSERT_EQ(mail.size(), 3u);
    EXPECT_EQ(mail[0].post_date, "2017/3/5");
    EXPECT_EQ(mail[0].message, "It's a 'gift'");
    EXPECT_EQ(mail[0].data_type, "dure");
    EXPECT_EQ(mail[0].data_qty, 5);
    EXPECT_EQ(mail[1].data_type, "金钱");
    EXPECT_EQ(mail[1].data_qty, 3000);
    // Without data the mail is kept with an empty type and an amount of 0.
    EXPECT_EQ(mail[2].data_type, "");
    EXPECT_EQ(mail[2].data_qty, 0);
    // Numbers rise in the order of the reply.
    EXPECT_GT(mail[1].no, mail[0].no);
    // The scrambled copy holds the new rows too.
    EXPECT_EQ(unscrambled(save("gl")), dbtest::readBytes(tmp("gl")));

    // The same day asks no more.
    CommonFunction::inquiryMail();
    // The stored date now carries a time, yet it still counts as today and no second request goes
    // out.
    EXPECT_EQ(transport_->requests().size(), 1u);
}

TEST_F(Login, RepliesThatCarryNothingChangeNothing) {
    // Valid JSON of the wrong shape is ignored just like text that is no JSON. In the last reply
    // the date and the mail are fine, but one bad number elsewhere makes the whole reply void.
    const std::string replies[] = {
        "",
        "not json",
        "[1, 2]",
        R"({"login-date": "", "mail-data": []})",
        R"({"login-date": 20170305, "mail-data": {"message": "x"}})",
        // Numbers no double holds make the parser throw: a parse error like any other.
        R"({"a":1e400})",
        R"({"login-date": "2017-03-05", "mail-data": [{"data": "D-1"}], "n": -1e999})",
    };
    constSet().last_login_date = "2017-03-04";
    // Comparing the whole file catches a change to any table, not just the ones a login writes.
    // Within this test the variable hides the fixture's global() helper.
    const auto global = dbtest::readBytes(tmp("gl"));
    for (const std::string& body : replies) {
        // Called directly, as inquiryMail() would first compare the dates.
        connection_->checkLoginAndMailHttpRequest();
        reply(body);
        EXPECT_FALSE(connection_->isBusy()) << body;
        EXPECT_EQ(constSet().last_login_date, "2017-03-04") << body;
        EXPECT_TRUE(constSet().mail_list.empty()) << body;
        EXPECT_EQ(dbtest::readBytes(tmp("gl")), global) << body;
    }
    connection_->checkLoginAndMailHttpRequest();
    ASSERT_TRUE(transport_->answer(ScriptedHttpTransport::failure("timeout")));
    EXPECT_FALSE(connection_->isBusy());
    EXPECT_EQ(constSet().last_login_date, "2017-03-04");
}

TEST_F(Login, MailDataTexts) {
    struct Case {
        const char* data;
        const char* type;
        int qty;
    };
    // The text is split at its first dash, so "D--4" leaves "-4" as the amount. Both parts are
    // trimmed, and reading the amount stops at the first character that is no digit: "12abc" gives
    // 12 and "1e400" gives 1. No digits at all give 0, which is still usable.
    const Case cases[] = {
        {"D-5", "dure", 5},
        {"G-3000", "金钱", 3000},
        {"D", "dure", 0},
        {"X-12abc", "金钱", 12},
        {" D - 7 ", "dure", 7},
        {"D-x", "dure", 0},
        {"D--4", "dure", -4},
        {"DX-5", "金钱", 5},  // only the whole kind "D"
        // Amounts no int holds are no amount: the text is unusable.
        {"D-99999999999", "", 0},
        {"G--2147483649", "", 0},
        {"D-2147483647", "dure", 2147483647},
        {"D-1e400", "dure", 1},
    };
    for (const Case& c : cases) {
        game::STRUCT_MAIL_DATA mail;
        const bool usable = ServerConnection::readMailData(c.data, mail);
        // An empty expected type marks the texts that must be refused; those also leave the amount
        // at 0.
        EXPECT_EQ(usable, *c.type != '\0') << c.data;
        EXPECT_EQ(mail.data_type, c.type) << c.data;
        EXPECT_EQ(mail.data_qty, c.qty) << c.data;
    }
}

TEST_F(Login, TheAccountReplySetsTheAccount) {
    constSet().support_pass = "secret";
    // The argument does not reach the request: the body carries the password held in constSet().
    connection_->accountCreateHttpRequest("unused");
    ASSERT_EQ(transport_->requests().size(), 1u);
    EXPECT_EQ(transport_->requests()[0].url,
              ServerConnection::serverAddress() + "/crownband/createAccount_a.php");
    EXPECT_EQ(transport_->requests()[0].body, "tmppassword=secret");
    reply(R"({"support-id": "A123", "login-date": "2017-03-05"})");
    EXPECT_EQ(constSet().support_id, "A123");
    EXPECT_EQ(constSet().last_login_date, "2017-03-05");
    // Row 0 (the fixture's row replaced) in the working copy and the scrambled file.
    EXPECT_EQ(global("SELECT support_id || '/' || support_pass || '/' || last_login_date FROM "
                     "table_user"),
              "A123/secret/2017-03-05");
    EXPECT_EQ(unscrambled(save("gl")), dbtest::readBytes(tmp("gl")));
}

TEST_F(Login, AnAccountReplyThatIsRefusedOrIncompleteStoresNothing) {
    // With the fixture's row gone, any account stored by mistake would change the file from the
    // snapshot taken next.
    execGlobal("DELETE FROM table_user");
    const auto before = dbtest::readBytes(tmp("gl"));
    // Both the id and the date must be there as text, and the id must not be empty; one good field
    // without the other stores nothing.
    const std::string bodies[] = {
        "",
        "[1e999]",
        R"({"support-id": 1e400, "login-date": "2017-03-05"})",
        R"({"support-id": "", "login-date": "2017-03-05"})",
        R"({"support-id": "A123"})",
        R"({"support-id": 123, "login-date": "2017-03-05"})",
        R"({"login-date": "2017-03-05"})",
        "<html>busy</html>",
    };
    for (const std::string& body : bodies) {
        constSet().support_pass = "secret";
        connection_->accountCreateHttpRequest("");
        reply(body);
        EXPECT_EQ(constSet().support_id, "") << body;
        EXPECT_EQ(constSet().last_login_date, "") << body;
        EXPECT_EQ(dbtest::readBytes(tmp("gl")), before) << body;
    }
    connection_->accountCreateHttpRequest("");
    // The body is complete this time, so it is the 503 status alone that must keep the account
    // from being stored.
    ASSERT_TRUE(transport_->answer(
        ScriptedHttpTransport::ok(R"({"support-id": "A123", "login-date": "2017-03-05"})", 503)));
    EXPECT_EQ(constSet().support_id, "");
}

}  // namespace
