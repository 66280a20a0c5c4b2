#include "game/online/online_start_up.h"

#include "game/online/gift_receipt.h"
#include "game/online/online_account.h"

namespace game {

void startOnlineServices(ServerConnection* connection) {
    GiftReceipt::settle(true);
    OnlineAccount::startUp(connection);
}

void resumeOnlineServices() {}

}  // namespace game
