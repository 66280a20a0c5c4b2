#pragma once

#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

#include "tools/dbtool/tile_map.h"

namespace dbtool {

// One authoring fault: which check found it, where, and what is wrong.
struct Finding {
    std::string check;
    std::string where;
    std::string message;
};
using Findings = std::vector<Finding>;

std::string describe(const Finding& finding);

// Tile maps by their `map_file` name.
using MapSet = std::map<std::string, TileMap>;

// The checks of the master database; each appends what it finds. The game accepts bad content
// silently, so these are the only place where an authoring fault shows.
void checkSchema(sqlite3* db, Findings* findings);       // tables, columns, event column order
void checkValues(sqlite3* db, Findings* findings);       // types, fixed texts, NULLs, stats
void checkSpecialRows(sqlite3* db, Findings* findings);  // rows the program depends on
void checkReferences(sqlite3* db, Findings* findings);   // numbers and names that must exist
void checkScripts(sqlite3* db, Findings* findings);      // lint, gaps, jumps, event selectors
// Loads the map of every `table_map` row from `mapDir`, reporting format faults.
MapSet loadMaps(sqlite3* db, const std::string& mapDir, Findings* findings);
void checkPositions(sqlite3* db, const MapSet& maps, Findings* findings);
// Every message line fits the message window, measured in the game's font from `assetDir` (the
// folder the game reads its assets from).
void checkMessages(sqlite3* db, const std::string& assetDir, Findings* findings);

// Every check above, in that order.
Findings checkAll(sqlite3* db, const std::string& mapDir, const std::string& assetDir);

}  // namespace dbtool
