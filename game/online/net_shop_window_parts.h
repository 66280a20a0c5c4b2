#pragma once

#include <string>

namespace engine {
class Sprite;
}

namespace game {

// A sprite drawn without smoothing, from a file or (frame true) a frame of the menu sheet;
// none when the picture is missing.
engine::Sprite* createPixelSharpSprite(const std::string& name, bool frame);

}  // namespace game
