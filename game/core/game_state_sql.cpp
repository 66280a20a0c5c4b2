#include "game/core/game_state_sql.h"

#include "game/core/data_base.h"

namespace game {

// open_ is declared after db_, so db_ is already null-initialised when openDb receives its
// address.
MasterConnection::MasterConnection() : open_(DataBase::openDb(&db_) == 1) {}

MasterConnection::~MasterConnection() {
    if (open_) {
        DataBase::closeDb(&db_, &stmt_);
    }
}

// Invalidates what row() returned before, even when it fails. False means closed, not prepared or
// not bound.
bool MasterConnection::prepare(const std::string& sql, const std::vector<SqlValue>& params) {
    DataBase::resetStmt(&stmt_);
    if (!open_ || DataBase::runSql(&db_, &stmt_, sql) != 1) {
        return false;
    }
    return bindSqlValues(stmt_, params);
}

}  // namespace game
