/*
 * Drives the host's option parser with argument lists built in the test and compares the filled
 * options, or the refusal, with what is expected. The `parse` helper turns a list of strings into
 * the argc and argv form a program gets at start and passes a fixed default asset folder. Accepted
 * lists are checked field by field, refused ones by the false result and mostly also by a
 * non-empty reason. Nothing is launched, and path results are compared with the working folder of
 * the test itself.
 */
#include "host/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// `args` is taken by value because the raw pointers in `argv` point into its strings. The program
// name goes in first: inserting it after the pointers were taken would shift the strings and leave
// them stale.
bool parse(std::vector<std::string> args, host::HostOptions& options, std::string& error) {
    args.insert(args.begin(), "crownband");
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    return host::parseCommandLine(int(argv.size()), argv.data(), "/default/assets", options, error);
}

TEST(CommandLine, ReadsEveryOptionAndRepeatedScreenshots) {
    host::HostOptions o;
    std::string error;
    ASSERT_TRUE(parse(
        {"--headless", "--data-dir", "/d", "--assets", "/a", "--replay", "r.txt", "--screenshot-at",
         "1:one.png", "--screenshot-at", "2.5:dir/two.png", "--seconds", "4"},
        o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.assets, "/a");
    const std::filesystem::path here = std::filesystem::current_path();
    EXPECT_EQ(o.replay, (here / "r.txt").string());
    ASSERT_EQ(o.screenshots.size(), 2u);
    // Index 1 is the second --screenshot-at, so this also fixes that repeated options keep their
    // command-line order.
    EXPECT_DOUBLE_EQ(o.screenshots[1].seconds, 2.5);
    EXPECT_EQ(o.screenshots[1].file, (here / "dir/two.png").string());
    EXPECT_DOUBLE_EQ(o.seconds, 4);
}

// Every path is fixed against the starting folder once, so later lookups never resolve it again.
TEST(CommandLine, MakesRelativePathsAbsolute) {
    host::HostOptions o;
    std::string error;
    // The second path must lose both "./" and "saves/..", leaving the plain "data" under the
    // starting folder.
    ASSERT_TRUE(parse({"--assets", "assets", "--data-dir", "./saves/../data"}, o, error)) << error;
    const std::filesystem::path here = std::filesystem::current_path();
    EXPECT_EQ(o.assets, (here / "assets").string());
    EXPECT_EQ(o.dataDir, (here / "data").string());
}

TEST(CommandLine, DefaultsToTheBuiltAssetsAndAWindow) {
    host::HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_EQ(o.assets, "/default/assets");
    EXPECT_FALSE(o.headless);
    EXPECT_TRUE(o.screenshots.empty());
}

// Each list breaks one thing: "--data-dir" ends before its value, "-1" is a number but below zero,
// "1" has no colon and "1:" has no file name after it.
TEST(CommandLine, RejectsMalformedOptionsWithAReason) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--data-dir"},
        {"--seconds", "soon"},
        {"--seconds", "-1"},
        {"--screenshot-at", "1"},
        {"--screenshot-at", "x:shot.png"},
        {"--screenshot-at", "1:"},
    };
    for (const auto& args : bad) {
        // Fresh for every case, so a reason left by the previous one cannot satisfy the check for
        // a non-empty error.
        host::HostOptions o;
        std::string error;
        EXPECT_FALSE(parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

}  // namespace

TEST(CommandLine, TakesTheServerAddress) {
    host::HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_EQ(o.server, "");
    ASSERT_TRUE(parse({"--server", "http://127.0.0.1:8080"}, o, error)) << error;
    EXPECT_EQ(o.server, "http://127.0.0.1:8080");
    // `o` and `error` still carry the earlier calls, so only the return value means anything here.
    EXPECT_FALSE(parse({"--server"}, o, error));
}
