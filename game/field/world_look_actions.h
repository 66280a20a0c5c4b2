#pragma once

#include <string>
#include <vector>

namespace engine {
class Action;
}

namespace game {

// The blink, fade, jump and tint that the sprite and picture effects share, read from the
// command text and each lasting `duration`: a key that is absent gives a plain wait. With
// `restore` the blink becomes a wait, the fade goes to 255 and the tint to white; the jump
// still runs.
std::vector<engine::Action*> worldLookActions(const std::string& text, float duration,
                                              bool restore);

}  // namespace game
