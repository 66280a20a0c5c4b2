#include "game/online/gift_receipt.h"

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/file_replace.h"
#include "game/core/game_state.h"
#include "game/core/save_file_look.h"
#include "game/online/global_transaction.h"
#include "game/online/system_random.h"

namespace game {

namespace {

constexpr const char* kTag = "GiftReceipt";

bool claim(const std::string& receipt, int slot, const std::vector<int>& nos) {
    return changeGlobalDb([&](sqlite3** db) {
        for (const int no : nos) {
            const std::vector<SqlValue> keys{receipt, std::int64_t{slot}, std::int64_t{no}};
            // Every received mail must still be there, each once.
            if (DataBase::execSql(db,
                                  "INSERT INTO table_mail_claim SELECT ?1, ?2, no, post_date, "
                                  "message, data_type, data_qty FROM table_mail WHERE no = ?3",
                                  keys) != 1 ||
                sqlite3_changes(*db) != 1 ||
                DataBase::execSql(db, "DELETE FROM table_mail WHERE no = ?1", {std::int64_t{no}}) !=
                    1) {
                return false;
            }
        }
        return true;
    });
}

bool dropClaim(sqlite3** db, const std::string& receipt) {
    return DataBase::execSql(db, "DELETE FROM table_mail_claim WHERE receipt = ?1", {receipt}) == 1;
}

bool finish(const std::string& receipt) {
    return changeGlobalDb([&](sqlite3** db) { return dropClaim(db, receipt); });
}

// The rows back where they were, under their old numbers unless a new mail took one.
bool undo(const std::string& receipt) {
    return changeGlobalDb([&](sqlite3** db) {
        return DataBase::execSql(
                   db,
                   "INSERT INTO table_mail ( no, post_date, message, data_type, data_qty ) "
                   "SELECT CASE WHEN EXISTS ( SELECT 1 FROM table_mail m WHERE m.no = c.no ) "
                   "THEN NULL ELSE c.no END, post_date, message, data_type, data_qty FROM "
                   "table_mail_claim c WHERE receipt = ?1 ORDER BY c.no",
                   {receipt}) == 1 &&
               dropClaim(db, receipt);
    });
}

// Whether slot file n holds the receipt; nothing when the file cannot be read. Read in memory:
// a full disk that made the save fail must not keep the answer from the same close.
std::optional<bool> slotHolds(int n, const std::string& receipt) {
    const std::string slot = DataBase::savePath(std::to_string(n));
    if (!engine::FileUtils::instance().isFileExist(slot)) {
        return false;
    }
    sqlite3* db = nullptr;
    if (openScrambledInMemory(slot, &db) != SaveFileState::kGame) {
        return std::nullopt;
    }
    std::optional<bool> holds;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM table_mail_receipt WHERE receipt = ?1", -1,
                           &stmt, nullptr) == SQLITE_OK) {
        // A file that cannot be read through stays undecided: it may hold the receipt.
        if (bindSqlValues(stmt, {receipt}) && sqlite3_step(stmt) == SQLITE_ROW) {
            holds = sqlite3_column_int(stmt, 0) > 0;
        }
    } else if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr) ==
                   SQLITE_OK &&
               sqlite3_step(stmt) == SQLITE_ROW) {
        holds = false;  // a readable save from before receipts were kept
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return holds;
}

// Finishes the copy of the latest game into its slot that a save was cut short before.
bool copyLatestInto(int slot) {
    engine::FileData latest =
        engine::FileUtils::instance().getDataFromFile(DataBase::savePath("0"));
    return latest.ok && replaceFile(DataBase::savePath(std::to_string(slot)), latest.bytes);
}

std::vector<std::pair<std::string, int>> openClaims() {
    std::vector<std::pair<std::string, int>> claims;
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (DataBase::openGlobalDb(&db) != 1) {
        return claims;
    }
    if (DataBase::runGlobalSql(&db, &stmt,
                               "SELECT receipt, min(slot) FROM table_mail_claim GROUP BY "
                               "receipt") == 1) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            claims.emplace_back(text ? text : "", sqlite3_column_int(stmt, 1));
        }
    }
    DataBase::closeGlobalDb(&db, &stmt);
    return claims;
}

enum class Decision { kSaved, kUndone, kWaiting };

// Decides one receipt from the save files.
Decision settleOne(const std::string& receipt, int slot, bool atStartUp) {
    const std::optional<bool> inSlot = slotHolds(slot, receipt);
    if (!inSlot) {
        return Decision::kWaiting;  // unreadable now: decided later
    }
    if (*inSlot) {
        finish(receipt);
        return Decision::kSaved;
    }
    const std::optional<bool> inLatest = slot == 0 ? inSlot : slotHolds(0, receipt);
    if (!inLatest) {
        return Decision::kWaiting;
    }
    if (!*inLatest) {
        return undo(receipt) ? Decision::kUndone : Decision::kWaiting;
    }
    if (atStartUp && copyLatestInto(slot)) {
        finish(receipt);
        return Decision::kSaved;
    }
    return Decision::kWaiting;
}

}  // namespace

bool GiftReceipt::receive(const std::vector<int>& nos) {
    settle(false);
    auto& game = GameState::getInstance()->current_game_set;
    const int slot = GameState::getInstance()->const_game_set.game_no;
    const std::string receipt = systemRandomHex(16);
    if (receipt.empty() || !claim(receipt, slot, nos)) {
        engine::log(engine::kLogError, kTag, "the received mail could not be set aside");
        // Committed but not copied out, the rows would stay aside until the next start-up;
        // no save holds this receipt, so they go back now.
        if (!receipt.empty()) {
            undo(receipt);
        }
        return false;
    }
    game.mail_receipts.push_back(receipt);
    if (CommonFunction::saveGame()) {
        if (finish(receipt)) {
            // Settled for good: the next save need not carry it (nothing asks for it again).
            game.mail_receipts.pop_back();
        } else {
            engine::log(engine::kLogWarn, kTag, "received rows are dropped at the next start-up");
        }
        return true;
    }
    engine::log(engine::kLogError, kTag, "the game with the received mail could not be saved");
    if (settleOne(receipt, slot, false) == Decision::kSaved) {
        return true;
    }
    game.mail_receipts.pop_back();
    return false;
}

void GiftReceipt::settle(bool atStartUp) {
    for (const auto& [receipt, slot] : openClaims()) {
        settleOne(receipt, slot, atStartUp);
    }
}

}  // namespace game
