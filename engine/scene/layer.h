#pragma once

#include "engine/scene/node.h"

namespace engine {

// Base of scene layers and windows: window-sized, anchor ignored, no input of its own.
class Layer : public Node {
  public:
    static Layer* create();
    bool init() override;
};

}  // namespace engine
