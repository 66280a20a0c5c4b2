#pragma once

#include <string>

namespace game {

// Premium currency the player paid for or earned outside the gift mail: never dropped, never
// given twice. It becomes a gift mail first (keyed by a token in table_purchase, so a retry
// cannot store it twice); a running game then receives that mail at once, through the same
// steps as the gift-mail window, so that a failed save leaves it waiting as mail. When the
// global database cannot store it, it waits in a small scrambled file and is stored at the next
// start-up or return to the foreground.
class PremiumDelivery {
  public:
    PremiumDelivery() = delete;

    enum class Result {
        kSaved,    // in the running game and its save
        kMail,     // waiting as a gift mail
        kPending,  // waiting in the pending file (or, failing even that, in memory)
    };

    // Into the running game and saved when possible, else kept as a mail (so too when no
    // game is loaded).
    static Result creditRunningGame(int quantity, const std::string& message);
    // Kept as a gift mail for whichever game receives it.
    static Result keepAsMail(int quantity, const std::string& message);
    // Stores every waiting delivery as mail; what still cannot be stored keeps waiting.
    static void deliverPending();

    static std::string pendingPath();
};

}  // namespace game
