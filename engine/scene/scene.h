#pragma once

#include "engine/scene/node.h"

namespace engine {

// Root of what the director runs: window-sized, anchor (0.5, 0.5) ignored for positioning.
class Scene : public Node {
  public:
    static Scene* create();
    bool init() override;
};

}  // namespace engine
