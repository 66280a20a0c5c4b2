// TMX maps through the loader and onto the screen. The input is the map, then optionally
// kSeparator and an external tileset the map may name as "fuzz.tsx".
#include "engine/scene/tile_map.h"
#include "fuzz/support/asset_sandbox.h"
#include "fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& sandbox = fuzzing::AssetSandbox::instance();
    std::vector<std::string> parts = fuzzing::splitInput(fuzzing::textOf(data, size), 2);
    parts.resize(2);
    sandbox.write("fuzz.tmx", parts[0]);
    sandbox.write("fuzz.tsx", parts[1]);
    if (engine::TileMap* map = engine::TileMap::create("fuzz.tmx")) {
        for (engine::TileMapLayer* layer : map->getLayers()) {
            layer->getTileGIDAt(0, 0);
        }
        sandbox.renderer().drawNode(map);
    }
    sandbox.drain();
    return 0;
}
