/*
 * Turns a credited amount into a gift mail, and for a loaded game receives that mail at once.
 * newDelivery gives the amount a random token, and storeMail writes token and mail together. What
 * cannot be stored goes to keepPending, which puts it in the pending file or, failing that, in the
 * unwritten list. deliverPending later takes both sources through storeMail again and keeps what
 * still fails. The token travels with the delivery, so a repeated attempt finds the earlier one.
 */
#include "game/online/premium_delivery.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/game_state.h"
#include "game/online/gift_receipt.h"
#include "game/online/global_transaction.h"
#include "game/online/mail_window.h"
#include "game/online/system_random.h"

namespace game {

namespace {

constexpr const char* kTag = "PremiumDelivery";

// One amount on its way to a mail; the token is its identity across retries, and the message
// becomes both the purchase title and the mail text.
struct Delivery {
    std::string token;
    int quantity = 0;
    std::string message;
};

// Waiting when even the pending file cannot be written; tried again with the file.
std::vector<Delivery>& unwritten() {
    static std::vector<Delivery> list;
    return list;
}

// The mail's row number; 0 when it could not be stored. A token stored before gives 0 too
// and `already` set: that delivery is a mail already.
int64_t storeMail(const Delivery& d, bool* already = nullptr) {
    int64_t no = 0;
    bool seen = false;
    // Both inserts belong to one transaction: a token kept without its mail would make later
    // attempts take the delivery as done.
    const bool stored = changeGlobalDb([&](sqlite3** db) {
        if (DataBase::execSql(db,
                              "INSERT OR IGNORE INTO table_purchase ( transactionID, "
                              "is_local_process_end, title ) VALUES ( ?1, 1, ?2 )",
                              {d.token, d.message}) != 1) {
            return false;
        }
        // No changed row means OR IGNORE met the token in the table, so no second mail is added.
        if (sqlite3_changes(*db) == 0) {
            seen = true;
            return true;
        }
        const std::string date = CommonFunction::convertTimeToSaveFormatStr(
            static_cast<long>(engine::localClock().now()));
        if (DataBase::execSql(db,
                              "INSERT INTO table_mail ( post_date, message, data_type, data_qty "
                              ") VALUES ( ?1, ?2, 'dure', ?3 )",
                              {date, d.message, std::int64_t{d.quantity}}) != 1) {
            return false;
        }
        // Read straight after the mail insert, because the insert into table_purchase sets this
        // number too.
        no = sqlite3_last_insert_rowid(*db);
        return true;
    });
    if (already != nullptr) {
        *already = stored && seen;
    }
    // A failed transaction can leave a row number in no, so stored decides.
    return stored ? no : 0;
}

std::vector<Delivery> parsePending(const engine::Bytes& bytes) {
    std::vector<Delivery> list;
    std::istringstream lines(std::string(bytes.begin(), bytes.end()));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        Delivery d;
        // A line such as "ab12 5 Thank you" gives token ab12, quantity 5 and the message "Thank
        // you", blanks included. Lines that do not fit are skipped, which is how readPending tells
        // a plain file from a scrambled one.
        if (fields >> d.token >> d.quantity && std::getline(fields >> std::ws, d.message) &&
            d.quantity > 0) {
            list.push_back(std::move(d));
        }
    }
    return list;
}

// Kept scrambled like every other file at rest. A plain file (written before the pending
// file was scrambled) is still read: what it holds was paid for.
std::vector<Delivery> readPending() {
    const std::string path = PremiumDelivery::pendingPath();
    engine::FileData data = DataBase::readScrambledFile(path);
    if (!data.ok) {
        return {};
    }
    std::vector<Delivery> list = parsePending(data.bytes);
    if (list.empty()) {
        // Scrambled again, the bytes are the plain file as it was read.
        list = parsePending(DataBase::xorEncode(std::move(data.bytes), DataBase::buildKey()));
    }
    return list;
}

bool writePending(const std::vector<Delivery>& list) {
    if (list.empty()) {
        ::unlink(PremiumDelivery::pendingPath().c_str());
        // Checking for the file, not unlink's result, makes an absent file count as success.
        return !engine::FileUtils::instance().isFileExist(PremiumDelivery::pendingPath());
    }
    std::string text;
    for (const Delivery& d : list) {
        text += d.token + " " + std::to_string(d.quantity) + " " + d.message + "\n";
    }
    return DataBase::writeScrambledFile(PremiumDelivery::pendingPath(),
                                        engine::Bytes(text.begin(), text.end()));
}

PremiumDelivery::Result keepPending(Delivery d) {
    // The file is rewritten as a whole, so the deliveries already waiting are read first.
    std::vector<Delivery> list = readPending();
    list.push_back(d);
    if (writePending(list)) {
        engine::logf(engine::kLogWarn, kTag, "%d premium currency waits in %s", d.quantity,
                     PremiumDelivery::pendingPath().c_str());
    } else {
        engine::logf(engine::kLogError, kTag,
                     "%d premium currency waits in memory only: nothing could be written",
                     d.quantity);
        unwritten().push_back(std::move(d));
    }
    return PremiumDelivery::Result::kPending;
}

Delivery newDelivery(int quantity, const std::string& message) {
    return {systemRandomHex(16), quantity, message};
}

}  // namespace

