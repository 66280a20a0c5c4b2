#pragma once

#include "game/core/game_state.h"

namespace game {

// The application object, the top floor: it makes the server connection, starts the game,
// follows the lifecycle, takes the purchase result and registers the screens the field menu
// opens. The state every screen reads is its base, GameState.
class GameApplication : public GameState {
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

    void checkLoginAndMail() override;
    void creditPremiumCurrency(int quantity, const char* message) override;
};

}  // namespace game
