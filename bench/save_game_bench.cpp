// saveGame with a full party, 300 capsule halves and 100 items, against a bare SQLite
// transaction that writes the same rows into the same working save.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "bench/bench_setup.h"
#include "engine/platform/file_utils.h"
#include "game/app/game_application.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"

namespace {

namespace fs = std::filesystem;

// The counts serve twice: they size the master tables in masterRows() and bound the loops in
// SavedGame that hand out halves and items. Numbers run from 1 to the count in both places, so
// every number given to the player has a master row.
constexpr int kTops = 150;
constexpr int kBottoms = 150;
constexpr int kItems = 100;

using bench::exec;

// Builds one long string of statements separated by semicolons, which a single exec() call runs in
// order. The tables must exist already, so the schema has to be run first.
std::string masterRows() {
    std::ostringstream sql;
    sql << "INSERT INTO table_character (no, name, atk, def, matk, mdef, agi, "
           "master_skill_no_1_t, master_skill_no_1_b, is_possible_party) VALUES ";
    // Characters count from 0, unlike halves and items, and share one INSERT: the comma goes
    // before every row but the first, giving (0, 'c0', ...),(1, 'c1', ...) up to 3. These are the
    // four numbers the party is made of.
    for (int no = 0; no < 4; ++no) {
        sql << (no ? "," : "") << "(" << no << ", 'c" << no << "', 10, 10, 10, 10, 10, 1, 1, 1)";
    }
    sql << ";";
    for (int no = 1; no <= kTops; ++no) {
        sql << "INSERT INTO table_skill_top (no, name, element, rare) VALUES (" << no << ", 't"
            << no << "', '0', 1);";
    }
    for (int no = 1; no <= kBottoms; ++no) {
        sql << "INSERT INTO table_skill_bottom (no, name, type, value, rare) VALUES (" << no
            << ", 'b" << no << "', '00', '10', 1);";
    }
    for (int no = 1; no <= kItems; ++no) {
        sql << "INSERT INTO table_item (no, name, type, value) VALUES (" << no << ", 'i" << no
            << "', '01', '10');";
    }
    return sql.str();
}

// A data folder with the master as the scrambled asset, and a game in play.
class SavedGame {
  public:
    SavedGame() {
        root_ = bench::makeTempDir("crownband_bench");
        fs::create_directories(root_ + "/assets/image");
        const std::string plain = root_ + "/master";
        sqlite3* db = nullptr;
        sqlite3_open(plain.c_str(), &db);
        const fs::path schemaPath = fs::path(CROWNBAND_SOURCE_DIR) / "content/db/schema.sql";
        std::ifstream schema(schemaPath);
        if (!schema) {
            bench::setUpFailed("cannot read " + schemaPath.string());
        }
        // The empty braces make the end-of-stream iterator, so the whole schema file is read. A
        // statement that fails stops the program here, before a half-made master can be scrambled.
        exec(db, std::string(std::istreambuf_iterator<char>(schema), {}));
        exec(db, masterRows());
        sqlite3_close(db);
        // Done only after the connection is closed, so the file being read is complete. The target
        // lies in the folder that the asset root and the search path "image" below lead to.
        game::DataBase::xorEncodeFile(plain, root_ + "/assets/image/main");

        auto& files = engine::FileUtils::instance();
        files.setAssetRoot(root_ + "/assets");
        files.setSearchPaths({"image"});
        files.setWritablePath(root_ + "/writable");
        app_ = std::make_unique<game::GameApplication>();
        game::DataBase::init();

        auto& g = app_->current_game_set;
        g.reset();
        g.player_name = "勇者";
        g.party[0].no = 0;
        game::CommonFunction::setDefaultStatus(0);
        for (int no = 1; no < 4; ++no) {
            game::CommonFunction::setDefaultStatus(no);
        }
        // Slots are filled in the order the members come back. The loop is bounded by what was
        // returned, so the party must have at least that many slots.
        const auto members = game::CommonFunction::getStatusData({0, 1, 2, 3});
        for (size_t i = 0; i < members.size(); ++i) {
            g.party[i] = members[i];
        }
        for (int no = 1; no <= kTops; ++no) {
            // The last argument chooses the kind of half: true for tops, false for bottoms.
            game::CommonFunction::setSkillQty(no, 3, true);
        }
        for (int no = 1; no <= kBottoms; ++no) {
            game::CommonFunction::setSkillQty(no, 3, false);
        }
        for (int no = 1; no <= kItems; ++no) {
            game::CommonFunction::setItemQty(no, 5);
        }
        // The bare transaction writes the same game number into its row, and its second slot file
        // is number 1 too.
        app_->const_game_set.game_no = 1;
    }

