#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/audio_recorder.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/render/png_writer.h"
#include "engine/scene/label.h"
#include "tests/support/engine_harness.h"

namespace game {
class GameApplication;
}

namespace testing_support {

struct LogLine {
    int priority = 0;
    std::string tag;
    std::string text;
};

// The game booted headless through its entry hook: a fresh temporary writable folder, the
// built sample assets, a seeded random source, a fixed local clock and an off-screen renderer
// for pictures. Frames, taps and finders come from EngineHarness.
class TestHost : public EngineHarness {
  public:
    struct Options {
        uint32_t seed = 1;
        int64_t epochSeconds = 1564650000;  // 2019-08-01 09:00 UTC
        int utcOffsetSeconds = 9 * 3600;
        // The asset root; empty: the build's sample assets (CROWNBAND_TEST_ASSETS).
        std::string assets;
        // False: only the folder, sources and renderer are set up; call launch() later.
        bool launch = true;
        // The publisher's server; by default a loopback port where nothing listens, so the
        // launch's account request is refused at once and no test reaches the network.
        std::string server = "http://127.0.0.1:1";
    };

    TestHost() : TestHost(Options{}) {}
    explicit TestHost(const Options& options);
    ~TestHost() override;

    // Loads the library through its entry hook and reports the launch to the application.
    void launch();
    // Ends the game as a killed process would (nothing is sent to the background) and launches
    // it again on the same writable folder, the local clock now at epochSeconds.
    void relaunch(int64_t epochSeconds);
    game::GameApplication& app() const;

    // --- files ----------------------------------------------------------------------------------
    // The writable folder, ending with "/".
    const std::string& writableDir() const { return writable_; }
    // A path below the writable folder's ".data/".
    std::string dataPath(const std::string& relative) const;
    bool dataExists(const std::string& relative) const;

    // --- life cycle -----------------------------------------------------------------------------
    void enterBackground();
    void enterForeground();

    // --- finders and taps -----------------------------------------------------------------------
    engine::Label* findLabel(const std::string& text, bool contains = false) const;
    bool tapTagPath(const std::vector<int>& tags, int holdFrames = 1);
    bool tapName(const std::string& name, int holdFrames = 1);
    bool tapLabel(const std::string& text, int holdFrames = 1);

    // --- pictures -------------------------------------------------------------------------------
    engine::PixelImage screenshot();
    engine::PixelImage render(engine::Node* node);
    // Also written to $CROWNBAND_SCREENSHOT_DIR when that is set, for looking at, as a .png.
    static void keepPicture(const engine::PixelImage& image, const std::string& name);
    // A pixel as PixelImage::pixelAt gives it.
    static constexpr uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return uint32_t(r) << 24 | uint32_t(g) << 16 | uint32_t(b) << 8 | a;
    }

    // --- records of what happened ----------------------------------------------------------------
    engine::AudioRecorder& audio() const;
    const std::vector<LogLine>& logs() const { return logs_; }

    // --- databases ------------------------------------------------------------------------------
    using Rows = std::vector<std::vector<std::string>>;
    // Runs a query on a database below ".data/" (NULL reads as ""); a scrambled file is read
    // through an unscrambled copy. Fails the test when the file cannot be opened.
    Rows queryDatabase(const std::string& relative, const std::string& sql, bool scrambled) const;
    Rows queryWorkingSave(const std::string& sql) const {
        return queryDatabase(".tmp/0", sql, false);
    }
    Rows querySlot(int n, const std::string& sql) const {
        return queryDatabase(".save/" + std::to_string(n), sql, true);
    }

  private:
    void unloadGame();

    int utcOffsetSeconds_ = 0;
    std::string writable_;
    std::unique_ptr<engine::OffscreenRenderer> renderer_;
    std::vector<LogLine> logs_;
};

}  // namespace testing_support
