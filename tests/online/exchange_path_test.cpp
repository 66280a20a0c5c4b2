// The exchange on its real path, the game launched against a loopback server: what lies
// between the two (a proxy from the environment, a damaged global database) changes nothing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/platform/http_client.h"
#include "game/app/game_application.h"
#include "tests/online/publisher_fixture.h"
#include "tests/support/test_host.h"

namespace onlinetest {
namespace {

namespace fs = std::filesystem;

// Sets (or, with nullopt, removes) an environment variable for the life of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = ::getenv(name)) {
            old_ = old;
        }
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

class ExchangePath : public ::testing::Test {
  protected:
    ExchangePath() {
        options.server = publisher.server.address();
        options.launch = false;
        host = std::make_unique<testing_support::TestHost>(options);
    }
    // Frames, with pauses for the server's threads, until no reply is waiting.
    void waitForReplies() {
        for (int i = 0; i < 2000 && engine::httpClient().waiting() > 0; ++i) {
            host->stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_EQ(engine::httpClient().waiting(), 0u);
    }
    size_t loggedWith(const std::string& part) const {
        size_t n = 0;
        for (const auto& line : host->logs()) {
            n += line.text.find(part) != std::string::npos;
        }
        return n;
    }

    Publisher publisher;
    testing_support::TestHost::Options options;
    std::unique_ptr<testing_support::TestHost> host;
};

TEST_F(ExchangePath, ALoopbackServerIsReachedDirectlyWhateverProxyTheEnvironmentNames) {
    // A proxy that refuses everything: a request sent through it never reaches the server.
    const ScopedEnv env[] = {
        {"http_proxy", "http://127.0.0.1:1"}, {"HTTP_PROXY", "http://127.0.0.1:1"},
        {"ALL_PROXY", "http://127.0.0.1:1"},  {"all_proxy", "http://127.0.0.1:1"},
        {"no_proxy", std::nullopt},           {"NO_PROXY", std::nullopt}};
    host->launch();
    ASSERT_NO_FATAL_FAILURE(waitForReplies());
    EXPECT_EQ(publisher.server.requestCount(kAccountPath), 1u);
    EXPECT_EQ(host->app().const_game_set.support_id, "CB-0001");
}

TEST_F(ExchangePath, ADamagedGlobalDatabaseIsSetAsideOnceAndANewOneMade) {
    const std::string zeros(8192, '\0');
    const std::string kept = host->dataPath(".save/gl");
    fs::create_directories(fs::path(kept).parent_path());
    std::ofstream(kept, std::ios::binary) << zeros;
    host->launch();
    ASSERT_NO_FATAL_FAILURE(waitForReplies());

    std::ifstream aside(kept + ".unreadable", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(aside)), {}), zeros);
    EXPECT_EQ(loggedWith("the global database cannot be read"), 1u);
    EXPECT_EQ(loggedWith(kept + " is kept as " + kept + ".unreadable"), 1u);
    // Every complaint about the damage names the file.
    EXPECT_EQ(loggedWith("not a database"), loggedWith(kept + " is kept as"));
    EXPECT_EQ(host->app().const_game_set.support_id, "CB-0001");
    EXPECT_EQ(host->queryDatabase(".save/gl", "SELECT support_id FROM table_user", true),
              (testing_support::TestHost::Rows{{"CB-0001"}}));

    host->relaunch(kFirstDay + kDay);
    ASSERT_NO_FATAL_FAILURE(waitForReplies());
    EXPECT_EQ(publisher.server.requestCount(kAccountPath), 1u) << "the new account is kept";
    EXPECT_EQ(host->app().const_game_set.support_id, "CB-0001");
    EXPECT_FALSE(fs::exists(kept + ".unreadable-2"));
}

}  // namespace
}  // namespace onlinetest
