/*
 * Lets tests run event scripts in the real game without a window. boot() lays out a temporary
 * asset folder, mostly links to the built assets, adds an open map and a master database with the
 * test's events, and starts the host on it. enterMap() then brings up the field, after which
 * start() and tap() drive a script and flag() reads its result. The order is fixed: the helpers go
 * through host_, which exists only after boot(), and dungeon() finds nothing until a field scene
 * is running. Each enterMap() replaces the scene, so pointers to the field or its events must be
 * fetched again afterwards.
 */
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "build_config.h"
#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/tile_map.h"
#include "game/app/game_application.h"
#include "game/core/data_base.h"
#include "game/core/window.h"
#include "game/field/dungeon.h"
#include "tests/support/test_host.h"

namespace scripttest {

namespace fs = std::filesystem;

// Joins the map's row in table_map to its events, so both must be written with the same name.
inline constexpr const char* kFixtureMap = "脚本测试";
// Four screens (20 x 20 tiles) without an obstacle, for crossings at a corner.
inline constexpr const char* kFourScreenMap = "脚本测试:四屏";

// One event of the fixture map: its header columns and its commands event1, event2, ...
struct FixtureEvent {
    // Not explicit, so that brace lists such as {9013, 7, 3, {...}} convert to an event. In the
    // initializers the name inside the parentheses is the parameter.
    FixtureEvent(int no, int x, int y, std::vector<std::string> commands)
        : no(no), x(x), y(y), commands(std::move(commands)) {}

    int no = 0;
    int x = 0;
    int y = 0;
    // Element 0 goes to column event1, element 1 to event2 and so on; more elements than the table
    // has columns make the insert fail.
    std::vector<std::string> commands;
    std::string graphic = "charas/mother.png";
    int visible = 1;
    int collision = 1;
    int start = 1;
    std::string appearIf;
    std::string disappearIf;
    std::string map = kFixtureMap;
};

// The built sample assets with a master of their own: the sample master plus the map
// "脚本测试" (drawn with opening.tmx: free tiles x 1..8, y 3..6) and the events a test gives.
// The game boots headless on it; enterMap() shows the field with the hero at (5, 5).
class ScriptTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // The host goes first because it runs on the files in root_. Removing the folder deletes
        // the links in it but not the built assets they point to, and the error code keeps a
        // failed removal from throwing.
        host_.reset();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    void boot(const std::vector<FixtureEvent>& events) {
        // A writable array, because mkdtemp replaces the X characters in place. Each test gets a
        // folder of its own.
        char pattern[] = "/tmp/crownband_script_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = pattern;
        const fs::path built = fs::path(CROWNBAND_TEST_ASSETS);
        fs::create_directories(root_ + "/image");
        for (const auto& entry : fs::directory_iterator(built / "image")) {
            const std::string name = entry.path().filename().string();
            if (name == "maps") {
                // A real folder with a link per file, because a new map is written into it below;
                // through a link to the whole folder that map would land in the built assets.
                linkEach(entry.path(), root_ + "/image/maps");
            } else if (name != "main") {
                // "main" is left out, since buildMaster() writes a file of that name, and a link
                // would let it overwrite the built one.
                fs::create_directory_symlink(entry.path(), root_ + "/image/" + name);
            }
        }
        writeOpenMap(root_ + "/image/maps/four_screens.tmx", 20, 20);
        buildMaster(built.parent_path() / "content" / "master.db", events);
        testing_support::TestHost::Options options;
        options.assets = root_;
        // Last, when the maps and the master are complete.
        host_ = std::make_unique<testing_support::TestHost>(options);
    }

