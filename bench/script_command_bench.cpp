// One event-script command through the field's dispatcher on the sample master (a flag set, a
// condition check, a message page), each against its own floor: a command that writes against
// one bare prepared write to the working save (`vs_bare_write`), one that reads against one
// bare prepared query on the master (`vs_bare_query`). Also opening and closing the master,
// which every command does at least once: the kept connection handed out again, and a fresh
// one. Then a message page of 30,000 characters: shown and skipped with one tap, and its first
// frames of typing.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_setup.h"
#include "bench/reference_time.h"
#include "engine/base/autorelease_pool.h"
#include "engine/director/director.h"
#include "engine/platform/file_utils.h"
#include "engine/render/font_cache.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/scene/scene.h"
#include "game/app/entry_hook.h"
#include "game/app/game_application.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/game_state_sql.h"
#include "game/field/c_event.h"
#include "game/field/dungeon.h"

namespace {

namespace fs = std::filesystem;

// Events added to the working master for the benchmark, on the first sample map.
constexpr int kFlagEvent = 9001, kConditionEvent = 9002, kMessageEvent = 9003,
              kLongPageEvent = 9004;
constexpr int kLongLine = 10000;  // three lines: one page
// Condition checks in a row in their event, so the lookup that ends it is shared. A flag set
// writes the working save, which a busy disk can slow to milliseconds; several in a row could
// meet the dispatcher's time bound for one frame, which stops the event early, so its event
// holds one.
constexpr int kConditionRun = 10;

using bench::exec;

// The game launched on the built sample content, a new game on the first map, the field on
// screen, and three events whose scripts are the commands measured.
class Field {
  public:
    Field() {
        writable_ = bench::makeTempDir("crownband_script_bench") + "/";
        engine::Director::getInstance().reset();
        auto& files = engine::FileUtils::instance();
        files.setAssetRoot(CROWNBAND_TEST_ASSETS);
        files.setSearchPaths({});
        files.setWritablePath(writable_);
        engine::FontCache::instance().setFallbackFont(bench::kFallbackFont);
        renderer_ = std::make_unique<engine::OffscreenRenderer>(320, 480);
        crownband_library_loaded();
        game::heldApplication()->launch();
        newGame();
        addEvents();
        engine::Director::getInstance().replaceScene(game::Dungeon::scene());
        step(120);  // the arrival's transition and lock
        field_ = findField(engine::Director::getInstance().getRunningScene());
    }

    ~Field() {
        engine::Director::getInstance().reset();
        crownband_library_unloaded();
        engine::AutoreleasePool::current().drain();
        renderer_.reset();
        std::error_code ec;
        fs::remove_all(writable_, ec);
    }

