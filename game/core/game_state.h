#pragma once

#include "engine/base/geometry.h"
#include "engine/director/application.h"
#include "game/core/battle_status.h"
#include "game/core/const_game_set.h"
#include "game/core/current_game_set.h"

namespace game {

class ServerConnection;

// The design area in points, portrait; the one definition for the whole program.
inline constexpr engine::Size kDesignSize{320.0f, 480.0f};

// The whole state of the running game, which every scene and window reads and changes in place
// through getInstance(). The application object (game/app) derives from it; what only the
// floors above core can do, core's helpers ask for through the virtual members, which the
// application answers.
class GameState : public engine::Application {
  public:
    // The application singleton as the game's state; null before one exists.
    static GameState* getInstance();

    // The daily login and mail check, sent through the server connection.
    virtual void checkLoginAndMail() {}
    // Premium currency given by the host (a rewarded video): into the running game, or kept.
    virtual void creditPremiumCurrency(int /*quantity*/, const char* /*message*/) {}

    STRUCT_CONST_GAME_SET const_game_set;
    STRUCT_CURRENT_GAME_SET current_game_set;
    STRUCT_CURRENT_BATTLE_STATUS current_battle_status;
    // The connection through which the daily login check is sent; the application makes it and
    // holds it for its whole life.
    ServerConnection* server_connection = nullptr;
};

}  // namespace game
