#include "game/online/online_start_up.h"

#include "game/online/online_account.h"

namespace game {

void startOnlineServices(ServerConnection* connection) {
    OnlineAccount::startUp(connection);
}

void resumeOnlineServices() {}

}  // namespace game