    game::Dungeon* field() const { return field_; }
    static void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Director::getInstance().mainLoop(1.0 / 60);
        }
    }
    static void tap() {
        auto& touches = engine::Director::getInstance().getTouchDispatcher();
        touches.queueBegan(engine::Vec2(160, 400));
        step(1);
        touches.queueEnded(engine::Vec2(160, 400));
        step(1);
    }
    std::string master() const { return game::DataBase::tmpPath("main"); }
    std::string workingSave() const { return game::DataBase::tmpPath("0"); }

    // Runs event `no` from its first command until it ends or waits.
    void run(int no) const {
        game::CEvent* event = field_->getEvent(no);
        event->setCommandIndex(0);
        field_->setRunningEvent(event);
        field_->runEvent();
    }

  private:
    static game::Dungeon* findField(engine::Node* node) {
        if (auto* d = dynamic_cast<game::Dungeon*>(node)) {
            return d;
        }
        for (engine::Node* child : node ? node->getChildren() : std::vector<engine::Node*>{}) {
            if (auto* d = findField(child)) {
                return d;
            }
        }
        return nullptr;
    }

    static void newGame() {
        using game::DataBase;
        auto& app = *game::GameApplication::getInstance();
        app.const_game_set.game_no = 1;
        DataBase::removeDbFile(0);
        DataBase::loadDbFile(0);
        DataBase::createDb();
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        DataBase::openDb(&db);
        DataBase::execSql(&db,
                          "INSERT OR REPLACE INTO save.table_save(no, game_no, sex, player_name, "
                          "map_type, map_name, map_pos_x, map_pos_y, current_bgm, "
                          "nearest_facility_map_type, nearest_facility_map_name, "
                          "nearest_facility_map_pos_x, nearest_facility_map_pos_y) "
                          "SELECT 0, 1, '男', '勇者', 'dungeon', map_name, 5, 5, '', 'dungeon', "
                          "map_name, 5, 5 FROM main.table_map ORDER BY rowid LIMIT 1");
        DataBase::closeDb(&db, &stmt);
        game::CommonFunction::loadGame();
        auto& g = app.current_game_set;
        g.party[0].no = 0;
        g.party[0].lv = 1;
        game::CommonFunction::setDefaultStatus(0);
        game::CommonFunction::setEntryParty(0);
        g.sex = "男";
    }

    // Written while no connection is open, before the field starts.
    void addEvents() {
        sqlite3* db = nullptr;
        sqlite3_open(master().c_str(), &db);
        const std::string flag = "'#フラグ:bench_flag\n値:1'",
                          condition = "'#ジャンプ:1\n条件:フラグ:bench_flag==2'";
        std::string conditions, columns;
        for (int i = 1; i <= kConditionRun; ++i) {
            columns += ", event" + std::to_string(i);
            conditions += ", " + condition;
        }
        const std::string head =
            "INSERT INTO table_event (no, map_name, is_visible, is_collision, start_method, pos_x, "
            "pos_y";
        const std::string map = "(SELECT map_name FROM table_map ORDER BY rowid LIMIT 1)";
        auto row = [&](int no, const std::string& cols, const std::string& values) {
            exec(db, head + cols + ") VALUES (" + std::to_string(no) + ", " + map +
                         ", 0, 0, 0, 0, 0" + values + ")");
        };
        row(kFlagEvent, ", event1", ", " + flag);
        row(kConditionEvent, columns, conditions);
        std::string line;
        for (int i = 0; i < kLongLine / 10; ++i) {
            line += i % 2 ? "银冠旅团的守财奴啊！" : "Lv.12 gold";  // ten characters either way
        }
        row(kLongPageEvent, ", event1",
            ", '#メッセージ:\n" + line + "\n" + line + "\n" + line + "'");
        row(kMessageEvent, ", event1",
            ", '#メッセージ:\n＊「欢迎来到银冠镇。\n旅店在广场的东边，\n武器店在西边。'");
        sqlite3_close(db);
    }

    std::string writable_;
    std::unique_ptr<engine::OffscreenRenderer> renderer_;
    game::Dungeon* field_ = nullptr;
};

Field& theField() {
    static Field field;
    return field;
}

bench::ReferenceTime gBareQuery;
bench::ReferenceTime gBareWrite;

template <class F>
double timeEach(benchmark::State& state, int perIteration, F&& body) {
    double total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        body();
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count() / perIteration);
        total += took.count() / perIteration;
    }
    return state.iterations() ? total / double(state.iterations()) : 0;
}

void reportAgainst(benchmark::State& state, double seconds, const bench::ReferenceTime& floor,
                   const char* counter) {
    if (floor.seconds() > 0) {
        state.counters[counter] = seconds / floor.seconds();
    }
}

void reportAgainstBare(benchmark::State& state, double seconds) {
    reportAgainst(state, seconds, gBareQuery, "vs_bare_query");
}

// What a command's own reading of its text would be with nothing else around it.
void BM_BarePreparedQuery(benchmark::State& state) {
    Field& f = theField();
    sqlite3* db = nullptr;
    sqlite3_open_v2(f.master().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT event1 FROM main.table_event WHERE no = ?1", -1, &stmt, nullptr);
    size_t bytes = 0;
    const double seconds = timeEach(state, 1, [&] {
        sqlite3_bind_int(stmt, 1, kMessageEvent);
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            bytes += size_t(sqlite3_column_bytes(stmt, 0));
        }
        sqlite3_reset(stmt);
    });
    gBareQuery.record(state, seconds);
    benchmark::DoNotOptimize(bytes);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}
