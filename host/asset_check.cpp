/*
 * Checks that the asset root is a folder and that a short list of names can be found through the
 * engine's file search.
 */
#include "host/asset_check.h"

#include <filesystem>

#include "engine/platform/file_utils.h"

namespace host {

namespace {

// Found through the asset search, as the game looks them up.
constexpr const char* kRequired[] = {
    "main",
    "fonts/misaki_gothic.ttf",
    "fonts/53SeedExtended.ttf",
    "menus/textureatlas/menu1.plist",
    "menus/textureatlas/menu1.png",
};

}  // namespace

bool checkAssetRoot(std::string& error) {
    const engine::FileUtils& files = engine::FileUtils::instance();
    const std::string& root = files.assetRoot();
    std::error_code ec;
    // The error_code form does not throw, so a root that cannot be examined is reported like one
    // that is not there.
    if (!std::filesystem::is_directory(root, ec)) {
        error = "the asset folder " + root + " does not exist";
        return false;
    }
    std::string missing;
    // Goes on after a miss so that one message names every absent file, as in "main,
    // menus/textureatlas/menu1.png".
    for (const char* name : kRequired) {
        if (!files.isFileExist(name)) {
            missing += (missing.empty() ? "" : ", ") + std::string(name);
        }
    }
    if (missing.empty()) {
        return true;
    }
    error = "the asset folder " + root + " is not the game's: it lacks " + missing;
    return false;
}

}  // namespace host