std::string PremiumDelivery::pendingPath() {
    return DataBase::savePath("premium_pending");
}

PremiumDelivery::Result PremiumDelivery::keepAsMail(int quantity, const std::string& message) {
    const Delivery d = newDelivery(quantity, message);
    // The token is new, so 0 means the mail was not stored, not that it was there before.
    if (d.token.empty() || storeMail(d) == 0) {
        return keepPending(d);
    }
    CommonFunction::setMailFromDb();
    return Result::kMail;
}

PremiumDelivery::Result PremiumDelivery::creditRunningGame(int quantity,
                                                           const std::string& message) {
    if (GameState::getInstance()->const_game_set.game_no == 0) {
        // No game is loaded: saving now would write a fresh game over the latest one.
        engine::log(engine::kLogInfo, kTag, "no game loaded: the currency waits as mail");
        return keepAsMail(quantity, message);
    }
    const Delivery d = newDelivery(quantity, message);
    const int64_t no = d.token.empty() ? 0 : storeMail(d);
    // receive takes an int; a delivery with a larger row number stays pending, and deliverPending
    // later finds its token stored and drops it.
    if (no == 0 || no > INT32_MAX) {
        return keepPending(d);
    }
    int& premium = GameState::getInstance()->current_game_set.rare_money;
    // The old balance is kept, so a failed receive is undone exactly, whatever credited made of
    // the sum.
    const int before = premium;
    premium = MailWindow::credited(premium, quantity);
    if (GiftReceipt::receive({static_cast<int>(no)})) {
        return Result::kSaved;
    }
    premium = before;
    CommonFunction::setMailFromDb();
    engine::logf(engine::kLogError, kTag, "%d premium currency not saved: it waits as gift mail",
                 quantity);
    return Result::kMail;
}

void PremiumDelivery::deliverPending() {
    std::vector<Delivery> list = readPending();
    list.insert(list.end(), unwritten().begin(), unwritten().end());
    if (list.empty()) {
        return;
    }
    std::vector<Delivery> left;
    bool any = false;
    for (const Delivery& d : list) {
        bool already = false;
        if (storeMail(d, &already) != 0 || already) {
            any = true;
        } else {
            left.push_back(d);
        }
    }
    // If the file cannot be rewritten, its old lines stay and memory holds the rest; a delivery
    // found in both becomes one mail through its token.
    if (writePending(left)) {
        unwritten().clear();
    } else {
        unwritten() = left;
    }
    if (any) {
        CommonFunction::setMailFromDb();
    }
}

}  // namespace game