    // Puts the hero on the fixture map and waits until the field accepts taps.
    void enterMap(const engine::Vec2& heroTile = engine::Vec2(5, 5),
                  const std::string& mapName = kFixtureMap) {
        auto& g = game();
        // The reset comes before the fields are filled, and all of them before the scene is made:
        // Dungeon::scene() takes no arguments, so the map and the hero's tile must already be in
        // the game state.
        g.reset();
        g.player_name = "勇者";
        g.map_type = "dungeon";
        g.map_name = mapName;
        g.map_pos = heroTile;
        g.player_file_source = "charas/player_male.png";
        g.party[0].no = 0;
        engine::Scene* scene = game::Dungeon::scene();
        host_->director().replaceScene(scene);
        ASSERT_TRUE(host_->stepUntil(
            [&] { return host_->director().getRunningScene() == scene && dungeon(); }));
        // The field can be the running scene while touches are still locked, so this needs a
        // second wait.
        ASSERT_TRUE(host_->stepUntil([this] { return !dungeon()->isTouchLocked(); }, 300));
    }

    // Searches the running scene on every call, so it follows a scene change. It returns null when
    // there is no scene or the scene holds no field, which enterMap() relies on while it waits.
    game::Dungeon* dungeon() const {
        engine::Scene* scene = host_->director().getRunningScene();
        if (scene == nullptr) {
            return nullptr;
        }
        for (engine::Node* child : scene->getChildren()) {
            if (auto* d = dynamic_cast<game::Dungeon*>(child)) {
                return d;
            }
        }
        return nullptr;
    }

    // Starts an event as the field does: it becomes the running event at command 1.
    void start(int no) {
        game::Dungeon* d = dungeon();
        ASSERT_NE(d->getEvent(no), nullptr) << "no event " << no;
        d->setRunningEvent(d->getEvent(no));
        // Commands that do not wait run inside this call, so a script made only of those has
        // usually ended when it returns; one that waits goes on with later frames or taps.
        d->runEvent();
    }

    // The menu bar takes taps: its dimmer is hidden.
    bool menuEnabled() const {
        engine::Node* bar = dungeon()->getMenuWindow();
        engine::Node* dimmer = bar ? bar->getChildByTag(game::Dungeon::kTagMenuDimmer) : nullptr;
        // A missing bar or dimmer counts as disabled, so a menu that was never built cannot pass
        // for an enabled one.
        return dimmer != nullptr && !dimmer->isVisible();
    }

    // The screen point at the centre of a tile.
    engine::Vec2 screenPointOf(const engine::Vec2& tile) const {
        // Depends on where the map stands at the moment, so ask for the point just before tapping.
        return dungeon()->getMap()->convertToWorldSpace(dungeon()->getMapPositionFromTilePos(tile));
    }

    // Taps the middle of the map, away from every fixture event.
    void tap() { host_->tap(160, 260); }

    // The flag's value in the working save, "<none>" when it is not set.
    std::string flag(const std::string& name) const {
        // The name becomes part of the SQL text as it is, so it must not contain a single quote.
        std::string sql = "SELECT flag_value FROM table_flag WHERE flag_name = '" + name + "'";
        const auto rows = host_->queryWorkingSave(sql);
        return rows.empty() ? "<none>" : rows[0][0];
    }

    game::STRUCT_CURRENT_GAME_SET& game() const { return host_->app().current_game_set; }

    std::unique_ptr<testing_support::TestHost> host_;
    std::string root_;

