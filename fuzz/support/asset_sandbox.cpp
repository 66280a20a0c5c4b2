/*
 * Sets the engine up without the game: a temporary folder serves as both asset root and writable
 * path, so a file put there by write() is found by the engine's loaders. Callers load and draw,
 * then call drain() to free autoreleased objects between inputs.
 */
#include "fuzz/support/asset_sandbox.h"

#include <filesystem>
#include <fstream>

#include "engine/base/autorelease_pool.h"
#include "engine/director/director.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "fuzz/support/set_up.h"

namespace fuzzing {

namespace fs = std::filesystem;

AssetSandbox& AssetSandbox::instance() {
    static AssetSandbox* sandbox = new AssetSandbox();  // lives as long as the process
    return *sandbox;
}

AssetSandbox::AssetSandbox() {
    root_ = makeTempFolder("crownband_fuzz_assets");
    const fs::path image = fs::path(CROWNBAND_TEST_ASSETS) / "image";
    for (const char* picture : {"maps/tiles.png", "menus/textureatlas/menu1.png"}) {
        // Only the file name is kept: maps/tiles.png lands as tiles.png directly in the root.
        fs::copy_file(image / picture, fs::path(root_) / fs::path(picture).filename());
    }
    engine::setLogSink([](int, std::string_view, std::string_view) {});
    engine::Director::getInstance().reset();
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setAssetRoot(root_);
    files.setSearchPaths({});
    files.setWritablePath(root_ + "/");
    renderer_ = std::make_unique<engine::OffscreenRenderer>(320, 480);
}

void AssetSandbox::write(const std::string& name, const std::string& content) const {
    // The temporary stream closes at the end of the statement, so a loader sees the whole file.
    std::ofstream(root_ + "/" + name, std::ios::binary | std::ios::trunc)
        .write(content.data(), std::streamsize(content.size()));
}

void AssetSandbox::drain() const {
    engine::AutoreleasePool::current().drain();
}

}  // namespace fuzzing
