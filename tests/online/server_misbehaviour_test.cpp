/*
 * Feeds the mail check a hanging server, error codes and malformed bodies, and looks at what each
 * exchange leaves in the account, the database and the save slot. A check sets the account's date
 * back, sends the inquiry and runs until the connection is idle, so the assertions after it see
 * finished work. New mail rows are found by number: the highest number is read before a check and
 * the rows above it afterwards. The last test sends well-formed replies but more mails than one
 * reply may bring.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/http_curl_transport.h"
#include "game/core/common_function.h"
#include "tests/online/publisher_fixture.h"

namespace onlinetest {
namespace {

using Rows = testing_support::TestHost::Rows;

// Whatever the server does, the game goes on, saves nothing and stores only what a
// well-formed reply says; the busy flag always clears.
class ServerMisbehaviour : public OnlineTest {
  protected:
    // The first replies are awaited before the transport is replaced, so the exchange that fills
    // the account runs with the usual limits. Saving here gives slot 1 a file, without which the
    // later byte comparisons would compare nothing.
    void SetUp() override {
        ASSERT_TRUE(waitForReplies());
        ASSERT_EQ(account().support_id, "CB-0001");
        newGame(1);
        ASSERT_TRUE(game::CommonFunction::saveGame());
        // The client gives up soon, so a reply that never comes ends the exchange quickly.
        engine::httpClient().setTransport(std::make_unique<engine::CurlHttpTransport>(
            engine::HttpTimeouts{.connectMs = 2000, .totalMs = 400}));
    }

    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // string.
    std::string slotBytes() const {
        std::ifstream in(host.dataPath(".save/1"), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Sends one check from yesterday's date and waits for its end.
    void check() {
        // Only the date in memory is set back. The row in table_user keeps 2019-08-01 18:00:00,
        // which is why the loop over bad replies expects two different dates.
        account().last_login_date = "2019-07-31 18:00:00";
        game::CommonFunction::inquiryMail();
        // Shows that a request really started; otherwise the wait below would end at once and the
        // check would pass without any exchange.
        ASSERT_TRUE(connection().isBusy());
        ASSERT_TRUE(waitFor([this] { return !connection().isBusy(); }));
    }
    // The number is pasted into the SQL as text, so it has to be one that lastMailNo() returned.
    Rows mailsAfter(const std::string& no) const {
        return global("SELECT data_type, data_qty FROM table_mail WHERE no > " + no +
                      " ORDER BY no");
    }
    std::string lastMailNo() const {
        // max() over an empty table is null; ifnull turns it into 0, so mailsAfter() then takes
        // every row with a positive number.
        const Rows rows = global("SELECT ifnull(max(no), 0) FROM table_mail");
        return rows.empty() ? "0" : rows[0][0];
    }
};

struct Misreply {
    const char* what;
    LoopbackServer::Reply reply;
    Rows mails;  // rows the reply adds to table_mail
};

// The data is pasted in without quotes, so the caller chooses between a JSON number (-5) and a
// text ("D-5" with its own quotes). It may even close the mail object and open a second one, as
// the case past the reply bound does. The empty login date keeps the account's date unchanged
// where a mail is stored.
std::string mailWith(const std::string& data) {
    return R"({"login-date": "", "mail-data": [{"post-date": "2019/8/1", "message": "m", "data": )" +
           data + "}]}";
}

TEST_F(ServerMisbehaviour, BadRepliesChangeOnlyWhatAWellFormedReplySays) {
    // In the text form the first dash parts the letter from the quantity: "G--5" is stored as -5.
    // The reply past the bound is valid JSON whose blanks push the second mail too far out, and
    // then the first mail is not stored either.
    const std::vector<Misreply> cases = {
        {"never answers", {200, "{}", true}, {}},
        {"server error", {500, R"({"login-date": "2019-08-01"})"}, {}},
        {"garbage", {200, "\x01\xff<html>oops"}, {}},
        {"10 MB body", {200, std::string(10 << 20, 'x')}, {}},
        {"10 MB of an unknown key", {200, R"({"pad": ")" + std::string(10 << 20, '9') + "\"}"}, {}},
        {"a mail list past the reply bound",
         {200,
          mailWith(R"("D-7"}, )" + std::string(engine::CurlHttpTransport::kMaxReplyBytes, ' ') +
                   R"({"post-date": "2019/8/1", "message": "m", "data": "D-1")")},
         {}},
        {"wrong types", {200, R"({"login-date": 20190801, "mail-data": {"data": "D-5"}})"}, {}},
        {"number no double holds", {200, R"({"login-date": "2019-08-01", "a": 1e400})"}, {}},
        {"quantity 1e400 as a number", {200, mailWith("1e400")}, {}},
        {"quantity -5 as a number", {200, mailWith("-5")}, {{"", "0"}}},
        {"quantity 1e400 in the text", {200, mailWith("\"D-1e400\"")}, {{"dure", "1"}}},
        {"quantity -5 in the text", {200, mailWith("\"G--5\"")}, {{"金钱", "-5"}}},
        {"quantity 99999999999", {200, mailWith("\"D-99999999999\"")}, {{"", "0"}}},
    };
    const std::string saved = slotBytes();
    for (const Misreply& c : cases) {
        SCOPED_TRACE(c.what);
        server().script(kLoginPath, c.reply);
        // Read again for each case, because some replies add a row.
        const std::string before = lastMailNo();
        check();
        // The client has given up after its 400 ms by now; the server is let go so that it can
        // answer the next case.
        if (c.reply.hang) {
            server().server.release();
        }
        EXPECT_EQ(account().last_login_date, "2019-07-31 18:00:00");
        EXPECT_EQ(global("SELECT last_login_date FROM table_user")[0][0], "2019-08-01 18:00:00");
        EXPECT_EQ(mailsAfter(before), c.mails);
        EXPECT_EQ(slotBytes(), saved);
    }

    // No server at all: refused at once.
    {
        // The server lives only inside this block, so its address is still set but nobody listens
        // there when the check runs.
        LoopbackServer gone;
        game::ServerConnection::setServerAddress(gone.address());
    }
    check();
    EXPECT_EQ(account().last_login_date, "2019-07-31 18:00:00");

    // A later check goes and is stored.
    game::ServerConnection::setServerAddress(server().server.address());
    server().setDate("2019-08-02 18:00:00");
    server().queueMail(R"({"post-date": "2019/8/2", "message": "m", "data": "D-7"})");
    const std::string before = lastMailNo();
    check();
    EXPECT_EQ(account().last_login_date, "2019-08-02 18:00:00");
    EXPECT_EQ(mailsAfter(before), (Rows{{"dure", "7"}}));
    EXPECT_EQ(slotBytes(), saved);
    // The game still runs frames.
    host.stepFrames(2);
}

TEST_F(ServerMisbehaviour, AReplyOfMoreMailsThanOneReplyMayBringKeepsTheFirstInOrder) {
    const size_t bound = game::ServerConnection::kMaxMailsPerReply;
    // The quantities count up from 1, so a stored quantity tells which mail of the reply it came
    // from: the last one kept has to be the bound itself.
    for (size_t i = 1; i <= bound + 5; ++i) {
        server().queueMail(R"({"post-date": "2019/8/1", "message": "m", "data": "D-)" +
                           std::to_string(i) + "\"}");
    }
    const std::string before = lastMailNo();
    check();
    const Rows stored = mailsAfter(before);
    ASSERT_EQ(stored.size(), bound);
    EXPECT_EQ(stored.front(), (std::vector<std::string>{"dure", "1"}));
    EXPECT_EQ(stored.back(), (std::vector<std::string>{"dure", std::to_string(bound)}));
    EXPECT_EQ(app().const_game_set.mail_list.size(), bound);
    EXPECT_EQ(account().last_login_date, "2019-08-01 18:00:00");
    int logged = 0;
    for (const auto& line : host.logs()) {
        // The comparison yields 0 or 1, so this counts matching lines. The 5 in the text is the
        // surplus queued above.
        logged += line.text.find("5 mails of the reply left out") != std::string::npos;
    }
    EXPECT_EQ(logged, 1);
}

}  // namespace
}  // namespace onlinetest
