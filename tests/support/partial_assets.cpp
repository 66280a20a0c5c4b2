/*
 * Builds a temporary folder of symbolic links to the test assets, leaving out the given paths, and
 * removes it on destruction. Real folders are made only along the way to a left-out path;
 * everything else is a single link.
 */
#include "tests/support/partial_assets.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// Links every entry of `from` into `to`, except the left-out ones; a folder that holds a
// left-out path is made anew and filled the same way.
void mirror(const fs::path& from, const fs::path& to, const std::string& relative,
            const std::vector<std::string>& leftOut) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        const std::string path = relative.empty() ? name : relative + "/" + name;
        if (std::find(leftOut.begin(), leftOut.end(), path) != leftOut.end()) {
            continue;
        }
        const bool holdsLeftOut = std::any_of(leftOut.begin(), leftOut.end(), [&](const auto& p) {
            // The added slash stops "image" from matching a left-out "images/a.png".
            return p.rfind(path + "/", 0) == 0;
        });
        if (holdsLeftOut && entry.is_directory()) {
            mirror(entry.path(), to / name, path, leftOut);
        } else {
            fs::create_symlink(entry.path(), to / name);
        }
    }
}

}  // namespace

PartialAssets::PartialAssets(const std::vector<std::string>& leftOut) {
    std::string pattern = (fs::temp_directory_path() / "crownband_assets_XXXXXX").string();
    // mkdtemp writes the final name into `pattern` itself. On failure `root_` stays empty, which
    // tells the destructor to remove nothing.
    if (!::mkdtemp(pattern.data())) {
        ADD_FAILURE() << "cannot make a temporary folder";
        return;
    }
    root_ = pattern;
    mirror(CROWNBAND_TEST_ASSETS, root_, "", leftOut);
}

PartialAssets::~PartialAssets() {
    std::error_code ec;
    if (!root_.empty()) {
        // remove_all deletes the links and does not follow them, so the real assets stay. The
        // error code keeps it from throwing in a destructor.
        fs::remove_all(root_, ec);
    }
}

}  // namespace testing_support
