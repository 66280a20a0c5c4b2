/*
 * Gives a rendering test its own small world: an asset folder under the temp directory, engine
 * singletons pointed at it, captured log lines and an off-screen renderer. SetUp builds all this
 * before the test body and TearDown undoes it, because the director, the pool, the caches and the
 * log sink outlive a single test. rgba and writeImage share one packed pixel format, so that
 * generated pictures and pixels read back can be compared as plain numbers.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/autorelease_pool.h"
#include "engine/director/director.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/render/font_cache.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/render/png_writer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite_frame_cache.h"

namespace render_test {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Red sits in the top byte: rgba(255, 128, 0) is 0xFF8000FF. The widening comes before the shift
// because a uint8_t would be promoted to a signed int, too narrow for 255 << 24.
inline uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8 | a;
}

// A picture built from a colour per pixel (x right, y down).
inline void writeImage(const std::string& path, int w, int h,
                       const std::function<uint32_t(int x, int y)>& color) {
    engine::PixelImage image;
    image.width = w;
    image.height = h;
    image.rgba.resize(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t c = color(x, y);
            // Rows follow each other without padding: in a picture 8 wide, pixel (1, 2) starts at
            // byte (2 * 8 + 1) * 4 = 68.
            uint8_t* p = image.rgba.data() + (size_t(y) * w + x) * 4;
            p[0] = uint8_t(c >> 24), p[1] = uint8_t(c >> 16), p[2] = uint8_t(c >> 8),
            p[3] = uint8_t(c);
        }
    }
    // A failed ASSERT leaves just this function; the caller runs on, though its test is already
    // marked as failed.
    ASSERT_TRUE(engine::writePng(path, image)) << path;
}

// A fresh asset root holding the text fixtures of tests/fixtures/render plus generated
// pictures, a fresh writable folder, log lines captured, and an off-screen 320 x 480 frame.
class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        engine::Director::getInstance().reset();
        // The process id keeps test programs running side by side out of each other's folders.
        root_ = fs::temp_directory_path() /
                ("render_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left files under the same name.
        fs::remove_all(root_);
        fs::create_directories(root_ / "assets");
        fs::copy(std::string(CROWNBAND_FIXTURES) + "/render", root_ / "assets",
                 fs::copy_options::recursive);
        auto& files = engine::FileUtils::instance();
        files.setAssetRoot((root_ / "assets").string());
        files.setSearchPaths({});
        files.setWritablePath((root_ / "data").string());
        engine::setLogSink([this](int priority, std::string_view tag, std::string_view text) {
            logs_.push_back(std::to_string(priority) + " " + std::string(tag) + ": " +
                            std::string(text));
        });
        engine::FontCache::instance().setFallbackFont(kSystemFont);
        renderer_ = std::make_unique<engine::OffscreenRenderer>(320, 480);
        ASSERT_TRUE(renderer_->ok());
    }

    void TearDown() override {
        engine::Director::getInstance().reset();
        engine::AutoreleasePool::current().drain();
        engine::SpriteFrameCache::instance().removeAll();
        engine::TextureCache::instance().removeAllTextures();
        engine::FontCache::instance().clear();
        renderer_.reset();
        // The sink captured this, so it has to be gone before the fixture is destroyed.
        engine::setLogSink(nullptr);
        std::filesystem::remove_all(root_);
    }

    std::string asset(const std::string& name) const { return (root_ / "assets" / name).string(); }
    // Log lines since the last call.
    std::vector<std::string> takeLogs() { return std::exchange(logs_, {}); }

    std::filesystem::path root_;
    std::vector<std::string> logs_;
    std::unique_ptr<engine::OffscreenRenderer> renderer_;
};

}  // namespace render_test