BENCHMARK(BM_BarePreparedQuery)->UseManualTime()->Unit(benchmark::kMicrosecond);

// What a command's own writing would be with nothing else around it: one prepared UPDATE of
// one row of the working save, committed as the game commits there (not synced, the journal a
// file made and removed by each commit).
void BM_BarePreparedWrite(benchmark::State& state) {
    Field& f = theField();
    f.run(kFlagEvent);  // the flag's row exists
    sqlite3* db = nullptr;
    sqlite3_open_v2(f.workingSave().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    exec(db, "PRAGMA synchronous = OFF");
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "UPDATE table_flag SET flag_value = ?1 WHERE flag_name = 'bench_flag'",
                       -1, &stmt, nullptr);
    int changed = 0;
    bool one = false;
    const double seconds = timeEach(state, 1, [&] {
        one = !one;  // a new value each time, so every commit writes the page
        sqlite3_bind_text(stmt, 1, one ? "1" : "2", 1, SQLITE_STATIC);
        if (sqlite3_step(stmt) == SQLITE_DONE) {
            changed += sqlite3_changes(db);
        }
        sqlite3_reset(stmt);
    });
    gBareWrite.record(state, seconds);
    if (changed != int(state.iterations())) {
        state.SkipWithError("the bare write changed no row");
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}
BENCHMARK(BM_BarePreparedWrite)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_MasterOpenAndClose(benchmark::State& state) {
    theField();
    reportAgainstBare(state, timeEach(state, 1, [] {
                          game::MasterConnection connection;
                          benchmark::DoNotOptimize(connection.isOpen());
                      }));
}
BENCHMARK(BM_MasterOpenAndClose)->UseManualTime()->Unit(benchmark::kMicrosecond);

// As every command paid before closed connections were kept: the master's schema parsed anew.
void BM_MasterOpenAndCloseFresh(benchmark::State& state) {
    theField();
    reportAgainstBare(state, timeEach(state, 1, [] {
                          game::DataBase::closeIdleConnection();
                          game::MasterConnection connection;
                          benchmark::DoNotOptimize(connection.isOpen());
                      }));
}
BENCHMARK(BM_MasterOpenAndCloseFresh)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One run of an event through the dispatcher, per command it holds. The message page is
// shown and starts typing; the next run takes the last one down first.
void BM_Command(benchmark::State& state, int event, int commands, bool writes) {
    Field& f = theField();
    const double seconds = timeEach(state, commands, [&] { f.run(event); });
    if (writes) {
        reportAgainst(state, seconds, gBareWrite, "vs_bare_write");
    } else {
        reportAgainstBare(state, seconds);
    }
}
BENCHMARK_CAPTURE(BM_Command, FlagSet, kFlagEvent, 1, true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Command, ConditionCheck, kConditionEvent, kConditionRun, false)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Command, MessagePage, kMessageEvent, 1, false)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Shown, then one tap puts the rest of the page on its three lines.
void BM_LongPageShowAndSkip(benchmark::State& state) {
    Field& f = theField();
    timeEach(state, 1, [&] {
        f.run(kLongPageEvent);
        Field::tap();
    });
    state.counters["typed_bytes"] = double(f.field()->getMessageText().size());
}
BENCHMARK(BM_LongPageShowAndSkip)->UseManualTime()->Unit(benchmark::kMillisecond);

// Shown, then a second of typing, a letter a frame at most.
void BM_LongPageTypingSecond(benchmark::State& state) {
    Field& f = theField();
    timeEach(state, 1, [&] {
        f.run(kLongPageEvent);
        Field::step(60);
    });
    state.counters["typed_bytes"] = double(f.field()->getMessageText().size());
}
BENCHMARK(BM_LongPageTypingSecond)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
