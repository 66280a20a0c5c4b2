/*
 * Posts the login check and the account request as form data and brings the JSON replies into the
 * account record and the global database. A login reply is parsed in prepareLoginReply, travels in
 * response.prepared, and is then stored by the completion with its date and mails. An account
 * reply is parsed in its completion and kept through OnlineAccount::store. The read functions only
 * turn text into values, so a refused reply changes neither record nor database. busy_ covers a
 * login check from sending to the end of its completion.
 */
#include "game/online/server_connection.h"

#include <picojson.h>
#include <sqlite3.h>

#include <any>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <vector>

#include "engine/base/create.h"
#include "engine/platform/http_client.h"
#include "engine/platform/log.h"
#include "game/core/common_function.h"
#include "game/core/data_base.h"
#include "game/core/game_state.h"
#include "game/core/server_address.h"
#include "game/online/global_transaction.h"
#include "game/online/online_account.h"

namespace game {

namespace {

constexpr const char* kTag = "ServerConnection";
constexpr const char* kLoginPath = "/crownband/checkLogin_a.php";
constexpr const char* kAccountPath = "/crownband/createAccount_a.php";
constexpr const char* kHeader = "application: crownband";

STRUCT_CONST_GAME_SET& account() {
    return GameState::getInstance()->const_game_set;
}

// The body's top-level object; false for an empty body, a parse error or another type. The
// parser throws on numbers no double can hold: that is a parse error like any other.
bool parseObject(const std::string& body, picojson::object& out) {
    if (body.empty()) {
        return false;
    }
    try {
        picojson::value root;
        const std::string error = picojson::parse(root, body);
        if (!error.empty() || !root.is<picojson::object>()) {
            return false;
        }
        // out is written only here, so a refused body leaves the caller's object as it was.
        out = std::move(root.get<picojson::object>());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The pointer leads into the object and holds only as long as that object does; a missing key and
// a value of another type both give null.
const std::string* stringAt(const picojson::object& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->second.is<std::string>()) {
        return nullptr;
    }
    return &it->second.get<std::string>();
}

// An optional sign and the leading digits; no digits give 0; nothing when it passes an int.
std::optional<int> leadingInteger(const std::string& text) {
    // strtoll sets errno on overflow but never clears it, so an old ERANGE would spoil a good
    // number. "12abc" gives 12, and "3000000000" fits a long long but not an int, so it gives
    // nothing.
    errno = 0;
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || v > INT_MAX || v < INT_MIN) {
        return std::nullopt;
    }
    return static_cast<int>(v);
}

void readMails(const picojson::object& reply, ServerConnection::LoginReply& read) {
    // A reply without a mail list is still a usable reply; it just brings no mails.
    const auto it = reply.find("mail-data");
    if (it == reply.end() || !it->second.is<picojson::array>()) {
        return;
    }
    for (const picojson::value& element : it->second.get<picojson::array>()) {
        if (!element.is<picojson::object>()) {
            continue;
        }
        // Entries that are no objects are passed over before the count: 1003 objects give 1000
        // mails and mailsLeftOut 3.
        if (read.mails.size() == ServerConnection::kMaxMailsPerReply) {
            ++read.mailsLeftOut;
            continue;
        }
        const auto& object = element.get<picojson::object>();
        STRUCT_MAIL_DATA mail;
        if (const auto* v = stringAt(object, "post-date")) {
            mail.post_date = *v;
        }
        if (const auto* v = stringAt(object, "message")) {
            mail.message = *v;
        }
        if (const auto* v = stringAt(object, "data")) {
            // The result is not needed: a mail with an unusable amount is still taken, for its
            // date and message.
            ServerConnection::readMailData(*v, mail);
        }
        read.mails.push_back(std::move(mail));
    }
}

// The new date and the mails in one transaction, every value bound, the mails through one
// prepared statement.
void storeReply(bool dateChanged, const std::string& date,
                const std::vector<STRUCT_MAIL_DATA>& mails) {
    // The values stand in the order of ?1 to ?4 in the insert below.
    std::vector<std::vector<SqlValue>> rows;
    rows.reserve(mails.size());
    for (const auto& mail : mails) {
        rows.push_back({mail.post_date, mail.message, mail.data_type, std::int64_t{mail.data_qty}});
    }
    const bool stored = changeGlobalDb([&](sqlite3** db) {
        // Without a new date the update is skipped and the mails alone are stored; a failed update
        // stops before the mails.
        return (!dateChanged ||
                DataBase::execSql(db, "UPDATE table_user SET last_login_date = ?1 WHERE no = 0",
                                  {date}) == 1) &&
               DataBase::execEach(db,
                                  "INSERT INTO table_mail ( post_date, message, data_type, "
                                  "data_qty ) VALUES ( ?1, ?2, ?3, ?4 )",
                                  rows) == 1;
    });
    if (!stored) {
        engine::log(engine::kLogError, kTag, "the login reply could not be stored");
    }
    // Also when the database did not open: the saved file follows the working copy.
    DataBase::encodeGlobalDb();
}

// Being offline is ordinary; a server that answers with something unusable is not.
void logNoReply(const char* exchange, const engine::HttpResponse& response) {
    if (response.succeeded) {
        engine::logf(engine::kLogWarn, kTag, "%s: the reply was refused or unusable", exchange);
    } else {
        engine::logf(engine::kLogInfo, kTag, "%s: no reply (%s)", exchange, response.error.c_str());
    }
}

engine::HttpRequest postTo(const char* path, std::string body) {
    engine::HttpRequest request;
    // The path is appended as it stands, so it brings its own leading slash.
    request.url = ServerAddress::get() + path;
    request.method = engine::HttpMethod::Post;
    request.headers = {kHeader};
    request.body = std::move(body);
    return request;
}

}  // namespace

ServerConnection* ServerConnection::create() {
    return engine::createWithInit<ServerConnection>();
}

void ServerConnection::setServerAddress(const std::string& value) {
    ServerAddress::set(value);
}

const std::string& ServerConnection::serverAddress() {
    return ServerAddress::get();
}

bool ServerConnection::exchangeOn() {
    return ServerAddress::isSet();
}

const char* ServerConnection::defaultServerAddress() {
    return ServerAddress::byDefault();
}

std::optional<ServerConnection::LoginReply> ServerConnection::readLoginReply(
    const std::string& body) {
    picojson::object reply;
    if (!parseObject(body, reply)) {
        return std::nullopt;
    }
    LoginReply read;
    if (const auto* date = stringAt(reply, "login-date")) {
        read.loginDate = *date;
    }
    readMails(reply, read);
    return read;
}

void ServerConnection::prepareLoginReply(engine::HttpResponse& response) {
    if (response.succeeded) {
        // The completion's any_cast must name exactly this type, the optional and not LoginReply;
        // a refused body is stored as an empty optional.
        response.prepared = readLoginReply(response.body);
    }
}

std::optional<ServerConnection::AccountReply> ServerConnection::readAccountReply(
    const std::string& body) {
    picojson::object reply;
    if (!parseObject(body, reply)) {
        return std::nullopt;
    }
    const auto* id = stringAt(reply, "support-id");
    const auto* date = stringAt(reply, "login-date");
    // An empty date is accepted, a missing one is not.
    if (id == nullptr || id->empty() || date == nullptr) {
        return std::nullopt;
    }
    return AccountReply{*id, *date};
}

bool ServerConnection::readMailData(const std::string& data, STRUCT_MAIL_DATA& mail) {
    const std::string kind = CommonFunction::getDelimiterCutValue(data, "-");
    // Text without "-" still counts as usable and has amount 0; with it, "D-50" gives dure and 50.
    const bool hasAmount = data.find('-') != std::string::npos;
    const std::optional<int> amount =
        hasAmount ? leadingInteger(CommonFunction::getTagValue(data, "-")) : std::optional<int>(0);
    if (!amount) {
        mail.data_type.clear();
        mail.data_qty = 0;
        return false;
    }
    mail.data_type = kind == "D" ? "dure" : "金钱";
    mail.data_qty = *amount;
    return true;
}

std::string ServerConnection::formEncode(const std::string& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // unsigned char matters: where char is signed, a byte from 0x80 up would be negative and give
    // an index outside kHex. A space, 0x20, becomes %20, and a character of several bytes becomes
    // one %XX for each.
    for (const unsigned char c : value) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
                                c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

void ServerConnection::checkLoginAndMailHttpRequest() {
    if (busy_ || !exchangeOn()) {
        return;
    }
    // Set before sending, so a second call while the reply is awaited returns above; every way out
    // of the completion clears it.
    busy_ = true;
    const auto& a = account();
    engine::httpClient().send(
        postTo(kLoginPath,
               "sid=" + formEncode(a.support_id) + "&spass=" + formEncode(a.support_pass)),
        this, [this](const engine::HttpResponse& r) { checkLoginAndMailHttpRequestCompleted(r); },
        &ServerConnection::prepareLoginReply);
}

void ServerConnection::checkLoginAndMailHttpRequestCompleted(const engine::HttpResponse& response) {
    // The cast gives null when nothing was prepared, as after a failed request. An empty optional
    // means the body was refused; both end as no reply.
    const auto* prepared = std::any_cast<std::optional<LoginReply>>(&response.prepared);
    const LoginReply* reply = prepared != nullptr && *prepared ? &**prepared : nullptr;
    if (reply == nullptr) {
        logNoReply("login check", response);
        busy_ = false;
        return;
    }
    if (reply->mailsLeftOut > 0) {
        engine::logf(engine::kLogWarn, kTag,
                     "login check: %zu mails of the reply left out (%zu are taken from one reply)",
                     reply->mailsLeftOut, kMaxMailsPerReply);
    }
    // An empty login date keeps the old one in the record and in the table.
    const bool dateChanged = !reply->loginDate.empty();
    if (dateChanged) {
        account().last_login_date = reply->loginDate;
    }
    if (dateChanged || !reply->mails.empty()) {
        storeReply(dateChanged, account().last_login_date, reply->mails);
        // Only new mails need the list read again; a changed date alone does not.
        if (!reply->mails.empty()) {
            CommonFunction::setMailFromDb();
        }
    }
    busy_ = false;
}

// busy_ is left alone: it guards login checks only.
void ServerConnection::accountCreateHttpRequest(const std::string&) {
    if (!exchangeOn()) {
        return;
    }
    engine::httpClient().send(
        postTo(kAccountPath, "tmppassword=" + formEncode(account().support_pass)), this,
        [this](const engine::HttpResponse& r) { accountCreateHttpRequestCompleted(r); });
}

void ServerConnection::accountCreateHttpRequestCompleted(const engine::HttpResponse& response) {
    const std::optional<AccountReply> reply =
        response.succeeded ? readAccountReply(response.body) : std::nullopt;
    if (!reply) {
        // Nothing is kept: the next launch asks again.
        logNoReply("account creation", response);
        return;
    }
    auto& a = account();
    // The pass is already in the record from the time of the request, so store writes all three
    // values.
    a.support_id = reply->supportId;
    a.last_login_date = reply->loginDate;
    if (!OnlineAccount::store()) {
        engine::log(engine::kLogError, kTag, "the new account could not be stored");
    }
    // store changes the working copy; the saved file has to follow it.
    DataBase::encodeGlobalDb();
}

}  // namespace game
