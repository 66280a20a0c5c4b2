/*
 * Keeps the in-memory mail list in step with table_mail and asks for a new login check once the
 * stored login day has passed. While the list is held, reloads do nothing; the release brings it
 * up to date in one go.
 */
#include <sqlite3.h>

#include <string>

#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/game_state_access.h"
#include "game/core/game_state_sql.h"

namespace game {

void CommonFunction::setMailFromDb() {
    if (constGame().mail_list_held) {
        return;  // the release reloads it
    }
    auto& mail = constGame().mail_list;
    // Cleared before the database is opened, so a failed open or query leaves an empty list, not
    // an outdated one.
    mail.clear();
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (DataBase::openGlobalDb(&db) != 1) {
        return;
    }
    if (DataBase::runGlobalSql(&db, &stmt,
                               "SELECT no, post_date, message, data_type, data_qty FROM "
                               "table_mail ") == 1) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            STRUCT_MAIL_DATA entry;
            entry.no = readInt(stmt, 0);
            readText(stmt, 1, entry.post_date);
            readText(stmt, 2, entry.message);
            readText(stmt, 3, entry.data_type);
            entry.data_qty = readInt(stmt, 4);
            mail.push_back(std::move(entry));
        }
    }
    DataBase::closeGlobalDb(&db, &stmt);
}

void CommonFunction::holdMailList() {
    constGame().mail_list_held = true;
}

void CommonFunction::releaseMailList() {
    // The flag must drop first, or setMailFromDb would return at once.
    constGame().mail_list_held = false;
    setMailFromDb();
}

void CommonFunction::inquiryMail() {
    const std::string& stored = constGame().last_login_date;
    if (stored.empty()) {
        return;  // no login date yet: the online services have not stored one
    }
    // A text shorter than ten characters is taken whole.
    const std::string date = stored.substr(0, 10);
    const std::string today = convertTimeToLoginFormatStr();
    // Byte order, a prefix first: only a day before today asks again.
    if (date < today) {
        GameState::getInstance()->checkLoginAndMail();
    }
}

}  // namespace game
