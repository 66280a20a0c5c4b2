#pragma once

#include "engine/scene/layer.h"

namespace engine {
class Scene;
}

namespace game {

// The title screen: the first scene of the game.
class Title : public engine::Layer {
  public:
    // A new scene whose only child is a new title layer, ready to run.
    static engine::Scene* createScene();
    static Title* create();
    bool init() override;
};

}  // namespace game