  private:
    // Goes one level deep: a folder inside is linked as a single entry.
    static void linkEach(const fs::path& from, const std::string& to) {
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from)) {
            fs::create_symlink(entry.path(), to + "/" + entry.path().filename().string());
        }
    }

    // A stone floor and an empty obstacle layer.
    static void writeOpenMap(const std::string& path, int w, int h) {
        auto layer = [&](int id, const char* name, char tile) {
            std::string data;
            for (int i = 0; i < w * h; ++i) {
                // A comma goes before every number but the first, so two cells of tile 3 give
                // "3,3".
                data += std::string(i ? "," : "") + tile;
            }
            return " <layer id=\"" + std::to_string(id) + "\" name=\"" + name + "\" width=\"" +
                   std::to_string(w) + "\" height=\"" + std::to_string(h) +
                   "\">\n  <data encoding=\"csv\">\n" + data + "\n</data>\n </layer>\n";
        };
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before the host reads it. In the layers, 3 is the third tile of the set,
        // counted from firstgid 1, and 0 is an empty cell.
        std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            << "<map version=\"1.10\" orientation=\"orthogonal\" "
                               "renderorder=\"right-down\" width=\""
                            << w << "\" height=\"" << h
                            << "\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n"
                            << " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"32\" "
                               "tileheight=\"32\" tilecount=\"64\" columns=\"8\">\n"
                            << "  <image source=\"tiles.png\" width=\"256\" height=\"256\"/>\n"
                            << " </tileset>\n"
                            << layer(1, "bg", '3') << layer(2, "obj", '0') << "</map>\n";
    }

    static void exec(sqlite3* db, const std::string& sql) {
        char* message = nullptr;
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << sql << ": " << (message ? message : "");
    }

    // Works on a copy of the sample master, so its other tables and rows stay available; adds the
    // two maps and the events, then encodes the whole file as the game's "main".
    void buildMaster(const fs::path& sampleMaster, const std::vector<FixtureEvent>& events) {
        const std::string plain = root_ + "/master.db";
        fs::copy_file(sampleMaster, plain);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(plain.c_str(), &db), SQLITE_OK);
        exec(db, std::string("INSERT INTO table_map (map_name, map_file, map_bgm, encount) "
                             "VALUES ('") +
                     kFixtureMap + "', 'opening.tmx', '', 0), ('" + kFourScreenMap +
                     "', 'four_screens.tmx', '', 0)");
        for (const FixtureEvent& e : events) {
            std::string columns =
                "no, map_name, graphic, is_visible, is_collision, start_method, pos_x, pos_y, "
                "appear_if, disappear_if";
            std::string places = "?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10";
            // The statement is built per event because the number of commands differs. Ten header
            // values come first, so two commands take ?11 and ?12.
            for (size_t i = 0; i < e.commands.size(); ++i) {
                columns += ", event" + std::to_string(i + 1);
                places += ", ?" + std::to_string(i + 11);
            }
            sqlite3_stmt* stmt = nullptr;
            const std::string sql =
                "INSERT INTO table_event (" + columns + ") VALUES (" + places + ")";
            ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
            // Indexed by parameter number minus one: parameter 4 reads numbers[3], the visible
            // setting. The zeros fill the places of parameters 2 and 3, which are text and bound
            // below.
            const std::vector<int> numbers = {e.no,        0,       0,   e.visible,
                                              e.collision, e.start, e.x, e.y};
            for (int i : {1, 4, 5, 6, 7, 8}) {
                sqlite3_bind_int(stmt, i, numbers[i - 1]);
            }
            sqlite3_bind_text(stmt, 2, e.map.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 3, e.graphic.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 9, e.appearIf.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 10, e.disappearIf.c_str(), -1, SQLITE_TRANSIENT);
            for (size_t i = 0; i < e.commands.size(); ++i) {
                sqlite3_bind_text(stmt, static_cast<int>(i + 11), e.commands[i].c_str(), -1,
                                  SQLITE_TRANSIENT);
            }
            ASSERT_EQ(sqlite3_step(stmt), SQLITE_DONE) << sqlite3_errmsg(db);
            // A statement left open would keep sqlite3_close from closing the database, and the
            // file must be closed before it is read back.
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        std::ifstream in(plain, std::ios::binary);
        // Stream buffer iterators take every byte as it is, including those that formatted reading
        // would skip as white space.
        engine::Bytes bytes{std::istreambuf_iterator<char>(in), {}};
        // The key is an array, so sizeof counts its closing null character; the 1 takes that off.
        bytes = game::DataBase::xorEncode(std::move(bytes),
                                          {build_config::kDbKey, sizeof(build_config::kDbKey) - 1});
        std::ofstream(root_ + "/image/main", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
};

}  // namespace scripttest
