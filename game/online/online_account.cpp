/*
 * Keeps the account record in memory in step with row 0 of table_user, and asks the server for an
 * account when there is none. startUp calls load, whose result decides whether a new support_pass
 * is made and sent. The support ID comes back later through ServerConnection, which fills the
 * record and calls store. Until then only the record holds the new pass, and the table is
 * untouched.
 */
#include "game/online/online_account.h"

#include "engine/platform/log.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/game_state.h"
#include "game/core/game_state_sql.h"
#include "game/online/server_connection.h"
#include "game/online/system_random.h"

namespace game {

namespace {

constexpr const char* kTag = "OnlineAccount";
// 192 bits: far beyond guessing, and short enough for a form value.
constexpr size_t kPassBytes = 24;

STRUCT_CONST_GAME_SET& record() {
    return GameState::getInstance()->const_game_set;
}

}  // namespace

void OnlineAccount::startUp(ServerConnection* connection) {
    const Found found = load();
    CommonFunction::setMailFromDb();
    // An account that cannot be read is not made again: it could not be stored either.
    if (found != Found::kNone || connection == nullptr || !ServerConnection::exchangeOn()) {
        return;
    }
    // The pass must be in the record before the request goes out, since accountCreateHttpRequest
    // reads it from there and ignores its text argument.
    auto& a = record();
    a.support_pass = newSupportPass();
    if (a.support_pass.empty()) {
        engine::log(engine::kLogError, kTag, "no random source: no account this launch");
        return;
    }
    connection->accountCreateHttpRequest("");
}

OnlineAccount::Found OnlineAccount::load() {
    auto& a = record();
    a.support_id.clear();
    a.support_pass.clear();
    a.last_login_date.clear();
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (DataBase::openGlobalDb(&db) != 1) {
        return Found::kUnreadable;
    }
    bool read = false;
    if (DataBase::runGlobalSql(&db, &stmt,
                               "SELECT support_id, support_pass, last_login_date FROM "
                               "table_user WHERE no = 0 ") == 1) {
        const int rc = sqlite3_step(stmt);
        // SQLITE_DONE means the table was read and has no row 0, which ends as kNone; any other
        // code but SQLITE_ROW ends as kUnreadable, so that startUp makes no new account.
        read = rc == SQLITE_ROW || rc == SQLITE_DONE;
        if (rc == SQLITE_ROW) {
            readText(stmt, 0, a.support_id);
            readText(stmt, 1, a.support_pass);
            readText(stmt, 2, a.last_login_date);
        }
    }
    DataBase::closeGlobalDb(&db, &stmt);
    if (!read) {
        return Found::kUnreadable;
    }
    if (a.support_id.empty()) {
        // An empty row is no account: it is replaced when one is made.
        a.support_pass.clear();
        a.last_login_date.clear();
        return Found::kNone;
    }
    return Found::kAccount;
}

bool OnlineAccount::store() {
    const auto& a = record();
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (DataBase::openGlobalDb(&db) != 1) {
        return false;
    }
    // Since no is fixed at 0, storing again replaces the row instead of adding a second one.
    const bool stored =
        DataBase::execSql(&db,
                          "INSERT OR REPLACE INTO table_user ( no, support_id, support_pass, "
                          "last_login_date ) VALUES ( 0, ?1, ?2, ?3 )",
                          {a.support_id, a.support_pass, a.last_login_date}) == 1;
    DataBase::closeGlobalDb(&db, &stmt);
    return stored;
}

// 24 random bytes become 48 hex characters.
std::string OnlineAccount::newSupportPass() {
    return systemRandomHex(kPassBytes);
}

}  // namespace game
