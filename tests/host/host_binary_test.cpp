// The built host against hostile start-up input: it either plays or says why in one line.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/host/host_process.h"

namespace {

namespace fs = std::filesystem;
using hosttest::HostProcess;

const HostProcess::Options kUnprivileged = [] {
    HostProcess::Options o;
    o.unprivileged = true;
    return o;
}();

class HostBinary : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/crownband_hostbin_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // Reachable by the unprivileged user the read-only cases run as.
        ::chmod(dir_.c_str(), 0755);
    }
    void TearDown() override {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(dir_, ec)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
        fs::remove_all(dir_, ec);
    }
    // A folder the unprivileged user owns and may write.
    std::string ownedFolder(const std::string& name) {
        std::string path = dir_ + "/" + name;
        fs::create_directories(path);
        EXPECT_EQ(::chown(path.c_str(), hosttest::unprivilegedUid(), gid_t(-1)), 0);
        return path;
    }
    static std::set<std::string> entries(const std::string& dir) {
        std::set<std::string> names;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    // The output lines that start with one of `prefixes`.
    static std::vector<std::string> linesOf(const HostProcess& host,
                                            std::initializer_list<const char*> prefixes) {
        std::vector<std::string> lines;
        for (const std::string& line : host.outputLines()) {
            for (const char* prefix : prefixes) {
                if (line.rfind(prefix, 0) == 0) {
                    lines.push_back(line);
                    break;
                }
            }
        }
        return lines;
    }
    std::string dir_;
};

TEST_F(HostBinary, AnAssetFolderWithoutTheGameStopsWithOneLine) {
    const std::vector<std::string> required = {
        "main", "fonts/misaki_gothic.ttf", "fonts/53SeedExtended.ttf",
        "menus/textureatlas/menu1.plist", "menus/textureatlas/menu1.png"};
    // A folder holding the first `count` of the required files.
    auto holding = [&](const std::string& name, size_t count) {
        const std::string root = dir_ + "/" + name;
        fs::create_directories(root + "/image");
        for (size_t i = 0; i < count; ++i) {
            const fs::path file = root + "/image/" + required[i];
            fs::create_directories(file.parent_path());
            std::ofstream(file) << "x";
        }
        return root;
    };
    struct Case {
        std::string assets;
        std::string ends;  // how the line ends
    };
    const Case cases[] = {
        {dir_ + "/missing", "does not exist"},
        {holding("empty", 0),
         "lacks main, fonts/misaki_gothic.ttf, fonts/53SeedExtended.ttf, "
         "menus/textureatlas/menu1.plist, menus/textureatlas/menu1.png"},
        {holding("partial", 2),
         "lacks fonts/53SeedExtended.ttf, menus/textureatlas/menu1.plist, "
         "menus/textureatlas/menu1.png"},
        {holding("no-menu-picture", 4), "it lacks menus/textureatlas/menu1.png"},
    };
    for (const Case& c : cases) {
        HostProcess host({"--assets", c.assets, "--data-dir", dir_ + "/data", "--seconds", "1"},
                         {});
        EXPECT_EQ(host.wait(), 1) << c.assets;
        const std::vector<std::string> lines = host.outputLines();
        ASSERT_EQ(lines.size(), 1u) << host.output();
        EXPECT_NE(lines[0].find(c.assets), std::string::npos) << lines[0];
        EXPECT_TRUE(lines[0].ends_with(c.ends)) << lines[0];
    }
    EXPECT_FALSE(fs::exists(dir_ + "/data")) << "nothing written before the check";
}

// A folder or a device given as the replay is refused at once: one line, exit 2, nothing written.
TEST_F(HostBinary, AReplayThatCannotBeReadOrIsTooLargeStopsWithOneLine) {
    struct Case {
        std::string replay;
        std::string line;
    };
    const Case cases[] = {
        {dir_, "crownband: cannot read the replay " + dir_ + ": Is a directory"},
        {"/dev/zero",
         "crownband: the replay /dev/zero is larger than 1 MiB, more than any recording"},
    };
    for (const Case& c : cases) {
        HostProcess host({"--replay", c.replay, "--data-dir", dir_ + "/data", "--seconds", "1"},
                         {});
        EXPECT_EQ(host.wait(), 2) << c.replay;
        EXPECT_EQ(host.outputLines(), std::vector<std::string>{c.line});
    }
    EXPECT_FALSE(fs::exists(dir_ + "/data"));
}

// "--assets assets" from the folder that holds them: the launch reads the master, the fonts,
// the menu sheet and the title picture without one warning.
TEST_F(HostBinary, ARelativeAssetFolderLoadsEveryPicture) {
    const fs::path assets = CROWNBAND_TEST_ASSETS;
    HostProcess::Options inParent;
    inParent.workingDir = assets.parent_path().string();
    HostProcess host(
        {"--assets", assets.filename().string(), "--data-dir", dir_ + "/data", "--seconds", "1"},
        inParent);
    EXPECT_EQ(host.wait(), 0);
    EXPECT_EQ(linesOf(host, {"W/", "E/"}), std::vector<std::string>{}) << host.output();
}

