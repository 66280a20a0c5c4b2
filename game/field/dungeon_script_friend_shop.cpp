#include <string>

#include "game/field/dungeon.h"
#include "game/shops/friend_shop_window.h"

namespace game {

namespace {

constexpr int kFriendShopTag = 8;  // the facility window
constexpr int kFriendShopZ = 100;

}  // namespace

void Dungeon::runEventFriendShop(const std::string& /*text*/) {
    removeChildByTag(kFriendShopTag);
    if (FriendShopWindow* window = FriendShopWindow::create(this)) {
        addChild(window, kFriendShopZ, kFriendShopTag);
    }
}

void Dungeon::feedBackFriendShopWindow() {
    removeChildByTag(kFriendShopTag);
    runNextEvent();
}

}  // namespace game
