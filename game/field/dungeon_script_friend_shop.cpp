#include <string>

#include "game/field/dungeon.h"
#include "game/shops/friend_shop_window.h"

namespace game {

namespace {

constexpr int kFriendShopTag = 8;  // the facility window

}  // namespace

void Dungeon::runEventFriendShop(const std::string& /*text*/) {
    removeChildByTag(kFriendShopTag);
    openFacilityWindow(FriendShopWindow::create(this), "party-formation window");
}

void Dungeon::feedBackFriendShopWindow() {
    removeChildByTag(kFriendShopTag);
    runNextEvent();
}

}  // namespace game