TEST_F(HostBinary, ADataFolderThatCannotBeMadeOrWrittenStopsWithOneLine) {
    std::ofstream(dir_ + "/file") << "x";
    const std::string readOnly = dir_ + "/read-only";
    fs::create_directories(readOnly);
    ::chmod(readOnly.c_str(), 0555);
    // Its working files can be made, but it holds no game and its saves cannot be written:
    // nothing played there could be kept.
    const std::string noSaves = ownedFolder("no-saves");
    const std::string saves = ownedFolder("no-saves/.data/.save");
    EXPECT_EQ(::chown((noSaves + "/.data").c_str(), hosttest::unprivilegedUid(), gid_t(-1)), 0);
    ::chmod(saves.c_str(), 0555);
    struct Case {
        std::string folder;
        std::string error;
    };
    const Case cases[] = {
        {dir_ + "/file/data",
         "cannot create the data folder " + dir_ + "/file/data: Not a directory"},
        {readOnly, "cannot write in the data folder " + readOnly + ": Permission denied"},
        {noSaves, "cannot write in the data folder " + noSaves + ": Permission denied"},
    };
    for (const Case& c : cases) {
        HostProcess host({"--data-dir", c.folder, "--seconds", "1"}, kUnprivileged);
        EXPECT_EQ(host.wait(), 1) << c.folder;
        EXPECT_EQ(host.outputLines(), std::vector<std::string>{"crownband: " + c.error});
    }
    EXPECT_EQ(entries(readOnly), std::set<std::string>{});
    EXPECT_EQ(entries(saves), std::set<std::string>{});
}

// Its saves cannot be kept, but the game it holds still plays, as on a full disk.
TEST_F(HostBinary, AReadOnlySaveFolderThatHoldsAGameGoesOn) {
    const std::string data = ownedFolder("data");
    {
        HostProcess first({"--data-dir", data, "--seconds", "0.2"}, kUnprivileged);
        ASSERT_EQ(first.wait(), 0) << first.output();
    }
    const std::string saves = data + "/.data/.save";
    ASSERT_FALSE(entries(saves).empty());
    ::chmod(saves.c_str(), 0555);
    HostProcess host({"--data-dir", data, "--seconds", "0.2"}, kUnprivileged);
    EXPECT_EQ(host.wait(), 0);
    EXPECT_EQ(linesOf(host, {"crownband:"}),
              std::vector<std::string>{"crownband: the data folder " + data +
                                       " cannot be written (Permission denied): the game goes "
                                       "on, but saving will fail"})
        << host.output();
}

// A run ended by its limit, SIGTERM or SIGINT leaves the data folder as the background does:
// scrambled saves only, no plain working copies.
TEST_F(HostBinary, EveryEndOfARunLeavesOnlyScrambledFiles) {
    struct Case {
        int signal;  // 0: the run's own limit
        const char* seconds;
    };
    const Case cases[] = {{0, "0.2"}, {SIGTERM, "100000"}, {SIGINT, "100000"}};
    for (const Case& c : cases) {
        const std::string data = dir_ + "/data" + std::to_string(c.signal);
        HostProcess host({"--data-dir", data, "--seconds", c.seconds}, {});
        if (c.signal != 0) {
            // The master's working copy is made at launch, after the handlers are in place.
            ASSERT_TRUE(hosttest::waitForFile(data + "/.data/.tmp/main")) << host.output();
            host.signal(c.signal);
        }
        EXPECT_EQ(host.wait(), 0) << c.signal << "\n" << host.output();
        EXPECT_FALSE(fs::exists(data + "/.data/.tmp")) << c.signal;
        EXPECT_EQ(entries(data + "/.data/.save"), (std::set<std::string>{"back", "gl"}))
            << c.signal;
    }
}

// The host is stopped, as if stuck inside a frame, while two quit signals of different kinds
// arrive: the first asks for the end at the next frame, the second ends the process at once.
TEST_F(HostBinary, ASecondQuitSignalEndsAHostStuckInsideAFrame) {
    for (const auto& [first, second] : {std::pair{SIGTERM, SIGINT}, std::pair{SIGINT, SIGTERM}}) {
        SCOPED_TRACE(first);
        const std::string data = dir_ + "/stuck" + std::to_string(first);
        HostProcess host({"--data-dir", data, "--seconds", "100000"}, {});
        ASSERT_TRUE(hosttest::waitForFile(data + "/.data/.tmp/main")) << host.output();
        host.signal(SIGSTOP);
        host.signal(first);
        host.signal(second);
        host.signal(SIGCONT);
        const int status = host.wait();
        EXPECT_TRUE(status == 128 + SIGTERM || status == 128 + SIGINT)
            << "status " << status << "\n"
            << host.output();
    }
}

}  // namespace
