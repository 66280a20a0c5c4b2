#pragma once

#include <string>

struct sqlite3;

namespace game {

// What a kept save file holds, as far as the machine lets it be read now.
enum class SaveFileState {
    kMissing,      // no file
    kGame,         // a save with the running game's row
    kNoGame,       // a database without that row
    kDamaged,      // its content is no save: it may be set aside
    kUnavailable,  // it is there but cannot be read now (space, input/output, memory)
};

// A failed SQLite call on a file: a fault of the machine or of the file's content.
SaveFileState stateOfSqlFailure(int resultCode);

// Opens the scrambled file at path as a database in memory; nothing is written to disk, so a
// full disk cannot keep it from being read. *db is null unless it returns kGame.
SaveFileState openScrambledInMemory(const std::string& path, sqlite3** db);

// What the scrambled save file at path holds, read in memory; gameNo gets its game number.
SaveFileState lookAtSaveFile(const std::string& path, int* gameNo = nullptr);

// What the plain working save at path holds, through a connection of its own.
SaveFileState lookAtPlainSaveFile(const std::string& path);

}  // namespace game
