#include "game/app/entry_hook.h"

#include <memory>
#include <utility>

#include "engine/platform/audio_engine.h"
#include "engine/platform/log.h"
#include "game/app/game_application.h"
#include "game/core/data_base.h"

namespace game {

namespace {

std::unique_ptr<GameApplication>& holder() {
    // The application ends the audio engine when it goes, so that engine must outlive the
    // holder: made first, it is destroyed last.
    engine::audioEngine();
    static std::unique_ptr<GameApplication> application;
    return application;
}

}  // namespace

GameApplication* heldApplication() {
    return holder().get();
}

}  // namespace game

extern "C" void crownband_library_loaded(void) {
    engine::log(engine::kLogDebug, "main", "crownband: library loaded");
    auto fresh = std::make_unique<game::GameApplication>();
    // The older one goes after the new one is stored.
    std::unique_ptr<game::GameApplication> older = std::exchange(game::holder(), std::move(fresh));
    older.reset();
}

extern "C" void crownband_library_unloaded(void) {
    game::holder().reset();
    game::DataBase::closeIdleConnection();
}
