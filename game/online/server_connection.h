#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/platform/http_request.h"
#include "game/core/const_game_set.h"

namespace game {

// The exchange with the publisher's server: account creation and the daily login check, whose
// reply may carry gift mail. The application owns one for its whole life.
class ServerConnection : public engine::Ref {
  public:
    static ServerConnection* create();
    bool init() { return true; }

    // Sends the login check unless one is still waiting for its reply.
    void checkLoginAndMailHttpRequest();
    void checkLoginAndMailHttpRequestCompleted(const engine::HttpResponse& response);
    // The text is not used. Sends the account's support_pass, which must be set.
    void accountCreateHttpRequest(const std::string& unused);
    void accountCreateHttpRequestCompleted(const engine::HttpResponse& response);

    // A login check has been sent and its reply not yet handled.
    bool isBusy() const { return busy_; }

    // The server's base address (a setting; HTTPS unless a test points it at loopback). An
    // empty one turns the exchange off: nothing is looked up or sent, and the publisher's
    // pages keep the build's default address.
    static void setServerAddress(const std::string& address);
    static const std::string& serverAddress();
    static bool exchangeOn();
    static const char* defaultServerAddress();

    // Mails taken from one login reply: a day's gifts are a handful; a reply of a million
    // (16 MiB holds that many) would hold the frame and the mail window for seconds.
    static constexpr size_t kMaxMailsPerReply = 1000;

    // What a reply body says, read without the network or the game. A body that is no JSON
    // object, whatever the parser makes of it, gives nothing.
    struct LoginReply {
        std::string loginDate;                // empty when the reply carries none
        std::vector<STRUCT_MAIL_DATA> mails;  // the first kMaxMailsPerReply
        size_t mailsLeftOut = 0;              // the mails after those
    };
    static std::optional<LoginReply> readLoginReply(const std::string& body);
    // The login check's prepare step (run on the HTTP worker): the reply read into
    // response.prepared, where the completion finds it.
    static void prepareLoginReply(engine::HttpResponse& response);
    struct AccountReply {
        std::string supportId;
        std::string loginDate;
    };
    // Only a reply with a non-empty support ID and a login date makes an account.
    static std::optional<AccountReply> readAccountReply(const std::string& body);

    // A mail's "data" text: a kind ("D" is premium currency, anything else money), "-", an
    // amount. An amount outside the range of an int makes the text unusable: false, and the
    // mail is left without kind and amount.
    static bool readMailData(const std::string& data, STRUCT_MAIL_DATA& mail);
    // Form value encoding: everything but unreserved characters as %XX.
    static std::string formEncode(const std::string& value);

  private:
    bool busy_ = false;
};

}  // namespace game
