#include <iterator>
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/tile_map.h"
#include "game/core/first_place.h"
#include "game/core/game_state.h"
#include "game/field/dungeon.h"

namespace game {

namespace {

struct Place {
    std::string type;
    std::string name;
    engine::Vec2 tile;
};

// Why the hero cannot arrive on `tile`, or nullptr when it can. The collision layer is the one
// the walk reads: a tile with anything on it cannot be stood on, nor left.
const char* cannotArrive(engine::TileMap& map, const engine::Vec2& tile) {
    const engine::Size size = map.getMapSize();
    if (!(tile.x >= 0 && tile.y >= 0 && tile.x < size.width && tile.y < size.height)) {
        return "on no map";
    }
    engine::TileMapLayer* obj = map.getLayer("obj");
    if (obj != nullptr && obj->getTileGIDAt(int(tile.x), int(tile.y)) != 0) {
        return "a tile the hero cannot stand on";
    }
    return nullptr;
}

}  // namespace

engine::TileMap* Dungeon::openArrivalMap() {
    STRUCT_CURRENT_GAME_SET& game = app_->current_game_set;
    const Place places[] = {
        {game.map_type, game.map_name, game.map_pos},
        {game.nearest_facility_map_type, game.nearest_facility_map_name,
         game.nearest_facility_map_pos},
        {first_place::kMapType, first_place::kMapName,
         engine::Vec2(float(first_place::kX), float(first_place::kY))},
    };
    const char* why = "on no map";  // of the saved place
    for (size_t i = 0; i < std::size(places); ++i) {
        const Place& place = places[i];
        readMapRow(place.name);
        engine::TileMap* map =
            mapFile_.empty() ? nullptr : engine::TileMap::create("maps/" + mapFile_);
        const char* problem = map == nullptr ? "on no map" : cannotArrive(*map, place.tile);
        if (problem != nullptr) {
            if (i == 0) {
                why = problem;
            }
            continue;
        }
        if (i > 0) {
            // A damaged save or script: the rest of the game is kept, only the place changes.
            engine::logf(engine::kLogWarn, "Dungeon",
                         "the place \"%s\" (%d, %d) is %s; the hero goes to \"%s\" (%d, %d)",
                         game.map_name.c_str(), int(game.map_pos.x), int(game.map_pos.y), why,
                         place.name.c_str(), int(place.tile.x), int(place.tile.y));
            game.map_type = place.type;
            game.map_name = place.name;
            game.map_pos = place.tile;
            game.map_direction = 0;
        }
        return map;
    }
    readMapRow(game.map_name);
    return nullptr;
}

}  // namespace game
