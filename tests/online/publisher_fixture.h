#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/http_client.h"
#include "game/app/game_application.h"
#include "game/online/server_connection.h"
#include "tests/online/mail_window_fixture.h"
#include "tests/support/loopback_server.h"

namespace onlinetest {

using testing_support::LoopbackServer;

inline constexpr const char* kAccountPath = "/crownband/createAccount_a.php";
inline constexpr const char* kLoginPath = "/crownband/checkLogin_a.php";
// The test host's launch: 2019-08-01 09:00 UTC, 18:00 in the game's local time.
inline constexpr std::int64_t kFirstDay = 1564650000;
inline constexpr std::int64_t kDay = 24 * 3600;

// The publisher's side of both exchanges on a real loopback server. An account request makes
// account "CB-0001"; a login check hands over the mails queued for it, once. Both write the
// date they are given. Scripted replies go first, in order.
class Publisher {
  public:
    Publisher() {
        server.on(kAccountPath, [this](const LoopbackServer::Request&) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (auto r = takeScripted(kAccountPath)) {
                return *r;
            }
            return LoopbackServer::Reply{
                200, R"({"support-id": "CB-0001", "login-date": ")" + date_ + R"("})"};
        });
        server.on(kLoginPath, [this](const LoopbackServer::Request&) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (auto r = takeScripted(kLoginPath)) {
                return *r;
            }
            std::string mails;
            for (const std::string& mail : queued_) {
                mails += (mails.empty() ? "" : ", ") + mail;
            }
            queued_.clear();
            return LoopbackServer::Reply{
                200, R"({"login-date": ")" + date_ + R"(", "mail-data": [)" + mails + "]}"};
        });
    }

    void setDate(const std::string& date) {
        std::lock_guard<std::mutex> lock(mutex_);
        date_ = date;
    }
    // A mail object for the next login check, e.g. {"post-date": ..., "data": "D-5"}.
    void queueMail(const std::string& json) {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_.push_back(json);
    }
    void script(const std::string& path, LoopbackServer::Reply reply) {
        std::lock_guard<std::mutex> lock(mutex_);
        scripted_[path].push_back(std::move(reply));
    }

    LoopbackServer server;

  private:
    std::optional<LoopbackServer::Reply> takeScripted(const std::string& path) {
        auto& list = scripted_[path];
        if (list.empty()) {
            return std::nullopt;
        }
        LoopbackServer::Reply r = std::move(list.front());
        list.pop_front();
        return r;
    }

    std::mutex mutex_;
    std::string date_ = "2019-08-01 18:00:00";
    std::vector<std::string> queued_;
    std::map<std::string, std::deque<LoopbackServer::Reply>> scripted_;
};

// Holds the publisher so that it exists before the game launches against it.
struct PublisherFirst {
    Publisher publisher;
    testing_support::TestHost::Options options() const {
        testing_support::TestHost::Options o;
        o.server = publisher.server.address();
        return o;
    }
};

// The sample game launched against the publisher, with the gift-mail window's helpers.
class OnlineTest : private PublisherFirst, public mailtest::MailWindowTest {
  protected:
    OnlineTest() : MailWindowTest(PublisherFirst::options()) {}
    ~OnlineTest() override { engine::httpClient().setTransport(nullptr); }

    Publisher& server() { return publisher; }
    game::STRUCT_CONST_GAME_SET& account() { return app().const_game_set; }
    game::ServerConnection& connection() { return *app().server_connection; }

    // Frames until done holds, with short pauses for the server's threads: the replies come
    // from a real socket.
    bool waitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 4000; ++i) {
            if (done()) {
                return true;
            }
            host.stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    bool waitForReplies() {
        return waitFor([] { return engine::httpClient().waiting() == 0; });
    }

    testing_support::TestHost::Rows global(const std::string& sql, bool saved = true) const {
        return host.queryDatabase(saved ? ".save/gl" : ".tmp/gl", sql, saved);
    }
};

}  // namespace onlinetest
