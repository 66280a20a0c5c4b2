#pragma once

#include <vector>

namespace game {

// Receiving gift mail changes two files: the rows leave the global database and the amounts
// reach the game's save. The rows are first moved aside under a new receipt (one commit of the
// global database), then the game is saved with the receipt among its records, then the rows
// are dropped. Whatever stops in between, the save decides: a slot that holds the receipt has
// the amounts, so the rows go; otherwise they come back. No gift is lost or received twice.
class GiftReceipt {
  public:
    GiftReceipt() = delete;

    // Receives the mails numbered `nos`, whose amounts the running game already holds: true
    // once the save holds them. False when it does not: the rows are (or will be, at the next
    // start-up) back in table_mail and the caller takes the amounts back.
    static bool receive(const std::vector<int>& nos);

    // Receipts left by a close that did not finish: finished when the slot holds them, undone
    // when no save does. At start-up a slot that missed only the copy of the latest game gets
    // it first; in a running game such a receipt waits for the next start-up.
    static void settle(bool atStartUp);
};

}  // namespace game