    ~SavedGame() {
        // The game goes before its folder does. The error_code overload keeps a failed removal
        // from throwing out of the destructor.
        app_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    game::GameApplication& app() { return *app_; }

  private:
    std::string root_;
    std::unique_ptr<game::GameApplication> app_;
};

void BM_SaveGame(benchmark::State& state) {
    SavedGame saved;
    for (auto _ : state) {
        // Money grows by one before each save, so no save repeats the content of the one before
        // it.
        saved.app().current_game_set.money += 1;
        if (!game::CommonFunction::saveGame()) {
            state.SkipWithError("save failed");
            // SkipWithError only marks the run as failed; the break is what leaves the loop.
            break;
        }
    }
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

// The same rows with statements prepared once, bound and stepped in one transaction; with
// slotFiles, followed by the two scrambled slot writes every saveGame also makes.
void bareTransaction(benchmark::State& state, bool slotFiles) {
    // Declared first and so destroyed last: the folder outlives the connection opened below, and
    // the strings bound from `g` outlive the statements.
    SavedGame saved;
    const auto& g = saved.app().current_game_set;
    sqlite3* db = nullptr;
    sqlite3_open(game::DataBase::tmpPath("0").c_str(), &db);
    sqlite3_stmt* row = nullptr;
    sqlite3_stmt* member = nullptr;
    sqlite3_stmt* top = nullptr;
    sqlite3_stmt* bottom = nullptr;
    sqlite3_stmt* item = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT OR REPLACE INTO table_save (no, game_no, sex, player_name, money) "
                       "VALUES (0, 1, ?, ?, ?)",
                       -1, &row, nullptr);
    // Unlike the other statements this one is a plain UPDATE: it changes a character's row only if
    // that row exists and adds none.
    sqlite3_prepare_v2(db, "UPDATE table_character SET current_hp = ?, lv = ? WHERE no = ?", -1,
                       &member, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT OR REPLACE INTO table_skill_top (no, qty, get_date) "
                       "VALUES (?, ?, ?)",
                       -1, &top, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT OR REPLACE INTO table_skill_bottom (no, qty, get_date) "
                       "VALUES (?, ?, ?)",
                       -1, &bottom, nullptr);
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO table_item (no, qty) VALUES (?, ?)", -1, &item,
                       nullptr);
    // The reset is needed before the next bind, since SQLite refuses to bind to a statement that
    // has been stepped and not reset.
    auto run = [](sqlite3_stmt* s) {
        sqlite3_step(s);
        sqlite3_reset(s);
    };
    int money = 0;
    for (auto _ : state) {
        // Without the explicit transaction each stepped statement would commit by itself, some 400
        // commits per iteration in place of one.
        sqlite3_exec(db, "BEGIN TRANSACTION", nullptr, nullptr, nullptr);
        // SQLITE_STATIC makes SQLite keep the pointer without copying the text, which holds
        // because nothing changes `g` during the loop.
        sqlite3_bind_text(row, 1, g.sex.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(row, 2, g.player_name.c_str(), -1, SQLITE_STATIC);
        // Counts 1, 2, 3 and so on, so the row differs in every iteration, as it does in
        // BM_SaveGame.
        sqlite3_bind_int(row, 3, ++money);
        run(row);
        for (const auto& m : g.party) {
            sqlite3_bind_int(member, 1, m.current_hp);
            sqlite3_bind_int(member, 2, m.lv);
            sqlite3_bind_int(member, 3, m.no);
            run(member);
        }
        for (const auto& t : g.skill_top_list) {
            sqlite3_bind_int(top, 1, t.no);
            sqlite3_bind_int(top, 2, t.qty);
            sqlite3_bind_text(top, 3, t.get_date.c_str(), -1, SQLITE_STATIC);
            run(top);
        }
        for (const auto& b : g.skill_bottom_list) {
            sqlite3_bind_int(bottom, 1, b.no);
            sqlite3_bind_int(bottom, 2, b.qty);
            sqlite3_bind_text(bottom, 3, b.get_date.c_str(), -1, SQLITE_STATIC);
            run(bottom);
        }
        for (const auto& i : g.item_list) {
            sqlite3_bind_int(item, 1, i.no);
            sqlite3_bind_int(item, 2, i.qty);
            run(item);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        // After the COMMIT, so the rows are already in the working save's file when the slots are
        // written. This is inside the timed loop and counts towards the result.
        if (slotFiles) {
            game::DataBase::saveDbFile(0);
            game::DataBase::saveDbFile(1);
        }
    }
    // Statements are finalized before the close: with one still alive, sqlite3_close returns
    // SQLITE_BUSY and leaves the connection open.
    for (sqlite3_stmt* s : {row, member, top, bottom, item}) {
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
}
void BM_BareTransaction(benchmark::State& state) {
    bareTransaction(state, false);
}
BENCHMARK(BM_BareTransaction)->Unit(benchmark::kMillisecond);

// Its difference from BM_BareTransaction is the cost of the two slot writes; what BM_SaveGame
// takes beyond this one is the game's own work around the same rows.
void BM_BareTransactionAndSlotFiles(benchmark::State& state) {
    bareTransaction(state, true);
}
BENCHMARK(BM_BareTransactionAndSlotFiles)->Unit(benchmark::kMillisecond);

}  // namespace
