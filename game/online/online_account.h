#pragma once

#include <string>

namespace game {

class ServerConnection;

// The player's account with the publisher's server: row 0 of the global table_user and its
// copy in the account record (support_id, support_pass, last_login_date).
class OnlineAccount {
  public:
    OnlineAccount() = delete;

    // Start-up, once the global database is ready: the account and the waiting gift mail are
    // read; without an account one creation request goes to the server.
    static void startUp(ServerConnection* connection);
    enum class Found { kAccount, kNone, kUnreadable };
    // Row 0 into the account record; without a support ID in it the record is left empty.
    static Found load();
    // The account record as row 0, every value bound; false when it could not be written.
    static bool store();
    // A new secret from the system's random source, as hex; empty when none could be read.
    static std::string newSupportPass();
};

}  // namespace game
