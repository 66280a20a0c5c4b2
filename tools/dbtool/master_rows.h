#pragma once

#include <sqlite3.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace dbtool {

// One row of table_event as the checks see it.
struct EventRow {
    int no = 0;
    std::string map;
    std::string graphic;
    bool visible = false;
    bool collision = false;
    int startMethod = 0;
    int x = 0;
    int y = 0;
    std::string appearIf;
    std::string disappearIf;
    std::vector<std::optional<std::string>> commands;  // event1, event2, ... (nullopt for NULL)

    // The script as the game runs it: commands up to the first NULL or empty one.
    std::size_t scriptLength() const;
    bool hasCommand(int number) const;  // 1-based; true when the command has text
    // Occupies its tile on the map: visible events always block at load time.
    bool standsOnTile() const { return visible || collision; }
};

std::vector<EventRow> loadEvents(sqlite3* db, std::string* error);

// The `no` values of a table, and the map names.
std::set<long long> numbersOf(sqlite3* db, const std::string& table);
std::set<std::string> mapNames(sqlite3* db);

}  // namespace dbtool
