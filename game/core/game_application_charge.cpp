/*
 * Delivers a charged quantity by one of two routes. With a dungeon on screen it is added to
 * rare_money, the game is saved and the shop window is told the result; otherwise it becomes a
 * gift mail in the global database and a message box is shown. feedBackCharge() picks the route,
 * and a charge flagged as in-game still takes the mail route when no dungeon is running.
 */
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/director/director.h"
#include "engine/platform/clock.h"
#include "engine/platform/message_box.h"
#include "engine/scene/scene.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/game_application.h"
#include "game/field/dungeon.h"

namespace game {

namespace {

constexpr int kMaxMoney = 999999999;

Dungeon* runningDungeon() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene || scene->getChildren().empty()) {
        return nullptr;
    }
    // Looks at the first child alone, so a Dungeon must be the scene's front child to be found;
    // another type gives null.
    return dynamic_cast<Dungeon*>(scene->getChildren().front());
}

// Keeps the purchase as a gift mail in the global database; true when it was stored.
bool storePurchaseMail(int quantity) {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (DataBase::openGlobalDb(&db) != 1) {
        return false;
    }
    bool stored = false;
    if (DataBase::runGlobalSql(&db, &stmt,
                               "INSERT INTO table_mail (post_date, message, data_type, "
                               "data_qty) VALUES (?, ?, ?, ?)") == 1) {
        const std::string date = CommonFunction::convertTimeToSaveFormatStr(
            static_cast<long>(engine::localClock().now()));
        // SQLITE_TRANSIENT makes SQLite copy the date, whose string dies at the end of this block,
        // before the statement is closed. The literals below need no copy.
        sqlite3_bind_text(stmt, 1, date.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, "用户购买文章", -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 3, "dure", -1, SQLITE_STATIC);
        sqlite3_bind_int(stmt, 4, quantity);
        stored = sqlite3_step(stmt) == SQLITE_DONE;
    }
    // Closing scrambles the global database into its saved file.
    DataBase::closeGlobalDb(&db, &stmt);
    return stored;
}

}  // namespace

void GameApplication::feedBackCharge(int quantity, bool inGame) {
    if (inGame) {
        if (Dungeon* dungeon = runningDungeon()) {
            if (quantity > 0) {
                int& premium = current_game_set.rare_money;
                // The sum is made in long long so it cannot overflow int before the clamp:
                // 999999990 plus 20 becomes 999999999.
                premium = static_cast<int>(std::clamp<long long>(
                    static_cast<long long>(premium) + quantity, 0, kMaxMoney));
                CommonFunction::saveGame();
            }
            // Zero counts as success here although nothing is added or saved; a negative quantity
            // reports failure.
            dungeon->feedBackNetShopWindow(quantity >= 0);
            return;
        }
    }
    if (quantity <= 0) {
        return;
    }
    storePurchaseMail(quantity);
    // Follows the insert, whose connection is closed by then, so a stored mail is already in the
    // database.
    CommonFunction::setMailFromDb();
    char text[128];
    std::snprintf(text, sizeof text, "获得了%d个dure。请在游戏内的礼物处领取。", quantity);
    engine::showMessageBox(text, "上次购买处理");
}

}  // namespace game
