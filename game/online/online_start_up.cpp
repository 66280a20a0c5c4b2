/*
 * Runs the start-up steps in a fixed order, mail changes first and the account last, because the
 * account step reads the mail that the steps before it may have settled or added.
 */
#include "game/online/online_start_up.h"

#include "engine/platform/log.h"
#include "game/online/gift_receipt.h"
#include "game/online/online_account.h"
#include "game/online/premium_delivery.h"
#include "game/online/server_connection.h"

namespace game {

void startOnlineServices(ServerConnection* connection) {
    if (!ServerConnection::exchangeOn()) {
        engine::log(engine::kLogInfo, "ServerConnection",
                    "no server is set: the online exchange is off");
    }
    GiftReceipt::settle(true);
    PremiumDelivery::deliverPending();
    OnlineAccount::startUp(connection);
}

void resumeOnlineServices() {
    PremiumDelivery::deliverPending();
}

}  // namespace game
