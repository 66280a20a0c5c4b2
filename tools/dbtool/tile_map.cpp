/*
 * Parses a TMX map with pugixml into a TileMap and collects format departures as text, so one run
 * can report many of them. A true result means only that the size is positive and an "obj" layer
 * was read in full; problems may still have been added, so callers need to look at both. The
 * walking queries index the cells by width and height, so they rely on a load that returned true.
 * Layer names are appended, so each load needs a fresh TileMap.
 */
#include "tools/dbtool/tile_map.h"

#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>

namespace dbtool {
namespace {

constexpr int kScreenTiles = 10;
constexpr int kTileCount = 64;
const char* const kLayerOrder[] = {"bg", "cg", "obj", "fg"};

struct Expected {
    const char* attribute;
    const char* value;
};

// Compares attributes as text, so "032" would not match "32". A missing attribute, or any
// attribute of a missing element, reads as an empty string and is reported like a wrong value.
void expectAttributes(const pugi::xml_node& node, std::initializer_list<Expected> expected,
                      std::vector<std::string>* problems) {
    for (const auto& e : expected) {
        const std::string actual = node.attribute(e.attribute).as_string();
        if (actual != e.value) {
            problems->push_back(std::string(node.name()) + " " + e.attribute + " is \"" + actual +
                                "\", expected \"" + e.value + "\"");
        }
    }
}

// CSV cell data; every cell must be a plain gid of the tileset (no flip bits).
bool readCsv(const std::string& name, const char* text, std::size_t cells, std::vector<int>* out,
             std::vector<std::string>* problems) {
    std::stringstream in(text);
    std::string cell;
    while (std::getline(in, cell, ',')) {
        char* end = nullptr;
        const long gid = std::strtol(cell.c_str(), &end, 10);
        // strtol skips white space before a number but not after it, and the last cell is usually
        // followed by the line break before the closing tag.
        while (*end == ' ' || *end == '\n' || *end == '\r' || *end == '\t') {
            ++end;
        }
        if (*end != '\0' || end == cell.c_str()) {
            problems->push_back("layer " + name + ": cell \"" + cell + "\" is not a number");
            return false;
        }
        // Zero is an empty cell and 1 to 64 are tiles, since the tileset must start at gid 1. A
        // bad gid is reported but still stored, so later cells keep their positions and get
        // checked too.
        if (gid < 0 || gid > kTileCount) {
            problems->push_back("layer " + name + ": gid " + std::to_string(gid) +
                                " is not a tile of the tileset");
        }
        out->push_back(static_cast<int>(gid));
    }
    if (out->size() != cells) {
        problems->push_back("layer " + name + ": " + std::to_string(out->size()) +
                            " cells, expected " + std::to_string(cells));
        return false;
    }
    return true;
}

}  // namespace

// The first test also rules out negative coordinates, so the remainders below are never negative.
// With ten-tile screens, x = 9 looks at x = 10 and x = 10 looks back at x = 9. At x = 0 the
// neighbour is outside the map and counts as blocked, so the map's outer edge gives no passage by
// itself.
bool TileMap::passage(int x, int y) const {
    if (blocked(x, y)) {
        return false;
    }
    return (x % kScreenTiles == kScreenTiles - 1 && !blocked(x + 1, y)) ||
           (x % kScreenTiles == 0 && !blocked(x - 1, y)) ||
           (y % kScreenTiles == kScreenTiles - 1 && !blocked(x, y + 1)) ||
           (y % kScreenTiles == 0 && !blocked(x, y - 1));
}

bool loadTileMap(const std::string& path, TileMap* map, std::vector<std::string>* problems) {
    pugi::xml_document doc;
    const auto parsed = doc.load_file(path.c_str());
    if (!parsed) {
        problems->push_back(std::string("cannot read the map: ") + parsed.description());
        return false;
    }
    const auto root = doc.child("map");
    if (!root) {
        problems->push_back("no <map> element");
        return false;
    }
    expectAttributes(
        root, {{"orientation", "orthogonal"}, {"tilewidth", "32"}, {"tileheight", "32"}}, problems);
    map->width = root.attribute("width").as_int();
    map->height = root.attribute("height").as_int();
    // A size such as 25 x 20 is reported and loading goes on, because the cells can still be
    // indexed. A zero, negative or missing size ends the load.
    if (map->width <= 0 || map->height <= 0 || map->width % kScreenTiles != 0 ||
        map->height % kScreenTiles != 0) {
        problems->push_back("size " + std::to_string(map->width) + " x " +
                            std::to_string(map->height) + " is not a whole number of screens");
        if (map->width <= 0 || map->height <= 0) {
            return false;
        }
    }

    int tilesets = 0;
    for (const auto& tileset : root.children("tileset")) {
        ++tilesets;
        expectAttributes(tileset,
                         {{"firstgid", "1"},
                          {"tilewidth", "32"},
                          {"tileheight", "32"},
                          {"tilecount", "64"},
                          {"columns", "8"}},
                         problems);
        expectAttributes(tileset.child("image"),
                         {{"source", "tiles.png"}, {"width", "256"}, {"height", "256"}}, problems);
    }
    if (tilesets != 1) {
        problems->push_back(std::to_string(tilesets) + " tilesets, expected one");
    }
    if (root.child("objectgroup")) {
        problems->push_back("object layers are not used by the sample maps");
    }

    bool objFound = false;
    for (const auto& layer : root.children("layer")) {
        const std::string name = layer.attribute("name").as_string();
        map->layers.push_back(name);
        const auto data = layer.child("data");
        // The temporary strings behind these c_str() pointers live until the whole call ends, so
        // the list must not be moved into a variable of its own.
        expectAttributes(layer,
                         {{"width", std::to_string(map->width).c_str()},
                          {"height", std::to_string(map->height).c_str()}},
                         problems);
        if (std::string(data.attribute("encoding").as_string()) != "csv" ||
            data.attribute("compression")) {
            problems->push_back("layer " + name + ": data must be uncompressed CSV");
            continue;
        }
        std::vector<int> cells;
        const auto count = static_cast<std::size_t>(map->width) * map->height;
        // readCsv stands first so that every CSV layer is checked, not just "obj". If several
        // layers bear that name, the last readable one wins.
        if (readCsv(name, data.child_value(), count, &cells, problems) && name == "obj") {
            map->obj = std::move(cells);
            objFound = true;
        }
    }
    const std::vector<std::string> order(std::begin(kLayerOrder), std::end(kLayerOrder));
    // Comparing whole lists catches missing, extra, repeated and swapped layers alike; skipped
    // non-CSV layers count too, as their names were stored beforehand.
    if (map->layers != order) {
        std::string actual;
        for (const auto& l : map->layers) {
            actual += (actual.empty() ? "" : ",") + l;
        }
        problems->push_back("layers are [" + actual + "], expected [bg,cg,obj,fg]");
    }
    if (!objFound) {
        problems->push_back("no readable \"obj\" layer");
        return false;
    }
    return true;
}

}  // namespace dbtool
