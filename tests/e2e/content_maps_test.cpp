#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/composed_frame.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/tile_map.h"
#include "tests/content/content_paths.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/support/picture_checks.h"

namespace {

using engine::Vec2;

struct EventRow {
    int no = 0;
    Vec2 tile;
    int visible = 0;
    int collision = 0;
    int start = 0;
};

struct MapRow {
    std::string name;
    std::string file;
    std::vector<EventRow> events;
};

// The maps and their events as the built master lists them.
std::vector<MapRow> readMaps() {
    const auto master =
        std::filesystem::path(CROWNBAND_TEST_ASSETS).parent_path() / "content" / "master.db";
    std::vector<MapRow> maps;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(master.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << master;
        sqlite3_close(db);
        return maps;
    }
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT map_name, map_file FROM table_map ORDER BY rowid", -1, &stmt,
                       nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        maps.push_back({reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                        reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                        {}});
    }
    sqlite3_finalize(stmt);
    for (MapRow& map : maps) {
        sqlite3_prepare_v2(db,
                           "SELECT no, pos_x, pos_y, is_visible, is_collision, start_method "
                           "FROM table_event WHERE map_name = ?1 ORDER BY no",
                           -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, map.name.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            map.events.push_back(
                {sqlite3_column_int(stmt, 0),
                 Vec2(float(sqlite3_column_int(stmt, 1)), float(sqlite3_column_int(stmt, 2))),
                 sqlite3_column_int(stmt, 3), sqlite3_column_int(stmt, 4),
                 sqlite3_column_int(stmt, 5)});
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return maps;
}

constexpr int kStartAuto = 3;

class ContentMaps : public e2e::PlayTest {
  protected:
    // A new game's hero on `tile` of the map, two frames after the field opened; its tile map,
    // or null.
    engine::TileMap* arriveOn(const MapRow& map, Vec2 tile) {
        newGame();
        game().map_name = map.name;
        game().map_pos = tile;
        game().map_menu_on = {1, 5};
        host.director().replaceScene(game::Dungeon::scene());
        host.stepFrames(2);
        return field() ? field()->getTileMap() : nullptr;
    }
    // A tile with no "obj" tile and no event: where the fixture hero can stand.
    static Vec2 freeTile(const MapRow& map) {
        engine::TileMap* tiles = engine::TileMap::create("maps/" + map.file);
        engine::TileMapLayer* obj = tiles ? tiles->getLayer("obj") : nullptr;
        if (!obj) {
            return Vec2(-1, -1);
        }
        const engine::Size size = tiles->getMapSize();
        for (int y = 0; y < int(size.height); ++y) {
            for (int x = 0; x < int(size.width); ++x) {
                bool taken = obj->getTileGIDAt(x, y) != 0;
                for (const EventRow& e : map.events) {
                    taken = taken || e.tile == Vec2(float(x), float(y));
                }
                if (!taken) {
                    return Vec2(float(x), float(y));
                }
            }
        }
        return Vec2(-1, -1);
    }
};

TEST_F(ContentMaps, EveryMapLoadsWithItsObjLayerAndEveryEventOnItsOwnOrAFreeTile) {
    const std::vector<MapRow> maps = readMaps();
    // Every installed map file has its row, so the loop below visits each.
    std::set<std::string> rows;
    for (const MapRow& map : maps) {
        rows.insert(map.file);
    }
    ASSERT_EQ(rows, content_test::mapFiles());
    for (const MapRow& map : maps) {
        SCOPED_TRACE(map.name);
        const Vec2 start = freeTile(map);
        ASSERT_NE(start, Vec2(-1, -1)) << "no obj layer or no free tile in " << map.file;
        arriveOn(map, start);
        game::Dungeon* d = field();
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->getTileMap(), nullptr);
        ASSERT_NE(d->getTileMap()->getLayer("obj"), nullptr);
        EXPECT_EQ(d->getHero()->getTilePos(), start);
        for (const EventRow& e : map.events) {
            if (e.start == kStartAuto) {
                // Auto events stand on (0, 0), a wall; unseen and passable they leave it alone.
                EXPECT_EQ(e.visible, 0) << "event " << e.no;
                EXPECT_EQ(e.collision, 0) << "event " << e.no;
                continue;
            }
            ASSERT_TRUE(d->isTileInMap(e.tile)) << "event " << e.no;
            EXPECT_EQ(d->getObstacleAt(e.tile), 0) << "event " << e.no << " stands on a wall";
            const int cell = d->getCollisionAt(e.tile);
            EXPECT_TRUE(cell == 0 || cell == e.no)
                << "event " << e.no << " at " << e.tile.x << "," << e.tile.y << " marked " << cell;
        }
    }
}

// The field drawn with its tile layers from cached pictures is the same picture as drawn tile
// by tile: as it arrives, on another screen of the map, and after a tile changed.
TEST_F(ContentMaps, CachedTileLayersDrawTheSameFieldOnEverySampleMap) {
    const std::vector<MapRow> maps = readMaps();
    ASSERT_FALSE(maps.empty());
    for (const MapRow& map : maps) {
        SCOPED_TRACE(map.name);
        engine::TileMap* tiles = arriveOn(map, freeTile(map));
        ASSERT_NE(tiles, nullptr);
        game::Dungeon* d = field();
        auto expectSameField = [&](const char* when) {
            tiles->setLayerCacheEnabled(false);
            const engine::PixelImage live = host.screenshot();
            tiles->setLayerCacheEnabled(true);
            const engine::PixelImage made = host.screenshot();
            const engine::PixelImage kept = host.screenshot();
            EXPECT_TRUE(live.rgba == made.rgba) << when << ": the frame that makes the pictures";
            EXPECT_TRUE(live.rgba == kept.rgba) << when << ": the frame that copies them";
        };
        expectSameField("as arrived");
        const engine::Size size = tiles->getMapSize();
        tiles->setPosition(d->getTileMapPositionFromPos(Vec2(size.width - 1, size.height - 1)));
        expectSameField("on the last screen");
        // A wall put on a free cell of that screen.
        engine::TileMapLayer* obj = tiles->getLayer("obj");
        ASSERT_NE(obj, nullptr);
        const int x = int(size.width) - 2, y = int(size.height) - 2;
        ASSERT_EQ(obj->getTileGIDAt(x, y), 0u) << "no free cell at " << x << "," << y;
        obj->setTileGID(obj->getTileGIDAt(0, 0), x, y);
        expectSameField("after a tile changed");
    }
}

// The field drawn over the kept picture of what did not change is the field drawn afresh:
// as it arrives, while a message types over it, after a tile under the message changed and
// after the map moved. Labels may blend from their kept pictures on one and copy by copy on
// the other, which rounds differently by a few levels.
TEST_F(ContentMaps, ComposedFramesDrawTheSameFieldOnEverySampleMap) {
    constexpr int kRounding = 3;
    using Way = engine::ComposedFrame::Way;
    const std::vector<MapRow> maps = readMaps();
    ASSERT_FALSE(maps.empty());
    engine::SdlRenderer* renderer = engine::SdlRenderer::active();
    ASSERT_NE(renderer, nullptr);
    for (const MapRow& map : maps) {
        SCOPED_TRACE(map.name);
        engine::TileMap* tiles = arriveOn(map, freeTile(map));
        ASSERT_NE(tiles, nullptr);
        game::Dungeon* d = field();
        // The field may scroll to the hero first. Compared once it holds still, on whole
        // pixels, where tiles drawn one by one and from the cached layers agree.
        Vec2 last(-1, -1);
        ASSERT_TRUE(host.stepUntil(
            [&] { return std::exchange(last, tiles->getPosition()) == tiles->getPosition(); },
            600));
        ASSERT_EQ(last, Vec2(std::round(last.x), std::round(last.y)));
        engine::ComposedFrame composed;
        // Frames as the window host draws them, each checked against the live frame; the ways
        // they were drawn, counted.
        auto expectLiveFrames = [&](const char* when, int frames) {
            std::map<Way, int> ways;
            for (int i = 0; i < frames; ++i) {
                host.stepFrames(1);
                host.director().takePictureChange();
                ++ways[composed.draw(
                    *renderer, engine::Color4B(0, 0, 0, 255), host.director().pictureMarks(),
                    [this](engine::Renderer& to) { host.director().drawScene(to); })];
                const engine::PixelImage made = renderer->readPixels();
                const engine::PixelImage live = host.screenshot();
                EXPECT_LE(testing_support::largestChannelDifference(live, made), kRounding)
                    << when << ", frame " << i << ": "
                    << testing_support::pixelsDiffering(live, made) << " pixels differ";
            }
            return ways;
        };
        expectLiveFrames("as arrived", 4);
        d->runEventMessage(game::Dungeon::convertMessageFormat(
            "银冠旅团的守财奴在此等候多时，请慢慢看过这一段很长的话。"));
        std::map<Way, int> typing = expectLiveFrames("while the message types", 24);
        EXPECT_GT(typing[Way::Copied], 12) << "the field under the message is kept";
        // A wall put on a free cell under the message.
        engine::TileMapLayer* obj = tiles->getLayer("obj");
        ASSERT_NE(obj, nullptr);
        const Vec2 free = freeTile(map);
        obj->setTileGID(obj->getTileGIDAt(0, 0), int(free.x), int(free.y));
        EXPECT_EQ(expectLiveFrames("after a tile changed", 1)[Way::Copied], 0);
        expectLiveFrames("after a tile changed, typing on", 4);
        tiles->setPosition(tiles->getPosition() + Vec2(-32, 0));
        EXPECT_EQ(expectLiveFrames("after the map moved", 1)[Way::Copied], 0);
        expectLiveFrames("after the map moved, typing on", 4);
    }
}

}  // namespace
