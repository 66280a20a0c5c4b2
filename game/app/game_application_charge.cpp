/*
 * Turns a purchase result into currency, a waiting mail or a notice to the player. feedBackCharge
 * looks for a running field, lets PremiumDelivery credit the game or keep a mail, then reports to
 * the field's shop window, a message box or both.
 */
#include <cstdio>
#include <string>

#include "engine/director/director.h"
#include "engine/platform/log.h"
#include "engine/platform/message_box.h"
#include "engine/scene/scene.h"
#include "game/app/game_application.h"
#include "game/field/dungeon.h"
#include "game/online/premium_delivery.h"

namespace game {

namespace {

constexpr const char* kPurchaseMessage = "用户购买文章";

Dungeon* runningDungeon() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene || scene->getChildren().empty()) {
        return nullptr;
    }
    // Only the scene's first child is looked at; any other kind of node there gives null, as if no
    // field ran.
    return dynamic_cast<Dungeon*>(scene->getChildren().front());
}

}  // namespace

void GameApplication::creditPremiumCurrency(int quantity, const char* message) {
    PremiumDelivery::creditRunningGame(quantity, message);
}

void GameApplication::feedBackCharge(int quantity, bool inGame) {
    Dungeon* dungeon = inGame ? runningDungeon() : nullptr;
    // Nothing is credited for zero or less: an open field hears true for 0 and false for -1, and
    // no message box appears.
    if (quantity <= 0) {
        if (dungeon != nullptr) {
            dungeon->feedBackNetShopWindow(quantity == 0);
        }
        return;
    }
    using Result = PremiumDelivery::Result;
    const Result result = dungeon != nullptr
                              ? PremiumDelivery::creditRunningGame(quantity, kPurchaseMessage)
                              : PremiumDelivery::keepAsMail(quantity, kPurchaseMessage);
    if (dungeon != nullptr) {
        // Only kSaved counts as success for the shop window; a purchase kept as mail reports
        // false.
        dungeon->feedBackNetShopWindow(result == Result::kSaved);
        dungeon->updateMailBadge();  // a purchase that waits as mail shows at once
    }
    if (result == Result::kSaved) {
        return;
    }
    char text[128];
    // The gift notice is for kMail without a field; kMail during play takes the other branch.
    if (result == Result::kMail && dungeon == nullptr) {
        std::snprintf(text, sizeof text, "获得了%d个dure。请在游戏内的礼物处领取。", quantity);
    } else {
        // What was paid for waits (as mail, or to be stored as mail at the next start).
        engine::logf(engine::kLogError, "GameApplication",
                     "purchase of %d premium currency not stored: kept for later", quantity);
        std::snprintf(text, sizeof text, "存档失败。");
    }
    engine::showMessageBox(text, "上次购买处理");
}

}  // namespace game
