/*
 * Boots the game once per process on a prepared asset folder and brings it back to the same state
 * for each input. The constructor snapshots the data folder and the two settings structs after
 * boot; reset() restores them along with the random seed, network and audio recorder. For scripts
 * the order is enterField(), which resets and waits for the fuzz map, then setScript(), which
 * writes the commands into the event's row, then playScript(), which runs that event within a
 * frame budget.
 */
#include "fuzz/support/fuzz_game.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/director/director.h"
#include "engine/platform/audio_engine.h"
#include "engine/platform/http_client.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "fuzz/support/set_up.h"
#include "game/app/game_application.h"
#include "game/core/data_base.h"
#include "game/field/dungeon.h"
#include "game/field/script_clock.h"

namespace fuzzing {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFuzzMap = "fuzz";

void exec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        setUpFailed(sql + ": " + (message ? message : ""));
    }
}

// The sample master plus the fuzz map and its event, scrambled into <root>/image/main; every
// other asset folder is linked from the build.
void buildAssets(const std::string& root) {
    const fs::path built = CROWNBAND_TEST_ASSETS;
    fs::create_directories(root + "/image");
    for (const auto& entry : fs::directory_iterator(built / "image")) {
        if (entry.path().filename() != "main") {
            fs::create_directory_symlink(entry.path(),
                                         root + "/image/" + entry.path().filename().string());
        }
    }
    // The master is edited as a plain database here; the game gets only the encoded copy made from
    // it below.
    const std::string plain = root + "/master.db";
    fs::copy_file(CROWNBAND_MASTER_DB, plain);
    sqlite3* db = nullptr;
    if (sqlite3_open(plain.c_str(), &db) != SQLITE_OK) {
        setUpFailed("cannot open " + plain);
    }
    exec(db, std::string("INSERT INTO table_map (map_name, map_file, map_bgm, encount) VALUES ('") +
                 kFuzzMap + "', 'opening.tmx', '', 0)");
    exec(db, "INSERT INTO table_event (no, map_name, graphic, pos_x, pos_y) VALUES (" +
                 std::to_string(kFuzzEvent) + ", '" + kFuzzMap + "', 'charas/mother.png', 5, 4)");
    // Closed before encoding, so the file on disk holds both inserted rows.
    sqlite3_close(db);
    if (!game::DataBase::xorEncodeFile(plain, root + "/image/main")) {
        setUpFailed("cannot write " + root + "/image/main");
    }
}

// The target is removed first: files left by an earlier input would otherwise survive, and the
// copy, which has no overwrite option, would fail on those already there.
void copyTree(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::remove_all(to, ec);
    fs::copy(from, to, fs::copy_options::recursive, ec);
    if (ec) {
        setUpFailed("cannot copy " + from.string() + ": " + ec.message());
    }
}

// Settings as they stood after boot, filled by the constructor and copied back by reset().
game::STRUCT_CONST_GAME_SET bootConstSet;
game::STRUCT_CURRENT_GAME_SET bootCurrentSet;

}  // namespace

FuzzGame& FuzzGame::instance() {
    static FuzzGame* game = new FuzzGame();  // lives as long as the process
    return *game;
}

FuzzGame::FuzzGame() {
    // Log lines of millions of inputs would fill the memory and the terminal.
    assets_ = makeTempFolder("crownband_fuzz");
    buildAssets(assets_);
    testing_support::TestHost::Options options;
    options.assets = assets_;
    host_ = std::make_unique<testing_support::TestHost>(options);
    // The bound on a frame's commands is a real-time guard, and slow frames are what we look for.
    game::setScriptClock({});
    engine::setLogSink([](int, std::string_view, std::string_view) {});
    // The snapshot and settings below are taken only after these frames, so reset() returns to a
    // booted game.
    host_->stepFrames(2);
    snapshot_ = assets_ + "/snapshot";
    copyTree(host_->writableDir() + ".data", snapshot_);
    bootConstSet = host_->app().const_game_set;
    bootCurrentSet = host_->app().current_game_set;
}

// Resumes first, because an input may leave the director paused. The limit of 600 frames keeps a
// transition that does not end from blocking the run.
void FuzzGame::finishTransitions() {
    engine::Director& director = host_->director();
    director.resume();
    for (int i = 0; i < 600 && director.isInTransition(); ++i) {
        host_->stepFrames(1);
    }
}

