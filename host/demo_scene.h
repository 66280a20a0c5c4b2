#pragma once

namespace engine {
class Scene;
}

namespace host {

// What the host shows until the game's own start-up takes over: a tile map, sprites, Chinese
// labels and a running action, built from whatever of the assets is there.
engine::Scene* createDemoScene();

}  // namespace host
