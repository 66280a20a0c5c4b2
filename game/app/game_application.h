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

// The application object: it owns the whole state of the running game, which every scene and
// window reads and changes in place through getInstance().
class GameApplication : public engine::Application {
  public:
    // Makes the records with their defaults and the server connection; touches no file.
    GameApplication();
    // Ends the audio engine before the records go.
    ~GameApplication() override;

    // The application singleton as the game's application; null before one exists.
    static GameApplication* getInstance();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initContextAttributes() override;

    // The result of a premium-currency purchase. Bought inside the game while the field runs,
    // the currency is added at once and saved; otherwise it waits as a gift mail.
    void feedBackCharge(int quantity, bool inGame);

    STRUCT_CONST_GAME_SET const_game_set;
    STRUCT_CURRENT_GAME_SET current_game_set;
    STRUCT_CURRENT_BATTLE_STATUS current_battle_status;
    // The connection through which the daily login check is sent; retained for the whole life
    // of the application.
    ServerConnection* server_connection = nullptr;
};

}  // namespace game
