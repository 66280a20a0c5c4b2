#include "game/online/online_start_up.h"

#include "game/online/gift_receipt.h"
#include "game/online/online_account.h"
#include "game/online/premium_delivery.h"

namespace game {

void startOnlineServices(ServerConnection* connection) {
    GiftReceipt::settle(true);
    PremiumDelivery::deliverPending();
    OnlineAccount::startUp(connection);
}

void resumeOnlineServices() {
    PremiumDelivery::deliverPending();
}

}  // namespace game
