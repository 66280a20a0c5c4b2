#pragma once

namespace game {
class GameApplication;
}

// The library's entry points for the host. Loading makes a new GameApplication and keeps it in
// the library's holder (an older one is deleted after the new one is stored); unloading
// deletes what the holder keeps. The host then launches it through the engine.
extern "C" void crownband_library_loaded(void);
extern "C" void crownband_library_unloaded(void);

namespace game {
// The application the holder keeps, or null.
GameApplication* heldApplication();
}  // namespace game
