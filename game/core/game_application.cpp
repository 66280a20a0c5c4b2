#include "game/core/game_application.h"

namespace game {

GameApplication* GameApplication::getInstance() {
    return static_cast<GameApplication*>(engine::Application::getInstance());
}

bool GameApplication::applicationDidFinishLaunching() {
    // The start-up sequence is wired in with the database and title scene.
    return true;
}

}  // namespace game