void FuzzGame::reset() {
    // Comes before the files are restored, since the frames it steps run game code that could
    // still change them.
    finishTransitions();
    copyTree(snapshot_, host_->writableDir() + ".data");
    // The files were just replaced, so both databases are marked as not open.
    game::DataBase::isOpen = false;
    game::DataBase::isGlobalOpen = false;
    // A new source with the same seed gives each input the same random sequence, so a finding can
    // be repeated.
    engine::setRandomSource(std::make_unique<engine::SeededRandom>(1));
    engine::httpClient().cancelAll();
    // What the recorder kept of earlier inputs would only grow.
    engine::audioEngine().recorder() = engine::AudioRecorder();
    engine::audioEngine().recorder().setFrameCounter(
        [] { return engine::Director::getInstance().getFrameCount(); });
    host_->app().const_game_set = bootConstSet;
    host_->app().current_game_set = bootCurrentSet;
}

game::Dungeon* FuzzGame::dungeon() const {
    return host_->findByType<game::Dungeon>();
}

game::Dungeon* FuzzGame::enterField() {
    reset();
    auto& g = host_->app().current_game_set;
    g.reset();
    g.player_name = "勇者";
    g.map_type = "dungeon";
    g.map_name = kFuzzMap;
    g.map_pos = engine::Vec2(5, 5);
    g.player_file_source = "charas/player_male.png";
    g.party[0].no = 0;
    engine::Scene* scene = game::Dungeon::scene();
    host_->director().replaceScene(scene);
    for (int i = 0; i < 300; ++i) {
        host_->stepFrames(1);
        game::Dungeon* d = dungeon();
        // Comparing with the new scene rules out a field left over from the previous input; the
        // touch lock must also be off before a script may start.
        if (host_->director().getRunningScene() == scene && d && !d->isTouchLocked()) {
            return d;
        }
    }
    setUpFailed("the field did not come up");
}

void FuzzGame::setScript(const std::vector<std::string>& commands) {
    sqlite3* db = nullptr;
    if (sqlite3_open(game::DataBase::tmpPath("main").c_str(), &db) != SQLITE_OK) {
        setUpFailed("cannot open the working master");
    }
    // Builds one statement for all command columns: "event1 = ?1, event2 = ?2" and so on up to
    // kMaxCommands.
    std::string sql = "UPDATE table_event SET ";
    for (int i = 0; i < kMaxCommands; ++i) {
        sql += (i ? ", event" : "event") + std::to_string(i + 1) + " = ?" + std::to_string(i + 1);
    }
    sql += " WHERE no = " + std::to_string(kFuzzEvent);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        setUpFailed(sql);
    }
    // Parameters left unbound are NULL in SQLite, so a short script also clears the columns after
    // its last command. Commands beyond kMaxCommands are dropped.
    for (size_t i = 0; i < commands.size() && i < size_t(kMaxCommands); ++i) {
        sqlite3_bind_text(stmt, int(i + 1), commands[i].data(), int(commands[i].size()),
                          SQLITE_TRANSIENT);
    }
    if (sqlite3_step(stmt) != SQLITE_DONE) {
        setUpFailed("cannot write the fuzz event");
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

void FuzzGame::playScript(int frames) {
    game::Dungeon* d = dungeon();
    if (d == nullptr || d->getEvent(kFuzzEvent) == nullptr) {
        return;
    }
    d->setRunningEvent(d->getEvent(kFuzzEvent));
    d->runEvent();
    // Where windows put their buttons: the middle, the bottom message area, a choice list.
    static const engine::Vec2 taps[] = {{160, 240}, {160, 60}, {160, 300}, {280, 440}, {40, 40}};
    size_t next = 0;
    for (int i = 0; i < frames; ++i) {
        // Looked up again each frame, because a script may replace the scene. Without a field the
        // loop goes on until the frame budget is spent.
        d = dungeon();
        if (d && !d->isEventRunning() && !host_->director().isInTransition()) {
            break;
        }
        // Taps fall on frames 3, 9, 15 and so on, cycling through the five places, so frame 33 is
        // back at the first.
        if (i % 6 == 3) {
            host_->tap(taps[next++ % std::size(taps)]);
        }
        host_->stepFrames(1);
    }
    finishTransitions();
}

}  // namespace fuzzing
