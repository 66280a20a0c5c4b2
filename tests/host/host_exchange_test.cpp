// The built host and the publisher's server: off without --server, refused over plain http
// to another machine, and an exchange in flight at the end of a run is finished first.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/host/host_process.h"
#include "tests/support/loopback_server.h"

namespace {

namespace fs = std::filesystem;
using hosttest::HostProcess;
using testing_support::LoopbackServer;

// The same constant registers the handler and reads the request count, so the two cannot drift
// apart.
constexpr const char* kAccountPath = "/crownband/createAccount_a.php";

class HostExchange : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X's in place, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/crownband_hostex_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code form does not throw on a failed removal, so cleaning up cannot turn a
        // passing test into a failing one.
        fs::remove_all(dir_, ec);
    }
    // Each comparison adds 0 or 1, so this counts lines and not occurrences: a line holding `part`
    // twice still counts once.
    static size_t linesWith(const HostProcess& host, const std::string& part) {
        size_t n = 0;
        for (const std::string& line : host.outputLines()) {
            n += line.find(part) != std::string::npos;
        }
        return n;
    }
    std::string dir_;
};

TEST_F(HostExchange, WithoutAServerNothingIsLookedUpOrSent) {
    HostProcess host({"--data-dir", dir_ + "/data", "--seconds", "0.5"}, {});
    EXPECT_EQ(host.wait(), 0) << host.output();
    // Exactly one notice is wanted; a second one would fail as surely as none.
    EXPECT_EQ(linesWith(host, "no server is set: the online exchange is off"), 1u) << host.output();
    for (const char* exchange : {"account creation", "login check"}) {
        EXPECT_EQ(linesWith(host, exchange), 0u) << host.output();
    }
}

// The two http cases name a numeric address and a host name, neither of them loopback. The ftp
// case does point at loopback, so there the scheme alone is the reason for the refusal.
TEST_F(HostExchange, APlainHttpServerThatIsNotThisMachineIsRefusedAtStart) {
    const struct {
        const char* server;
        const char* why;
    } cases[] = {
        {"http://192.0.2.1:8080", "plain http is allowed only for the loopback address"},
        {"http://server.crownband.example", "plain http is allowed only for the loopback address"},
        {"ftp://127.0.0.1/", "unsupported scheme ftp"},
    };
    for (const auto& c : cases) {
        HostProcess host({"--data-dir", dir_ + "/data", "--seconds", "0.5", "--server", c.server},
                         {});
        EXPECT_EQ(host.wait(), 2) << c.server;
        // The whole output is compared, so any extra line from a start that went further than the
        // refusal fails too.
        EXPECT_EQ(host.outputLines(),
                  std::vector<std::string>{std::string("crownband: the server ") + c.server +
                                           " is refused: " + c.why})
            << host.output();
    }
    EXPECT_FALSE(fs::exists(dir_ + "/data")) << "refused before anything is written";
}

// The run lasts 0.05 s and the reply takes 0.4 s, so the account can only be kept if the host
// waits for the exchange before it exits.
TEST_F(HostExchange, AnAccountWhoseReplyComesAfterTheRunsLastFrameIsStillKept) {
    LoopbackServer server;
    ASSERT_TRUE(server.listening());
    server.on(kAccountPath, [](const LoopbackServer::Request&) {
        // Answered well after a run of a twentieth of a second has drawn its last frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        return LoopbackServer::Reply{
            200, R"({"support-id": "CB-0001", "login-date": "2019-08-01 18:00:00"})"};
    });
    // Both runs use the same data folder, and the first has been waited for before the second
    // starts. Had the first lost its reply, the second would ask again and the count would be 2.
    for (int run = 0; run < 2; ++run) {
        HostProcess host(
            {"--data-dir", dir_ + "/data", "--seconds", "0.05", "--server", server.address()}, {});
        EXPECT_EQ(host.wait(), 0) << host.output();
    }
    EXPECT_EQ(server.requestCount(kAccountPath), 1u) << "the second run has its account";
}

}  // namespace
