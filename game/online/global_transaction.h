#pragma once

#include <sqlite3.h>

#include "game/core/data_base.h"

namespace game {

// Runs body(db) in one transaction of the global database; true only when it committed and
// the scrambled file, which is what the next launch reads, holds the change too.
template <typename Body>
bool changeGlobalDb(Body body) {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (DataBase::openGlobalDb(&db) != 1) {
        return false;
    }
    const bool done = DataBase::inTransaction(&db, [&] { return body(&db); });
    DataBase::closeGlobalDb(&db, &stmt);
    // The close scrambled it already; asking again tells whether that write worked.
    return done && DataBase::encodeGlobalDb();
}

}  // namespace game
