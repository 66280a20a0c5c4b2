/*
 * Runs the real game inside a test, with a fixed clock, seeded random numbers, recorded sound and
 * logs, an offscreen renderer and a writable folder of its own. The constructor installs these in
 * process-wide engine and game state, then launches the game; the destructor unloads the game and
 * puts the state back. relaunch() does only the game's part of that, keeping the folder, so a test
 * can see what survives a restart. As the state is global, only one host may live at a time.
 */
#include "tests/support/test_host.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "build_config.h"
#include "engine/base/autorelease_pool.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/clock.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/http_client.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/render/font_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite_frame_cache.h"
#include "game/app/entry_hook.h"
#include "game/app/game_application.h"
#include "game/core/data_base.h"
#include "game/field/script_clock.h"
#include "game/online/server_connection.h"

namespace testing_support {

namespace fs = std::filesystem;

namespace {

std::string makeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "crownband_host_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        ADD_FAILURE() << "cannot make a temporary folder";
    }
    // The closing slash lets callers append file names directly.
    return pattern + "/";
}

// The sample assets the build writes.
std::string builtAssets() {
    return CROWNBAND_TEST_ASSETS;
}

// A file that cannot be opened gives empty bytes, not an error.
engine::Bytes readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return engine::Bytes(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TestHost::TestHost(const Options& options)
    : utcOffsetSeconds_(options.utcOffsetSeconds), writable_(makeTempDir()) {
    // The harness ran a scene of its own; the game runs its first scene at launch.
    director().reset();
    // The sink holds `this`, as does the script clock below, so the destructor has to remove both
    // before the object goes.
    engine::setLogSink([this](int priority, std::string_view tag, std::string_view text) {
        logs_.push_back({priority, std::string(tag), std::string(text)});
    });
    engine::setRandomSource(std::make_unique<engine::SeededRandom>(options.seed));
    engine::setLocalClock(
        std::make_unique<engine::FixedClock>(options.epochSeconds, options.utcOffsetSeconds));
    // Script time is stepped time: no script is cut short because the machine is slow.
    game::setScriptClock([this] { return steppedTime(); });
    // Replaces the whole recorder, dropping what an earlier host recorded. The frame counter is
    // set after it because this assignment would wipe it.
    engine::audioEngine().recorder() = engine::AudioRecorder();
    engine::audioEngine().recorder().setFrameCounter(
        [] { return engine::Director::getInstance().getFrameCount(); });

    auto& files = engine::FileUtils::instance();
    files.setAssetRoot(options.assets.empty() ? builtAssets() : options.assets);
    files.setSearchPaths({});
    files.setWritablePath(writable_);
    // These flags are static and outlast a host, so without the reset the new game would start
    // with the values the last one left.
    game::DataBase::isOpen = false;
    game::DataBase::isGlobalOpen = false;
    game::DataBase::isSchemaPrepared = false;
    game::ServerConnection::setServerAddress(options.server);

    renderer_ = std::make_unique<engine::OffscreenRenderer>(320, 480);
    EXPECT_TRUE(renderer_->ok());
    // Launching comes last, as the game may use the clock, paths, server address and renderer set
    // up above from its first moment.
    if (options.launch) {
        launch();
    }
}

TestHost::~TestHost() {
    // The game goes first, while its log sink, clocks and file paths are still in place.
    unloadGame();
    renderer_.reset();
    game::ServerConnection::setServerAddress(game::ServerConnection::defaultServerAddress());
    engine::FileUtils::instance().setSearchPaths({});
    engine::setRandomSource(nullptr);
    engine::setLocalClock(nullptr);
    game::setScriptClock({});
    engine::setLogSink(nullptr);
    std::error_code ec;
    fs::remove_all(writable_, ec);
}

void TestHost::unloadGame() {
    // Requests still waiting hold their owners; they must not outlive this game.
    engine::httpClient().cancelAll();
    director().reset();
    // Called after the director has let its scene go and before the pool is drained, so objects
    // autoreleased by either step are freed before the caches are emptied.
    crownband_library_unloaded();
    engine::AutoreleasePool::current().drain();
    engine::SpriteFrameCache::instance().removeAll();
    engine::TextureCache::instance().removeAllTextures();
    engine::FontCache::instance().clear();
}

// Only the local clock is new, with the same UTC offset. The writable folder, collected logs,
// random source and stepped time carry on, so the game finds the data it saved before.
void TestHost::relaunch(int64_t epochSeconds) {
    unloadGame();
    engine::setLocalClock(std::make_unique<engine::FixedClock>(epochSeconds, utcOffsetSeconds_));
    game::DataBase::isOpen = false;
    game::DataBase::isGlobalOpen = false;
    game::DataBase::isSchemaPrepared = false;
    launch();
}

void TestHost::launch() {
    crownband_library_loaded();
    // ASSERT_NE returns from launch() only; the constructor or relaunch() that called it carries
    // on with the test marked as failed.
    ASSERT_NE(game::heldApplication(), nullptr);
    game::heldApplication()->launch();
}

game::GameApplication& TestHost::app() const {
    return *game::GameApplication::getInstance();
}

std::string TestHost::dataPath(const std::string& relative) const {
    return writable_ + ".data/" + relative;
}

bool TestHost::dataExists(const std::string& relative) const {
    return fs::exists(dataPath(relative));
}

void TestHost::enterBackground() {
    app().applicationDidEnterBackground();
}

void TestHost::enterForeground() {
    app().applicationWillEnterForeground();
}

// Gives the first match in tree order, hidden labels included, or null. tapLabel builds on it, so
// it returns false when that first match is hidden, even if a later one is visible.
engine::Label* TestHost::findLabel(const std::string& text, bool contains) const {
    return dynamic_cast<engine::Label*>(findIf([&](const engine::Node* n) {
        auto* label = dynamic_cast<const engine::Label*>(n);
        return label && (contains ? label->getString().find(text) != std::string::npos
                                  : label->getString() == text);
    }));
}

// A path that leads nowhere gives a null node, which tapNode answers with false; tapName and
// tapLabel rely on the same.
bool TestHost::tapTagPath(const std::vector<int>& tags, int holdFrames) {
    return tapNode(findByTagPath(tags), holdFrames);
}

bool TestHost::tapName(const std::string& name, int holdFrames) {
    return tapNode(findByName(name), holdFrames);
}

bool TestHost::tapLabel(const std::string& text, int holdFrames) {
    return tapNode(findLabel(text), holdFrames);
}

engine::PixelImage TestHost::screenshot() {
    return renderer_->drawScene();
}

engine::PixelImage TestHost::render(engine::Node* node) {
    return renderer_->drawNode(node);
}

void TestHost::keepPicture(const engine::PixelImage& image, const std::string& name) {
    // Without the environment variable nothing is written, so tests can call this unconditionally.
    if (const char* dir = std::getenv("CROWNBAND_SCREENSHOT_DIR")) {
        // Named with or without the extension; the file always has it, so viewers open it.
        const bool named = std::string_view(name).ends_with(".png");
        engine::writePng(std::string(dir) + "/" + name + (named ? "" : ".png"), image);
    }
}

engine::AudioRecorder& TestHost::audio() const {
    return engine::audioEngine().recorder();
}

TestHost::Rows TestHost::queryDatabase(const std::string& relative, const std::string& sql,
                                       bool scrambled) const {
    std::string path = dataPath(relative);
    if (scrambled) {
        const std::string copy = writable_ + "query_copy.db";
        // Decodes into a copy that SQLite can open, leaving the game's own file as it was. The key
        // is used without its closing null character, hence the size less 1.
        engine::Bytes bytes = game::DataBase::xorEncode(
            readAll(path), {build_config::kDbKey, sizeof(build_config::kDbKey) - 1});
        // The stream is a temporary, closed at the end of this statement, so the copy is fully
        // written before SQLite opens it.
        std::ofstream(copy, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        path = copy;
    }
    Rows rows;
    sqlite3* db = nullptr;
    if (!fs::exists(path) ||
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << relative;
        // SQLite can hand back a handle even when opening fails, and it must still be closed. For
        // a missing file `db` is null, which sqlite3_close accepts.
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
    } else {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<std::string>& row = rows.emplace_back();
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                const unsigned char* text = sqlite3_column_text(stmt, i);
                // sqlite3_column_text gives null for an SQL NULL, so NULL and empty text both come
                // back as an empty string.
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
        }
    }
    // Must come before the close, which SQLite refuses while a statement is open. After a failed
    // prepare `stmt` is null and this does nothing.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

}  // namespace testing_support
