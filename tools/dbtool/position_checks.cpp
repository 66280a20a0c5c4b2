// Maps and where events and arrivals stand on them.
#include <filesystem>

#include "tools/dbtool/content_checks.h"
#include "tools/dbtool/master_rows.h"
#include "tools/dbtool/script_text.h"
#include "tools/dbtool/statement.h"

namespace dbtool {
namespace {

// Loads the map files into grids and tests the tiles of events and arrivals against them. loadMaps
// comes first and keys its result by map_file; checkPositions then reads table_map again to reach
// a grid from a map name. It tests the events' own tiles, gathers arrivals from the script
// commands plus the new-game start, and tests those against both the grid and the events. Problems
// are appended to the shared findings list, so one bad row does not stop the rest.
constexpr int kStartStepOn = 2;  // 触れる: starts when the hero steps on the tile
constexpr int kStartAuto = 3;

// The map of the new game, and the tile the hero starts on.
constexpr const char* kNewGameMap = "开篇";
constexpr int kNewGameX = 5;
constexpr int kNewGameY = 5;

std::string tile(int x, int y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

// One place where the hero can be put down. where is the text a finding is filed under, and map is
// a map_name, not a file name.
struct Arrival {
    std::string where;
    std::string map;
    int x;
    int y;
    bool mayStartEvent;  // a warp target, which does not start a stepped-on event
};

}  // namespace

MapSet loadMaps(sqlite3* db, const std::string& mapDir, Findings* findings) {
    MapSet maps;
    Statement select(db, "SELECT map_name, map_file FROM table_map");
    while (select.step()) {
        const auto file = select.text(1);
        const auto path = (std::filesystem::path(mapDir) / file).string();
        TileMap map;
        std::vector<std::string> problems;
        if (!std::filesystem::exists(path)) {
            problems.push_back("file missing");
        } else if (loadTileMap(path, &map, &problems)) {
            // Stored under map_file and only after a successful load, so a missing key tells
            // checkPositions that the file could not be used.
            maps[file] = std::move(map);
        }
        for (const auto& p : problems) {
            findings->push_back({"maps", path, p});
        }
    }
    return maps;
}

void checkPositions(sqlite3* db, const MapSet& maps, Findings* findings) {
    // Three cases: no entry means the name is not in table_map, a null pointer means its file did
    // not load, and otherwise the pointer leads into maps, which must outlive this table.
    std::map<std::string, const TileMap*> byName;
    Statement select(db, "SELECT map_name, map_file FROM table_map");
    while (select.step()) {
        const auto found = maps.find(select.text(1));
        byName[select.text(0)] = found == maps.end() ? nullptr : &found->second;
    }
    const auto fault = [&](const std::string& where, const std::string& message) {
        findings->push_back({"positions", where, message});
    };
    // The error stays unread here; checkReferences loads the same events and reports it.
    std::string error;
    const auto events = loadEvents(db, &error);

    for (const auto& e : events) {
        const std::string where = "event " + std::to_string(e.no);
        const auto map = byName.find(e.map);
        if (map == byName.end()) {
            fault(where, "map \"" + e.map + "\" is not in table_map");
            continue;
        }
        if (!map->second) {
            continue;  // the map file itself was reported
        }
        // Auto events without a picture stand on (0, 0) and leave the grid alone.
        if (e.startMethod == kStartAuto && e.graphic.empty() && !e.standsOnTile() && e.x == 0 &&
            e.y == 0) {
            continue;
        }
        // inside comes first so that a tile off the grid gets its own message and is not passed on
        // to passage. The else-ifs give an event at most one of these findings.
        if (!map->second->inside(e.x, e.y)) {
            fault(where, tile(e.x, e.y) + " is outside map " + e.map);
        } else if (map->second->blocked(e.x, e.y)) {
            fault(where, tile(e.x, e.y) + " is an obstacle of the \"obj\" layer of " + e.map);
        } else if (e.standsOnTile() && map->second->passage(e.x, e.y)) {
            fault(where, tile(e.x, e.y) + " is a screen passage of " + e.map +
                             "; a sprite there blocks it");
        }
    }

    std::vector<Arrival> arrivals = {{"the new game", kNewGameMap, kNewGameX, kNewGameY, false}};
    for (const auto& e : events) {
        for (std::size_t n = 0; n < e.commands.size(); ++n) {
            if (!e.commands[n]) {
                continue;
            }
            const auto& text = *e.commands[n];
            const auto keyword = keywordOf(text);
            if (keyword != "#マップ移動:" && keyword != "#脱出位置:" && keyword != "#最寄り施設:" &&
                keyword != "#エンディング:") {
                continue;
            }
            const auto x = tagValue(text, "x:");
            const auto y = tagValue(text, "y:");
            // PLAYER in either coordinate leaves no fixed tile to test.
            if (x == "PLAYER" || y == "PLAYER") {
                continue;
            }
            const std::string where =
                "event " + std::to_string(e.no) + " command " + std::to_string(n + 1);
            // Must precede std::stoi below, which throws on text that is not a number.
            if (!isDigits(x) || !isDigits(y)) {
                fault(where, "arrival tile x:\"" + x + "\" y:\"" + y + "\" is not a tile");
                continue;
            }
            arrivals.push_back({where, tagValue(text, keyword), std::stoi(x), std::stoi(y),
                                keyword == "#脱出位置:"});
        }
    }
    for (const auto& a : arrivals) {
        const auto map = byName.find(a.map);
        if (map == byName.end() || !map->second) {
            continue;  // reported by the references or the map load
        }
        const auto at = tile(a.x, a.y) + " of " + a.map;
        if (map->second->blocked(a.x, a.y)) {
            fault(a.where, "arrival tile " + at + " is outside the map or an obstacle");
            continue;
        }
        for (const auto& e : events) {
            if (e.map != a.map || e.x != a.x || e.y != a.y) {
                continue;
            }
            // Tested before the start method, so an event that occupies the tile is reported for a
            // warp target too; mayStartEvent excuses just a stepped-on event that does not occupy
            // it.
            if (e.standsOnTile()) {
                fault(a.where, "arrival tile " + at + " holds event " + std::to_string(e.no));
            } else if (e.startMethod == kStartStepOn && !a.mayStartEvent) {
                fault(a.where,
                      "arrival tile " + at + " is the stepped-on event " + std::to_string(e.no));
            }
        }
    }
}

}  // namespace dbtool
