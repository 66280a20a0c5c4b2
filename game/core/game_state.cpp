/*
 * Reaches the game state through the engine's application singleton. The cast is unchecked, so the
 * running application must derive from GameState.
 */
#include "game/core/game_state.h"

namespace game {

GameState* GameState::getInstance() {
    return static_cast<GameState*>(engine::Application::getInstance());
}

}  // namespace game
