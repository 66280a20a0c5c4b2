/*
 * Opens the party-formation window for a script command; the script goes on when
 * feedBackFriendShopWindow removes that window.
 */
#include <string>

#include "game/field/dungeon.h"
#include "game/shops/friend_shop_window.h"

namespace game {

void Dungeon::runEventFriendShop(const std::string& /*text*/) {
    removeChildByTag(kTagFacilityWindow);
    openFacilityWindow(FriendShopWindow::create(this), "party-formation window");
}

void Dungeon::feedBackFriendShopWindow() {
    removeChildByTag(kTagFacilityWindow);
    runNextEvent();
}

}  // namespace game
